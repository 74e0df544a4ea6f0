#include "cli/Calculators.h"

#include "core/FerriteRingCoil.h"
#include "core/LcCircuit.h"
#include "core/MultiLayerCoil.h"
#include "core/PrintedSpiral.h"
#include "core/SingleLayerCoil.h"

namespace Calculators {

namespace {

using Listed = std::vector<std::u16string_view>;

// A quantity whose window picks its unit with selector `selector` from `listed` (in the window's
// order), starting at `initial`.
UnitOf Ladder(std::span<const Units::Unit> ladder, Listed listed, std::u16string_view initial, int selector,
              Listed siSymbols, std::string_view siName) {
  return {ladder, std::move(listed), selector, initial, {}, 0, std::move(siSymbols), siName};
}

UnitOf Capacitance(int selector, std::u16string_view initial = u"пФ") {
  return Ladder(Units::kCapacitance, {u"пФ", u"нФ", u"мкФ"}, initial, selector, {u"F", u"Ф"}, "F");
}
UnitOf Inductance(int selector) {
  return Ladder(Units::kInductance, {u"мкГн", u"мГн", u"Гн"}, u"мкГн", selector, {u"H", u"Гн"}, "H");
}
UnitOf Frequency(int selector, Listed listed, std::u16string_view initial) {
  return Ladder(Units::kFrequency, std::move(listed), initial, selector, {u"Hz", u"Гц"}, "Hz");
}

// A quantity in one unit, 10^exponent SI units; a plain number when `symbol` is empty.
UnitOf Fixed(std::u16string_view symbol, int exponent, Listed siSymbols, std::string_view siName,
             Listed ownSymbols = {}) {
  return {{}, {}, -1, {}, symbol, exponent, std::move(siSymbols), siName, std::move(ownSymbols)};
}

UnitOf Millimetres() { return Fixed(u"мм", -3, {u"m", u"м"}, "m"); }
UnitOf Microhenries() { return Fixed(u"мкГн", -6, {u"H", u"Гн"}, "H"); }
UnitOf Plain() { return Fixed({}, 0, {}, ""); }

// A calculator object kept for one run: the command line answers once.
template <class Core>
std::function<Solver::Outcome(Solver::Entry, const Options&)> Once() {
  return [](Solver::Entry entry, const Options&) { return Core().Answer(std::move(entry)); };
}

Calculator Lc() {
  return {"lc",
          "LC-контур: ёмкость, индуктивность или частота резонанса и четверть волны",
          {{"C", LcCircuit::kC, true, "ёмкость", Capacitance(0)},
           {"L", LcCircuit::kL, true, "индуктивность", Inductance(1)},
           // The window lists gigahertz first and starts on megahertz.
           {"F", LcCircuit::kF, true, "частота", Frequency(2, {u"гГц", u"мГц", u"кГц"}, u"мГц")},
           {"λ/4", LcCircuit::kQuarterWave, false, "четверть волны", Fixed(u"м", 0, {u"m", u"м"}, "m")}},
          {},
          {},
          {},
          Once<LcCircuit>(),
          "C=100p L=10u"};
}

Calculator SingleLayer() {
  using enum SingleLayerCoil::Target;
  return {"single-layer",
          "однослойная цилиндрическая катушка: витки, диаметр каркаса или провода, длина намотки или "
          "индуктивность; с двумя правилами намотки",
          {{"W", kW, true, "число витков", Plain()},
           {"Dk", kDk, true, "диаметр каркаса Dк", Millimetres()},
           {"Dp", kDp, true, "диаметр провода Dп", Millimetres()},
           {"J", kJ, true, "длина намотки", Millimetres()},
           {"L", kL, true, "индуктивность", Microhenries()}},
          {},
          {},
          {{kProportionRule, "не выполнено 0.45 < J/(Dк+Dп) < 2.5"}, {kFitRule, "не выполнено J >= W*Dп"}},
          Once<SingleLayerCoil>(),
          "W=10 Dk=10 Dp=1 J=10"};
}

Calculator MultiLayer() {
  using enum MultiLayerCoil::Target;
  return {"multi-layer",
          "многослойная цилиндрическая катушка: индуктивность по числу витков или витки по индуктивности",
          {{"W", kGiven, true, "число витков", Plain(), "find=L"},
           {"W", kResult, false, "число витков", Plain(), "find=W"},
           {"L", kGiven, true, "индуктивность", Microhenries(), "find=W"},
           {"L", kResult, false, "индуктивность", Microhenries(), "find=L"},
           {"Dn", kDn, true, "наружный диаметр Dн", Millimetres()},
           {"Dv", kDv, true, "внутренний диаметр Dв", Millimetres()},
           {"J", kJ, true, "длина намотки", Millimetres()}},
          {{"find", {"L", "W"}, "что найти: индуктивность L или число витков W"}},
          {"find=L"},
          {},
          [](Solver::Entry entry, const Options& options) {
            MultiLayerCoil coil;
            coil.ChooseMode(options.at("find") == "W" ? MultiLayerCoil::FindTurns : MultiLayerCoil::FindInductance);
            return coil.Answer(std::move(entry));
          },
          "W=100 Dn=30 Dv=10 J=20"};
}

Calculator FerriteRing() {
  using enum FerriteRingCoil::Target;
  return {"ferrite-ring",
          "катушка на ферритовом кольце: витки, проницаемость, диаметры, высота или индуктивность",
          {{"W", kW, true, "число витков", Plain()},
           {"M", kM, true, "магнитная проницаемость", Plain()},
           {"Dn", kDn, true, "наружный диаметр Dн", Millimetres()},
           {"Dv", kDv, true, "внутренний диаметр Dв", Millimetres()},
           {"H", kH, true, "высота кольца", Millimetres()},
           {"L", kL, true, "индуктивность", Microhenries()}},
          {},
          {},
          {{kDiameterRule, "не выполнено Dн > Dв"}},
          Once<FerriteRingCoil>(),
          "W=10 M=2000 Dn=20 Dv=10 H=5"};
}

Calculator Spiral() {
  using enum PrintedSpiral::Target;
  return {"spiral",
          "печатная квадратная спираль: индуктивность по числу витков, сторонам и ширине полосы витков",
          {{"W", kW, true, "число витков", Plain()},
           {"Dv", kInnerSide, true, "сторона внутреннего квадрата Dв", Millimetres()},
           {"Dn", kOuterSide, true, "сторона наружного квадрата Dн", Millimetres()},
           {"b", kBandWidth, true, "ширина полосы витков", Millimetres()},
           {"L", kL, false, "индуктивность", Microhenries()}},
          {},
          {},
          {{kRatioRule, "Dв/b > 3.5 - Это не хорошо"}},
          [](Solver::Entry entry, const Options&) { return PrintedSpiral::Answer(std::move(entry)); },
          "W=10 Dv=10 Dn=30 b=5"};
}

std::vector<Calculator> MakeCatalogue() { return {Lc(), SingleLayer(), MultiLayer(), FerriteRing(), Spiral()}; }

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

std::pair<std::string, std::string> KeyValue(std::string_view condition) {
  const std::size_t equals = condition.find('=');
  if (equals == std::string_view::npos) return {std::string(condition), "1"};
  return {std::string(condition.substr(0, equals)), std::string(condition.substr(equals + 1))};
}

bool Applies(const Quantity& quantity, const Options& options) {
  if (quantity.when.empty()) return true;
  const auto [key, value] = KeyValue(quantity.when);
  const auto found = options.find(key);
  return found != options.end() && found->second == value;
}

}  // namespace Calculators
