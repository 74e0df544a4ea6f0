#include "core/PrintedSpiral.h"

#include <cmath>

// The spiral formula, sides in millimetres, L in microhenries, with r = Dв / b and the mean side
// Dm = (Dв + Dн) / 2:
//   L = 0.00194 * W^2 * Dm * (r - 0.143 * r^2) / cbrt(W)
// The factor of r is largest at r = 1 / 0.286, just below 3.5, and falls beyond it: the rule label
// turns red there.

namespace {

using enum PrintedSpiral::Target;

struct Inputs {
  double W = 0;
  double Dinner = 0;
  double Douter = 0;
  double b = 0;
};

// Tested in this order, all four read first.
const Solver::Input<Inputs> kNeeded[] = {
    {kBandWidth, &Inputs::b}, {kW, &Inputs::W}, {kInnerSide, &Inputs::Dinner}, {kOuterSide, &Inputs::Douter}};

}  // namespace

Solver::Outcome PrintedSpiral::Answer(Solver::Entry entry) {
  return Solver::Run([&](Solver::Outcome& outcome) {
    using Kind = Solver::Step::Kind;
    Solver::BlankFieldsToZero(entry, outcome);
    Inputs in;
    in.W = Solver::Read(entry, kW);
    in.Dinner = Solver::Read(entry, kInnerSide);
    in.Douter = Solver::Read(entry, kOuterSide);
    in.b = Solver::Read(entry, kBandWidth);
    if (!Solver::Usable<Inputs>(in, kNeeded, kL, outcome)) return;

    const double r = Checked::Store(Checked::Div(in.Dinner, in.b));
    // The warning does not stop the calculation.
    if (r > 3.5)
      outcome.Write(Kind::Rule, kRatioRule, 0);
    else if (r < 3.5)
      outcome.Write(Kind::Rule, kRatioRule, 1);
    const double Dm = Checked::Store((static_cast<long double>(in.Dinner) + in.Douter) / 2);
    const long double w = in.W;
    const long double shape = r - 0.143L * r * r;
    const long double L = Checked::Div(0.00194L * w * w * Dm * shape, std::cbrt(w));
    outcome.Write(Kind::Result, kL, Checked::Store(L));
  });
}
