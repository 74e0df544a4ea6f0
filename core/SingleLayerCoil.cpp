#include "core/SingleLayerCoil.h"

// The coil formula behind every row, with D = Dk + Dp:
//   L = 0.001 * W^2 * D / (J / D + 0.46)

namespace {

using State = SingleLayerCoil::State;
using Kind = Solver::Step::Kind;
using Solver::Need;
using enum SingleLayerCoil::Target;

long double Square(long double x) { return x * x; }

// 0.001 W^2 D^2 - 0.46 L D - L J = 0 divided by L, with T1 = 0.01 W^2 / L and 0.2116 = 0.46^2.
// A negative J or L (an earlier result) can make T2 negative: its root is an invalid operation.
long double CentreDiameter(State& s) {
  s.T1 = Checked::Store(Checked::Div(0.01L * Square(s.W), s.L));
  s.T2 = Checked::Store(0.4L * s.T1 * s.J + 0.2116L);
  return Checked::Div(5.0L * (Checked::Sqrt(s.T2) + 0.46L), s.T1);
}

// Real turns, not rounded: the user sees how far the coil is from a whole number.
long double Turns(State& s) {
  const long double spread = Checked::Div(s.J, s.D) + 0.46L;
  return 10.0L * Checked::Sqrt(Checked::Div(10.0L * s.L * spread, s.D));
}

long double FormerDiameter(State& s) { return CentreDiameter(s) - s.Dp; }

long double WireDiameter(State& s) { return CentreDiameter(s) - s.Dk; }

long double WindingLength(State& s) {
  const long double D = s.D;
  return Checked::Div(0.1L * Square(0.1L * D) * Square(s.W), s.L) - 0.46L * D;
}

long double Inductance(State& s) {
  const long double D = s.D;
  return Checked::Div(0.001L * Square(s.W) * D, Checked::Div(s.J, D) + 0.46L);
}

// Turns need the other four positive, the other rows only non-zero; each row needs all four other
// fields, so at most one of them computes anything.
const std::vector<Solver::Row<State>> kRows = {
    {{{kW, &State::W, Turns}}, {{kDk, &State::Dk}, {kDp, &State::Dp}, {kJ, &State::J}, {kL, &State::L}}},
    {{{kDk, &State::Dk, FormerDiameter}},
     {{kW, &State::W, Need::NonZero},
      {kDp, &State::Dp, Need::NonZero},
      {kJ, &State::J, Need::NonZero},
      {kL, &State::L, Need::NonZero}}},
    {{{kDp, &State::Dp, WireDiameter}},
     {{kDk, &State::Dk, Need::NonZero},
      {kW, &State::W, Need::NonZero},
      {kJ, &State::J, Need::NonZero},
      {kL, &State::L, Need::NonZero}}},
    {{{kJ, &State::J, WindingLength}},
     {{kDk, &State::Dk, Need::NonZero},
      {kDp, &State::Dp, Need::NonZero},
      {kW, &State::W, Need::NonZero},
      {kL, &State::L, Need::NonZero}}},
    {{{kL, &State::L, Inductance}},
     {{kDk, &State::Dk, Need::NonZero},
      {kDp, &State::Dp, Need::NonZero},
      {kJ, &State::J, Need::NonZero},
      {kW, &State::W, Need::NonZero}}},
};

// The proportion and turns-fit rules on the current values, D formed again from the diameters. The
// bounds themselves pass; a negative J breaks both rules. The proportion label is put back to normal
// before the ratio is formed, so a ratio that fails (D = 0) leaves it normal.
void CheckRules(State& s, Solver::Outcome& outcome) {
  s.D = Checked::Store(static_cast<long double>(s.Dk) + s.Dp);
  outcome.Write(Kind::Rule, kProportionRule, 1);
  const long double proportion = Checked::Div(s.J, s.D);
  if (proportion < 0.45L || proportion > 2.5L) outcome.Write(Kind::Rule, kProportionRule, 0);
  const bool turnsFit = !(static_cast<long double>(s.W) * s.Dp > s.J);
  outcome.Write(Kind::Rule, kFitRule, turnsFit ? 1 : 0);
}

}  // namespace

// The solved field is not put back to "0" here: with every field non-zero the answer only checks
// the coil against the rules.
Solver::Outcome SingleLayerCoil::Answer(Solver::Entry entry) {
  return Solver::Run([&](Solver::Outcome& outcome) {
    State& s = state;
    Solver::BlankFieldsToZero(entry, outcome);
    s.W = Solver::Read(entry, kW);
    s.Dk = Solver::Read(entry, kDk);
    s.Dp = Solver::Read(entry, kDp);
    s.J = Solver::Read(entry, kJ);
    s.L = Solver::Read(entry, kL);
    s.D = Checked::Store(static_cast<long double>(s.Dk) + s.Dp);
    // A stop skips the rules: the labels keep what the last answer showed.
    if (!Solver::Solve(s, kRows, s.SolvedField, outcome)) return;
    CheckRules(s, outcome);
  });
}
