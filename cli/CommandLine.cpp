#include "cli/CommandLine.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "cli/Calculators.h"
#include "cli/ValueText.h"
#include "core/NumberText.h"

#ifndef ZORTEK_VERSION
#define ZORTEK_VERSION "0"
#endif

namespace CommandLine {

namespace {

using Calculators::Calculator;
using Calculators::Quantity;
using NumberText::ToUtf8;

constexpr std::string_view kUsage =
    "Использование: zortek-calc КАЛЬКУЛЯТОР [ПАРАМЕТРЫ] ВЕЛИЧИНА=ЗНАЧЕНИЕ ...\n"
    "       zortek-calc --list | help КАЛЬКУЛЯТОР | --help | --version\n"
    "\n"
    "Известные величины задаются как ИМЯ=ЗНАЧЕНИЕ, искомая не задаётся или равна 0.\n"
    "Значение: число с запятой или точкой, необязательная степень (1E-3), приставка\n"
    "(p n u µ m k M G или п н мк м к М Г) и необязательно обозначение единицы:\n"
    "100p, 100pF, 100пФ, 0,1u. Число без приставки дано в единицах окна.\n"
    "  --json     результат в единицах СИ, для программ\n"
    "  --list     калькуляторы, их величины и единицы\n"
    "Код выхода: 0 ответ есть, 1 искать нечего, 2 ошибка вычисления, 64 ошибка вызова.\n";

// A usage error: its message, and the exit status 64.
struct UsageError {
  std::string message;
};

std::string Join(const std::vector<std::string>& words) {
  std::string joined;
  for (const std::string& word : words) joined += (joined.empty() ? "" : ", ") + word;
  return joined;
}

std::string CalculatorNames() {
  std::vector<std::string> names;
  for (const Calculator& calculator : Calculators::Catalogue()) names.emplace_back(calculator.name);
  return Join(names);
}

std::string QuantityNames(const Calculator& calculator, bool inputsOnly) {
  std::vector<std::string> names;
  for (const Quantity& quantity : calculator.quantities)
    if (quantity.input || !inputsOnly) names.emplace_back(quantity.name);
  return Join(names);
}

const Units::Unit* LadderUnit(const Quantity& quantity, std::u16string_view text) {
  for (const Units::Unit& rung : quantity.unit.ladder)
    if (rung.text == text) return &rung;
  return nullptr;
}

// The units a quantity takes, as a list for the messages and --list.
std::string UnitList(const Quantity& quantity) {
  const Calculators::UnitOf& unit = quantity.unit;
  if (unit.ladder.empty()) return unit.symbol.empty() ? std::string("число") : ToUtf8(unit.symbol);
  std::vector<std::string> symbols;
  for (std::u16string_view text : unit.listed) symbols.push_back(ToUtf8(LadderUnit(quantity, text)->symbol));
  return Join(symbols);
}

std::string OptionList(const Calculator& calculator) {
  std::vector<std::string> names;
  for (const Calculators::Option& option : calculator.options) names.push_back("--" + std::string(option.name));
  names.emplace_back("--json");
  return Join(names);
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

struct Invocation {
  const Calculator* calculator = nullptr;
  Calculators::Options options;
  bool json = false;
  Solver::Entry entry;
};

void ReadOption(Invocation& call, const std::vector<std::string>& arguments, std::size_t& index) {
  const std::string word = arguments[index];
  if (word == "--json") {
    call.json = true;
    return;
  }
  for (const Calculators::Option& option : call.calculator->options) {
    if (word != "--" + std::string(option.name)) continue;
    if (option.values.empty()) {
      call.options[std::string(option.name)] = "1";
      return;
    }
    std::vector<std::string> accepted(option.values.begin(), option.values.end());
    if (index + 1 >= arguments.size()) throw UsageError{word + ": нужно значение (" + Join(accepted) + ")"};
    const std::string value = arguments[++index];
    for (std::string_view allowed : option.values)
      if (value == allowed) {
        call.options[std::string(option.name)] = value;
        return;
      }
    throw UsageError{word + ": неизвестное значение «" + value + "»; допустимы: " + Join(accepted)};
  }
  throw UsageError{"неизвестный параметр «" + word + "» калькулятора " + std::string(call.calculator->name) +
                   "; допустимы: " + OptionList(*call.calculator)};
}

// name=value into the entry: the field's text and, for a quantity with a ladder, its selector's unit.
void ReadQuantity(Invocation& call, const std::string& word) {
  const Calculator& calculator = *call.calculator;
  const std::size_t equals = word.find('=');
  const std::string name = word.substr(0, equals);
  const Quantity* quantity = nullptr;
  for (const Quantity& candidate : calculator.quantities)
    if (candidate.input && candidate.name == name) quantity = &candidate;
  if (!quantity)
    throw UsageError{"неизвестная величина «" + name + "» калькулятора " + std::string(calculator.name) +
                     "; допустимы: " + QuantityNames(calculator, true)};
  const std::string text = word.substr(equals + 1);
  const Calculators::UnitOf& unit = quantity->unit;
  const std::optional<ValueText::Value> value = ValueText::Read(ValueText::FromUtf8(text), unit.siSymbols);
  if (!value)
    throw UsageError{name + "=" + text + ": неверное значение; нужно число с приставкой и единицей (" +
                     UnitList(*quantity) + ")"};
  std::u16string field = value->number;
  if (!unit.ladder.empty()) {
    const Units::Unit& rung = value->prefixed ? NearestUnit(*quantity, value->exponent) : *LadderUnit(*quantity, unit.initial);
    if (value->prefixed) field = ValueText::Shifted(field, value->exponent - rung.exponent);
    call.entry.units[unit.selector] = std::u16string(rung.text);
  } else if (value->prefixed) {
    field = ValueText::Shifted(field, value->exponent - unit.exponent);
  }
  call.entry.fields[quantity->target - 1] = field;
}

Invocation Parse(const std::vector<std::string>& arguments) {
  Invocation call;
  call.calculator = Calculators::Find(arguments[0]);
  if (!call.calculator)
    throw UsageError{"неизвестный калькулятор «" + arguments[0] + "»; есть: " + CalculatorNames()};
  int fields = 0, selectors = 0;
  for (const Quantity& quantity : call.calculator->quantities) {
    if (quantity.input) fields = std::max(fields, quantity.target);
    selectors = std::max(selectors, quantity.unit.selector + 1);
  }
  call.entry.fields.assign(fields, u"0");
  call.entry.units.assign(selectors, std::u16string());
  for (const Quantity& quantity : call.calculator->quantities)
    if (quantity.unit.selector >= 0) call.entry.units[quantity.unit.selector] = std::u16string(quantity.unit.initial);
  for (std::size_t index = 1; index < arguments.size(); ++index) {
    const std::string& word = arguments[index];
    if (word.rfind("--", 0) == 0) {
      ReadOption(call, arguments, index);
    } else if (word.find('=') != std::string::npos) {
      ReadQuantity(call, word);
    } else {
      throw UsageError{"«" + word + "»: нужно ВЕЛИЧИНА=ЗНАЧЕНИЕ (" + QuantityNames(*call.calculator, true) + ")"};
    }
  }
  return call;
}

// --- Output.

std::string Shown(double value, char16_t separator) { return ToUtf8(NumberText::Format(value, separator)); }

std::string RoundTrip(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

struct Line {
  const Quantity* quantity;
  double value;      // in the field's unit
  int exponent;      // that unit is 10^exponent SI units
  std::string unit;  // its symbol
  bool solved;
};

std::vector<Line> Lines(const Invocation& call, const Solver::Outcome& outcome) {
  std::vector<Line> lines;
  for (const Quantity& quantity : call.calculator->quantities) {
    std::optional<double> value = outcome.ValueOf(quantity.target);
    bool solved = false;
    for (const Solver::Step& step : outcome.steps)
      solved = solved || (step.kind == Solver::Step::Kind::Result && step.target == quantity.target);
    if (!value && quantity.input) value = Solver::Read(call.entry, quantity.target);
    if (!value) continue;
    const Calculators::UnitOf& unit = quantity.unit;
    Line line{&quantity, *value, unit.exponent, ToUtf8(unit.symbol), solved};
    if (!unit.ladder.empty()) {
      const Units::Unit* rung = LadderUnit(quantity, call.entry.units[unit.selector]);
      line.exponent = rung->exponent;
      line.unit = ToUtf8(rung->symbol);
    }
    lines.push_back(line);
  }
  return lines;
}

void WriteText(const std::vector<Line>& lines, char16_t separator, std::ostream& out) {
  for (const Line& line : lines) {
    out << line.quantity->name << " = " << Shown(line.value, separator);
    if (!line.unit.empty()) out << ' ' << line.unit;
    if (line.solved) out << "  (найдено)";
    out << '\n';
  }
}

void WriteJson(const Invocation& call, const std::vector<Line>& lines, std::ostream& out) {
  out << "{\"calculator\": \"" << call.calculator->name << "\", \"solved\": [";
  bool first = true;
  for (const Line& line : lines)
    if (line.solved) {
      out << (first ? "" : ", ") << '"' << line.quantity->name << '"';
      first = false;
    }
  out << "], \"values\": {";
  first = true;
  for (const Line& line : lines) {
    // Divided by an exact power of ten below the SI unit: 10 uH is 1E-5 H, not a hair below it.
    const long double value = line.value;
    const long double si = line.exponent < 0 ? value / Units::PowerOfTen(-line.exponent)
                                             : value * Units::PowerOfTen(line.exponent);
    out << (first ? "" : ", ") << '"' << line.quantity->name << "\": {\"value\": " << RoundTrip(double(si))
        << ", \"unit\": \"" << line.quantity->unit.siName << "\"}";
    first = false;
  }
  out << "}}\n";
}

std::string QuantityName(const Calculator& calculator, int target) {
  for (const Quantity& quantity : calculator.quantities)
    if (quantity.input && quantity.target == target) return std::string(quantity.name);
  return "?";
}

int Answer(const Invocation& call, char16_t separator, std::ostream& out, std::ostream& err) {
  const Solver::Outcome outcome = call.calculator->answer(call.entry, call.options);
  if (outcome.failure) {
    err << "zortek-calc: " << outcome.failure->message << '\n';
    return kCalculationError;
  }
  bool anything = false;
  for (const Solver::Step& step : outcome.steps)
    anything = anything || step.kind == Solver::Step::Kind::Result || step.kind == Solver::Step::Kind::Value;
  if (!anything) {
    if (outcome.stop && outcome.stop->input != 0)
      err << "zortek-calc: для " << QuantityName(*call.calculator, outcome.stop->sought) << " нужно "
          << QuantityName(*call.calculator, outcome.stop->input) << " > 0\n";
    else if (outcome.stop)
      err << "zortek-calc: " << QuantityName(*call.calculator, outcome.stop->sought)
          << " не находится из этих значений\n";
    else
      err << "zortek-calc: искать нечего: оставьте искомую величину равной 0 или не задавайте её\n";
    return kNothingSolved;
  }
  const std::vector<Line> lines = Lines(call, outcome);
  if (call.json)
    WriteJson(call, lines, out);
  else
    WriteText(lines, separator, out);
  return kSolved;
}

void WriteList(std::ostream& out) {
  for (const Calculator& calculator : Calculators::Catalogue()) {
    out << calculator.name << " — " << calculator.about << '\n';
    for (const Quantity& quantity : calculator.quantities)
      out << "    " << quantity.name << (quantity.input ? "" : " (результат)") << " — " << quantity.about << ", "
          << UnitList(quantity) << '\n';
    for (const Calculators::Option& option : calculator.options) {
      out << "    --" << option.name;
      for (std::string_view value : option.values) out << (value == option.values.front() ? " " : "|") << value;
      out << " — " << option.about << '\n';
    }
  }
}

void WriteHelp(const Calculator& calculator, std::ostream& out) {
  out << calculator.name << " — " << calculator.about << "\n\nВеличины:\n";
  for (const Quantity& quantity : calculator.quantities)
    out << "  " << quantity.name << (quantity.input ? "" : " (результат)") << " — " << quantity.about << ", "
        << UnitList(quantity) << '\n';
  if (!calculator.options.empty()) {
    out << "\nПараметры:\n";
    for (const Calculators::Option& option : calculator.options) {
      out << "  --" << option.name;
      for (std::string_view value : option.values) out << (value == option.values.front() ? " " : "|") << value;
      out << " — " << option.about << '\n';
    }
  }
  out << "\nПример:\n  zortek-calc " << calculator.name << ' ' << calculator.example << '\n';
}

}  // namespace

int Run(const std::vector<std::string>& arguments, char16_t separator, std::ostream& out, std::ostream& err) {
  try {
    if (arguments.empty()) throw UsageError{"нужен калькулятор; есть: " + CalculatorNames()};
    const std::string& first = arguments[0];
    if (first == "--help" || first == "-h") {
      out << kUsage << "\nКалькуляторы: " << CalculatorNames() << '\n';
      return kSolved;
    }
    if (first == "--version") {
      out << "zortek-calc " << ZORTEK_VERSION << '\n';
      return kSolved;
    }
    if (first == "--list") {
      WriteList(out);
      return kSolved;
    }
    if (first == "help") {
      if (arguments.size() < 2) {
        out << kUsage;
        return kSolved;
      }
      const Calculator* calculator = Calculators::Find(arguments[1]);
      if (!calculator) throw UsageError{"неизвестный калькулятор «" + arguments[1] + "»; есть: " + CalculatorNames()};
      WriteHelp(*calculator, out);
      return kSolved;
    }
    if (first.rfind("--", 0) == 0) throw UsageError{"неизвестный параметр «" + first + "»; допустимы: --help, --version, --list"};
    return Answer(Parse(arguments), separator, out, err);
  } catch (const UsageError& error) {
    err << "zortek-calc: " << error.message << '\n';
    return kUsageError;
  } catch (const Checked::CalcError& error) {
    // A value the windows would not take either ("1E99999"): the box text, as a calculation error.
    err << "zortek-calc: " << error.what() << '\n';
    return kCalculationError;
  }
}

}  // namespace CommandLine
