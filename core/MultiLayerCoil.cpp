#include "core/MultiLayerCoil.h"

// Wheeler's formula with all lengths in millimetres and L in microhenries:
//   L = D^2 W^2 / (125 (3D + 9J + 10t)),  t = (Dn - Dv) / 2,  D = (Dn + Dv) / 2
// evaluated as L = W^2 D / (1000 k) with the form factor k = 9/8 J/D + 10/8 t/D + 3/8.

namespace {

using State = MultiLayerCoil::State;
using enum MultiLayerCoil::Target;

// The three dimensions positive, then field 1 read into `given` and positive; false is a silent stop.
bool ReadGiven(State& s, const Solver::Entry& entry, double State::*given, Solver::Outcome& outcome) {
  static const Solver::Input<State> kDimensions[] = {{kDn, &State::Dn}, {kDv, &State::Dv}, {kJ, &State::J}};
  if (!Solver::Usable<State>(s, kDimensions, kResult, outcome)) return false;
  s.*given = Solver::Read(entry, kGiven);
  const Solver::Input<State> givenInput[] = {{kGiven, given}};
  return Solver::Usable<State>(s, givenInput, kResult, outcome);
}

}  // namespace

void MultiLayerCoil::ChooseMode(Mode mode) {
  state.mode = mode;
  ForgetResult();
}

void MultiLayerCoil::ForgetResult() {
  state.W = 0;
  state.L = 0;
}

Solver::Outcome MultiLayerCoil::Answer(Solver::Entry entry) {
  return Solver::Run([&](Solver::Outcome& outcome) {
    using Kind = Solver::Step::Kind;
    State& s = state;
    s.Dn = Solver::Read(entry, kDn);
    s.Dv = Solver::Read(entry, kDv);
    s.J = Solver::Read(entry, kJ);
    const long double Dn = s.Dn, Dv = s.Dv;
    s.t = Checked::Store((Dn - Dv) / 2);
    s.D = Checked::Store((Dn + Dv) / 2);
    // With no diameters k would divide by zero; neither mode uses it then.
    if (s.D > 0) s.k = Checked::Store(Checked::Div(1.125L * s.J, s.D) + Checked::Div(1.25L * s.t, s.D) + 0.375L);

    if (s.mode == FindInductance) {
      if (!ReadGiven(s, entry, &State::W, outcome)) return;
      const long double W = s.W;
      // Dv far above Dn makes k zero or negative: a division error, or a negative inductance.
      s.L = Checked::Store(Checked::Div(W * W * s.D, 1000.0L * s.k));
      outcome.Write(Kind::Value, kResult, s.L);
    } else if (s.mode == FindTurns) {
      if (!ReadGiven(s, entry, &State::L, outcome)) return;
      // Real turns, not rounded; a negative k is the root of a negative number.
      s.W = Checked::Store(Checked::Sqrt(Checked::Div(1000.0L * s.L * s.k, s.D)));
      outcome.Write(Kind::Value, kResult, s.W);
    }
    outcome.Write(Kind::Yellow, kResult);
  });
}
