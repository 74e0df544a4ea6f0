#include "coils/FerriteRingCoilWindow.h"

#include "core/CheckedMath.h"
#include "framework/Colours.h"

// The toroid formula with ln(Dn / Dv) taken as 2 (Dn - Dv) / (Dn + Dv), lengths in millimetres and
// L in microhenries:
//   L = M W^2 H (Dn - Dv) / (2500 (Dn + Dv))

FerriteRingCoilWindow::State FerriteRingCoilWindow::state;

FerriteRingCoilWindow::FerriteRingCoilWindow(QWidget* parent) : CalcWindow(state.SolvedField, parent) {
  ui.setupUi(this);
  AddFields({ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit4, ui.Edit5, ui.Edit6});
  ConnectButtons(ui.Button1, ui.Button2);
  ruleKeptColour_ = ui.Label7->palette().color(QPalette::Window);
  Colours::SetBackground(ui.Label7, ruleKeptColour_);
  FinishForm();
  ui.Button1->setFocus();
}

// The solved field is not put back to "0" here.
void FerriteRingCoilWindow::Answer() {
  State& s = state;
  BlankFieldsToZero();
  s.W = Value(ui.Edit1);
  s.M = Value(ui.Edit2);
  s.Dn = Value(ui.Edit3);
  s.Dv = Value(ui.Edit4);
  s.H = Value(ui.Edit5);
  s.L = Value(ui.Edit6);
  s.S = Checked::Store(static_cast<long double>(s.Dn) + s.Dv);
  s.Delta = Checked::Store(static_cast<long double>(s.Dn) - s.Dv);

  // An outer diameter still to be found is not checked.
  if (s.Dn != 0) {
    if (!(s.Dn > s.Dv)) {
      Colours::SetBackground(ui.Label7, Colours::Red);
      return;
    }
    Colours::SetBackground(ui.Label7, ruleKeptColour_);
  }
  SolveZeroField();
}

// With the other five positive, nothing else is zero: one field at most is computed.
void FerriteRingCoilWindow::SolveZeroField() {
  State& s = state;
  const long double W2 = static_cast<long double>(s.W) * s.W;
  if (s.W == 0) {
    if (!OthersPositive(1)) return;
    s.SolvedField = 1;
    s.W = Checked::Store(Checked::Sqrt(Checked::Div(2500.0L * s.L * s.S, static_cast<long double>(s.M) * s.Delta * s.H)));
    ShowResult(ui.Edit1, s.W);
  } else if (s.M == 0) {
    if (!OthersPositive(2)) return;
    s.SolvedField = 2;
    s.M = Checked::Store(Checked::Div(2500.0L * s.L * s.S, W2 * s.Delta * s.H));
    ShowResult(ui.Edit2, s.M);
  } else if (s.Dn == 0) {
    if (!OthersPositive(3)) return;
    s.SolvedField = 3;
    const long double g = DiameterRatio();
    // g = 1 divides by zero; g < 1 gives a negative diameter, shown as it is.
    s.Dn = Checked::Store(Checked::Div((g + 1) * s.Dv, g - 1));
    ShowResult(ui.Edit3, s.Dn);
  } else if (s.Dv == 0) {
    if (!OthersPositive(4)) return;
    s.SolvedField = 4;
    const long double g = DiameterRatio();
    s.Dv = Checked::Store(Checked::Div((g - 1) * s.Dn, g + 1));
    ShowResult(ui.Edit4, s.Dv);
  } else if (s.H == 0) {
    if (!OthersPositive(5)) return;
    s.SolvedField = 5;
    s.H = Checked::Store(Checked::Div(2500.0L * s.L * s.S, W2 * s.M * s.Delta));
    ShowResult(ui.Edit5, s.H);
  } else if (s.L == 0) {
    if (!OthersPositive(6)) return;
    s.SolvedField = 6;
    s.L = Checked::Store(Checked::Div(W2 * s.M * s.Delta * s.H, 2500.0L * s.S));
    ShowResult(ui.Edit6, s.L);
  }
}

bool FerriteRingCoilWindow::OthersPositive(int sought) {
  const double values[] = {state.W, state.M, state.Dn, state.Dv, state.H, state.L};
  for (int n = 1; n <= 6; ++n)
    if (n != sought && !(values[n - 1] > 0)) return false;
  return true;
}

// g = (Dn + Dv) / (Dn - Dv), found from the other quantities and kept for the class.
long double FerriteRingCoilWindow::DiameterRatio() {
  State& s = state;
  s.g = Checked::Store(Checked::Div(static_cast<long double>(s.W) * s.W * s.M * s.H, 2500.0L * s.L));
  return s.g;
}

void FerriteRingCoilWindow::Clear() {
  CalcWindow::Clear();
  Colours::SetBackground(ui.Label7, ruleKeptColour_);
}
