#include "framework/FormWindow.h"

#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QIcon>
#include <QKeyEvent>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>

#include "framework/HelpWindow.h"

namespace {

void installFontFallbacks() {
  static const bool installed = [] {
    const QStringList sansFaces{"Arial", "Liberation Sans", "Helvetica", "DejaVu Sans"};
    QFont::insertSubstitutions("MS Sans Serif", QStringList{"Microsoft Sans Serif"} + sansFaces);
    QFont::insertSubstitutions("Arial", {"Liberation Sans", "Helvetica", "DejaVu Sans"});
    return true;
  }();
  (void)installed;
}

}  // namespace

// The form families are missing on most systems, and asked for by name the toolkit would walk the
// stand-ins again for every font it resolves; asked for the face it found, it draws the same pixels.
QString FormWindow::InstalledFamily(const QString& family) {
  static QHash<QString, QString> installed;
  auto found = installed.constFind(family);
  if (found == installed.cend()) {
    installFontFallbacks();
    // The first installed of the family and its stand-ins, as the toolkit picks it, looked up in the
    // list of installed families; asking the toolkit would load a font of each name just to learn it.
    const QStringList installedFaces = QFontDatabase::families();
    QString face;  // as the database spells it
    for (const QString& name : QStringList{family} + QFont::substitutes(family))
      for (const QString& installedFace : installedFaces)
        if (face.isEmpty() && installedFace.compare(name, Qt::CaseInsensitive) == 0) face = installedFace;
    if (face.isEmpty()) {  // none of them: the face the platform gives in their place
      QFont wanted(family);
      wanted.setStyleHint(QFont::SansSerif);
      face = QFontInfo(wanted).family();
    }
    found = installed.insert(family, face);
  }
  return *found;
}

namespace {

// Gives a window its outer start size at its first show, when the frame is known, then goes.
class OuterStartSize : public QObject {
 public:
  OuterStartSize(QWidget* window, const QSize& outerSize) : QObject(window), window_(window), outer_(outerSize) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Show) {
      const QSize frame = window_->frameGeometry().size() - window_->size();
      window_->resize(outer_ - frame);
      window_->removeEventFilter(this);
      deleteLater();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* window_;
  QSize outer_;
};

}  // namespace

FormWindow::FormWindow(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  ApplyFormLook(this);
}

void FormWindow::ApplyFormLook(QWidget* window, Qt::WindowType kind) {
  window->setWindowFlags(kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  window->setWindowIcon(WindowIcon());
  window->setFont(FormFont());
  // Anywhere in the window, whatever control has the focus. The page is looked up at the press: the
  // objectName comes with the form, after this.
  auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), window);
  QObject::connect(helpKey, &QShortcut::activated, window, [window] { HelpWindow::ShowPageOf(window); });
}

QFont FormWindow::PixelFont(const QString& family, int pixelHeight) {
  QFont font(InstalledFamily(family));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelHeight);
  return font;
}

QFont FormWindow::FormFont() { return PixelFont(QStringLiteral("MS Sans Serif"), 11); }

void FormWindow::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  auto* button = qobject_cast<QPushButton*>(focusWidget());
  if (enter && button && button->isEnabled() && !event->isAutoRepeat() &&
      (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    button->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void FormWindow::FinishForm() { setFixedSize(size()); }

void FormWindow::FinishResizableForm(const QSize& outerSize) {
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
  resize(outerSize);
  new OuterStartSize(this, outerSize);
}

// XPM is C: compiled in, the icons are read without the toolkit's image readers, which at the first
// image load every image-format plugin to ask it whether it reads the file, most of what the icons
// cost at start.
#include "resources/icons/app.xpm"
#include "resources/icons/window.xpm"

QIcon WindowIcon() {
  static const QIcon icon{QPixmap(window_xpm)};
  return icon;
}

QIcon ApplicationIcon() { return QIcon(QPixmap(app_xpm)); }

#include "moc_FormWindow.cpp"
