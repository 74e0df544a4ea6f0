#include "coils/SingleLayerCoilWindow.h"

#include "core/CheckedMath.h"
#include "framework/Colours.h"

// The coil formula behind every branch, with D = Dk + Dp:
//   L = 0.001 * W^2 * D / (J / D + 0.46)

SingleLayerCoilWindow::State SingleLayerCoilWindow::state;

namespace {

long double Square(long double x) { return x * x; }

}  // namespace

SingleLayerCoilWindow::SingleLayerCoilWindow(QWidget* parent) : CalcWindow(state.SolvedField, parent) {
  ui.setupUi(this);
  AddFields({ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit4, ui.Edit5});
  ConnectButtons(ui.Button1, ui.Button2);
  FinishForm();
  ui.Button1->setFocus();
}

// The solved field is not put back to "0" here: with every field non-zero the answer only checks
// the coil against the rules.
void SingleLayerCoilWindow::Answer() {
  BlankFieldsToZero();
  state.W = Value(ui.Edit1);
  state.Dk = Value(ui.Edit2);
  state.Dp = Value(ui.Edit3);
  state.J = Value(ui.Edit4);
  state.L = Value(ui.Edit5);
  state.D = Checked::Store(static_cast<long double>(state.Dk) + state.Dp);
  if (!SolveZeroField()) return;
  CheckRules();
}

// Each branch needs the other four fields non-zero, so at most one of them computes anything.
bool SingleLayerCoilWindow::SolveZeroField() {
  State& s = state;
  if (s.W == 0) {
    if (!(s.Dk > 0 && s.Dp > 0 && s.J > 0 && s.L > 0)) return false;
    s.SolvedField = 1;
    const long double spread = Checked::Div(s.J, s.D) + 0.46L;
    // Real turns, not rounded: the user sees how far the coil is from a whole number.
    s.W = Checked::Store(10.0L * Checked::Sqrt(Checked::Div(10.0L * s.L * spread, s.D)));
    ShowResult(ui.Edit1, s.W);
  }
  if (s.Dk == 0) {
    if (s.W == 0 || s.Dp == 0 || s.J == 0 || s.L == 0) return false;
    s.SolvedField = 2;
    s.Dk = Checked::Store(CentreDiameter() - s.Dp);
    ShowResult(ui.Edit2, s.Dk);
  }
  if (s.Dp == 0) {
    if (s.Dk == 0 || s.W == 0 || s.J == 0 || s.L == 0) return false;
    s.SolvedField = 3;
    s.Dp = Checked::Store(CentreDiameter() - s.Dk);
    ShowResult(ui.Edit3, s.Dp);
  }
  if (s.J == 0) {
    if (s.Dk == 0 || s.Dp == 0 || s.W == 0 || s.L == 0) return false;
    s.SolvedField = 4;
    const long double D = s.D;
    s.J = Checked::Store(Checked::Div(0.1L * Square(0.1L * D) * Square(s.W), s.L) - 0.46L * D);
    ShowResult(ui.Edit4, s.J);
  }
  if (s.L == 0) {
    if (s.Dk == 0 || s.Dp == 0 || s.J == 0 || s.W == 0) return false;
    s.SolvedField = 5;
    const long double D = s.D;
    s.L = Checked::Store(Checked::Div(0.001L * Square(s.W) * D, Checked::Div(s.J, D) + 0.46L));
    ShowResult(ui.Edit5, s.L);
  }
  return true;
}

// 0.001 W^2 D^2 - 0.46 L D - L J = 0 divided by L, with T1 = 0.01 W^2 / L and 0.2116 = 0.46^2.
// A negative J or L (an earlier result) can make T2 negative: its root is an invalid operation.
long double SingleLayerCoilWindow::CentreDiameter() {
  State& s = state;
  s.T1 = Checked::Store(Checked::Div(0.01L * Square(s.W), s.L));
  s.T2 = Checked::Store(0.4L * s.T1 * s.J + 0.2116L);
  return Checked::Div(5.0L * (Checked::Sqrt(s.T2) + 0.46L), s.T1);
}

// The bounds themselves pass. A negative J breaks both rules.
void SingleLayerCoilWindow::CheckRules() {
  State& s = state;
  s.D = Checked::Store(static_cast<long double>(s.Dk) + s.Dp);
  Colours::SetNormalTextColour(ui.Label6);
  const long double proportion = Checked::Div(s.J, s.D);
  if (proportion < 0.45L || proportion > 2.5L) Colours::SetTextColour(ui.Label6, Colours::Red);
  Colours::SetNormalTextColour(ui.Label7);
  if (static_cast<long double>(s.W) * s.Dp > s.J) Colours::SetTextColour(ui.Label7, Colours::Red);
}

void SingleLayerCoilWindow::Clear() {
  CalcWindow::Clear();
  Colours::SetNormalTextColour(ui.Label7);
  Colours::SetNormalTextColour(ui.Label6);
}
