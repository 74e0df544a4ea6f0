#include "core/ParallelResistors.h"

#include <optional>

#include "core/Units.h"

namespace {

using State = ParallelResistors::State;

long double Ohms(double value, double multiplier) { return static_cast<long double>(value) * multiplier; }

// One resistor from the other and the combined value, all in ohms: R1 = R2 R / (R2 - R). The combined
// value must be below the known resistor. The test and the difference use the ohms as doubles:
// extended, 0,1 kOhm is a hair above 100 Ohm, and "equal" values would give a huge resistor.
// Empty when the combined value is not below.
std::optional<long double> OtherResistor(long double known, long double combined) {
  const double knownOhms = Checked::Store(known);
  const double combinedOhms = Checked::Store(combined);
  if (!(combinedOhms < knownOhms)) return std::nullopt;
  return Checked::Div(known * combined, static_cast<long double>(knownOhms) - combinedOhms);
}

// The guards work the other resistor out in full: an error of storing the ohms or of the division
// comes before the marker is set, as the check and the division always came before it.
bool CombinedBelowR2(const State& s) { return OtherResistor(Ohms(s.R2, s.m2), Ohms(s.R, s.m3)).has_value(); }
bool CombinedBelowR1(const State& s) { return OtherResistor(Ohms(s.R1, s.m1), Ohms(s.R, s.m3)).has_value(); }

// A result is in the unit of its own field.
long double FirstResistor(State& s) { return Checked::Div(*OtherResistor(Ohms(s.R2, s.m2), Ohms(s.R, s.m3)), s.m1); }
long double SecondResistor(State& s) { return Checked::Div(*OtherResistor(Ohms(s.R1, s.m1), Ohms(s.R, s.m3)), s.m2); }

long double Combined(State& s) {
  const long double r1 = Ohms(s.R1, s.m1), r2 = Ohms(s.R2, s.m2);
  return Checked::Div(Checked::Div(r1 * r2, r1 + r2), s.m3);
}

using P = ParallelResistors;
const std::vector<Solver::Row<State>> kRows = {
    {{{P::kR1, &State::R1, FirstResistor}}, {{P::kR2, &State::R2}, {P::kR, &State::R}}, CombinedBelowR2},
    {{{P::kR2, &State::R2, SecondResistor}}, {{P::kR1, &State::R1}, {P::kR, &State::R}}, CombinedBelowR1},
    {{{P::kR, &State::R, Combined}}, {{P::kR1, &State::R1}, {P::kR2, &State::R2}}},
};

}  // namespace

// The field solved last is put back to "0" first, so each press solves it again (after a change of
// its unit, say).
Solver::Outcome ParallelResistors::Answer(Solver::Entry entry) {
  return Solver::Run([&](Solver::Outcome& outcome) {
    State& s = state;
    Solver::BlankFieldsToZero(entry, outcome);
    Solver::ResetSolvedField(s.SolvedField, entry, outcome);
    Units::ReadMultiplier(Units::kResistance, Solver::UnitText(entry, 0), 1, 0, s.m1);
    Units::ReadMultiplier(Units::kResistance, Solver::UnitText(entry, 1), 1, 0, s.m2);
    Units::ReadMultiplier(Units::kResistance, Solver::UnitText(entry, 2), 1, 0, s.m3);
    s.R1 = Solver::Read(entry, kR1);
    s.R2 = Solver::Read(entry, kR2);
    s.R = Solver::Read(entry, kR);
    Solver::Solve(s, kRows, s.SolvedField, outcome);
  });
}
