#include "cli/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "cli/Calculators.h"
#include "cli/Codes.h"
#include "cli/Invocation.h"
#include "cli/Usage.h"
#include "core/NumberText.h"

#ifndef ZORTEK_VERSION
#define ZORTEK_VERSION "0"
#endif

namespace CommandLine {

namespace {

using Calculators::Calculator;
using Calculators::Quantity;
using Invocation::Call;
using NumberText::ToUtf8;
using Usage::Join;

constexpr std::string_view kUsage =
    "Использование: zortek-calc КАЛЬКУЛЯТОР [ПАРАМЕТРЫ] ВЕЛИЧИНА=ЗНАЧЕНИЕ ...\n"
    "       zortek-calc КОД АРГУМЕНТЫ ...\n"
    "       zortek-calc --list | help КОМАНДА | --help | --version\n"
    "\n"
    "Известные величины задаются как ИМЯ=ЗНАЧЕНИЕ, искомая не задаётся или равна 0.\n"
    "Значение: число с запятой или точкой, необязательная степень (1E-3), приставка\n"
    "(p n u µ m c k M G или п н мк м с к М Г) и необязательно обозначение единицы:\n"
    "100p, 100pF, 100пФ, 0,1u, 2,5cm. Число без приставки дано в единицах окна.\n"
    "  --json     результат в единицах СИ, для программ\n"
    "  --list     калькуляторы, их величины и единицы, коды\n"
    "Код выхода: 0 ответ есть, 1 искать нечего, 2 ошибка вычисления, 64 ошибка вызова.\n";

std::string CalculatorNames() {
  std::vector<std::string> names;
  for (const Calculator& calculator : Calculators::Catalogue()) names.emplace_back(calculator.name);
  return Join(names);
}

std::string CodeNames() {
  std::vector<std::string> names;
  for (const Codes::Command& command : Codes::Commands()) names.emplace_back(command.name);
  return Join(names);
}

std::string CommandNames() { return CalculatorNames() + ", " + CodeNames(); }

std::string Name(const Call& call, int target) {
  const Quantity* quantity = Invocation::QuantityAt(call, target);
  return quantity ? std::string(quantity->name) : "?";
}

// --- A calculator's answer.

struct Line {
  const Quantity* quantity;
  double value;      // in the field's unit
  int exponent;      // that unit is 10^exponent SI units
  std::string unit;  // its symbol
  bool solved;       // the window paints it yellow
};

// Every quantity given, computed or starting at a value of its own, with what the window would show.
std::vector<Line> Lines(const Call& call, const Solver::Outcome& outcome) {
  std::vector<Line> lines;
  for (const Quantity* quantity : call.active) {
    std::optional<double> value = outcome.ValueOf(quantity->target);
    bool solved = false;
    for (const Solver::Step& step : outcome.steps)
      solved = solved || (step.target == quantity->target &&
                          (step.kind == Solver::Step::Kind::Result || step.kind == Solver::Step::Kind::Yellow));
    const bool shown = call.given.contains(std::string(quantity->name)) || quantity->initial != u"0";
    if (!value && quantity->input && shown) value = Solver::Read(call.entry, quantity->target);
    if (!value) continue;
    const Calculators::UnitOf& unit = quantity->unit;
    Line line{quantity, *value, unit.exponent, ToUtf8(unit.symbol), solved};
    if (!unit.ladder.empty()) {
      const Units::Unit* rung = Invocation::LadderUnit(*quantity, call.entry.units[unit.selector]);
      line.exponent = rung->exponent;
      line.unit = ToUtf8(rung->symbol);
    }
    lines.push_back(line);
  }
  return lines;
}

std::string Shown(double value, char16_t separator) { return ToUtf8(NumberText::Format(value, separator)); }

std::string RoundTrip(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

std::string JsonString(std::string_view text) {
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + '"';
}

void WriteText(const std::vector<Line>& lines, char16_t separator, std::ostream& out) {
  for (const Line& line : lines) {
    out << line.quantity->name << " = " << Shown(line.value, separator);
    if (!line.unit.empty()) out << ' ' << line.unit;
    if (line.solved) out << "  (найдено)";
    out << '\n';
  }
}

// The values in SI units; a value the SI unit cannot hold as a double is an overflow, as in a window.
std::vector<double> SiValues(const std::vector<Line>& lines) {
  std::vector<double> values;
  for (const Line& line : lines) {
    // Divided by an exact power of ten below the SI unit: 10 uH is 1E-5 H, not a hair below it.
    const long double value = line.value;
    const long double si = line.exponent < 0 ? value / Units::PowerOfTen(-line.exponent)
                                             : value * Units::PowerOfTen(line.exponent);
    values.push_back(Checked::Store(si));
  }
  return values;
}

void WriteJson(const Call& call, const std::vector<Line>& lines, const std::vector<std::string>& warnings,
               std::ostream& out) {
  const std::vector<double> si = SiValues(lines);
  std::vector<std::string> solved, values, notes;
  for (const Line& line : lines)
    if (line.solved) solved.push_back(JsonString(line.quantity->name));
  for (std::size_t index = 0; index < lines.size(); ++index)
    values.push_back(JsonString(lines[index].quantity->name) + ": {\"value\": " + RoundTrip(si[index]) +
                     ", \"unit\": " + JsonString(lines[index].quantity->unit.siName) + "}");
  for (const std::string& warning : warnings) notes.push_back(JsonString(warning));
  out << "{\"calculator\": " << JsonString(call.calculator->name) << ", \"solved\": [" << Join(solved)
      << "], \"values\": {" << Join(values) << "}, \"warnings\": [" << Join(notes) << "]}\n";
}

// The rules whose last verdict in the answer is broken, as the window's labels say it.
std::vector<std::string> BrokenRules(const Call& call, const Solver::Outcome& outcome) {
  std::vector<std::string> broken;
  for (const Calculators::Rule& rule : call.calculator->rules) {
    std::optional<double> verdict;
    for (const Solver::Step& step : outcome.steps)
      if (step.kind == Solver::Step::Kind::Rule && step.target == rule.target) verdict = step.value;
    if (verdict && *verdict == 0) broken.emplace_back(rule.broken);
  }
  return broken;
}

// Where the window would have stopped silently: an input that must be positive, or a further
// condition on the inputs.
std::string StopText(const Call& call, const Solver::Stop& stop) {
  const std::string sought = stop.sought != 0 ? "для " + Name(call, stop.sought) + " " : std::string();
  if (stop.input != 0) return sought + "нужно " + Name(call, stop.input) + " > 0";
  for (const Calculators::Rule& guard : call.calculator->guards)
    if (guard.target == stop.sought) return sought + std::string(guard.broken);
  return Name(call, stop.sought) + " не находится из этих значений";
}

int Answer(const Call& call, char16_t separator, std::ostream& out, std::ostream& err) {
  const Solver::Outcome outcome = call.calculator->answer(call.entry, call.options);
  if (outcome.failure) {
    err << "zortek-calc: " << outcome.failure->message << '\n';
    return kCalculationError;
  }
  const std::vector<std::string> broken = BrokenRules(call, outcome);
  bool computed = false, checked = false;
  for (const Solver::Step& step : outcome.steps) {
    computed = computed || step.kind == Solver::Step::Kind::Result || step.kind == Solver::Step::Kind::Value;
    checked = checked || step.kind == Solver::Step::Kind::Rule;
  }
  if (!computed) {
    if (outcome.stop && outcome.stop->sought == 0 && !broken.empty()) {
      // A broken rule stopped the answer before anything was sought.
      err << "zortek-calc: " << Join(broken, "; ") << ": ничего не вычислено\n";
      return kNothingSolved;
    }
    if (outcome.stop) {
      err << "zortek-calc: " << StopText(call, *outcome.stop) << '\n';
      return kNothingSolved;
    }
    // With every quantity given, a window with rules only checks them.
    if (!checked) {
      const std::string_view why = call.calculator->nothingSought;
      err << "zortek-calc: искать нечего: "
          << (why.empty() ? std::string_view("оставьте искомую величину равной 0 или не задавайте её") : why) << '\n';
      return kNothingSolved;
    }
  }
  const std::vector<Line> lines = Lines(call, outcome);
  if (call.json)
    WriteJson(call, lines, broken, out);
  else
    WriteText(lines, separator, out);
  for (const std::string& warning : broken) err << "zortek-calc: предупреждение: " << warning << '\n';
  // A stop after results, at quantities the call named: what it would take to go on (the band filter
  // goes on to its second column only when the first one is solvable).
  if (outcome.stop &&
      (call.given.contains(Name(call, outcome.stop->sought)) || call.given.contains(Name(call, outcome.stop->input))))
    err << "zortek-calc: дальше расчёт остановлен: " << StopText(call, *outcome.stop) << '\n';
  return kSolved;
}

// --- Help.

// The option that stands for `condition`: "--rc" for kind=rc, "--find L" for find=L.
std::string ConditionText(const Calculator& calculator, std::string_view condition) {
  const auto [key, value] = Calculators::KeyValue(condition);
  for (const Calculators::Option& option : calculator.options)
    if (option.sets == condition) return "--" + std::string(option.name);
  return "--" + key + " " + value;
}

// The quantities that go by `name`, one per option value where it differs, in the calculator's order.
std::vector<const Quantity*> FormsNamed(const Calculator& calculator, std::string_view name) {
  std::vector<const Quantity*> forms;
  for (const Quantity& quantity : calculator.quantities)
    if (quantity.name == name) forms.push_back(&quantity);
  return forms;
}

// The unit of an unprefixed number, per option where the window starts elsewhere.
std::string UnprefixedUnitNote(const Calculator& calculator, const std::vector<const Quantity*>& forms) {
  std::vector<std::string> starts;
  for (const Quantity* form : forms) {
    const std::string unit = ToUtf8(Invocation::LadderUnit(*form, form->unit.initial)->symbol);
    starts.push_back(forms.size() == 1 || form->when.empty() ? unit
                                                             : unit + " при " + ConditionText(calculator, form->when));
  }
  starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
  return "без приставки " + Join(starts);
}

// A result is noted as one; a quantity given under some options and found under others, or given
// only under one, says when it is which.
void AddRoleNotes(const Calculator& calculator, const std::vector<const Quantity*>& forms,
                  std::vector<std::string>& notes) {
  const Quantity& first = *forms.front();
  const bool alwaysInput = std::all_of(forms.begin(), forms.end(), [](const Quantity* q) { return q->input; });
  const bool alwaysResult = std::none_of(forms.begin(), forms.end(), [](const Quantity* q) { return q->input; });
  if (alwaysResult && first.when.empty()) {
    notes.emplace_back("результат");
  } else if (!alwaysInput || (forms.size() == 1 && !first.when.empty())) {
    for (const Quantity* form : forms)
      notes.push_back((form->input ? "задаётся при " : "находится при ") + ConditionText(calculator, form->when));
  }
}

// What the help says in brackets after a quantity: its unprefixed unit, its starting value, its role.
std::vector<std::string> QuantityNotes(const Calculator& calculator, const std::vector<const Quantity*>& forms) {
  const Quantity& first = *forms.front();
  std::vector<std::string> notes;
  if (!first.unit.ladder.empty()) notes.push_back(UnprefixedUnitNote(calculator, forms));
  if (first.initial != u"0") notes.push_back("по умолчанию " + ToUtf8(first.initial));
  AddRoleNotes(calculator, forms, notes);
  return notes;
}

// One line per quantity name: what it is, its units, and when it is given or found.
void WriteQuantities(const Calculator& calculator, std::string_view indent, std::ostream& out) {
  std::vector<std::string_view> done;
  for (const Quantity& first : calculator.quantities) {
    if (std::find(done.begin(), done.end(), first.name) != done.end()) continue;
    done.push_back(first.name);
    const std::vector<std::string> notes = QuantityNotes(calculator, FormsNamed(calculator, first.name));
    out << indent << first.name << " — " << first.about << ", " << Invocation::UnitList(first);
    if (!notes.empty()) out << " (" << Join(notes, "; ") << ")";
    out << '\n';
  }
}

void WriteOptions(const Calculator& calculator, std::string_view indent, std::ostream& out) {
  for (const Calculators::Option& option : calculator.options)
    out << indent << Invocation::OptionUsage(option) << " — " << option.about << '\n';
}

void WriteList(std::ostream& out) {
  for (const Calculator& calculator : Calculators::Catalogue()) {
    out << calculator.name << " — " << calculator.about << '\n';
    WriteQuantities(calculator, "    ", out);
    WriteOptions(calculator, "    ", out);
  }
  for (const Codes::Command& command : Codes::Commands())
    out << command.name << ' ' << command.arguments << " — " << command.about << '\n';
}

void WriteHelp(const Calculator& calculator, std::ostream& out) {
  out << calculator.name << " — " << calculator.about << "\n\nВеличины:\n";
  WriteQuantities(calculator, "  ", out);
  if (!calculator.options.empty()) {
    out << "\nПараметры:\n";
    WriteOptions(calculator, "  ", out);
  }
  out << "\nПример:\n  zortek-calc " << calculator.name << ' ' << calculator.example << '\n';
}

void WriteHelp(const Codes::Command& command, std::ostream& out) {
  out << "zortek-calc " << command.name << ' ' << command.arguments << "\n"
      << command.about << "\n\n"
      << command.details << "\nПример:\n  zortek-calc " << command.name << ' ' << command.example << '\n';
}

bool AsksForHelp(const std::vector<std::string>& arguments) {
  return std::find(arguments.begin() + 1, arguments.end(), "--help") != arguments.end();
}

int Help(std::string_view name, std::ostream& out) {
  if (const Calculator* calculator = Calculators::Find(name)) {
    WriteHelp(*calculator, out);
    return kSolved;
  }
  if (const Codes::Command* command = Codes::Find(name)) {
    WriteHelp(*command, out);
    return kSolved;
  }
  throw Usage::Error{"неизвестная команда «" + std::string(name) + "»; есть: " + CommandNames()};
}

}  // namespace

int Run(const std::vector<std::string>& arguments, char16_t separator, std::ostream& out, std::ostream& err) {
  try {
    if (arguments.empty()) throw Usage::Error{"нужен калькулятор; есть: " + CommandNames()};
    const std::string& first = arguments[0];
    if (first == "--help" || first == "-h") {
      out << kUsage << "\nКалькуляторы: " << CalculatorNames() << "\nКоды: " << CodeNames() << '\n';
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
      return Help(arguments[1], out);
    }
    if (first.rfind("--", 0) == 0)
      throw Usage::Error{"неизвестный параметр «" + first + "»; допустимы: --help, --version, --list"};
    const std::vector<std::string> words(arguments.begin() + 1, arguments.end());
    if (const Calculator* calculator = Calculators::Find(first)) {
      if (AsksForHelp(arguments)) return Help(first, out);
      return Answer(Invocation::Parse(*calculator, words), separator, out, err);
    }
    if (const Codes::Command* command = Codes::Find(first)) {
      if (AsksForHelp(arguments)) return Help(first, out);
      return command->run(words, separator, out, err);
    }
    throw Usage::Error{"неизвестный калькулятор «" + first + "»; есть: " + CommandNames()};
  } catch (const Usage::Error& error) {
    err << "zortek-calc: " << error.message << '\n';
    return kUsageError;
  } catch (const Checked::CalcError& error) {
    // A value the windows would not take either ("1E99999"): the box text, as a calculation error.
    err << "zortek-calc: " << error.what() << '\n';
    return kCalculationError;
  }
}

}  // namespace CommandLine
