#include "core/OhmsLaw.h"

namespace {

using State = OhmsLaw::State;

// V = I R and W = V I. Every pair is found from the two known values alone, each result from the
// typed ones, never from the first result of its pair. The knowns must be positive, so no divisor
// is zero; a result beyond the double range is an overflow when it is stored.
long double VoltageFromCurrentAndResistance(State& s) { return static_cast<long double>(s.I) * s.R; }
long double PowerFromCurrentAndResistance(State& s) {
  const long double I = s.I;
  return I * I * s.R;
}

long double VoltageFromPowerAndCurrent(State& s) { return static_cast<long double>(s.W) / s.I; }
long double ResistanceFromPowerAndCurrent(State& s) {
  const long double I = s.I;
  return s.W / (I * I);
}

long double VoltageFromPowerAndResistance(State& s) { return Checked::Sqrt(static_cast<long double>(s.W) * s.R); }
long double CurrentFromPowerAndResistance(State& s) { return Checked::Sqrt(static_cast<long double>(s.W) / s.R); }

long double CurrentFromVoltageAndResistance(State& s) { return static_cast<long double>(s.V) / s.R; }
long double PowerFromVoltageAndResistance(State& s) {
  const long double V = s.V;
  return V * V / s.R;
}

long double CurrentFromPowerAndVoltage(State& s) { return static_cast<long double>(s.W) / s.V; }
long double ResistanceFromPowerAndVoltage(State& s) {
  const long double V = s.V;
  return V * V / s.W;
}

long double ResistanceFromVoltageAndCurrent(State& s) { return static_cast<long double>(s.V) / s.I; }
long double PowerFromVoltageAndCurrent(State& s) { return static_cast<long double>(s.V) * s.I; }

// The sought pair is chosen in this fixed order, the first pair of zero fields deciding even when a
// third field is zero too (its known is then zero, a stop). The net effect: a result exactly when two
// fields are zero and the other two positive. The first field of the pair goes to marker 0, the
// second to marker 1, and the first is written first.
constexpr int kFirst = 0, kSecond = 1;
const std::vector<Solver::Row<State>> kRows = {
    {{{OhmsLaw::kV, &State::V, VoltageFromCurrentAndResistance, kFirst},
      {OhmsLaw::kW, &State::W, PowerFromCurrentAndResistance, kSecond}},
     {{OhmsLaw::kI, &State::I}, {OhmsLaw::kR, &State::R}}},
    {{{OhmsLaw::kV, &State::V, VoltageFromPowerAndCurrent, kFirst},
      {OhmsLaw::kR, &State::R, ResistanceFromPowerAndCurrent, kSecond}},
     {{OhmsLaw::kW, &State::W}, {OhmsLaw::kI, &State::I}}},
    {{{OhmsLaw::kV, &State::V, VoltageFromPowerAndResistance, kFirst},
      {OhmsLaw::kI, &State::I, CurrentFromPowerAndResistance, kSecond}},
     {{OhmsLaw::kW, &State::W}, {OhmsLaw::kR, &State::R}}},
    {{{OhmsLaw::kI, &State::I, CurrentFromVoltageAndResistance, kFirst},
      {OhmsLaw::kW, &State::W, PowerFromVoltageAndResistance, kSecond}},
     {{OhmsLaw::kV, &State::V}, {OhmsLaw::kR, &State::R}}},
    {{{OhmsLaw::kI, &State::I, CurrentFromPowerAndVoltage, kFirst},
      {OhmsLaw::kR, &State::R, ResistanceFromPowerAndVoltage, kSecond}},
     {{OhmsLaw::kW, &State::W}, {OhmsLaw::kV, &State::V}}},
    {{{OhmsLaw::kR, &State::R, ResistanceFromVoltageAndCurrent, kFirst},
      {OhmsLaw::kW, &State::W, PowerFromVoltageAndCurrent, kSecond}},
     {{OhmsLaw::kV, &State::V}, {OhmsLaw::kI, &State::I}}},
};

}  // namespace

// Both unknowns are computed in one press. A first result already written stays when the second
// overflows.
Solver::Outcome OhmsLaw::Answer(Solver::Entry entry) {
  return Solver::Run([&](Solver::Outcome& outcome) {
    State& s = state;
    Solver::BlankFieldsToZero(entry, outcome);
    s.V = Solver::Read(entry, kV);
    s.I = Solver::Read(entry, kI);
    s.R = Solver::Read(entry, kR);
    s.W = Solver::Read(entry, kW);
    int* const markers[] = {&s.SolvedField, &s.SecondSolvedField};
    Solver::Solve<State>(s, kRows, markers, outcome, Solver::Choice::FirstZero);
  });
}
