#include "core/StraightWire.h"

#include <cmath>
#include <limits>

// A straight round wire at radio frequencies, J and D in millimetres, L in microhenries:
//   L = J * (ln(4 J / D) - 1) / 5000, that is 0.2 uH/m * l * (ln(2 l / r) - 1)
// A wire shorter than e * D / 4 has a negative inductance in this model, shown as it comes.

namespace {

using State = StraightWire::State;
using W = StraightWire;

long double Length(State& s) { return StraightWire::LengthFor(s.D, s.L); }

// D = 4 J e^(-1 - 5000 L / J): below the range of a double the diameter is 0.
long double Diameter(State& s) {
  const long double J = s.J;
  return 4 * J * std::exp(-1 - Checked::Div(5000.0L * s.L, J));
}

long double Inductance(State& s) {
  const long double J = s.J;
  return Checked::Div((std::log(Checked::Div(4 * J, s.D)) - 1) * J, 5000.0L);
}

// Each row needs the other two positive.
const std::vector<Solver::Row<State>> kRows = {
    {{{W::kJ, &State::J, Length}}, {{W::kL, &State::L}, {W::kD, &State::D}}},
    {{{W::kD, &State::D, Diameter}}, {{W::kJ, &State::J}, {W::kL, &State::L}}},
    {{{W::kL, &State::L, Inductance}}, {{W::kJ, &State::J}, {W::kD, &State::D}}},
};

}  // namespace

Solver::Outcome StraightWire::Answer(Solver::Entry entry) {
  return Solver::Run([&](Solver::Outcome& outcome) {
    State& s = state;
    Solver::BlankFieldsToZero(entry, outcome);
    Solver::ResetSolvedField(s.SolvedField, entry, outcome);
    s.J = Solver::Read(entry, kJ);
    s.D = Solver::Read(entry, kD);
    s.L = Solver::Read(entry, kL);
    Solver::Solve(s, kRows, s.SolvedField, outcome);
  });
}

// With x = 4 J / D and c = 20000 L / D the formula reads x (ln x - 1) = c, whose one root beyond e
// is x = e^(1 + w) with w e^w = c / e (w is Lambert's W of c / e); then also J = 5000 L / w.
// w is found from v = ln w, the root of e^v + v = ln c - 1: that function rises and is convex, so
// Newton's method converges from any start, and logarithms keep every D and L of a double in range.
long double StraightWire::LengthFor(long double D, long double L) {
  const long double t = std::log(20000.0L) + std::log(L) - std::log(D) - 1;
  // Start near the root: w is about t - ln t for large t and about e^t for very negative t.
  long double v = t > 1 ? std::log(t - std::log(t)) : t - std::log1p(std::exp(t));
  for (int step = 0; step < 100; ++step) {
    const long double ev = std::exp(v);
    const long double next = v - (ev + v - t) / (ev + 1);
    const bool settled = std::fabs(next - v) <=
                         4 * std::numeric_limits<long double>::epsilon() * std::fmax(1.0L, std::fabs(v));
    v = next;
    if (settled) break;
  }
  const long double w = std::exp(v);
  // For small w the root lies close to e * D / 4, which the exponential form gives best; for large
  // w the quotient keeps the error of w from growing.
  if (w < 1) return D / 4 * std::exp(1 + w);
  return Checked::Div(5000.0L * L, w);
}
