/*
 * Builds the table that lets a command line run the calculation cores without their windows. Small
 * unit builders feed one function per calculator, and each of those returns a record of
 * quantities, options, rule texts and a callable that runs the core. The table is made once, at
 * first use, and is shared read-only afterwards. A caller finds a record by name, completes the
 * options with the record's defaults, keeps the quantities that apply under them, and passes an
 * entry with those options to the callable. The records are filled by position, so the order of
 * the braces must follow the struct declarations.
 */
#include "cli/Calculators.h"

#include "core/BandFilter.h"
#include "core/DroppingResistor.h"
#include "core/FerriteRingCoil.h"
#include "core/FilterSection.h"
#include "core/LcCircuit.h"
#include "core/MainsTransformer.h"
#include "core/MultiLayerCoil.h"
#include "core/OhmsLaw.h"
#include "core/ParallelResistors.h"
#include "core/PrintedSpiral.h"
#include "core/SingleLayerCoil.h"
#include "core/StraightWire.h"

namespace Calculators {

namespace {

using Listed = std::vector<std::u16string_view>;

// A quantity whose window picks its unit with selector `selector` from `listed` (in the window's
// order), starting at `initial`.
UnitOf Ladder(std::span<const Units::Unit> ladder, Listed listed, std::u16string_view initial, int selector,
              Listed siSymbols, std::string_view siName) {
  // The struct takes the selector before the initial unit, the reverse of this function's
  // parameters. The empty symbol and zero exponent belong to fixed units and stay unused here. The
  // ladder is a span, so the unit table must outlive the record.
  return {ladder, std::move(listed), selector, initial, {}, 0, std::move(siSymbols), siName};
}

// The starting unit is a parameter because the RC filter rows begin on мкФ, while the other
// capacitances begin on пФ. The selector number is the position in the entry, so it must match the
// order in which the core reads its units.
UnitOf Capacitance(int selector, std::u16string_view initial = u"пФ") {
  return Ladder(Units::kCapacitance, {u"пФ", u"нФ", u"мкФ"}, initial, selector, {u"F", u"Ф"}, "F");
}
// For windows with an inductance selector; the coil and wire calculators use the fixed
// Microhenries() instead.
UnitOf Inductance(int selector) {
  return Ladder(Units::kInductance, {u"мкГн", u"мГн", u"Гн"}, u"мкГн", selector, {u"H", u"Гн"}, "H");
}
// The list and the starting unit both come from the caller, since the windows order their
// frequency units differently.
UnitOf Frequency(int selector, Listed listed, std::u16string_view initial) {
  return Ladder(Units::kFrequency, std::move(listed), initial, selector, {u"Hz", u"Гц"}, "Hz");
}

// A quantity in one unit, 10^exponent SI units; a plain number when `symbol` is empty.
UnitOf Fixed(std::u16string_view symbol, int exponent, Listed siSymbols, std::string_view siName) {
  // The empty ladder and selector -1 mark a quantity without a unit choice. With exponent -3, for
  // example, 5 мм stands for 5 * 10^-3 = 0.005 m.
  return {{}, {}, -1, {}, symbol, exponent, std::move(siSymbols), siName};
}

// The SI unit has four accepted spellings, Latin, Greek and Cyrillic, but one output name, "Ohm".
UnitOf Resistance(int selector) {
  return Ladder(Units::kResistance, {u"Ом", u"кОм", u"мОм"}, u"кОм", selector, {u"Ohm", u"ohm", u"Ω", u"Ом"}, "Ohm");
}

UnitOf Millimetres() { return Fixed(u"мм", -3, {u"m", u"м"}, "m"); }
UnitOf Microhenries() { return Fixed(u"мкГн", -6, {u"H", u"Гн"}, "H"); }
UnitOf Centimetres() { return Fixed(u"см", -2, {u"m", u"м"}, "m"); }
// For turns and permeability: no symbol, no SI spelling and exponent 0, so the number is not
// scaled.
UnitOf Plain() { return Fixed({}, 0, {}, ""); }
UnitOf Volts() { return Fixed(u"В", 0, {u"V", u"В"}, "V"); }
// The Latin A and the Cyrillic А look alike.
UnitOf Amperes() { return Fixed(u"А", 0, {u"A", u"А"}, "A"); }
// Unlike Resistance(), this has no selector: the Ohm's law and dropping resistor entries work in
// plain ohms.
UnitOf Ohms() { return Fixed(u"Ом", 0, {u"Ohm", u"ohm", u"Ω", u"Ом"}, "Ohm"); }
UnitOf Watts() { return Fixed(u"Вт", 0, {u"W", u"Вт"}, "W"); }

// A calculator object kept for one run: the command line answers once.
template <class Core>
std::function<Solver::Outcome(Solver::Entry, const Options&)> Once() {
  // A new core is built at each call, so no solved field or mode carries over from an earlier
  // answer. The core must be default-constructible, and the options are ignored, so cores that
  // depend on them need their own callable.
  return [](Solver::Entry entry, const Options&) { return Core().Answer(std::move(entry)); };
}

// The quarter wave is marked as a result, so it is not typed, and it has no selector. In the
// example F is sought: 1 / (2π * sqrt(100e-12 * 10e-6)) is about 5.03 MHz, and a quarter of that
// wave is about 14.9 m.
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

// The low-pass and high-pass sections: LC (the default) or RC, of the Г (the default), Т or П shape.
// The RC mode starts the window's capacitance on microfarads and its frequency on kilohertz.
Calculator Section(FilterSection::Pass pass) {
  using enum FilterSection::Target;
  const bool low = pass == FilterSection::Pass::Low;
  // Both windows offer the same three units in a different order, and the list has to follow the
  // window's.
  const Listed frequencies = low ? Listed{u"кГц", u"мГц", u"гГц"} : Listed{u"мГц", u"кГц", u"гГц"};
  // C and F have two rows each, which differ only in their starting unit. The kind option holds
  // one value, so just one row of each pair applies. L exists only under kind=lc and R only under
  // kind=rc.
  return {low ? "lowpass" : "highpass",
          low ? "фильтр НЧ: ёмкость, индуктивность или сопротивление, или частота среза звена LC или RC"
              : "фильтр ВЧ: ёмкость, индуктивность или сопротивление, или частота среза звена LC или RC",
          {{"C", kC, true, "ёмкость", Capacitance(0), "kind=lc"},
           {"C", kC, true, "ёмкость", Capacitance(0, u"мкФ"), "kind=rc"},
           {"L", kL, true, "индуктивность", Inductance(1), "kind=lc"},
           {"R", kR, true, "сопротивление", Resistance(3), "kind=rc"},
           {"F", kF, true, "частота среза Fс", Frequency(2, frequencies, u"мГц"), "kind=lc"},
           {"F", kF, true, "частота среза Fс", Frequency(2, frequencies, u"кГц"), "kind=rc"}},
          {{"lc", {}, "звено LC (по умолчанию)", "kind=lc"},
           {"rc", {}, "звено RC", "kind=rc"},
           {"shape",
            {"Г", "Т", "П"},
            "форма звена (по умолчанию Г)",
            {},
            {{"G", "Г"}, {"L", "Г"}, {"T", "Т"}, {"P", "П"}, {"Pi", "П"}}}},
          {"kind=lc", "shape=Г"},
          {},
          [pass](Solver::Entry entry, const Options& options) {
            // at() throws std::out_of_range on a missing key, so kind and shape must be filled
            // from the defaults before this runs. Any kind other than "rc" means LC.
            const auto mode = options.at("kind") == "rc" ? FilterSection::Mode::RC : FilterSection::Mode::LC;
            const std::string& shape = options.at("shape");
            // The comparisons use the Cyrillic letters, so aliases must be resolved beforehand: a
            // Latin "T" left as typed would match neither test and fall through to the Г shape.
            const auto form = shape == "Т" ? FilterSection::Shape::T
                            : shape == "П" ? FilterSection::Shape::P
                                           : FilterSection::Shape::G;
            // The pass is captured by value, as the callable outlives this function's argument.
            return FilterSection(pass).Answer(std::move(entry), mode, form);
          },
          low ? "--rc --shape T R=1k C=0,1u" : "L=1u F=1M"};
}

// One column per pair; the band-pass and band-stop sections compute alike.
Calculator Band() {
  using enum BandFilter::Target;
  // Both columns share one list, but each frequency has its own selector: 2 for F1 and 5 for F2.
  // Selectors 0 to 2 belong to the low-pass pair and 3 to 5 to the high-pass pair.
  const Listed frequencies = {u"Гц", u"кГц", u"мГц"};
  return {"band",
          "полосовой и заграждающий фильтр (ПФ, ЗФ): C, L или частота среза пары НЧ (C1, L1, F1) и пары ВЧ "
          "(C2, L2, F2)",
          {{"C1", kC1, true, "ёмкость пары НЧ", Capacitance(0)},
           {"L1", kL1, true, "индуктивность пары НЧ", Inductance(1)},
           {"F1", kF1, true, "частота среза Fc1", Frequency(2, frequencies, u"мГц")},
           {"C2", kC2, true, "ёмкость пары ВЧ", Capacitance(3)},
           {"L2", kL2, true, "индуктивность пары ВЧ", Inductance(4)},
           {"F2", kF2, true, "частота среза Fc2", Frequency(5, frequencies, u"мГц")}},
          {},
          {},
          {},
          Once<BandFilter>(),
          "L1=1u F1=1M L2=1u F2=1M"};
}

// The three quantities have fixed units, so the entry needs no selectors. The example gives length
// and diameter, which leaves the inductance to be found.
Calculator Wire() {
  using enum StraightWire::Target;
  return {"wire",
          "индуктивность прямого провода, или его длина, или диаметр по индуктивности",
          {{"J", kJ, true, "длина провода", Millimetres()},
           {"D", kD, true, "диаметр провода", Millimetres()},
           {"L", kL, true, "индуктивность", Microhenries()}},
          {},
          {},
          {},
          Once<StraightWire>(),
          "J=100 D=1"};
}

Calculator SingleLayer() {
  using enum SingleLayerCoil::Target;
  // The two rule targets are indicators, not quantities, so they have no row above. The example
  // keeps both rules: 10 / (10 + 1) is about 0.91, inside 0.45 to 2.5, and J = 10 equals W * Dp =
  // 10 * 1, which the >= still allows.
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
  // W and L trade places with the mode. The core has one given field and one result field, so
  // under find=L the turns go to kGiven and the inductance comes from kResult, and under find=W
  // the reverse. The conditions keep one row of each name.
  return {"multi-layer",
          "многослойная цилиндрическая катушка: индуктивность по числу витков или витки по индуктивности",
          {{"W", kGiven, true, "число витков", Plain(), "find=L"},
           {"W", kResult, false, "число витков", Plain(), "find=W"},
           {"L", kGiven, true, "индуктивность", Microhenries(), "find=W"},
           {"L", kResult, false, "индуктивность", Microhenries(), "find=L"},
           {"Dn", kDn, true, "наружный диаметр Dн", Millimetres()},
           {"Dv", kDv, true, "внутренний диаметр Dв", Millimetres()},
           {"J", kJ, true, "длина намотки", Millimetres()}},
          {{"find", {"L", "W"}, "что найти: индуктивность L или число витков W (без него — то, что не задано)"}},
          {"find=L"},
          {},
          [](Solver::Entry entry, const Options& options) {
            MultiLayerCoil coil;
            // The mode has to be chosen before Answer, because it decides whether the given number
            // is read as turns or as inductance. Any value other than "W" finds the inductance.
            coil.ChooseMode(options.at("find") == "W" ? MultiLayerCoil::FindTurns : MultiLayerCoil::FindInductance);
            return coil.Answer(std::move(entry));
          },
          "W=100 Dn=30 Dv=10 J=20"};
}

Calculator FerriteRing() {
  using enum FerriteRingCoil::Target;
  // The ring needs an outer diameter larger than the inner one; the example has 20 against 10.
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
  // Only the inductance is a result; the other four are inputs in every case. The rule text names
  // the bad condition itself, where other rules say what is not met. The example stays below the
  // limit with 10 / 5 = 2. The core's Answer is static, so no object is built.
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

Calculator Ohm() {
  using enum OhmsLaw::Target;
  // Two quantities are sought at once, so the common text for an entry with nothing to seek is
  // replaced here. The empty braces before it leave the guards unset. The example gives I = 24 /
  // 12 = 2 A and R = 12 / 2 = 6 Ohm.
  return {"ohm",
          "закон Ома: две величины из напряжения, тока, сопротивления нагрузки и мощности по двум другим",
          {{"V", kV, true, "напряжение", Volts()},
           {"I", kI, true, "ток", Amperes()},
           {"R", kR, true, "сопротивление нагрузки Rн", Ohms()},
           {"W", kW, true, "мощность", Watts()}},
          {},
          {},
          {},
          Once<OhmsLaw>(),
          "V=12 W=24",
          {},
          "задайте две величины из четырёх, две другие оставьте 0"};
}

Calculator Parallel() {
  using enum ParallelResistors::Target;
  // The guards are keyed by the sought resistor: R1 = R * R2 / (R2 - R) has a positive finite
  // answer only while R is below R2, and likewise for R2. Seeking R needs no guard; the example's
  // two 1k resistors give 500 Ohm.
  return {"parallel",
          "два резистора параллельно: один из резисторов или общее сопротивление (R1*R2)/(R1+R2)",
          {{"R1", kR1, true, "сопротивление R1", Resistance(0)},
           {"R2", kR2, true, "сопротивление R2", Resistance(1)},
           {"R", kR, true, "общее сопротивление", Resistance(2)}},
          {},
          {},
          {},
          Once<ParallelResistors>(),
          "R1=1k R2=1k",
          {{kR1, "нужно R < R2"}, {kR2, "нужно R < R1"}}};
}

Calculator Dropping() {
  using enum DroppingResistor::Target;
  // kUin serves both as an input and as a rule target. In the example the resistor drops 12 - 5 =
  // 7 V at 0.1 A, so Rd is 70 Ohm and its power 0.7 W.
  return {"dropping",
          "добавочное сопротивление: входное или выходное напряжение, ток или сопротивление Rд и мощность на Rд",
          {{"Uin", kUin, true, "входное напряжение Uвх", Volts()},
           {"Uout", kUout, true, "выходное напряжение Uвых", Volts()},
           {"I", kI, true, "ток потребления", Amperes()},
           {"Rd", kR, true, "добавочное сопротивление Rд", Ohms()},
           {"W", kPower, false, "рассеиваемая мощность Rд", Watts()}},
          {},
          {},
          // The window paints the input voltage red.
          {{kUin, "не выполнено Uвх >= Uвых"}},
          Once<DroppingResistor>(),
          "Uin=12 Uout=5 I=0,1"};
}

Calculator Transformer() {
  using enum MainsTransformer::Target;
  // U1 starts from the text "220" instead of the usual "0", which is why the example can leave it
  // out. The directions are fixed: the first five rows are inputs and the last five are results.
  return {"transformer",
          "упрощённый сетевой трансформатор: витки и провода обмоток и мощность по сечению сердечника",
          {{"L", kL, true, "ширина центрального стержня", Centimetres()},
           {"T", kT, true, "толщина набора пластин", Centimetres()},
           {"U1", kU1, true, "напряжение первичной обмотки", Volts(), {}, u"220"},
           {"U2", kU2, true, "напряжение вторичной обмотки", Volts()},
           {"I2", kI2, true, "ток вторичной обмотки", Amperes()},
           {"W1", kW1, false, "число витков первичной обмотки", Plain()},
           {"W2", kW2, false, "число витков вторичной обмотки", Plain()},
           {"d1", kD1, false, "диаметр провода первичной обмотки", Millimetres()},
           {"d2", kD2, false, "диаметр провода вторичной обмотки", Millimetres()},
           {"P", kPower, false, "мощность трансформатора", Watts()}},
          {},
          {},
          {},
          Once<MainsTransformer>(),
          "L=2,5 T=2 U2=12 I2=1"};
}

// Names must stay unique, since a lookup stops at the first match.
std::vector<Calculator> MakeCatalogue() {
  return {Lc(),
          Section(FilterSection::Pass::Low),
          Section(FilterSection::Pass::High),
          Band(),
          SingleLayer(),
          MultiLayer(),
          FerriteRing(),
          Spiral(),
          Wire(),
          Ohm(),
          Parallel(),
          Dropping(),
          Transformer()};
}

}  // namespace

const std::vector<Calculator>& Catalogue() {
  // A function-local static is built once, even with several threads, and is not changed later, so
  // pointers to its elements stay valid until the program ends.
  static const std::vector<Calculator> catalogue = MakeCatalogue();
  return catalogue;
}

// The match is exact and case-sensitive. The result points into the catalogue, so the caller must
// not delete it, and must test for null when the name is unknown.
const Calculator* Find(std::string_view name) {
  for (const Calculator& calculator : Catalogue())
    if (calculator.name == name) return &calculator;
  return nullptr;
}

// Only the first '=' splits, so "a=b=c" gives "a" and "b=c". Text without '=' is a bare flag and
// gets the value "1". The returned strings are copies, independent of the view passed in.
std::pair<std::string, std::string> KeyValue(std::string_view condition) {
  const std::size_t equals = condition.find('=');
  if (equals == std::string_view::npos) return {std::string(condition), "1"};
  return {std::string(condition.substr(0, equals)), std::string(condition.substr(equals + 1))};
}

// An absent key counts as not matching, so the defaults must be in the options first; without a
// kind, for instance, both C rows of a filter section would drop out. With kind=lc, the row for R,
// which wants kind=rc, is refused.
bool Applies(const Quantity& quantity, const Options& options) {
  if (quantity.when.empty()) return true;
  const auto [key, value] = KeyValue(quantity.when);
  const auto found = options.find(key);
  return found != options.end() && found->second == value;
}

}  // namespace Calculators
