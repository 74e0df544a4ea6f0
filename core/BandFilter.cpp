#include "core/BandFilter.h"

#include <numbers>
#include <span>

#include "core/Units.h"

// Column 1 is the low-pass pair, column 2 the high-pass pair of one Т section:
//   f1 = 1 / (pi sqrt(2 L1 C1)),   f2 = 1 / (2 pi sqrt(2 L2 C2)),
// each solved for the zero field of its column.

namespace {

using State = BandFilter::State;
using B = BandFilter;

constexpr long double kPi = std::numbers::pi_v<long double>;

// The frequency selectors list hertz, kilohertz and megahertz.
constexpr std::span<const Units::Unit> kFrequencies = std::span(Units::kFrequency).first(3);

long double Square(double x) { return static_cast<long double>(x) * x; }

long double C1(State& s) { return Checked::Div(s.A1, 2 * Square(s.F1) * s.L1); }
long double C2(State& s) { return Checked::Div(2 * s.A2, Square(s.F2) * s.L2); }
long double L1(State& s) { return Checked::Div(s.A1, 2 * Square(s.F1) * s.C1); }
long double L2(State& s) { return Checked::Div(2 * s.A2, Square(s.F2) * s.C2); }
long double F1(State& s) { return Checked::Sqrt(Checked::Div(s.A1, 2 * static_cast<long double>(s.C1) * s.L1)); }
long double F2(State& s) { return Checked::Sqrt(Checked::Div(2 * s.A2, static_cast<long double>(s.C2) * s.L2)); }

// The rows alternate between the columns; a row whose inputs are not both positive ends the whole
// press. Each records in its column's marker: 1 C, 2 L, 3 F.
const std::vector<Solver::Row<State>> kRows = {
    {{{B::kC1, &State::C1, C1, B::kColumn1, 1}}, {{B::kL1, &State::L1}, {B::kF1, &State::F1}}},
    {{{B::kC2, &State::C2, C2, B::kColumn2, 1}}, {{B::kL2, &State::L2}, {B::kF2, &State::F2}}},
    {{{B::kL1, &State::L1, L1, B::kColumn1, 2}}, {{B::kC1, &State::C1}, {B::kF1, &State::F1}}},
    {{{B::kL2, &State::L2, L2, B::kColumn2, 2}}, {{B::kC2, &State::C2}, {B::kF2, &State::F2}}},
    {{{B::kF1, &State::F1, F1, B::kColumn1, 3}}, {{B::kC1, &State::C1}, {B::kL1, &State::L1}}},
    {{{B::kF2, &State::F2, F2, B::kColumn2, 3}}, {{B::kC2, &State::C2}, {B::kL2, &State::L2}}},
};

}  // namespace

Solver::Outcome BandFilter::Answer(Solver::Entry entry) {
  return Solver::Run([&](Solver::Outcome& outcome) {
    State& s = state;
    Solver::BlankFieldsToZero(entry, outcome);
    // Column 1's marker numbers its fields, column 2's marker its fields less three.
    Solver::ResetSolvedField(s.Column1Solved, entry, outcome);
    if (s.Column2Solved != 0) Solver::ResetSolvedField(s.Column2Solved + 3, entry, outcome);
    Units::ReadMultiplier(Units::kCapacitance, Solver::UnitText(entry, 0), -1, 0, s.kC1);
    Units::ReadMultiplier(Units::kInductance, Solver::UnitText(entry, 1), -1, 0, s.kL1);
    Units::ReadMultiplier(kFrequencies, Solver::UnitText(entry, 2), 1, 0, s.kF1);
    Units::ReadMultiplier(Units::kCapacitance, Solver::UnitText(entry, 3), -1, 0, s.kC2);
    Units::ReadMultiplier(Units::kInductance, Solver::UnitText(entry, 4), -1, 0, s.kL2);
    Units::ReadMultiplier(kFrequencies, Solver::UnitText(entry, 5), 1, 0, s.kF2);
    s.C1 = Solver::Read(entry, kC1);
    s.L1 = Solver::Read(entry, kL1);
    s.F1 = Solver::Read(entry, kF1);
    s.C2 = Solver::Read(entry, kC2);
    s.L2 = Solver::Read(entry, kL2);
    s.F2 = Solver::Read(entry, kF2);

    // The entered units enter through these two: A1 = 1 / pi^2 and A2 = 1 / (16 pi^2) in SI units.
    const long double kF1 = s.kF1, kF2 = s.kF2;
    s.A1 = Checked::Div(static_cast<long double>(s.kC1) * s.kL1, kPi * kPi * (kF1 * kF1));
    s.A2 = Checked::Div(static_cast<long double>(s.kC2) * s.kL2, 16 * kPi * kPi * (kF2 * kF2));

    int* const markers[] = {&s.Column1Solved, &s.Column2Solved};
    Solver::Solve<State>(s, kRows, markers, outcome);
  });
}
