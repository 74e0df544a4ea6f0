#include "cli/Calculators.h"

#include "core/LcCircuit.h"

namespace Calculators {

namespace {

using Listed = std::vector<std::u16string_view>;

// A quantity whose window picks its unit with selector `selector` from `listed`, starting at the first.
UnitOf Ladder(std::span<const Units::Unit> ladder, Listed listed, int selector, Listed siSymbols,
              std::string_view siName) {
  const std::u16string_view initial = listed.front();
  return {ladder, std::move(listed), selector, initial, {}, 0, std::move(siSymbols), siName};
}

UnitOf Capacitance(int selector, Listed listed = {u"пФ", u"нФ", u"мкФ"}) {
  return Ladder(Units::kCapacitance, std::move(listed), selector, {u"F", u"Ф"}, "F");
}
UnitOf Inductance(int selector, Listed listed = {u"мкГн", u"мГн", u"Гн"}) {
  return Ladder(Units::kInductance, std::move(listed), selector, {u"H", u"Гн"}, "H");
}
UnitOf Frequency(int selector, Listed listed) {
  return Ladder(Units::kFrequency, std::move(listed), selector, {u"Hz", u"Гц"}, "Hz");
}

// A quantity in one unit, 10^exponent SI units; a plain number when `symbol` is empty.
UnitOf Fixed(std::u16string_view symbol, int exponent, Listed siSymbols, std::string_view siName) {
  return {{}, {}, -1, {}, symbol, exponent, std::move(siSymbols), siName};
}

// A calculator object kept for one run: the command line answers once.
template <class Core>
std::function<Solver::Outcome(Solver::Entry, const Options&)> Once() {
  return [](Solver::Entry entry, const Options&) { return Core().Answer(std::move(entry)); };
}

std::vector<Calculator> MakeCatalogue() {
  std::vector<Calculator> all;
  all.push_back({"lc",
                 "LC-контур: ёмкость, индуктивность или частота резонанса и четверть волны",
                 {{"C", LcCircuit::kC, true, "ёмкость", Capacitance(0)},
                  {"L", LcCircuit::kL, true, "индуктивность", Inductance(1)},
                  // The window lists gigahertz first and starts on megahertz.
                  {"F", LcCircuit::kF, true, "частота", Frequency(2, {u"мГц", u"гГц", u"кГц"})},
                  {"λ/4", LcCircuit::kQuarterWave, false, "четверть волны", Fixed(u"м", 0, {u"m", u"м"}, "m")}},
                 {},
                 Once<LcCircuit>(),
                 "C=100p L=10u"});
  return all;
}

}  // namespace

const std::vector<Calculator>& Catalogue() {
  static const std::vector<Calculator> catalogue = MakeCatalogue();
  return catalogue;
}

const Calculator* Find(std::string_view name) {
  for (const Calculator& calculator : Catalogue())
    if (calculator.name == name) return &calculator;
  return nullptr;
}

}  // namespace Calculators
