#include "resistance/DroppingResistorWindow.h"

#include "core/CheckedMath.h"
#include "framework/Colours.h"
#include "framework/NumberInput.h"

// Rд carries the load current and takes the difference of the two voltages:
//   Uвх - Uвых = I * Rд,  P = I^2 * Rд

DroppingResistorWindow::State DroppingResistorWindow::state;

DroppingResistorWindow::DroppingResistorWindow(QWidget* parent) : CalcWindow(state.SolvedField, parent) {
  ui.setupUi(this);
  AddFields({ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit4});
  ConnectButtons(ui.Button1, ui.Button2);
  FinishForm();
  ui.Button1->setFocus();
}

// The solved field is not put back to "0": with all four typed the answer only shows the power.
void DroppingResistorWindow::Answer() {
  BlankFieldsToZero();
  state.Uin = Value(ui.Edit1);
  state.Uout = Value(ui.Edit2);
  state.I = Value(ui.Edit3);
  state.R = Value(ui.Edit4);
  if (!InputVoltageAboveOutput()) return;
  if (!SolveZeroField()) return;
  ShowPower();
}

// A zero input is the one sought and passes. Passing also takes the yellow off an earlier result.
bool DroppingResistorWindow::InputVoltageAboveOutput() {
  if (state.Uin != 0 && state.Uin < state.Uout) {
    Colours::SetFieldColour(ui.Edit1, Colours::Field::Red);
    return false;
  }
  Colours::SetFieldColour(ui.Edit1, Colours::Field::Window);
  return true;
}

// Each formula needs the other three positive, so a result is never zero where a later test looks.
// No range test on the results: equal voltages give I or Rд = 0, and I * Rд above Uвх a negative Uвых.
bool DroppingResistorWindow::SolveZeroField() {
  State& s = state;
  const auto positive = [](double a, double b, double c) { return a > 0 && b > 0 && c > 0; };
  if (s.Uin == 0) {
    if (!positive(s.Uout, s.I, s.R)) return false;
    s.SolvedField = 1;
    s.Uin = Checked::Store(static_cast<long double>(s.I) * s.R + s.Uout);
    ShowResult(ui.Edit1, s.Uin);
  }
  if (s.Uout == 0) {
    if (!positive(s.Uin, s.I, s.R)) return false;
    s.SolvedField = 2;
    s.Uout = Checked::Store(s.Uin - static_cast<long double>(s.I) * s.R);
    ShowResult(ui.Edit2, s.Uout);
  }
  if (s.I == 0) {
    if (!positive(s.Uin, s.Uout, s.R)) return false;
    s.SolvedField = 3;
    s.I = Checked::Store(Checked::Div(static_cast<long double>(s.Uin) - s.Uout, s.R));
    ShowResult(ui.Edit3, s.I);
  }
  if (s.R == 0) {
    if (!positive(s.Uin, s.Uout, s.I)) return false;
    s.SolvedField = 4;
    s.R = Checked::Store(Checked::Div(static_cast<long double>(s.Uin) - s.Uout, s.I));
    ShowResult(ui.Edit4, s.R);
  }
  return true;
}

void DroppingResistorWindow::ShowPower() {
  const long double I = state.I;
  state.P = Checked::Store(I * I * state.R);
  ui.Panel1->setText(QStringLiteral("W = ") + NumberInput::NumberToText(state.P));
}
