#include "core/FerriteRingCoil.h"

// The toroid formula with ln(Dn / Dv) taken as 2 (Dn - Dv) / (Dn + Dv), lengths in millimetres and
// L in microhenries:
//   L = M W^2 H (Dn - Dv) / (2500 (Dn + Dv))

namespace {

using State = FerriteRingCoil::State;
using enum FerriteRingCoil::Target;

long double SquaredTurns(const State& s) { return static_cast<long double>(s.W) * s.W; }

// g = (Dn + Dv) / (Dn - Dv), found from the other quantities and kept for the class.
long double DiameterRatio(State& s) {
  s.g = Checked::Store(Checked::Div(SquaredTurns(s) * s.M * s.H, 2500.0L * s.L));
  return s.g;
}

long double Turns(State& s) {
  return Checked::Sqrt(Checked::Div(2500.0L * s.L * s.S, static_cast<long double>(s.M) * s.Delta * s.H));
}

long double Permeability(State& s) { return Checked::Div(2500.0L * s.L * s.S, SquaredTurns(s) * s.Delta * s.H); }

// g = 1 divides by zero; g < 1 gives a negative diameter, shown as it is.
long double OuterDiameter(State& s) {
  const long double g = DiameterRatio(s);
  return Checked::Div((g + 1) * s.Dv, g - 1);
}

long double InnerDiameter(State& s) {
  const long double g = DiameterRatio(s);
  return Checked::Div((g - 1) * s.Dn, g + 1);
}

long double Height(State& s) { return Checked::Div(2500.0L * s.L * s.S, SquaredTurns(s) * s.M * s.Delta); }

long double Inductance(State& s) { return Checked::Div(SquaredTurns(s) * s.M * s.Delta * s.H, 2500.0L * s.S); }

// Every field but `sought` must be positive, in field order.
std::vector<Solver::Input<State>> OthersPositive(int sought) {
  static constexpr double State::*kFields[] = {&State::W, &State::M, &State::Dn, &State::Dv, &State::H, &State::L};
  std::vector<Solver::Input<State>> inputs;
  for (int n = kW; n <= kL; ++n)
    if (n != sought) inputs.push_back({n, kFields[n - 1]});
  return inputs;
}

// The first zero field alone decides; with the other five positive nothing else is zero, so one
// field at most is computed.
const std::vector<Solver::Row<State>> kRows = {
    {{{kW, &State::W, Turns}}, OthersPositive(kW)},
    {{{kM, &State::M, Permeability}}, OthersPositive(kM)},
    {{{kDn, &State::Dn, OuterDiameter}}, OthersPositive(kDn)},
    {{{kDv, &State::Dv, InnerDiameter}}, OthersPositive(kDv)},
    {{{kH, &State::H, Height}}, OthersPositive(kH)},
    {{{kL, &State::L, Inductance}}, OthersPositive(kL)},
};

}  // namespace

// The solved field is not put back to "0" here.
Solver::Outcome FerriteRingCoil::Answer(Solver::Entry entry) {
  return Solver::Run([&](Solver::Outcome& outcome) {
    State& s = state;
    Solver::BlankFieldsToZero(entry, outcome);
    s.W = Solver::Read(entry, kW);
    s.M = Solver::Read(entry, kM);
    s.Dn = Solver::Read(entry, kDn);
    s.Dv = Solver::Read(entry, kDv);
    s.H = Solver::Read(entry, kH);
    s.L = Solver::Read(entry, kL);
    s.S = Checked::Store(static_cast<long double>(s.Dn) + s.Dv);
    s.Delta = Checked::Store(static_cast<long double>(s.Dn) - s.Dv);

    // An outer diameter still to be found is not checked; a broken rule stops the answer there.
    if (s.Dn != 0) {
      const bool kept = s.Dn > s.Dv;
      outcome.Write(Solver::Step::Kind::Rule, kDiameterRule, kept ? 1 : 0);
      if (!kept) {
        outcome.stop = Solver::Stop{0, kDn};
        return;
      }
    }
    Solver::Solve(s, kRows, s.SolvedField, outcome, Solver::Choice::FirstZero);
  });
}
