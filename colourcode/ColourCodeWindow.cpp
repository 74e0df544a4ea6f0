#include "colourcode/ColourCodeWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "colourcode/ColourSwatch.h"
#include "colourcode/ComponentBody.h"
#include "framework/Colours.h"
#include "framework/NumberInput.h"
#include "framework/UnitSelector.h"

ColourCodeWindow::ColourCodeWindow(ColourBands::Component component, int clientHeight, int pageHeight,
                                   const QString& firstTab, const QString& secondTab, QWidget* parent)
    : FormWindow(parent), component_(component) {
  resize(590, clientHeight);
  // The window is white (the 3D highlight); the page control takes the desktop's own palette.
  ShareWhitePalette();
  ensurePolished();  // takes the shared palette now, so that the children made below see the white
  setAutoFillBackground(true);

  body = new ComponentBody(component, this);

  pages = new QTabWidget(this);
  pages->setObjectName(QStringLiteral("PageControl1"));
  pages->setGeometry(0, clientHeight - pageHeight, 590, pageHeight);
  pages->setPalette(QApplication::palette(pages));
  firstPage = new QWidget;
  firstPage->setObjectName(QStringLiteral("TabSheet1"));
  secondPage = new QWidget;
  secondPage->setObjectName(QStringLiteral("TabSheet2"));
  for (QWidget* page : {firstPage, secondPage}) page->setAutoFillBackground(true);
  pages->addTab(firstPage, firstTab);
  pages->addTab(secondPage, secondTab);
  pages->setCurrentIndex(0);

  clearButton = new QPushButton(QStringLiteral("Очистить"), this);
  clearButton->setObjectName(QStringLiteral("Button1"));
  clearButton->setGeometry(505, 10, 75, 25);
}

// The white is given to the class, not to each window: a window's own palette is copied afresh into
// each of its children, and the style, which keys its cached pictures of buttons, lists and tabs by
// palette, would cache new pictures for every window opened and never use them again. The palette of
// the class is one that all these windows and their children share. It follows the desktop's.
void ColourCodeWindow::ShareWhitePalette() {
  const QPalette desktop = QApplication::palette();
  QPalette white = desktop;
  white.setColor(QPalette::Window, Colours::White);
  // On the colour it would show anyway the window keeps its normal text colour.
  const bool plain = Colours::White == desktop.color(QPalette::Window);
  white.setColor(QPalette::WindowText,
                 plain ? desktop.color(QPalette::WindowText) : Colours::ReadableTextOn(Colours::White));
  // Without a resolve mask the windows hold the class palette itself, not copies of their own.
  white.setResolveMask(0);
  // A new desktop palette drops the palettes of classes: then it is given again.
  if (QApplication::palette(this) == white) return;
  QApplication::setPalette(white, staticMetaObject.className());
}

bool ColourCodeWindow::event(QEvent* event) {
  if (event->type() == QEvent::ApplicationPaletteChange) ShareWhitePalette();
  return FormWindow::event(event);
}

QLabel* ColourCodeWindow::AddLabel(QWidget* parent, const QString& name, const QString& text, int left, int top) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->move(left, top);
  label->adjustSize();
  return label;
}

QLabel* ColourCodeWindow::AddBandCaption(QWidget* parent, int band, int left, int top) {
  auto* label = new QLabel(QStringLiteral(" %1 Полоса ").arg(band), parent);
  label->setObjectName(QStringLiteral("L%1").arg(band));
  label->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 21));
  label->move(left, top);
  label->adjustSize();
  return label;
}

QGroupBox* ColourCodeWindow::AddGroupBox(QWidget* parent, const QString& name, const QString& title,
                                         const QRect& geometry) {
  auto* box = new QGroupBox(title, parent);
  box->setObjectName(name);
  // The frame starts 6 pixels down with the title on its top line, so that contents placed from the
  // box's top (captions at 15) sit inside the frame. The font is named again: a style sheet would
  // otherwise give the box's children the application font.
  static const QString sheet =
      QStringLiteral("QGroupBox { border: 1px solid palette(mid); border-radius: 3px; margin-top: 6px; }"
                     "QGroupBox, QGroupBox QWidget { font: 11px \"%1\"; }"
                     "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 7px; top: 0px;"
                     " padding: 0px 2px; background-color: palette(window); }")
          .arg(InstalledFamily(QStringLiteral("MS Sans Serif")));
  box->setStyleSheet(sheet);
  box->setGeometry(geometry);
  return box;
}

ColourSwatch* ColourCodeWindow::AddSwatch(QWidget* page, int tag, int colour, int left, int top, bool secondOrange,
                                          const std::function<void(int)>& picked) {
  const std::optional<std::uint32_t> rgb = ColourBands::SwatchRgb(colour, component_, secondOrange);
  const QColor brush = rgb ? QColor::fromRgb(QRgb(*rgb)) : QApplication::palette().color(QPalette::Button);
  auto* swatch = new ColourSwatch(tag, brush, left, top, page);
  connect(swatch, &ColourSwatch::picked, this, picked);
  return swatch;
}

// Not editable: the list shows no text without a current item, and nothing but a pick changes it.
QComboBox* ColourCodeWindow::AddList(QWidget* page, const QString& name, const QRect& geometry,
                                     const QStringList& items, int current, const std::function<void()>& picked) {
  auto* list = new QComboBox(page);
  list->setObjectName(name);
  list->addItems(items);
  list->setCurrentIndex(current);
  list->setGeometry(geometry.x(), geometry.y(), geometry.width(), 21);
  // A narrower arrow than the style's, so that "0.25%" fits the 56 pixels of its list.
  static const QString sheet = QStringLiteral("QComboBox { padding-left: 2px; padding-right: 0px; }"
                                              "QComboBox::drop-down { width: 14px; }"
                                              "QComboBox, QComboBox QAbstractItemView { font: 11px \"%1\"; }")
                                   .arg(InstalledFamily(QStringLiteral("MS Sans Serif")));
  list->setStyleSheet(sheet);
  UnitSelector::InstallList(list);
  connect(list, &QComboBox::activated, this, picked);
  return list;
}

QLineEdit* ColourCodeWindow::AddValueField(QWidget* page, const QString& name, const QRect& geometry, int maxLength,
                                           const std::function<void()>& convert) {
  auto* field = new QLineEdit(page);
  field->setObjectName(name);
  field->setGeometry(geometry);
  field->setMaxLength(maxLength);
  field->setAttribute(Qt::WA_InputMethodEnabled, false);
  valueField_ = field;
  convert_ = convert;
  // The filtered text is cut to the field's limit by setText, so the field never holds more.
  connect(field, &QLineEdit::textEdited, this, [this, field] {
    NumberInput::FilterFieldEdit(field);
    convert_();
  });
  field->installEventFilter(this);
  return field;
}

void ColourCodeWindow::MarkDeadEnd(bool deadEnd) {
  const Colours::Field colour = deadEnd ? Colours::Field::Red : Colours::Field::Window;
  if (valueField_ && Colours::FieldColourOf(valueField_) != colour) Colours::SetFieldColour(valueField_, colour);
}

HintBalloon* ColourCodeWindow::AddBalloon(QWidget* page, const QString& name, const QString& text,
                                          const QRect& geometry, const QRect& textRect, HintBalloon::Beak beak) {
  return new HintBalloon(name, text, geometry, textRect, beak, page);
}

void ColourCodeWindow::BuildSecondTabWhenShown(std::function<void()> build) {
  buildSecondTab_ = std::move(build);
  secondPage->installEventFilter(this);
}

// When the page control shows the page, in a shown window or in one still hidden, and before it
// moves the focus onto the page. The page is shown by then, and the children it had with it: the
// ones made now are shown here, but for those hidden on purpose (the balloons).
void ColourCodeWindow::BuildSecondTab() {
  if (!buildSecondTab_) return;
  secondPage->removeEventFilter(this);
  const std::function<void()> build = std::move(buildSecondTab_);
  buildSecondTab_ = nullptr;
  build();
  for (QWidget* control : secondPage->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!control->testAttribute(Qt::WA_WState_ExplicitShowHide)) control->show();
}

bool ColourCodeWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == secondPage && event->type() == QEvent::ShowToParent) BuildSecondTab();
  if (watched == valueField_ && event->type() == QEvent::KeyRelease && convert_) convert_();
  return FormWindow::eventFilter(watched, event);
}

#include "moc_ColourCodeWindow.cpp"
