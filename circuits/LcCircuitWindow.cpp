#include "circuits/LcCircuitWindow.h"

#include "core/CheckedMath.h"
#include "framework/NumberInput.h"
#include "framework/UnitSelector.h"

LcCircuitWindow::State LcCircuitWindow::state;

namespace {

using UnitSelector::Unit;

// The formulas work in picofarads, microhenries and megahertz.
constexpr Unit<std::int32_t> kCapacitanceUnits[] = {{u"пФ", 1}, {u"нФ", 1000}, {u"мкФ", 1000000}};
constexpr Unit<std::int32_t> kInductanceUnits[] = {{u"мкГн", 1}, {u"мГн", 1000}, {u"Гн", 1000000}};
// "гГц" and "мГц" are gigahertz and megahertz.
constexpr Unit<double> kFrequencyUnits[] = {{u"гГц", 0.001}, {u"мГц", 1}, {u"кГц", 1000}};

}  // namespace

LcCircuitWindow::LcCircuitWindow(QWidget* parent) : CalcWindow(state.SolvedField, parent) {
  ui.setupUi(this);
  AddFields({ui.Edit1, ui.Edit2, ui.Edit3});
  AddOutputField(ui.Edit4);
  AddUnitSelector(ui.ComboBox1);
  AddUnitSelector(ui.ComboBox2);
  AddUnitSelector(ui.ComboBox3);
  ConnectButtons(ui.Button1, ui.Button2);
  FinishForm();
  ui.Button1->setFocus();
}

// 159 is 1000 / (2 pi) rounded, and 25281 its square: f = 159 / sqrt(C L) with C in pF, L in uH and
// f in MHz. Each formula needs the other two values positive, so one press computes one field at most.
void LcCircuitWindow::Answer() {
  State& s = state;
  BlankFieldsToZero();
  ResetSolvedField();
  UnitSelector::Read(ui.ComboBox1, kCapacitanceUnits, s.mC);
  UnitSelector::Read(ui.ComboBox2, kInductanceUnits, s.mL);
  UnitSelector::Read(ui.ComboBox3, kFrequencyUnits, s.mF);
  s.C = Value(ui.Edit1);
  s.L = Value(ui.Edit2);
  s.F = Value(ui.Edit3);

  if (s.C == 0) {
    if (!(s.L > 0) || !(s.F > 0)) return;
    s.SolvedField = 1;
    const long double f = Checked::Div(s.F, s.mF);
    s.C = Checked::Store(Checked::Div(25281, f * f * s.L * s.mL * s.mC));
    ShowResult(ui.Edit1, s.C);
  }
  if (s.L == 0) {
    if (!(s.C > 0) || !(s.F > 0)) return;
    s.SolvedField = 2;
    const long double f = Checked::Div(s.F, s.mF);
    s.L = Checked::Store(Checked::Div(25281, f * f * s.C * s.mC * s.mL));
    ShowResult(ui.Edit2, s.L);
  }
  if (s.F == 0) {
    if (!(s.C > 0) || !(s.L > 0)) return;
    s.SolvedField = 3;
    const long double product = static_cast<long double>(s.L) * s.C * s.mC * s.mL;
    // Extended like every intermediate: 159 times the gigahertz multiplier 0.001 is no double.
    s.F = Checked::Store(Checked::Div(159.0L * s.mF, Checked::Sqrt(product)));
    ShowResult(ui.Edit3, s.F);
  }
  ShowQuarterWave();
}

// The wavelength is 300 / f metres for f in megahertz.
void LcCircuitWindow::ShowQuarterWave() {
  const long double quarter = Checked::Div(300.0L * state.mF, 4 * static_cast<long double>(state.F));
  ui.Edit4->setText(NumberInput::NumberToText(Checked::Store(quarter)));
}
