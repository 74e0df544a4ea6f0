#include "core/LcCircuit.h"

#include "core/Units.h"

namespace {

using State = LcCircuit::State;

// 159 is 1000 / (2 pi) rounded, and 25281 its square: f = 159 / sqrt(C L) with C in pF, L in uH and
// f in MHz. Each formula needs the other two values positive, so one press computes one field at most.
long double Capacitance(State& s) {
  const long double f = Checked::Div(s.F, s.mF);
  return Checked::Div(25281, f * f * s.L * s.mL * s.mC);
}

long double Inductance(State& s) {
  const long double f = Checked::Div(s.F, s.mF);
  return Checked::Div(25281, f * f * s.C * s.mC * s.mL);
}

long double Frequency(State& s) {
  const long double product = static_cast<long double>(s.L) * s.C * s.mC * s.mL;
  // Extended like every intermediate: 159 times the gigahertz multiplier 0.001 is no double.
  return Checked::Div(159.0L * s.mF, Checked::Sqrt(product));
}

const std::vector<Solver::Row<State>> kRows = {
    {{{LcCircuit::kC, &State::C, Capacitance}}, {{LcCircuit::kL, &State::L}, {LcCircuit::kF, &State::F}}},
    {{{LcCircuit::kL, &State::L, Inductance}}, {{LcCircuit::kC, &State::C}, {LcCircuit::kF, &State::F}}},
    {{{LcCircuit::kF, &State::F, Frequency}}, {{LcCircuit::kC, &State::C}, {LcCircuit::kL, &State::L}}},
};

}  // namespace

Solver::Outcome LcCircuit::Answer(Solver::Entry entry) {
  return Solver::Run([&](Solver::Outcome& outcome) {
    State& s = state;
    Solver::BlankFieldsToZero(entry, outcome);
    Solver::ResetSolvedField(s.SolvedField, entry, outcome);
    Units::ReadMultiplier(Units::kCapacitance, Solver::UnitText(entry, 0), 1, 12, s.mC);
    Units::ReadMultiplier(Units::kInductance, Solver::UnitText(entry, 1), 1, 6, s.mL);
    Units::ReadMultiplier(Units::kFrequency, Solver::UnitText(entry, 2), -1, 6, s.mF);
    s.C = Solver::Read(entry, kC);
    s.L = Solver::Read(entry, kL);
    s.F = Solver::Read(entry, kF);
    if (!Solver::Solve(s, kRows, s.SolvedField, outcome)) return;
    // The wavelength is 300 / f metres for f in megahertz.
    const long double quarter = Checked::Div(300.0L * s.mF, 4 * static_cast<long double>(s.F));
    outcome.Write(Solver::Step::Kind::Value, kQuarterWave, Checked::Store(quarter));
  });
}
