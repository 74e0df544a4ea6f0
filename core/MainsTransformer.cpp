#include "core/MainsTransformer.h"

namespace {

using State = MainsTransformer::State;
using M = MainsTransformer;

// Nothing is solved for: every result needs all five inputs, tested in field order.
const Solver::Input<State> kInputs[] = {
    {M::kL, &State::L}, {M::kT, &State::T}, {M::kU1, &State::U1}, {M::kU2, &State::U2}, {M::kI2, &State::I2}};

// The rules of thumb: 50 / S turns per volt for S in square centimetres, and a wire of d = sqrt(I / 2.5)
// millimetres, about 3.2 amperes per square millimetre. The primary carries P / U1.
// Every step is stored before the next uses it. A cross-section too small for a double stores as 0:
// the turns per volt are then a division by zero, before any label is written.
void Compute(State& s) {
  s.S = Checked::Store(static_cast<long double>(s.L) * s.T);
  s.P = Checked::Store(static_cast<long double>(s.U2) * s.I2);
  s.n = Checked::Store(Checked::Div(50, s.S));
  s.I1 = Checked::Store(Checked::Div(s.P, s.U1));
  s.W1 = Checked::Store(static_cast<long double>(s.U1) * s.n);
  s.W2 = Checked::Store(static_cast<long double>(s.U2) * s.n);
  s.d1 = Checked::Store(Checked::Sqrt(Checked::Div(s.I1, 2.5L)));
  s.d2 = Checked::Store(Checked::Sqrt(Checked::Div(s.I2, 2.5L)));
}

}  // namespace

// A blank primary voltage becomes "0" like the others, not the 220 of a fresh window.
Solver::Outcome MainsTransformer::Answer(Solver::Entry entry) {
  return Solver::Run([&](Solver::Outcome& outcome) {
    State& s = state;
    Solver::BlankFieldsToZero(entry, outcome);
    s.L = Solver::Read(entry, kL);
    s.T = Solver::Read(entry, kT);
    s.U1 = Solver::Read(entry, kU1);
    s.U2 = Solver::Read(entry, kU2);
    s.I2 = Solver::Read(entry, kI2);
    if (!Solver::Usable<State>(s, kInputs, 0, outcome)) return;
    Compute(s);
    // Only now the results, so that an error leaves every one as it was. Turn counts keep their
    // fraction: the user rounds them.
    using Kind = Solver::Step::Kind;
    outcome.Write(Kind::Value, kW1, s.W1);
    outcome.Write(Kind::Value, kW2, s.W2);
    outcome.Write(Kind::Value, kD1, s.d1);
    outcome.Write(Kind::Value, kD2, s.d2);
    outcome.Write(Kind::Value, kPower, s.P);
  });
}
