#include "cli/Invocation.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>

#include "cli/Usage.h"
#include "cli/ValueText.h"
#include "core/NumberText.h"

namespace Invocation {

using Calculators::Calculator;
using Calculators::KeyValue;
using Calculators::Option;
using Calculators::Options;
using Calculators::Quantity;
using NumberText::ToUtf8;
using Usage::Join;

namespace {

// Where each option's value came from, for the messages: "--find W" or "W=100".
using Sources = std::map<std::string, std::string>;

struct Word {
  std::string name;
  std::string text;  // the value, after '='
  std::string whole;
};

void SetOption(Options& options, Sources& sources, const std::string& key, const std::string& value,
               const std::string& source) {
  const auto found = options.find(key);
  if (found != options.end() && found->second != value)
    throw Usage::Error{"«" + source + "» нельзя вместе с «" + sources[key] + "»"};
  options[key] = value;
  sources[key] = source;
}

// The option that `word` names; nullptr for none.
const Option* OptionNamed(const Calculator& calculator, const std::string& word) {
  for (const Option& option : calculator.options)
    if (word == "--" + std::string(option.name)) return &option;
  return nullptr;
}

// The value of a valued option, from the word after it (an alias stands for the value it means).
void ReadOptionValue(const Option& option, const std::vector<std::string>& words, std::size_t& index, Options& options,
                     Sources& sources) {
  const std::string& word = words[index];
  const std::vector<std::string> accepted(option.values.begin(), option.values.end());
  if (index + 1 >= words.size()) throw Usage::Error{word + ": нужно значение (" + Join(accepted) + ")"};
  const std::string& typed = words[++index];
  std::string value = typed;
  for (const auto& [alias, meant] : option.aliases)
    if (typed == alias) value = meant;
  if (std::find(option.values.begin(), option.values.end(), value) == option.values.end())
    throw Usage::Error{word + ": неизвестное значение «" + typed + "»; допустимы: " + Join(accepted)};
  SetOption(options, sources, std::string(option.name), value, word + " " + value);
}

// The option at words[index]; a valued option takes the next word too.
void ReadOption(const Calculator& calculator, const std::vector<std::string>& words, std::size_t& index,
                Options& options, Sources& sources, bool& json) {
  const std::string& word = words[index];
  if (word == "--json") {
    json = true;
    return;
  }
  const Option* option = OptionNamed(calculator, word);
  if (!option)
    throw Usage::Error{"неизвестный параметр «" + word + "» калькулятора " + std::string(calculator.name) +
                       "; допустимы: " + OptionList(calculator)};
  if (!option->values.empty()) {
    ReadOptionValue(*option, words, index, options, sources);
    return;
  }
  const auto [key, value] = option->sets.empty() ? std::pair{std::string(option->name), std::string("1")}
                                                 : KeyValue(option->sets);
  SetOption(options, sources, key, value, word);
}

// The value as typed: a number with a prefix and the SI symbol.
std::optional<ValueText::Value> ReadValue(const Quantity& quantity, const std::string& text) {
  return ValueText::Read(NumberText::FromUtf8(text), quantity.unit.siSymbols);
}

bool IsZero(const ValueText::Value& value) {
  const NumberText::Parsed parsed = NumberText::Parse(value.number, u',');
  return parsed.status == NumberText::Parsed::Status::Ok && parsed.value == 0;
}

// The quantity's condition holds or names an option not decided yet.
bool Compatible(const Quantity& quantity, const Options& options) {
  if (quantity.when.empty()) return true;
  const auto [key, value] = KeyValue(quantity.when);
  const auto found = options.find(key);
  return found == options.end() || found->second == value;
}

// The listed unit nearest to 10^exponent: the number keeps its digits in that unit.
const Units::Unit& NearestUnit(const Quantity& quantity, int exponent) {
  const Units::Unit* nearest = nullptr;
  for (std::u16string_view text : quantity.unit.listed) {
    const Units::Unit* rung = LadderUnit(quantity, text);
    if (!nearest || std::abs(rung->exponent - exponent) < std::abs(nearest->exponent - exponent)) nearest = rung;
  }
  return *nearest;
}

// The quantities named `word`, with its value read; usage errors for an unknown name or value.
std::vector<const Quantity*> Named(const Calculator& calculator, const Word& word, ValueText::Value& value) {
  std::vector<const Quantity*> named;
  for (const Quantity& quantity : calculator.quantities)
    if (quantity.name == word.name) named.push_back(&quantity);
  if (named.empty())
    throw Usage::Error{"неизвестная величина «" + word.name + "» калькулятора " + std::string(calculator.name) +
                       "; допустимы: " + QuantityNames(calculator, true)};
  if (const auto windowOnly = ValueText::WindowOnlyUnit(NumberText::FromUtf8(word.text)))
    throw Usage::Error{Usage::WindowOnlyUnit(word.whole, *windowOnly)};
  const std::optional<ValueText::Value> read = ReadValue(*named.front(), word.text);
  if (!read)
    throw Usage::Error{word.whole + ": неверное значение; нужно число с приставкой и единицей (" +
                       UnitList(*named.front()) + ")"};
  value = *read;
  // A result is only named to pick its unit: given as 0.
  const bool zero = IsZero(value);
  std::erase_if(named, [zero](const Quantity* quantity) { return !quantity->input && !zero; });
  if (named.empty())
    throw Usage::Error{"«" + word.whole + "»: " + word.name + " — результат расчёта, его не задают (или задают 0)"};
  return named;
}

// The field text and selector unit of one given quantity.
void Enter(Call& call, const Quantity& quantity, const ValueText::Value& value) {
  const Calculators::UnitOf& unit = quantity.unit;
  std::u16string field = value.number;
  if (!unit.ladder.empty()) {
    const Units::Unit& rung = value.prefixed ? NearestUnit(quantity, value.exponent)
                                             : *LadderUnit(quantity, unit.initial);
    if (value.prefixed) field = ValueText::Shifted(field, value.exponent - rung.exponent);
    call.entry.units[unit.selector] = std::u16string(rung.text);
  } else if (value.prefixed) {
    field = ValueText::Shifted(field, value.exponent - unit.exponent);
  }
  if (quantity.input) call.entry.fields[quantity.target - 1] = field;
}

// The empty entry of the window: every field at its starting text, every selector on its first unit.
void StartEntry(Call& call) {
  const Calculator& calculator = *call.calculator;
  int fields = 0, selectors = 0;
  for (const Quantity& quantity : calculator.quantities) {
    if (quantity.input) fields = std::max(fields, quantity.target);
    selectors = std::max(selectors, quantity.unit.selector + 1);
  }
  call.entry.fields.assign(fields, u"0");
  call.entry.units.assign(selectors, std::u16string());
  for (const Quantity& quantity : calculator.quantities)
    if (Calculators::Applies(quantity, call.options)) call.active.push_back(&quantity);
  // A selector takes the starting unit of the quantity that applies; a selector of a field that does
  // not apply (the low-pass R in LC mode) still has its own.
  for (const Quantity* quantity : call.active) {
    const int selector = quantity->unit.selector;
    if (selector >= 0 && call.entry.units[selector].empty())
      call.entry.units[selector] = std::u16string(quantity->unit.initial);
    if (quantity->input) call.entry.fields[quantity->target - 1] = std::u16string(quantity->initial);
  }
  for (const Quantity& quantity : calculator.quantities)
    if (quantity.unit.selector >= 0 && call.entry.units[quantity.unit.selector].empty())
      call.entry.units[quantity.unit.selector] = std::u16string(quantity.unit.initial);
}

// The quantity given as `word` cannot go with the option that another word has chosen.
[[noreturn]] void ThrowConflict(const Word& word, const Quantity& named, Sources& sources) {
  const std::string key = KeyValue(named.when).first;
  throw Usage::Error{"«" + word.whole + "» нельзя вместе с «" + sources[key] + "»"};
}

// The words in order: the options are read at once, the quantities given as NAME=VALUE are returned
// to be read once the options are known.
std::vector<Word> ReadWords(const Calculator& calculator, const std::vector<std::string>& words, Call& call,
                            Sources& sources) {
  std::vector<Word> given;
  for (std::size_t index = 0; index < words.size(); ++index) {
    const std::string& word = words[index];
    const std::size_t equals = word.find('=');
    if (word.rfind("--", 0) == 0) {
      ReadOption(calculator, words, index, call.options, sources, call.json);
    } else if (equals != std::string::npos && equals > 0) {
      given.push_back({word.substr(0, equals), word.substr(equals + 1), word});
    } else {
      throw Usage::Error{"«" + word + "»: нужно ВЕЛИЧИНА=ЗНАЧЕНИЕ (" + QuantityNames(calculator, true) + ")"};
    }
  }
  return given;
}

// What one quantity given decides: a quantity that is what it is only under one option value (R only
// in RC mode) chooses that value when no option said otherwise.
void DecideOptions(const Calculator& calculator, const Word& word, Call& call, Sources& sources) {
  if (!call.given.insert(word.name).second) throw Usage::Error{"величина «" + word.name + "» задана дважды"};
  ValueText::Value value;
  const std::vector<const Quantity*> named = Named(calculator, word, value);
  std::vector<const Quantity*> compatible;
  for (const Quantity* quantity : named)
    if (Compatible(*quantity, call.options)) compatible.push_back(quantity);
  if (compatible.empty()) ThrowConflict(word, *named.front(), sources);
  const std::string_view condition = compatible.front()->when;
  const bool decides = !condition.empty() && std::all_of(compatible.begin(), compatible.end(),
                                                         [&](const Quantity* q) { return q->when == condition; });
  if (decides) {
    const auto [key, option] = KeyValue(condition);
    if (!call.options.contains(key)) SetOption(call.options, sources, key, option, word.whole);
  }
}

// The calculator's own choice for every option that nothing decided.
void TakeDefaults(const Calculator& calculator, Options& options) {
  for (std::string_view fallback : calculator.defaults) {
    const auto [key, value] = KeyValue(fallback);
    if (!options.contains(key)) options[key] = value;
  }
}

// One quantity given, entered as the quantity of its name that applies under the options.
void EnterGiven(const Calculator& calculator, const Word& word, Call& call, Sources& sources) {
  ValueText::Value value;
  const std::vector<const Quantity*> named = Named(calculator, word, value);
  const Quantity* chosen = nullptr;
  for (const Quantity* quantity : named)
    if (!chosen && Calculators::Applies(*quantity, call.options)) chosen = quantity;
  if (!chosen) ThrowConflict(word, *named.front(), sources);
  Enter(call, *chosen, value);
}

}  // namespace

Call Parse(const Calculator& calculator, const std::vector<std::string>& words) {
  Call call;
  call.calculator = &calculator;
  Sources sources;
  const std::vector<Word> given = ReadWords(calculator, words, call, sources);
  for (const Word& word : given) DecideOptions(calculator, word, call, sources);
  TakeDefaults(calculator, call.options);
  StartEntry(call);
  for (const Word& word : given) EnterGiven(calculator, word, call, sources);
  return call;
}

const Quantity* QuantityAt(const Call& call, int target) {
  for (const Quantity* quantity : call.active)
    if (quantity->target == target) return quantity;
  return nullptr;
}

const Units::Unit* LadderUnit(const Quantity& quantity, std::u16string_view text) {
  for (const Units::Unit& rung : quantity.unit.ladder)
    if (rung.text == text) return &rung;
  return nullptr;
}

std::string UnitList(const Quantity& quantity) {
  const Calculators::UnitOf& unit = quantity.unit;
  if (unit.ladder.empty()) return unit.symbol.empty() ? std::string("число") : ToUtf8(unit.symbol);
  std::vector<std::string> symbols;
  for (std::u16string_view text : unit.listed) symbols.push_back(ToUtf8(LadderUnit(quantity, text)->symbol));
  return Join(symbols);
}

std::string QuantityNames(const Calculator& calculator, bool inputsOnly) {
  std::vector<std::string> names;
  for (const Quantity& quantity : calculator.quantities)
    if ((quantity.input || !inputsOnly) && std::find(names.begin(), names.end(), quantity.name) == names.end())
      names.emplace_back(quantity.name);
  return Join(names);
}

std::string OptionList(const Calculator& calculator) {
  std::vector<std::string> names;
  for (const Option& option : calculator.options) names.push_back("--" + std::string(option.name));
  names.emplace_back("--json");
  return Join(names);
}

std::string OptionUsage(const Option& option) {
  std::vector<std::string> values(option.values.begin(), option.values.end());
  return "--" + std::string(option.name) + (values.empty() ? "" : " " + Join(values, "|"));
}

}  // namespace Invocation
