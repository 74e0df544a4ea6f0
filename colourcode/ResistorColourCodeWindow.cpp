#include "colourcode/ResistorColourCodeWindow.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "colourcode/ColourSwatch.h"
#include "colourcode/ComponentBody.h"
#include "framework/NumberInput.h"

using namespace ColourBands;

namespace {

constexpr Component kResistor = Component::Resistor;

// The tolerance row (the fifth, or the fourth with 4 bands) and the coefficient row, left to right.
constexpr int kToleranceRow[] = {Brown, Red, Green, Blue, Violet, Grey, Gold, Silver};
constexpr int kCoefficientRow[] = {Brown, Red, Orange, Yellow, Blue, Violet, White};
// With 4 bands the fourth row offers the tolerance colours only, closed up to the left.
constexpr int kFourBandToleranceTags[] = {41, 42, 45, 46, 47, 48, 410, 411};
constexpr int kDigitOnlyTags[] = {40, 43, 44, 49};

constexpr int kRowTops[] = {17, 47, 77, 107, 137, 164};
int SwatchLeft(int place) { return 105 + 22 * place; }

QString Text(const std::u16string& text) { return QString::fromStdU16String(text); }
std::u16string Text(const QString& text) { return text.toStdU16String(); }

// Row 1 to 4 tags: 10 x row + colour for black to white, 100 x row + colour for gold and silver.
int ColourRowTag(int row, int colour) { return colour <= White ? 10 * row + colour : 100 * row + colour; }

// What a press on a swatch row sets, and on which band of the strip.
enum class Role { None, Digit, Multiplier, Tolerance, Coefficient };
struct SwatchRole {
  Role role = Role::None;
  int band = 0;
};
// By row, top to bottom: the roles with 4 bands, and with 5 or 6. With 4 bands the third row gives the
// multiplier (gold and silver shown then only) and the fourth the tolerance; the fifth and sixth rows
// are hidden then, and the sixth is shown with 6 bands only.
struct SwatchRow {
  SwatchRole fourBands;
  SwatchRole moreBands;
};
constexpr SwatchRow kSwatchRows[] = {
    {{Role::Digit, 1}, {Role::Digit, 1}},
    {{Role::Digit, 2}, {Role::Digit, 2}},
    {{Role::Multiplier, 3}, {Role::Digit, 3}},
    {{Role::Tolerance, 4}, {Role::Multiplier, 4}},
    {{}, {Role::Tolerance, 5}},
    {{}, {Role::Coefficient, 6}},
};

SwatchRole RoleOfRow(int row, int bandCount) {
  const SwatchRow& roles = kSwatchRows[row - 1];
  return bandCount == 4 ? roles.fourBands : roles.moreBands;
}

// A swatch's row (1 to 6) and colour, read from its tag.
struct SwatchPlace {
  int row;
  int colour;
};

SwatchPlace PlaceOfTag(int tag) {
  if (tag >= 100) return {tag / 100, tag % 100};  // gold and silver of rows 3 and 4
  const int row = tag / 10;
  const int place = tag % 10;
  if (row == 5) return {row, kToleranceRow[place]};
  if (row == 6) return {row, kCoefficientRow[place]};
  return {row, place};
}

QRadioButton* AddRadio(QGroupBox* box, const QString& name, const QString& text, int left) {
  auto* radio = new QRadioButton(text, box);
  radio->setObjectName(name);
  radio->setGeometry(left, 20, 40, 17);
  return radio;
}

QLabel* ResultLabel(QWidget* box, const QString& name, int top) {
  auto* label = new QLabel(box);
  label->setObjectName(name);
  label->setGeometry(100, top, 83, 13);  // to the box's right edge
  return label;
}

}  // namespace

ResistorColourCodeWindow::ResistorColourCodeWindow(QWidget* parent)
    : ColourCodeWindow(kResistor, 408, 216, QStringLiteral("Цвето маркировка -> Номинал"),
                       QStringLiteral("Номинал -> Цвето маркировка"), parent) {
  setObjectName(QStringLiteral("TForm12"));
  setWindowTitle(QStringLiteral("Маркировка резистора"));
  BuildReadingTab();
  BuildSecondTabWhenShown([this] { BuildWritingTab(); });
  connect(clearButton, &QPushButton::clicked, this, &ResistorColourCodeWindow::Clear);
  FinishForm();
}

void ResistorColourCodeWindow::BuildReadingTab() {
  QWidget* page = firstPage;
  for (int band = 1; band <= 6; ++band) AddBandCaption(page, band, 6, 10 + 30 * (band - 1));

  const auto pick = [this](int tag) { PickSwatch(tag); };
  for (int row = 1; row <= 4; ++row)
    for (int colour = Black; colour <= Silver; ++colour) {
      if (row <= 2 && colour > White) continue;
      const int tag = ColourRowTag(row, colour);
      swatches_[tag] = AddSwatch(page, tag, colour, SwatchLeft(colour), kRowTops[row - 1], row == 4, pick);
    }
  for (int place = 0; place < 8; ++place)
    swatches_[50 + place] =
        AddSwatch(page, 50 + place, kToleranceRow[place], SwatchLeft(place), kRowTops[4], false, pick);
  for (int place = 0; place < 7; ++place)
    swatches_[60 + place] =
        AddSwatch(page, 60 + place, kCoefficientRow[place], SwatchLeft(place), kRowTops[5], true, pick);

  QGroupBox* count = AddGroupBox(page, QStringLiteral("GroupBox1"), QStringLiteral("Количества точек или полос"),
                                 QRect(392, 10, 185, 46));
  readingBands_ = new QButtonGroup(this);
  readingBands_->addButton(AddRadio(count, QStringLiteral("RadioButton1"), QStringLiteral("4"), 10), 4);
  readingBands_->addButton(AddRadio(count, QStringLiteral("RadioButton2"), QStringLiteral("5"), 60), 5);
  readingBands_->addButton(AddRadio(count, QStringLiteral("RadioButton3"), QStringLiteral("6"), 110), 6);
  // A click on the radio button already chosen changes nothing.
  connect(readingBands_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (checked) ChooseReadingBandCount(id);
  });

  QGroupBox* answer = AddGroupBox(page, QStringLiteral("GroupBox2"), QStringLiteral("Ответ"), QRect(392, 60, 185, 76));
  captions_[0][0] = AddLabel(answer, QStringLiteral("Label7"), QStringLiteral("Номинал"), 5, 15);
  captions_[0][1] = AddLabel(answer, QStringLiteral("Label8"), QStringLiteral("Погрешность"), 5, 35);
  captions_[0][2] = AddLabel(answer, QStringLiteral("Label9"), QStringLiteral("ТКС"), 5, 55);
  valueLabel_ = ResultLabel(answer, QStringLiteral("Label10"), 15);
  toleranceLabel_ = ResultLabel(answer, QStringLiteral("Label11"), 35);
  coefficientLabel_ = ResultLabel(answer, QStringLiteral("Label12"), 55);
  AddCaptionBalloons(page, 0, {3, 2, 1}, {227, 227, 227});
  for (int i = 0; i < 3; ++i) ShowWhileHovered(captions_[0][i], {balloons_[0][i]});
}

// The three explanations of the answer captions, on either tab, numbered as `names` says.
void ResistorColourCodeWindow::AddCaptionBalloons(QWidget* page, int tab, std::array<int, 3> names,
                                                  std::array<int, 3> lefts) {
  const auto beak = HintBalloon::Beak::BottomRight;
  const auto name = [](int number) { return QStringLiteral("CoolHint2KControl%1").arg(number); };
  balloons_[tab][0] = AddBalloon(page, name(names[0]), QStringLiteral("Номинал сопротивления"),
                                 QRect(lefts[0], 16, 225, 65), QRect(10, 15, 200, 25), beak);
  balloons_[tab][1] = AddBalloon(page, name(names[1]), QStringLiteral("Процентный разброс относительно номинала"),
                                 QRect(lefts[1], 32, 225, 65), QRect(10, 10, 200, 31), beak);
  balloons_[tab][2] = AddBalloon(page, name(names[2]), QStringLiteral("ТКС- температурный коэффициен сопротивления"),
                                 QRect(lefts[2], 53, 225, 65), QRect(15, 10, 200, 31), beak);
}

void ResistorColourCodeWindow::BuildWritingTab() {
  QWidget* page = secondPage;
  AddLabel(page, QStringLiteral("Label1"), QStringLiteral("Номинал"), 45, 10);
  AddLabel(page, QStringLiteral("Label2"), QStringLiteral("Допуск"), 145, 10);
  AddLabel(page, QStringLiteral("Label3"), QStringLiteral("ТКС"), 220, 10);
  const auto convert = [this] { ConvertValue(); };
  valueField_ = AddValueField(page, QStringLiteral("E1"), QRect(42, 25, 33, 21), ResistorCode::kFieldLength, convert);
  unitList_ = AddList(page, QStringLiteral("CB2"), QRect(74, 25, 51, 21),
                      {QStringLiteral("Ом"), QStringLiteral("кОм"), QStringLiteral("мОм"), QStringLiteral("гОм")}, 0,
                      convert);
  toleranceList_ =
      AddList(page, QStringLiteral("CB3"), QRect(147, 25, 56, 21),
              {QStringLiteral("10%"), QStringLiteral("5%"), QStringLiteral("2%"), QStringLiteral("1%"),
               QStringLiteral("0.5%"), QStringLiteral("0.25%"), QStringLiteral("0.1%"), QStringLiteral("0.05%")},
              0, convert);
  coefficientList_ = AddList(page, QStringLiteral("CB4"), QRect(220, 25, 51, 21),
                             {QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("15"),
                              QStringLiteral("25"), QStringLiteral("50"), QStringLiteral("100")},
                             -1, convert);
  for (QWidget* control : {static_cast<QWidget*>(valueField_), static_cast<QWidget*>(unitList_),
                           static_cast<QWidget*>(toleranceList_), static_cast<QWidget*>(coefficientList_)})
    control->setEnabled(false);

  QGroupBox* count = AddGroupBox(page, QStringLiteral("GroupBox3"), QStringLiteral("Количества точек или полос"),
                                 QRect(392, 10, 185, 46));
  writingBands_ = new QButtonGroup(this);
  writingBands_->addButton(AddRadio(count, QStringLiteral("RB1"), QStringLiteral("4"), 10), 4);
  writingBands_->addButton(AddRadio(count, QStringLiteral("RB2"), QStringLiteral("5"), 60), 5);
  writingBands_->addButton(AddRadio(count, QStringLiteral("RB3"), QStringLiteral("6"), 110), 6);
  connect(writingBands_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
    if (checked) ChooseWritingBandCount(id);
  });

  QGroupBox* answer = AddGroupBox(page, QStringLiteral("GroupBox4"), QStringLiteral("Ответ"), QRect(392, 60, 185, 76));
  captions_[1][0] = AddLabel(answer, QStringLiteral("L7"), QStringLiteral("Номинал"), 5, 15);
  captions_[1][1] = AddLabel(answer, QStringLiteral("L8"), QStringLiteral("Погрешность"), 5, 35);
  captions_[1][2] = AddLabel(answer, QStringLiteral("L9"), QStringLiteral("ТКС"), 5, 55);
  writtenValue_ = ResultLabel(answer, QStringLiteral("L10"), 15);
  writtenTolerance_ = ResultLabel(answer, QStringLiteral("L11"), 35);
  writtenCoefficient_ = ResultLabel(answer, QStringLiteral("L12"), 55);
  AddCaptionBalloons(page, 1, {6, 5, 4}, {225, 225, 227});

  // A caption shows its balloon on both tabs; only the one on the visible tab is seen.
  for (int i = 0; i < 3; ++i) {
    ShowWhileHovered(captions_[0][i], {balloons_[1][i]});
    ShowWhileHovered(captions_[1][i], {balloons_[0][i], balloons_[1][i]});
  }
}

// Bands to value.

void ResistorColourCodeWindow::ChooseReadingBandCount(int bandCount) {
  reading_ = Reading{};
  body->PaintAllPlain();
  valueLabel_->clear();
  toleranceLabel_->clear();
  coefficientLabel_->clear();
  reading_.tolerance = reading_.coefficient = QStringLiteral("0");
  reading_.bandCount = bandCount;
  ArrangeSwatches(bandCount);
}

// With 4 bands the fourth row turns from a multiplier row into a tolerance row, laid out like the fifth.
void ResistorColourCodeWindow::ArrangeSwatches(int bandCount) {
  const bool four = bandCount == 4;
  swatches_[310]->setVisible(four);
  swatches_[311]->setVisible(four);
  for (int tag : kDigitOnlyTags) swatches_[tag]->setVisible(!four);
  for (int place = 0; place < 8; ++place) {
    const int tag = kFourBandToleranceTags[place];
    const int openPlace = tag < 100 ? tag - 40 : tag - 400;
    swatches_[tag]->move(SwatchLeft(four ? place : openPlace), kRowTops[3]);
  }
  for (int tag = 50; tag <= 57; ++tag) swatches_[tag]->setVisible(!four);
  for (int tag = 60; tag <= 66; ++tag) swatches_[tag]->setVisible(bandCount == 6);
}

void ResistorColourCodeWindow::PickSwatch(int tag) {
  Reading& r = reading_;
  // A swatch that the band count hides is out of the user's reach.
  const ColourSwatch* picked = swatches_.value(tag);
  if (r.bandCount == 0 || !picked || picked->isHidden()) return;
  const SwatchPlace place = PlaceOfTag(tag);
  const SwatchRole role = RoleOfRow(place.row, r.bandCount);
  switch (role.role) {
    case Role::Digit: r.digits[role.band - 1] = place.colour; break;
    case Role::Multiplier: r.multiplier = place.colour; break;
    case Role::Tolerance: r.tolerance = Text(Tolerance(place.colour, kResistor)); break;
    case Role::Coefficient: r.coefficient = Text(Coefficient(place.colour)); break;
    case Role::None: break;
  }
  if (role.role != Role::None) body->PaintBand(role.band, place.colour);
  if (r.tolerance != QStringLiteral("0")) toleranceLabel_->setText(r.tolerance);
  if (r.coefficient != QStringLiteral("0")) coefficientLabel_->setText(r.coefficient);
  valueLabel_->setText(
      Text(ResistorCode::ValueText(r.bandCount, r.digits, r.multiplier, NumberInput::DecimalSeparator())));
}

// Value to bands.

// A new band count forgets the kept value: its codes belong to the old count.
void ResistorColourCodeWindow::ChooseWritingBandCount(int bandCount) {
  const bool coefficientWasOn = coefficientList_->isEnabled();
  writing_.bandCount = bandCount;
  writing_.kept.reset();
  valueField_->setEnabled(true);
  unitList_->setEnabled(true);
  toleranceList_->setEnabled(true);
  coefficientList_->setEnabled(bandCount == 6);
  if (coefficientWasOn && bandCount != 6) body->PaintBand(6, NoBand);
  if (!valueField_->text().isEmpty()) ConvertValue();
}

void ResistorColourCodeWindow::ConvertValue() {
  if (writing_.bandCount == 0) return;
  const QString s = valueField_->text();
  const int e = UnitExponent(Text(unitList_->currentText()), kResistor).value_or(0);
  const char16_t separator = NumberInput::DecimalSeparator();
  const ResistorCode::Bands bands = ResistorCode::CodeValue(Text(s), writing_.bandCount, e, separator);
  MarkDeadEnd(ResistorCode::IsDeadEnd(Text(s), writing_.bandCount, e, separator));
  if (bands.status == ResistorCode::Bands::Status::Rejected) return;

  writtenValue_->setText(s.isEmpty() ? QString() : s + QLatin1Char(' ') + unitList_->currentText());
  if (!s.isEmpty()) writtenTolerance_->setText(toleranceList_->currentText());
  const bool coefficientShown = !coefficientList_->currentText().isEmpty() && writing_.bandCount == 6;
  writtenCoefficient_->setText(coefficientShown ? coefficientList_->currentText() : QString());

  if (bands.status == ResistorCode::Bands::Status::Coded) {
    if (bands.bandCount != writing_.bandCount) {
      // Choosing the other band count converts the value again with it.
      writingBands_->button(bands.bandCount)->setChecked(true);
      return;
    }
    writing_.kept = Kept{bands.form, bands.digits};
  } else if (writing_.kept && !ResistorCode::MultiplierColour(writing_.kept->form, writing_.bandCount, e)) {
    // The empty field shows the last value in the current unit, and that unit may need the other band
    // count, as it would for the typed value. The switch forgets the value, which is kept on here: the
    // two values that switch (0,D and DD0) have the same digit codes with either count.
    const Kept kept = *writing_.kept;
    writingBands_->button(writing_.bandCount == 4 ? 5 : 4)->setChecked(true);
    writing_.kept = kept;
    ConvertValue();
    return;
  }
  PaintWrittenBands();
}

// A code or text without a colour leaves its strip as it is.
void ResistorColourCodeWindow::PaintWrittenBands() {
  const int n = writing_.bandCount;
  const int digitBands = n == 4 ? 2 : 3;
  const int e = UnitExponent(Text(unitList_->currentText()), kResistor).value_or(0);
  if (writing_.kept) {
    for (int band = 1; band <= digitBands; ++band) body->PaintBand(band, writing_.kept->digits[band - 1]);
    if (const auto multiplier = ResistorCode::MultiplierColour(writing_.kept->form, n, e))
      body->PaintBand(digitBands + 1, *multiplier);
  }
  if (const auto tolerance = ToleranceColour(Text(toleranceList_->currentText()), kResistor))
    body->PaintBand(digitBands + 2, *tolerance);
  if (n == 4) {
    body->PaintBand(5, NoBand);
    body->PaintBand(6, NoBand);
  } else if (!coefficientList_->isEnabled()) {
    body->PaintBand(6, NoBand);
  } else if (const auto coefficient = CoefficientColour(Text(coefficientList_->currentText()))) {
    body->PaintBand(6, *coefficient);
  }
}

// The band counts, the radio buttons, the swatch arrangement and the unit stay.
void ResistorColourCodeWindow::Clear() {
  reading_.digits = {0, 0, 0};
  reading_.multiplier.reset();
  reading_.tolerance.clear();
  reading_.coefficient.clear();
  body->PaintAllPlain();
  valueLabel_->clear();
  toleranceLabel_->clear();
  coefficientLabel_->clear();

  writing_.kept.reset();
  if (!SecondTabBuilt()) return;  // it is built as cleared
  valueField_->clear();
  MarkDeadEnd(false);
  toleranceList_->setCurrentIndex(0);
  coefficientList_->setCurrentIndex(-1);
  writtenValue_->clear();
  writtenTolerance_->clear();
  writtenCoefficient_->clear();
}

#include "moc_ResistorColourCodeWindow.cpp"
