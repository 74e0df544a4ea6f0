#include "framework/FormWindow.h"

#include <QFont>
#include <QIcon>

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

FormWindow::FormWindow(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_DeleteOnClose);
  ApplyFormLook(this);
}

void FormWindow::ApplyFormLook(QWidget* window, Qt::WindowType kind) {
  window->setWindowFlags(kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint);
  window->setWindowIcon(WindowIcon());
  window->setFont(FormFont());
}

QFont FormWindow::PixelFont(const QString& family, int pixelHeight) {
  installFontFallbacks();
  QFont font(family);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelHeight);
  return font;
}

QFont FormWindow::FormFont() { return PixelFont(QStringLiteral("MS Sans Serif"), 11); }

void FormWindow::FinishForm() { setFixedSize(size()); }

QIcon WindowIcon() {
  static const QIcon icon(QStringLiteral(":/icons/window.xpm"));
  return icon;
}
