#include "resistance/OhmsLawWindow.h"

#include "framework/CheckedMath.h"

OhmsLawWindow::State OhmsLawWindow::state;

namespace {

// The two unknowns of one answer, by field number (1 V, 2 I, 3 R, 4 W).
struct Unknowns {
  int first = 0;
  int second = 0;
};

// Which two fields are sought, tried in a fixed order; the first match decides even when a third
// field is zero too, and the known pair is then tested in the answer. {0, 0}: nothing to compute.
Unknowns FindUnknowns(const OhmsLawWindow::State& s) {
  if (s.V == 0) {
    if (s.W == 0) return {1, 4};
    if (s.R == 0) return {1, 3};
    if (s.I == 0) return {1, 2};
    return {};
  }
  if (s.I == 0) {
    if (s.W == 0) return {2, 4};
    if (s.R == 0) return {2, 3};
    return {};
  }
  if (s.R == 0 && s.W == 0) return {3, 4};
  return {};
}

long double Square(long double x) { return x * x; }

}  // namespace

OhmsLawWindow::OhmsLawWindow(QWidget* parent) : CalcWindow(state.SolvedField, parent) {
  ui.setupUi(this);
  AddFields({ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit4});
  KeepSecondSolvedField(state.SecondSolvedField);
  ConnectButtons(ui.Button1, ui.Button2);
  FinishForm();
}

// V = I R and W = V I. Both known values must be positive, so no division can be by zero; a
// result beyond the double range is an overflow, and a first result already shown stays.
void OhmsLawWindow::Answer() {
  State& s = state;
  BlankFieldsToZero();
  s.V = Value(ui.Edit1);
  s.I = Value(ui.Edit2);
  s.R = Value(ui.Edit3);
  s.W = Value(ui.Edit4);

  const Unknowns sought = FindUnknowns(s);
  const long double V = s.V, I = s.I, R = s.R, W = s.W;
  double *first = nullptr, *second = nullptr;
  long double firstValue = 0, secondValue = 0;
  switch (sought.first * 10 + sought.second) {  // the pair (1, 4) is case 14
    case 14:
      if (!(I > 0 && R > 0)) return;
      first = &s.V, firstValue = I * R;
      second = &s.W, secondValue = Square(I) * R;
      break;
    case 13:
      if (!(W > 0 && I > 0)) return;
      first = &s.V, firstValue = W / I;
      second = &s.R, secondValue = W / Square(I);
      break;
    case 12:
      if (!(W > 0 && R > 0)) return;
      first = &s.V, firstValue = Checked::Sqrt(W * R);
      second = &s.I, secondValue = Checked::Sqrt(W / R);
      break;
    case 24:
      if (!(V > 0 && R > 0)) return;
      first = &s.I, firstValue = V / R;
      second = &s.W, secondValue = Square(V) / R;
      break;
    case 23:
      if (!(W > 0 && V > 0)) return;
      first = &s.I, firstValue = W / V;
      second = &s.R, secondValue = Square(V) / W;
      break;
    case 34:
      if (!(V > 0 && I > 0)) return;
      first = &s.R, firstValue = V / I;
      second = &s.W, secondValue = V * I;
      break;
    default:
      return;
  }

  s.SolvedField = sought.first;
  s.SecondSolvedField = sought.second;
  *first = Checked::Store(firstValue);
  ShowResult(Field(sought.first), *first);
  *second = Checked::Store(secondValue);
  ShowResult(Field(sought.second), *second);
}
