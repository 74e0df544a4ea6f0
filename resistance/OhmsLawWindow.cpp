#include "resistance/OhmsLawWindow.h"

#include <optional>

#include "core/CheckedMath.h"

OhmsLawWindow::State OhmsLawWindow::state;

namespace {

// The two sought fields (1 V, 2 I, 3 R, 4 W) and their values, the first of the pair written first.
struct Solution {
  int first;
  long double firstValue;
  int second;
  long double secondValue;
};

bool Positive(long double a, long double b) { return a > 0 && b > 0; }

// V = I R and W = V I. The sought pair is chosen in a fixed order, the first match deciding even when
// a third field is zero too; the two known values must then be positive, so no division is by zero.
// Empty: nothing to compute.
std::optional<Solution> Solve(const OhmsLawWindow::State& s) {
  const long double V = s.V, I = s.I, R = s.R, W = s.W;
  if (V == 0) {
    if (W == 0) return Positive(I, R) ? std::optional(Solution{1, I * R, 4, I * I * R}) : std::nullopt;
    if (R == 0) return Positive(W, I) ? std::optional(Solution{1, W / I, 3, W / (I * I)}) : std::nullopt;
    if (I == 0)
      return Positive(W, R) ? std::optional(Solution{1, Checked::Sqrt(W * R), 2, Checked::Sqrt(W / R)})
                            : std::nullopt;
    return std::nullopt;
  }
  if (I == 0) {
    if (W == 0) return Positive(V, R) ? std::optional(Solution{2, V / R, 4, V * V / R}) : std::nullopt;
    if (R == 0) return Positive(W, V) ? std::optional(Solution{2, W / V, 3, V * V / W}) : std::nullopt;
    return std::nullopt;
  }
  if (R == 0 && W == 0) return Positive(V, I) ? std::optional(Solution{3, V / I, 4, V * I}) : std::nullopt;
  return std::nullopt;
}

double& Quantity(OhmsLawWindow::State& s, int field) {
  switch (field) {
    case 1:
      return s.V;
    case 2:
      return s.I;
    case 3:
      return s.R;
    default:
      return s.W;
  }
}

}  // namespace

OhmsLawWindow::OhmsLawWindow(QWidget* parent) : CalcWindow(state.SolvedField, parent) {
  ui.setupUi(this);
  AddFields({ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit4});
  KeepSecondSolvedField(state.SecondSolvedField);
  ConnectButtons(ui.Button1, ui.Button2);
  FinishForm();
}

// Both unknowns are computed in one press. A result beyond the double range is an overflow; a first
// result already shown stays.
void OhmsLawWindow::Answer() {
  State& s = state;
  BlankFieldsToZero();
  s.V = Value(ui.Edit1);
  s.I = Value(ui.Edit2);
  s.R = Value(ui.Edit3);
  s.W = Value(ui.Edit4);

  const std::optional<Solution> solution = Solve(s);
  if (!solution) return;
  s.SolvedField = solution->first;
  s.SecondSolvedField = solution->second;
  double& first = Quantity(s, solution->first);
  first = Checked::Store(solution->firstValue);
  ShowResult(Field(solution->first), first);
  double& second = Quantity(s, solution->second);
  second = Checked::Store(solution->secondValue);
  ShowResult(Field(solution->second), second);
}
