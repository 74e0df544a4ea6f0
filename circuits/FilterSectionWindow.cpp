#include "circuits/FilterSectionWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <numbers>

#include "circuits/CircuitUnits.h"
#include "core/CheckedMath.h"
#include "framework/ChoiceLabels.h"
#include "framework/Colours.h"
#include "framework/PictureBox.h"

namespace {

using UnitSelector::Unit;

// "мОм" is megaohm.
constexpr Unit<double> kResistanceUnits[] = {{u"Ом", 1}, {u"кОм", 1000}, {u"мОм", 1e6}};

}  // namespace

FilterSectionWindow::FilterSectionWindow(State& state, QWidget* parent)
    : CalcWindow(state.SolvedField, parent), state_(state) {}

void FilterSectionWindow::BuildSection(const Controls& controls, const Traits& traits) {
  ui_ = controls;
  traits_ = traits;
  AddField(ui_.C, 1);
  AddField(ui_.L, 2);
  AddField(ui_.F, 3);
  AddField(ui_.R, 4);
  for (QComboBox* selector : {ui_.unitC, ui_.unitL, ui_.unitF, ui_.unitR}) AddUnitSelector(selector);
  ConnectButtons(ui_.answer, ui_.clear);

  const int solved = markers_.AddMarker(
      state_.SolvedField, {{1, ui_.C}, {2, ui_.L}, {3, ui_.F}, {4, ui_.C}, {5, ui_.R}, {6, ui_.F}});
  // L and R never put back a result of the other mode's own element; C and F are in both modes.
  markers_.AddClickRow(ui_.C, solved, {1, 4}, {{2, ui_.L}, {3, ui_.F}, {6, ui_.F}, {5, ui_.R}});
  markers_.AddClickRow(ui_.L, solved, {2}, {{1, ui_.C}, {3, ui_.F}});
  markers_.AddClickRow(ui_.F, solved, {3, 6}, {{1, ui_.C}, {4, ui_.C}, {2, ui_.L}, {5, ui_.R}});
  markers_.AddClickRow(ui_.R, solved, {5}, {{1, ui_.C}, {4, ui_.C}, {3, ui_.F}, {6, ui_.F}});

  const QFont modeFont = PixelFont(QStringLiteral("MS Sans Serif"), 16);
  ui_.lc->setFont(modeFont);
  ui_.rc->setFont(modeFont);
  modeLabels_ = new ChoiceLabels({ui_.lc, ui_.rc}, [this](int index) { SwitchMode(Mode(index)); }, this);
  modeLabels_->ShowChosen(0);

  // Checking a button, by a click or from code, chooses its shape.
  for (int index = 0; index < 3; ++index)
    connect(ui_.shapes[index], &QRadioButton::toggled, this, [this, index](bool checked) {
      if (checked) ChooseShape(Shape(index));
    });
  ui_.shapes[0]->setChecked(true);

  setWindowTitle(traits_.captions[0]);
  ShowSchematic();
  FinishForm();
}

void FilterSectionWindow::ShowSchematic() {
  const int index = (mode_ == Mode::RC ? 3 : 0) + int(shape_);
  ui_.schematic->setResourceName(QString::fromLatin1(traits_.pictures[index]));
}

// Field texts, colours and the solved field stay: the next answer still puts back the recorded field,
// also one of the other mode.
void FilterSectionWindow::SwitchMode(Mode mode) {
  mode_ = mode;
  const bool lc = mode == Mode::LC;
  ShowSchematic();
  modeLabels_->ShowChosen(lc ? 0 : 1);
  setWindowTitle(traits_.captions[lc ? 0 : 1]);
  ui_.L->setEnabled(lc);
  ui_.unitL->setEnabled(lc);
  ui_.R->setEnabled(!lc);
  ui_.unitR->setEnabled(!lc);
  UnitSelector::SetUnit(ui_.unitC, lc ? QStringLiteral("пФ") : QStringLiteral("мкФ"));
  UnitSelector::SetUnit(ui_.unitF, lc ? QStringLiteral("мГц") : QStringLiteral("кГц"));
}

void FilterSectionWindow::ChooseShape(Shape shape) {
  shape_ = shape;
  ShowSchematic();
}

void FilterSectionWindow::EditClick(int number) { markers_.Click(Field(number)); }

// Every field is read whatever the mode: a disabled field still holds a number. Each test needs both
// of its inputs positive, so one press computes one field at most.
void FilterSectionWindow::Answer() {
  State& s = state_;
  BlankFieldsToZero();
  markers_.ResetRecordedFields();
  UnitSelector::Read(ui_.unitC, CircuitUnits::kCapacitance, s.kC);
  UnitSelector::Read(ui_.unitL, CircuitUnits::kInductance, s.kL);
  UnitSelector::Read(ui_.unitF, traits_.frequencyUnits, s.kF);
  UnitSelector::Read(ui_.unitR, kResistanceUnits, s.kR);
  s.C = Value(ui_.C);
  s.L = Value(ui_.L);
  s.F = Value(ui_.F);
  s.R = Value(ui_.R);

  struct Test {
    Mode mode;
    double State::*sought;
    QLineEdit* field;
    double State::*first;
    double State::*second;
  };
  // In this order; a test applies to a zero field of the current mode. Numbered as the solved field.
  const Test tests[] = {
      {Mode::LC, &State::C, ui_.C, &State::L, &State::F},  // 1
      {Mode::LC, &State::L, ui_.L, &State::C, &State::F},  // 2
      {Mode::LC, &State::F, ui_.F, &State::C, &State::L},  // 3
      {Mode::RC, &State::C, ui_.C, &State::R, &State::F},  // 4
      {Mode::RC, &State::R, ui_.R, &State::C, &State::F},  // 5
      {Mode::RC, &State::F, ui_.F, &State::R, &State::C},  // 6
  };
  const int t = shape_ == Shape::T ? 1 : 0;
  const int p = shape_ == Shape::P ? 1 : 0;
  const long double k = (1 + t) * (1 + p);
  for (int number = 1; number <= 6; ++number) {
    const Test& test = tests[number - 1];
    if (test.mode != mode_ || s.*test.sought != 0) continue;
    if (!(s.*test.first > 0) || !(s.*test.second > 0)) return;
    s.SolvedField = number;
    s.*test.sought = Checked::Store(test.mode == Mode::LC ? LcFormula(number, s, k) : RcFormula(number, s));
    ShowResult(test.field, s.*test.sought);
  }
}

// One R and one C cut off at f = 1 / (2 pi R C) (SI units), where the response is 0.7, in every shape:
// with an ideal source and an open output the second series element of a Т carries no current and
// the first shunt element of a П sits across the source. B carries the units of the fields.
long double FilterSectionWindow::RcFormula(int test, const State& s) {
  constexpr long double pi = std::numbers::pi_v<long double>;
  const long double C = s.C, F = s.F, R = s.R;
  const long double B = Checked::Div(s.kC, 2 * pi * s.kR * s.kF);
  switch (test) {
    case 4: return Checked::Div(B, R * F);
    case 5: return Checked::Div(B, C * F);
    case 6: return Checked::Div(B, R * C);
  }
  return 0;
}
