#include "resistance/ParallelResistorsWindow.h"

#include <optional>

#include "core/CheckedMath.h"
#include "framework/UnitSelector.h"

ParallelResistorsWindow::State ParallelResistorsWindow::state;

namespace {

using UnitSelector::Unit;

// "мОм" stands for megaohm here.
constexpr Unit<double> kResistanceUnits[] = {{u"Ом", 1}, {u"кОм", 1000}, {u"мОм", 1000000}};

// One resistor from the other and the combined value, all in ohms: R1 = R2 R / (R2 - R). The combined
// value must be below the known resistor. The test and the difference use the ohms as doubles:
// extended, 0,1 kOhm is a hair above 100 Ohm, and "equal" values would give a huge resistor.
// Empty when the combined value is not below.
std::optional<long double> OtherResistor(long double known, long double combined) {
  const double knownOhms = Checked::Store(known);
  const double combinedOhms = Checked::Store(combined);
  if (!(combinedOhms < knownOhms)) return std::nullopt;
  return Checked::Div(known * combined, static_cast<long double>(knownOhms) - combinedOhms);
}

}  // namespace

ParallelResistorsWindow::ParallelResistorsWindow(QWidget* parent) : CalcWindow(state.SolvedField, parent) {
  ui.setupUi(this);
  AddFields({ui.Edit1, ui.Edit2, ui.Edit3});
  AddUnitSelector(ui.ComboBox1);
  AddUnitSelector(ui.ComboBox2);
  AddUnitSelector(ui.ComboBox3);
  ConnectButtons(ui.Button1, ui.Button2);
  FinishForm();
}

// The field solved last is put back to "0" first, so each press solves it again (after a change of
// its unit, say). A result is in the unit of its own field.
void ParallelResistorsWindow::Answer() {
  State& s = state;
  BlankFieldsToZero();
  ResetSolvedField();
  UnitSelector::Read(ui.ComboBox1, kResistanceUnits, s.m1);
  UnitSelector::Read(ui.ComboBox2, kResistanceUnits, s.m2);
  UnitSelector::Read(ui.ComboBox3, kResistanceUnits, s.m3);
  s.R1 = Value(ui.Edit1);
  s.R2 = Value(ui.Edit2);
  s.R = Value(ui.Edit3);
  const auto ohms = [](double value, double multiplier) { return static_cast<long double>(value) * multiplier; };

  if (s.R1 == 0) {
    if (!(s.R2 > 0) || !(s.R > 0)) return;
    const std::optional<long double> r1 = OtherResistor(ohms(s.R2, s.m2), ohms(s.R, s.m3));
    if (!r1) return;
    s.SolvedField = 1;
    s.R1 = Checked::Store(Checked::Div(*r1, s.m1));
    ShowResult(ui.Edit1, s.R1);
  }
  if (s.R2 == 0) {
    if (!(s.R1 > 0) || !(s.R > 0)) return;
    const std::optional<long double> r2 = OtherResistor(ohms(s.R1, s.m1), ohms(s.R, s.m3));
    if (!r2) return;
    s.SolvedField = 2;
    s.R2 = Checked::Store(Checked::Div(*r2, s.m2));
    ShowResult(ui.Edit2, s.R2);
  }
  if (s.R == 0) {
    if (!(s.R1 > 0) || !(s.R2 > 0)) return;
    s.SolvedField = 3;
    const long double r1 = ohms(s.R1, s.m1), r2 = ohms(s.R2, s.m2);
    s.R = Checked::Store(Checked::Div(Checked::Div(r1 * r2, r1 + r2), s.m3));
    ShowResult(ui.Edit3, s.R);
  }
}
