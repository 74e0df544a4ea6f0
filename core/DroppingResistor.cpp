#include "core/DroppingResistor.h"

// Rд carries the load current and takes the difference of the two voltages:
//   Uвх - Uвых = I * Rд,  P = I^2 * Rд

namespace {

using State = DroppingResistor::State;
using D = DroppingResistor;

// No range test on the results: equal voltages give I or Rд = 0, and I * Rд above Uвх a negative Uвых.
long double InputVoltage(State& s) { return static_cast<long double>(s.I) * s.R + s.Uout; }
long double OutputVoltage(State& s) { return s.Uin - static_cast<long double>(s.I) * s.R; }
long double Current(State& s) { return Checked::Div(static_cast<long double>(s.Uin) - s.Uout, s.R); }
long double Resistor(State& s) { return Checked::Div(static_cast<long double>(s.Uin) - s.Uout, s.I); }

// Each formula needs the other three positive, so a result is never zero where a later row looks.
const std::vector<Solver::Row<State>> kRows = {
    {{{D::kUin, &State::Uin, InputVoltage}}, {{D::kUout, &State::Uout}, {D::kI, &State::I}, {D::kR, &State::R}}},
    {{{D::kUout, &State::Uout, OutputVoltage}}, {{D::kUin, &State::Uin}, {D::kI, &State::I}, {D::kR, &State::R}}},
    {{{D::kI, &State::I, Current}}, {{D::kUin, &State::Uin}, {D::kUout, &State::Uout}, {D::kR, &State::R}}},
    {{{D::kR, &State::R, Resistor}}, {{D::kUin, &State::Uin}, {D::kUout, &State::Uout}, {D::kI, &State::I}}},
};

// An input below the output cannot be dropped to it. A zero input is the one sought and passes.
bool InputVoltageAboveOutput(const State& s) { return !(s.Uin != 0 && s.Uin < s.Uout); }

}  // namespace

// The solved field is not put back to "0": with all four typed the answer only shows the power.
Solver::Outcome DroppingResistor::Answer(Solver::Entry entry) {
  return Solver::Run([&](Solver::Outcome& outcome) {
    State& s = state;
    Solver::BlankFieldsToZero(entry, outcome);
    s.Uin = Solver::Read(entry, kUin);
    s.Uout = Solver::Read(entry, kUout);
    s.I = Solver::Read(entry, kI);
    s.R = Solver::Read(entry, kR);
    // The check comes before the zero tests, and passing it is written too: the window takes the red
    // (or the yellow of an earlier Uвх) off. Broken, nothing is computed; no unknown was chosen yet.
    const bool kept = InputVoltageAboveOutput(s);
    outcome.Write(Solver::Step::Kind::Rule, kUin, kept ? 1 : 0);
    if (!kept) {
      outcome.stop = Solver::Stop{0, kUin};
      return;
    }
    if (!Solver::Solve(s, kRows, s.SolvedField, outcome)) return;
    // From the values as they are now, typed or computed.
    const long double I = s.I;
    s.P = Checked::Store(I * I * s.R);
    outcome.Write(Solver::Step::Kind::Value, kPower, s.P);
  });
}
