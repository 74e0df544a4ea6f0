/*
 * Turns clicked colour bands into an inductance and its tolerance on one tab, and a typed value
 * into painted bands on the other. On the first tab a swatch's tag goes to PickSwatch, which
 * stores that one band in reading_, paints it and recomputes both answer labels. On the second tab
 * the field and both lists lead to ConvertValue, which updates the labels and kept_ and then has
 * PaintWrittenBands colour the strips. Both directions paint the same body but keep separate
 * state, and Clear resets both. The second tab's widgets stay null until that tab is built, so
 * code reachable earlier must check SecondTabBuilt first.
 */
#include "colourcode/InductorColourCodeWindow.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "colourcode/ColourSwatch.h"
#include "colourcode/ComponentBody.h"
#include "framework/NumberInput.h"

using namespace ColourBands;

namespace {

constexpr Component kInductor = Component::Inductor;
constexpr int kRowTops[] = {32, 62, 92, 122};
// Places count from 0 at 22 pixels apart: place 0 is at 104 and place 11, silver in the third row,
// at 346.
int SwatchLeft(int place) { return 104 + 22 * place; }

QString Text(const std::u16string& text) { return QString::fromStdU16String(text); }
std::u16string Text(const QString& text) { return text.toStdU16String(); }

// The box becomes the label's parent and so deletes it. From left 100, a width of 83 ends at 183,
// just inside the 185-wide answer boxes.
QLabel* ResultLabel(QWidget* box, const QString& name, int top, const QString& text = QString()) {
  auto* label = new QLabel(text, box);
  label->setObjectName(name);
  label->setGeometry(100, top, 83, 13);  // "Слишком много" fits
  return label;
}

// Shown when neither tolerance colour is picked. It is also the text of the tolerance list's first
// item, so after Clear the written label and the list agree; change them together.
const QString kNoBandTolerance = QStringLiteral("20%");

}  // namespace

InductorColourCodeWindow::InductorColourCodeWindow(QWidget* parent)
    : ColourCodeWindow(kInductor, 404, 212, QStringLiteral("Цвето маркировка -> Наминал"),
                       QStringLiteral("Наминал -> Цвето маркировка"), parent) {
  setObjectName(QStringLiteral("TForm13"));
  setWindowTitle(QStringLiteral("Маркировка индуктивность"));
  BuildReadingTab();
  // The builder is only handed over here, so the pointers it fills may still be null when Clear is
  // clicked.
  BuildSecondTabWhenShown([this] { BuildWritingTab(); });
  connect(clearButton, &QPushButton::clicked, this, &InductorColourCodeWindow::Clear);
  FinishForm();
}

void InductorColourCodeWindow::BuildReadingTab() {
  QWidget* page = firstPage;
  // Captions fall at 25, 55, 85 and 115, each 7 pixels above its row in kRowTops, so the two must
  // move together.
  for (int band = 1; band <= 4; ++band) AddBandCaption(page, band, 5, 25 + 30 * (band - 1));
  const auto pick = [this](int tag) { PickSwatch(tag); };
  // The first two rows are digits and end at white; the third is the multiplier and goes on to
  // gold and silver.
  for (int row = 1; row <= 3; ++row)
    for (int colour = Black; colour <= (row == 3 ? Silver : White); ++colour) {
      // Colours above 9 need the wider form: gold (10) in row 3 would give 40 by the short one,
      // outside the 30 to 39 that PickSwatch takes for this row, so it gets 310.
      const int tag = colour <= White ? 10 * row + colour : 100 * row + colour;
      AddSwatch(page, tag, colour, SwatchLeft(colour), kRowTops[row - 1], false, pick);
    }
  AddSwatch(page, 410, Gold, SwatchLeft(0), kRowTops[3], false, pick);
  AddSwatch(page, 411, Silver, SwatchLeft(1), kRowTops[3], false, pick);
  AddSwatch(page, 412, NoBand, SwatchLeft(2), kRowTops[3], false, pick);

  QGroupBox* answer = AddGroupBox(page, QStringLiteral("GroupBox2"), QStringLiteral("Ответ"), QRect(387, 11, 185, 56));
  captions_[0][0] = AddLabel(answer, QStringLiteral("Label7"), QStringLiteral("Номинал"), 5, 15);
  captions_[0][1] = AddLabel(answer, QStringLiteral("Label8"), QStringLiteral("Погрешность"), 5, 35);
  valueLabel_ = ResultLabel(answer, QStringLiteral("Label10"), 15);
  toleranceLabel_ = ResultLabel(answer, QStringLiteral("Label11"), 35, kNoBandTolerance);
  const auto beak = HintBalloon::Beak::RightBottom;
  balloons_[0][0] = AddBalloon(page, QStringLiteral("CoolHint2KControl3"), QStringLiteral("Номинал индуктивности"),
                               QRect(208, 6, 185, 73), QRect(10, 20, 151, 25), beak);
  balloons_[0][1] = AddBalloon(page, QStringLiteral("CoolHint2KControl2"),
                               QStringLiteral("Процентный разброс относительно номинала"), QRect(163, 26, 230, 72),
                               QRect(10, 25, 200, 31), beak);
  for (int i = 0; i < 2; ++i) ShowWhileHovered(captions_[0][i], {balloons_[0][i]});
  // At open the answer box holds the focus, so no field or list takes the first keys.
  answer->setFocusPolicy(Qt::StrongFocus);
  answer->setFocus();
}

void InductorColourCodeWindow::BuildWritingTab() {
  QWidget* page = secondPage;
  AddLabel(page, QStringLiteral("Label5"), QStringLiteral("Номинал"), 10, 8);
  AddLabel(page, QStringLiteral("Label6"), QStringLiteral("Допуск"), 114, 8);
  const auto convert = [this] { ConvertValue(); };
  valueField_ =
      AddValueField(page, QStringLiteral("Edit1"), QRect(10, 22, 35, 21), InductorCode::kFieldLength, convert);
  // The item text is also the key: ConvertValue passes it to UnitExponent, and a text not
  // recognised there counts as exponent 0. Reword an item only together with that lookup.
  unitList_ = AddList(page, QStringLiteral("CB1"), QRect(44, 22, 51, 21),
                      {QStringLiteral("мкГн"), QStringLiteral("мГн"), QStringLiteral("Гн"), QStringLiteral("кГн")}, 0,
                      convert);
  toleranceList_ = AddList(page, QStringLiteral("CB2"), QRect(114, 22, 47, 21),
                           {QStringLiteral("20%"), QStringLiteral("10%"), QStringLiteral("5%")}, 0, convert);
  // An item chosen by any other means converts as well (the conversion gives the same result when it
  // runs twice); Clear resets the lists without converting.
  for (QComboBox* list : {unitList_, toleranceList_})
    connect(list, &QComboBox::currentIndexChanged, this, [this] { ConvertValue(); });

  QGroupBox* answer = AddGroupBox(page, QStringLiteral("GroupBox1"), QStringLiteral("Ответ"), QRect(387, 11, 185, 56));
  captions_[1][0] = AddLabel(answer, QStringLiteral("Label1"), QStringLiteral("Номинал"), 5, 15);
  captions_[1][1] = AddLabel(answer, QStringLiteral("Label2"), QStringLiteral("Погрешность"), 5, 35);
  writtenValue_ = ResultLabel(answer, QStringLiteral("Label3"), 15);
  writtenTolerance_ = ResultLabel(answer, QStringLiteral("Label4"), 35, kNoBandTolerance);
  const auto beak = HintBalloon::Beak::RightBottom;
  balloons_[1][0] = AddBalloon(page, QStringLiteral("CoolHint2KControl4"), QStringLiteral("Номинал индуктивности"),
                               QRect(208, 6, 185, 73), QRect(10, 20, 151, 25), beak);
  balloons_[1][1] = AddBalloon(page, QStringLiteral("CoolHint2KControl1"),
                               QStringLiteral("Процентный разброс относительно номинала"), QRect(163, 26, 230, 72),
                               QRect(10, 25, 200, 31), beak);

  // A caption shows its balloon on both tabs; only the one on the visible tab is seen.
  for (int i = 0; i < 2; ++i) {
    // The first tab's captions are linked to these balloons here because the balloons did not
    // exist when that tab was built.
    ShowWhileHovered(captions_[0][i], {balloons_[1][i]});
    ShowWhileHovered(captions_[1][i], {balloons_[0][i], balloons_[1][i]});
  }
}

// The tag alone tells band and colour: 27 stores 7 as the second digit and paints band 2, while
// 311 stores multiplier 11 and paints band 3. The ranges must match the tags given out in
// BuildReadingTab. A new click on a row replaces that band and leaves the others.
void InductorColourCodeWindow::PickSwatch(int t) {
  Reading& r = reading_;
  if (t >= 10 && t <= 19) {
    r.digit1 = t - 10;
    body->PaintBand(1, t - 10);
  } else if (t >= 20 && t <= 29) {
    r.digit2 = t - 20;
    body->PaintBand(2, t - 20);
  } else if ((t >= 30 && t <= 39) || t == 310 || t == 311) {
    r.multiplier = t < 300 ? t - 30 : t - 300;
    body->PaintBand(3, *r.multiplier);
  } else if (t >= 410 && t <= 412) {
    // Gold and silver follow from the tag, 410 giving 10 and 411 giving 11, but 412 stands for the
    // absent band and has to be mapped by hand.
    const int colour = t == 412 ? NoBand : t - 400;
    r.tolerance = Text(Tolerance(colour, kInductor));
    body->PaintBand(4, colour);
  }
  // Before the fourth band is clicked the tolerance is unset, which counts as not banded and so
  // reads 20%.
  const bool banded = r.tolerance == QStringLiteral("5%") || r.tolerance == QStringLiteral("10%");
  toleranceLabel_->setText(banded ? r.tolerance : kNoBandTolerance);
  valueLabel_->setText(
      Text(InductorCode::ValueText(r.digit1, r.digit2, r.multiplier, NumberInput::DecimalSeparator())));
}

void InductorColourCodeWindow::ConvertValue() {
  const QString s = valueField_->text();
  const int e = UnitExponent(Text(unitList_->currentText()), kInductor).value_or(0);
  const char16_t separator = NumberInput::DecimalSeparator();
  const InductorCode::Bands bands = InductorCode::CodeValue(Text(s), e, separator);
  // Marked before the early return, so the field's mark follows the current text even when that
  // text is rejected.
  MarkDeadEnd(InductorCode::IsDeadEnd(Text(s), e, separator));
  using Status = InductorCode::Bands::Status;
  // A rejected text leaves the labels, kept_ and the strips showing the last accepted state.
  if (bands.status == Status::Rejected) return;

  writtenTolerance_->setText(toleranceList_->currentText());
  if (bands.status == Status::TooMany) {
    // Not accepted: the last accepted value is painted again, so the tolerance band follows the list.
    writtenValue_->setText(Text(InductorCode::kTooMany));
    PaintWrittenBands();
    return;
  }
  writtenValue_->setText(s.isEmpty() ? QString() : s + QLatin1Char(' ') + unitList_->currentText());
  // An empty field clears the value label above, but kept_ changes only for a coded value, so the
  // earlier digits are still there to paint.
  if (bands.status == Status::Coded) kept_ = Kept{bands.form, bands.digit1, bands.digit2};
  PaintWrittenBands();
}

// A code without a colour leaves its strip as it is; the fifth and sixth strips are never touched.
void InductorColourCodeWindow::PaintWrittenBands() {
  // The exponent is read afresh because Kept holds no multiplier: with digits 4 and 7 kept, a
  // change of unit leaves the first two bands alone and moves only the third.
  const int e = UnitExponent(Text(unitList_->currentText()), kInductor).value_or(0);
  if (kept_) {
    body->PaintBand(1, kept_->digit1);
    body->PaintBand(2, kept_->digit2);
    if (const auto multiplier = InductorCode::MultiplierColour(kept_->form, e)) body->PaintBand(3, *multiplier);
  }
  if (const auto tolerance = ToleranceColour(Text(toleranceList_->currentText()), kInductor))
    body->PaintBand(4, *tolerance);
}

void InductorColourCodeWindow::Clear() {
  reading_ = Reading{};
  // Both directions are reset before the check for the second tab, since the first tab can be in
  // use without it.
  kept_.reset();
  body->PaintAllPlain();
  valueLabel_->clear();
  toleranceLabel_->setText(kNoBandTolerance);
  if (!SecondTabBuilt()) return;  // it is built as cleared
  writtenValue_->clear();
  writtenTolerance_->setText(kNoBandTolerance);
  valueField_->clear();
  MarkDeadEnd(false);
  // Resetting an index that was not 0 would emit currentIndexChanged and run ConvertValue, which
  // may paint on the body just made plain. The blockers last until the function returns, so both
  // resets below are covered.
  const QSignalBlocker keepTolerance(toleranceList_);
  const QSignalBlocker keepUnit(unitList_);
  toleranceList_->setCurrentIndex(0);
  unitList_->setCurrentIndex(0);
}

#include "moc_InductorColourCodeWindow.cpp"
