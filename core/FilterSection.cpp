#include "core/FilterSection.h"

#include <iterator>
#include <numbers>
#include <span>

#include "core/Units.h"

namespace {

using State = FilterSection::State;
using F = FilterSection;

constexpr long double kPi = std::numbers::pi_v<long double>;

// Both selectors list kilohertz, megahertz and gigahertz.
constexpr std::span<const Units::Unit> kFrequencies = std::span(Units::kFrequency).subspan(1);

// The LC formulas take the values typed, those of the drawn elements, in the sought field's unit. The
// shape enters as k = (1 + t)(1 + p): 1 for Г, 2 for Т and П. A Т section splits its series inductor
// or capacitor in two (half the inductance, twice the capacitance of the whole), a П section its
// shunt element (half the capacitance, twice the inductance).

// The whole LC low-pass section cuts off at f = 1 / (pi sqrt(L C)) (SI units); A carries the units of
// the fields.
long double LowPassConstant(const State& s) {
  const long double kC = s.kC, kL = s.kL, kF = s.kF;
  return Checked::Div(kC * kL, (kPi * kPi) * (kF * kF));
}

long double LowPassCapacitance(State& s) {
  const long double A = LowPassConstant(s);
  const long double L = s.L, F = s.F;
  return Checked::Div(A, F * F * L * s.k);
}

long double LowPassInductance(State& s) {
  const long double A = LowPassConstant(s);
  const long double C = s.C, F = s.F;
  return Checked::Div(A, F * F * C * s.k);
}

long double LowPassFrequency(State& s) {
  const long double A = LowPassConstant(s);
  const long double C = s.C, L = s.L;
  return Checked::Sqrt(Checked::Div(A, C * L * s.k));
}

// The whole LC high-pass section cuts off at f = 1 / (4 pi sqrt(L C)) (SI units); A' carries the
// units of the fields.
long double HighPassConstant(const State& s) {
  const long double kC = s.kC, kL = s.kL, kF = s.kF;
  return Checked::Div(kC * kL, 16 * (kPi * kPi) * (kF * kF));
}

long double HighPassCapacitance(State& s) {
  const long double A = HighPassConstant(s);
  const long double L = s.L, F = s.F;
  return Checked::Div(A * s.k, F * F * L);
}

long double HighPassInductance(State& s) {
  const long double A = HighPassConstant(s);
  const long double C = s.C, F = s.F;
  return Checked::Div(A * s.k, F * F * C);
}

long double HighPassFrequency(State& s) {
  const long double A = HighPassConstant(s);
  const long double C = s.C, L = s.L;
  return Checked::Sqrt(Checked::Div(A * s.k, C * L));
}

// One R and one C cut off at f = 1 / (2 pi R C) (SI units), where the response is 0.7, in every shape:
// with an ideal source and an open output the second series element of a Т carries no current and
// the first shunt element of a П sits across the source. B carries the units of the fields.
long double RcConstant(const State& s) { return Checked::Div(s.kC, 2 * kPi * s.kR * s.kF); }

long double RcCapacitance(State& s) {
  const long double R = s.R, F = s.F;
  return Checked::Div(RcConstant(s), R * F);
}

long double RcResistance(State& s) {
  const long double C = s.C, F = s.F;
  return Checked::Div(RcConstant(s), C * F);
}

long double RcFrequency(State& s) {
  const long double C = s.C, R = s.R;
  return Checked::Div(RcConstant(s), R * C);
}

// In this order; a row applies to a zero field of the current mode and needs both of its inputs
// positive, so one press computes one field at most. The marks number the rows.
const std::vector<Solver::Row<State>> kLowPassRows = {
    {{{F::kC, &State::C, LowPassCapacitance, 0, 1}}, {{F::kL, &State::L}, {F::kF, &State::F}}},
    {{{F::kL, &State::L, LowPassInductance, 0, 2}}, {{F::kC, &State::C}, {F::kF, &State::F}}},
    {{{F::kF, &State::F, LowPassFrequency, 0, 3}}, {{F::kC, &State::C}, {F::kL, &State::L}}},
};
const std::vector<Solver::Row<State>> kHighPassRows = {
    {{{F::kC, &State::C, HighPassCapacitance, 0, 1}}, {{F::kL, &State::L}, {F::kF, &State::F}}},
    {{{F::kL, &State::L, HighPassInductance, 0, 2}}, {{F::kC, &State::C}, {F::kF, &State::F}}},
    {{{F::kF, &State::F, HighPassFrequency, 0, 3}}, {{F::kC, &State::C}, {F::kL, &State::L}}},
};
const std::vector<Solver::Row<State>> kRcRows = {
    {{{F::kC, &State::C, RcCapacitance, 0, 4}}, {{F::kR, &State::R}, {F::kF, &State::F}}},
    {{{F::kR, &State::R, RcResistance, 0, 5}}, {{F::kC, &State::C}, {F::kF, &State::F}}},
    {{{F::kF, &State::F, RcFrequency, 0, 6}}, {{F::kR, &State::R}, {F::kC, &State::C}}},
};

// The field that a marker records: the RC rows write C, R and F.
int RecordedField(int marker) {
  constexpr int kFields[] = {0, F::kC, F::kL, F::kF, F::kC, F::kR, F::kF};
  return marker >= 0 && marker < int(std::size(kFields)) ? kFields[marker] : 0;
}

}  // namespace

// The recorded field is put back to "0" whatever the mode, also one of the other mode's rows.
Solver::Outcome FilterSection::Answer(Solver::Entry entry, Mode mode, Shape shape) {
  return Solver::Run([&](Solver::Outcome& outcome) {
    State& s = state;
    Solver::BlankFieldsToZero(entry, outcome);
    Solver::ResetSolvedField(RecordedField(s.SolvedField), entry, outcome);
    Units::ReadMultiplier(Units::kCapacitance, Solver::UnitText(entry, 0), -1, 0, s.kC);
    Units::ReadMultiplier(Units::kInductance, Solver::UnitText(entry, 1), -1, 0, s.kL);
    Units::ReadMultiplier(kFrequencies, Solver::UnitText(entry, 2), 1, 0, s.kF);
    Units::ReadMultiplier(Units::kResistance, Solver::UnitText(entry, 3), 1, 0, s.kR);
    s.C = Solver::Read(entry, kC);
    s.L = Solver::Read(entry, kL);
    s.F = Solver::Read(entry, kF);
    s.R = Solver::Read(entry, kR);
    const int t = shape == Shape::T ? 1 : 0;
    const int p = shape == Shape::P ? 1 : 0;
    s.k = (1 + t) * (1 + p);
    const std::vector<Solver::Row<State>>& rows = mode == Mode::RC   ? kRcRows
                                                : pass_ == Pass::Low ? kLowPassRows
                                                                     : kHighPassRows;
    Solver::Solve(s, rows, s.SolvedField, outcome);
  });
}
