#include "coils/StraightWireWindow.h"

#include <cmath>
#include <limits>

#include "core/CheckedMath.h"

// A straight round wire at radio frequencies, J and D in millimetres, L in microhenries:
//   L = J * (ln(4 J / D) - 1) / 5000, that is 0.2 uH/m * l * (ln(2 l / r) - 1)
// A wire shorter than e * D / 4 has a negative inductance in this model, shown as it comes.

StraightWireWindow::State StraightWireWindow::state;

StraightWireWindow::StraightWireWindow(QWidget* parent) : CalcWindow(state.SolvedField, parent) {
  ui.setupUi(this);
  AddFields({ui.LabeledEdit1, ui.LabeledEdit2, ui.LabeledEdit3});
  ConnectButtons(ui.Button1, ui.Button2);
  FinishForm();
  ui.Button1->setFocus();
}

// The field solved last is solved again at every answer, until "Очистить".
void StraightWireWindow::Answer() {
  State& s = state;
  BlankFieldsToZero();
  ResetSolvedField();
  s.J = Value(ui.LabeledEdit1);
  s.D = Value(ui.LabeledEdit2);
  s.L = Value(ui.LabeledEdit3);

  if (s.J == 0) {
    if (!(s.L > 0) || !(s.D > 0)) return;
    s.SolvedField = 1;
    s.J = Checked::Store(LengthFor(s.D, s.L));
    ShowResult(ui.LabeledEdit1, s.J);
  }
  if (s.D == 0) {
    if (!(s.J > 0) || !(s.L > 0)) return;
    s.SolvedField = 2;
    // D = 4 J e^(-1 - 5000 L / J): below the range of a double the diameter is 0.
    const long double J = s.J;
    s.D = Checked::Store(4 * J * std::exp(-1 - Checked::Div(5000.0L * s.L, J)));
    ShowResult(ui.LabeledEdit2, s.D);
  }
  if (s.L == 0) {
    if (!(s.J > 0) || !(s.D > 0)) return;
    s.SolvedField = 3;
    const long double J = s.J;
    s.L = Checked::Store(Checked::Div((std::log(Checked::Div(4 * J, s.D)) - 1) * J, 5000.0L));
    ShowResult(ui.LabeledEdit3, s.L);
  }
}

// With x = 4 J / D and c = 20000 L / D the formula reads x (ln x - 1) = c, whose one root beyond e
// is x = e^(1 + w) with w e^w = c / e (w is Lambert's W of c / e); then also J = 5000 L / w.
// w is found from v = ln w, the root of e^v + v = ln c - 1: that function rises and is convex, so
// Newton's method converges from any start, and logarithms keep every D and L of a double in range.
long double StraightWireWindow::LengthFor(long double D, long double L) {
  const long double t = std::log(20000.0L) + std::log(L) - std::log(D) - 1;
  // Start near the root: w is about t - ln t for large t and about e^t for very negative t.
  long double v = t > 1 ? std::log(t - std::log(t)) : t - std::log1p(std::exp(t));
  for (int step = 0; step < 100; ++step) {
    const long double ev = std::exp(v);
    const long double next = v - (ev + v - t) / (ev + 1);
    const bool settled = std::fabs(next - v) <= 4 * std::numeric_limits<long double>::epsilon() * std::fmax(1.0L, std::fabs(v));
    v = next;
    if (settled) break;
  }
  const long double w = std::exp(v);
  // For small w the root lies close to e * D / 4, which the exponential form gives best; for large
  // w the quotient keeps the error of w from growing.
  if (w < 1) return D / 4 * std::exp(1 + w);
  return Checked::Div(5000.0L * L, w);
}
