#include "framework/HelpWindow.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QSvgRenderer>
#include <QTextBrowser>
#include <QUrlQuery>
#include <QVBoxLayout>
#include <QWindow>

#include "framework/Colours.h"
#include "framework/FormWindow.h"
#include "framework/PictureDrawing.h"

namespace {

struct WindowPage {
  const char* window;  // objectName
  const char* page;    // file in resources/help
};

// The help page of every window, by its objectName. The main window's page is the contents.
constexpr WindowPage kWindowPages[] = {
    {"TForm1", "index.html"},
    {"TForm2", "lc_circuit.html"},
    {"TForm6", "low_pass_filter.html"},
    {"TForm7", "high_pass_filter.html"},
    {"TForm8", "band_filter.html"},
    {"TForm3", "single_layer_coil.html"},
    {"TForm9", "multi_layer_coil.html"},
    {"TForm5", "ferrite_ring_coil.html"},
    {"TForm14", "printed_spiral.html"},
    {"TForm17", "straight_wire.html"},
    {"TForm15", "ohms_law.html"},
    {"TForm10", "parallel_resistors.html"},
    {"TForm11", "dropping_resistor.html"},
    {"TForm18", "mains_transformer.html"},
    {"TForm12", "resistor_colour_code.html"},
    {"TForm13", "inductor_colour_code.html"},
    {"TForm16", "settings.html"},
    {"TForm4", "about.html"},
    {"SmdForm", "smd.html"},
};

// The pages' text: the form font's family, larger for reading.
constexpr int kTextPixels = 13;

QPointer<HelpWindow>& TheHelpWindow() {
  static QPointer<HelpWindow> window;
  return window;
}

// "qrc:/pictures/lc_circuit.svg?zoom=2": the picture at twice its own size, drawn for the screen's
// pixels so that it stays crisp at any scale.
QImage DrawPicture(const QUrl& name, qreal pixelRatio) {
  // Read as the picture control reads it: its texts name the face the toolkit picks for them.
  QSvgRenderer svg(PictureDrawing::ReadPicture(QLatin1Char(':') + name.path()));
  if (!svg.isValid()) return {};
  bool given = false;
  qreal zoom = QUrlQuery(name).queryItemValue(QStringLiteral("zoom")).toDouble(&given);
  if (!given || zoom <= 0) zoom = 1;
  const QSizeF size = QSizeF(svg.defaultSize()) * zoom;
  QImage image((size * pixelRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(pixelRatio);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  svg.render(&painter, QRectF(QPointF(), size));
  return image;
}

// The page view: pages and their style sheet from the resources, SVG pictures drawn by us.
class HelpBrowser : public QTextBrowser {
 public:
  explicit HelpBrowser(QWidget* parent) : QTextBrowser(parent) {}

 protected:
  QVariant loadResource(int type, const QUrl& name) override {
    if (type == QTextDocument::ImageResource && name.path().endsWith(QLatin1String(".svg")))
      return DrawPicture(name, devicePixelRatioF());
    return QTextBrowser::loadResource(type, name);
  }
};

QPushButton* AddButton(QHBoxLayout* row, const QString& name, const QString& text, const QKeySequence& keys) {
  auto* button = new QPushButton(text);
  button->setObjectName(name);
  button->setShortcut(keys);
  button->setFocusPolicy(Qt::TabFocus);
  row->addWidget(button);
  return button;
}

}  // namespace

HelpWindow::HelpWindow() : QWidget(nullptr, Qt::Window) {
  setObjectName(QStringLiteral("HelpWindow"));
  setWindowTitle(QStringLiteral("Справка"));
  setWindowIcon(WindowIcon());
  setFont(FormWindow::FormFont());
  // Kept when closed, with its history, for the next F1; it never keeps the program running.
  setAttribute(Qt::WA_QuitOnClose, false);

  auto* buttons = new QHBoxLayout;
  back_ = AddButton(buttons, QStringLiteral("BackButton"), QStringLiteral("Назад"), QKeySequence::Back);
  forward_ = AddButton(buttons, QStringLiteral("ForwardButton"), QStringLiteral("Вперёд"), QKeySequence::Forward);
  contents_ = AddButton(buttons, QStringLiteral("ContentsButton"), QStringLiteral("Содержание"),
                        QKeySequence(Qt::ALT | Qt::Key_Home));
  buttons->addStretch();

  browser_ = new HelpBrowser(this);
  browser_->setObjectName(QStringLiteral("HelpText"));
  browser_->setFont(FormWindow::PixelFont(QStringLiteral("MS Sans Serif"), kTextPixels));
  ApplyStyleSheet();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(6);
  layout->addLayout(buttons);
  layout->addWidget(browser_, 1);

  connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward_, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  connect(contents_, &QPushButton::clicked, this, [this] { Open(ContentsPage()); });
  connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QPushButton::setEnabled);
  back_->setEnabled(false);
  forward_->setEnabled(false);
  // F1 here asks for help on the help: the contents.
  auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(helpKey, &QShortcut::activated, this, [this] { Open(ContentsPage()); });

  resize(680, 560);
}

HelpWindow* HelpWindow::Existing() { return TheHelpWindow(); }

QString HelpWindow::PageOf(const QString& objectName) {
  for (const WindowPage& entry : kWindowPages)
    if (objectName == QLatin1String(entry.window)) return QString::fromLatin1(entry.page);
  return {};
}

QUrl HelpWindow::PageUrl(const QString& page) { return QUrl(QStringLiteral("qrc:/help/") + page); }

HelpWindow* HelpWindow::ShowPageOf(const QWidget* window) {
  const QString page = window ? PageOf(window->window()->objectName()) : QString();
  return ShowPage(page.isEmpty() ? ContentsPage() : page);
}

HelpWindow* HelpWindow::ShowPage(const QString& page) {
  QPointer<HelpWindow>& window = TheHelpWindow();
  if (!window) window = new HelpWindow();
  window->Open(page);
  return window;
}

QUrl HelpWindow::CurrentPage() const { return browser_->source(); }

void HelpWindow::Open(const QString& page) {
  browser_->setSource(PageUrl(page));
  // A modal dialog (the About window) blocks every other window's input, unless that window is its
  // transient child: while one runs, the help window goes with it.
  QWidget* modal = QApplication::activeModalWidget();
  winId();  // the native window, whose transient parent this is
  windowHandle()->setTransientParent(modal && modal != this ? modal->windowHandle() : nullptr);
  if (isMinimized())
    showNormal();
  else
    show();
  raise();
  activateWindow();
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

void HelpWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange && ApplyStyleSheet() && !browser_->source().isEmpty()) browser_->reload();
  QWidget::changeEvent(event);
}

// The pages' style sheet, with a link colour that reads on the page's background: the usual blue
// on a light page, a light blue on a dark one. True when it changed.
bool HelpWindow::ApplyStyleSheet() {
  static const QString pages = [] {
    QFile file(QStringLiteral(":/help/help.css"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }();
  const QColor darkLink(0x00, 0x00, 0xEE), lightLink(0x8A, 0xB4, 0xF8);
  const QColor background = palette().color(QPalette::Base);  // the page inherits it
  const QColor link = Colours::ContrastRatio(darkLink, background) >= 4.5 ? darkLink : lightLink;
  const QString styleSheet = pages + QStringLiteral("\na { color: %1; }\n").arg(link.name());
  if (browser_->document()->defaultStyleSheet() == styleSheet) return false;
  browser_->document()->setDefaultStyleSheet(styleSheet);
  return true;
}

#include "moc_HelpWindow.cpp"
