// The calculators on any input: any field texts, every unit of every selector and every mode, several
// answers in a row on one calculator, so that what it keeps for its class carries from one answer to
// the next. Every answer
//   - writes no NaN or infinity: every step's value and every value the calculator keeps is finite;
//   - writes only to targets of its calculator: a Zero to an input field, a result or a colour to a
//     field, a value to an output, a verdict (0 or 1) to a rule;
//   - fails only with one of the error kinds and its box text, a text that is no number naming a
//     field text that does not read, and never both stops and fails;
//   - stops silently only at an input that is not above zero, or right after a broken rule;
//   - leaves the markers at values their rows give, and unchanged when it computed nothing;
// and the same input on a fresh calculator gives the same steps, stop, failure and kept values.
//
// Input: the first byte picks the calculator ('a' the first row of kCalculators, 'b' the second, ...),
// the second the separator (as FuzzInput reads it). Then one answer per line (empty lines skipped, at
// most kMaxAnswers): its first byte is the action ('0' the first mode or shape), then one byte per unit
// selector ('0' its first unit, '1' the next, ...; one past the last is a text that is no unit), then
// each field's text after a '|'; fields left out are empty, bytes from 0x80 are the characters a paste
// brings (FuzzInput). "a,\n0002|100|10|0": the LC circuit with the comma, C = 100 пФ, L = 10 мкГн,
// F sought in "мГц".
//
// A new calculator is one row of kCalculators.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/BandFilter.h"
#include "core/CheckedMath.h"
#include "core/DroppingResistor.h"
#include "core/FerriteRingCoil.h"
#include "core/FilterSection.h"
#include "core/LcCircuit.h"
#include "core/MainsTransformer.h"
#include "core/MultiLayerCoil.h"
#include "core/NumberText.h"
#include "core/OhmsLaw.h"
#include "core/ParallelResistors.h"
#include "core/PrintedSpiral.h"
#include "core/SingleLayerCoil.h"
#include "core/Solver.h"
#include "core/StraightWire.h"
#include "core/Units.h"
#include "support/FuzzInput.h"

namespace {

using Kind = Solver::Step::Kind;
using Ladder = std::span<const Units::Unit>;

constexpr std::size_t kMaxAnswers = 16;

// What a calculator keeps between answers: its values (whole numbers and modes too) and its
// solved-field markers.
struct Kept {
  std::vector<long double> values;
  std::vector<int> markers;
};

// One calculator object, driven answer after answer.
class Session {
 public:
  virtual ~Session() = default;
  virtual Solver::Outcome Answer(int action, const Solver::Entry& entry) = 0;
  virtual Kept State() const = 0;
};

template <class C>
class SessionOf : public Session {
 public:
  using AnswerFn = Solver::Outcome (*)(C&, int action, const Solver::Entry&);
  using KeptFn = Kept (*)(const C&);
  SessionOf(AnswerFn answer, KeptFn kept, C calculator)
      : calculator_(std::move(calculator)), answer_(answer), kept_(kept) {}
  Solver::Outcome Answer(int action, const Solver::Entry& entry) override {
    return answer_(calculator_, action, entry);
  }
  Kept State() const override { return kept_(calculator_); }

 private:
  C calculator_;
  AnswerFn answer_;
  KeptFn kept_;
};

// `answer` does the action (a mode the window chooses first, or a mode and shape it hands over) and
// answers; `kept` lists what the calculator keeps. Each session starts from a copy of `fresh`.
template <class C>
std::function<std::unique_ptr<Session>()> Sessions(typename SessionOf<C>::AnswerFn answer,
                                                   typename SessionOf<C>::KeptFn kept, C fresh = C()) {
  return [answer, kept, fresh] { return std::make_unique<SessionOf<C>>(answer, kept, fresh); };
}

struct Calculator {
  const char* name;
  int fields;                                  // input fields 1 to `fields`
  std::vector<Ladder> units;                   // its unit selectors, in the order of the entry
  std::vector<int> outputs;                    // output fields and result labels
  std::vector<int> rules;                      // what shows a rule's verdict
  int actions;                                 // modes, shapes or clicks before an answer; 1: none
  std::vector<std::vector<int>> markerValues;  // every value the markers may hold together
  std::function<std::unique_ptr<Session>()> make;
};

using Entry = Solver::Entry;

// The filter sections' actions: LC in the Г, Т and П shapes, then RC in the same.
Solver::Outcome AnswerSection(FilterSection& c, int action, const Entry& e) {
  return c.Answer(e, action < 3 ? FilterSection::Mode::LC : FilterSection::Mode::RC, FilterSection::Shape(action % 3));
}
Kept SectionKept(const FilterSection& c) {
  const auto& s = c.state;
  return Kept{{s.C, s.L, s.F, s.R, s.kC, s.kL, s.kF, s.kR, s.k}, {s.SolvedField}};
}
const std::vector<std::vector<int>> kSectionMarkers = {{0}, {1}, {2}, {3}, {4}, {5}, {6}};
// The section selectors' frequencies from kilohertz, the band filter's up to megahertz.
const Ladder kSectionFrequencies = Ladder(Units::kFrequency).subspan(1);
const Ladder kBandFrequencies = Ladder(Units::kFrequency).first(3);

// Each column of the band filter records 0 to 3 whatever the other.
std::vector<std::vector<int>> EveryPair(int last) {
  std::vector<std::vector<int>> pairs;
  for (int first = 0; first <= last; ++first)
    for (int second = 0; second <= last; ++second) pairs.push_back({first, second});
  return pairs;
}

const Calculator kCalculators[] = {
    {"LC circuit",
     3,
     {Units::kCapacitance, Units::kInductance, Units::kFrequency},
     {LcCircuit::kQuarterWave},
     {},
     1,
     {{0}, {1}, {2}, {3}},
     Sessions<LcCircuit>([](LcCircuit& c, int, const Entry& e) { return c.Answer(e); },
                         [](const LcCircuit& c) {
                           const auto& s = c.state;
                           return Kept{{s.C, s.L, s.F, double(s.mC), double(s.mL), s.mF}, {s.SolvedField}};
                         })},
    {"single-layer coil",
     5,
     {},
     {},
     {SingleLayerCoil::kProportionRule, SingleLayerCoil::kFitRule},
     1,
     {{0}, {1}, {2}, {3}, {4}, {5}},
     Sessions<SingleLayerCoil>([](SingleLayerCoil& c, int, const Entry& e) { return c.Answer(e); },
                               [](const SingleLayerCoil& c) {
                                 const auto& s = c.state;
                                 return Kept{{s.W, s.Dk, s.Dp, s.J, s.L, s.D, s.T1, s.T2}, {s.SolvedField}};
                               })},
    // Actions: none, the two radio buttons, "Очистить".
    {"multi-layer coil",
     4,
     {},
     {MultiLayerCoil::kResult},
     {},
     4,
     {{}},
     Sessions<MultiLayerCoil>(
         [](MultiLayerCoil& c, int action, const Entry& e) {
           if (action == 1) c.ChooseMode(MultiLayerCoil::FindInductance);
           if (action == 2) c.ChooseMode(MultiLayerCoil::FindTurns);
           if (action == 3) c.ForgetResult();
           return c.Answer(e);
         },
         [](const MultiLayerCoil& c) {
           const auto& s = c.state;
           return Kept{{s.Dn, s.Dv, s.J, s.t, s.D, s.k, s.W, s.L, double(s.mode)}, {}};
         })},
    {"ferrite ring coil",
     6,
     {},
     {},
     {FerriteRingCoil::kDiameterRule},
     1,
     {{0}, {1}, {2}, {3}, {4}, {5}, {6}},
     Sessions<FerriteRingCoil>([](FerriteRingCoil& c, int, const Entry& e) { return c.Answer(e); },
                               [](const FerriteRingCoil& c) {
                                 const auto& s = c.state;
                                 return Kept{{s.W, s.M, s.Dn, s.Dv, s.H, s.L, s.S, s.Delta, s.g}, {s.SolvedField}};
                               })},
    {"printed spiral",
     4,
     {},
     {PrintedSpiral::kL},
     {PrintedSpiral::kRatioRule},
     1,
     {{}},
     Sessions<PrintedSpiral>([](PrintedSpiral&, int, const Entry& e) { return PrintedSpiral::Answer(e); },
                             [](const PrintedSpiral&) { return Kept{}; })},
    // The pairs of the table: V and W, V and R, V and I, I and W, I and R, R and W.
    {"Ohm's law",
     4,
     {},
     {},
     {},
     1,
     {{0, 0}, {1, 4}, {1, 3}, {1, 2}, {2, 4}, {2, 3}, {3, 4}},
     Sessions<OhmsLaw>([](OhmsLaw& c, int, const Entry& e) { return c.Answer(e); },
                       [](const OhmsLaw& c) {
                         const auto& s = c.state;
                         return Kept{{s.V, s.I, s.R, s.W}, {s.SolvedField, s.SecondSolvedField}};
                       })},
    {"parallel resistors",
     3,
     {Units::kResistance, Units::kResistance, Units::kResistance},
     {},
     {},
     1,
     {{0}, {1}, {2}, {3}},
     Sessions<ParallelResistors>([](ParallelResistors& c, int, const Entry& e) { return c.Answer(e); },
                                 [](const ParallelResistors& c) {
                                   const auto& s = c.state;
                                   return Kept{{s.R1, s.R2, s.R, s.m1, s.m2, s.m3}, {s.SolvedField}};
                                 })},
    // The voltage rule shows on the input voltage's field.
    {"dropping resistor",
     4,
     {},
     {DroppingResistor::kPower},
     {DroppingResistor::kUin},
     1,
     {{0}, {1}, {2}, {3}, {4}},
     Sessions<DroppingResistor>([](DroppingResistor& c, int, const Entry& e) { return c.Answer(e); },
                                [](const DroppingResistor& c) {
                                  const auto& s = c.state;
                                  return Kept{{s.Uin, s.Uout, s.I, s.R, s.P}, {s.SolvedField}};
                                })},
    {"mains transformer",
     5,
     {},
     {MainsTransformer::kW1, MainsTransformer::kW2, MainsTransformer::kD1, MainsTransformer::kD2,
      MainsTransformer::kPower},
     {},
     1,
     {{}},
     Sessions<MainsTransformer>(
         [](MainsTransformer& c, int, const Entry& e) { return c.Answer(e); },
         [](const MainsTransformer& c) {
           const auto& s = c.state;
           return Kept{{s.L, s.T, s.U1, s.U2, s.I2, s.S, s.P, s.n, s.I1, s.W1, s.W2, s.d1, s.d2}, {}};
         })},
    {"low-pass filter",
     4,
     {Units::kCapacitance, Units::kInductance, kSectionFrequencies, Units::kResistance},
     {},
     {},
     6,
     kSectionMarkers,
     Sessions<FilterSection>(AnswerSection, SectionKept, FilterSection(FilterSection::Pass::Low))},
    {"high-pass filter",
     4,
     {Units::kCapacitance, Units::kInductance, kSectionFrequencies, Units::kResistance},
     {},
     {},
     6,
     kSectionMarkers,
     Sessions<FilterSection>(AnswerSection, SectionKept, FilterSection(FilterSection::Pass::High))},
    {"band filter",
     6,
     {Units::kCapacitance, Units::kInductance, kBandFrequencies, Units::kCapacitance, Units::kInductance,
      kBandFrequencies},
     {},
     {},
     1,
     EveryPair(3),
     Sessions<BandFilter>([](BandFilter& c, int, const Entry& e) { return c.Answer(e); },
                          [](const BandFilter& c) {
                            const auto& s = c.state;
                            return Kept{{s.C1, s.L1, s.F1, s.C2, s.L2, s.F2, s.kC1, s.kL1, s.kF1, s.kC2, s.kL2, s.kF2,
                                         s.A1, s.A2},
                                        {s.Column1Solved, s.Column2Solved}};
                          })},
    {"straight wire",
     3,
     {},
     {},
     {},
     1,
     {{0}, {1}, {2}, {3}},
     Sessions<StraightWire>([](StraightWire& c, int, const Entry& e) { return c.Answer(e); },
                            [](const StraightWire& c) {
                              const auto& s = c.state;
                              return Kept{{s.J, s.D, s.L}, {s.SolvedField}};
                            })},
};
constexpr std::size_t kCalculatorCount = sizeof kCalculators / sizeof *kCalculators;

// --- The input.

struct Answer {
  std::u16string line;  // as typed, for the report
  int action = 0;
  Entry entry;
};

// A byte counted from `first` (round from 255 to 0), modulo `count`: '0' is 0 when `first` is '0'.
int Pick(std::uint8_t byte, char first, std::size_t count) {
  return int(std::uint8_t(byte - std::uint8_t(first)) % count);
}

Answer ReadAnswer(std::span<const std::uint8_t> line, const Calculator& calculator, char16_t separator) {
  Answer answer;
  for (std::uint8_t byte : line) answer.line.push_back(FuzzInput::Character(byte));
  answer.entry.separator = separator;
  std::size_t at = 0;
  if (at < line.size() && line[at] != '|') answer.action = Pick(line[at++], '0', std::size_t(calculator.actions));
  for (const Ladder ladder : calculator.units) {
    const int unit = at < line.size() && line[at] != '|' ? Pick(line[at++], '0', ladder.size() + 1) : 0;
    answer.entry.units.emplace_back(unit < int(ladder.size()) ? ladder[unit].text : std::u16string_view());
  }
  while (at < line.size() && line[at] != '|') ++at;
  answer.entry.fields.assign(std::size_t(calculator.fields), std::u16string());
  for (std::size_t field = 0; at < line.size(); ++field) {
    ++at;  // the '|'
    std::u16string text;
    for (; at < line.size() && line[at] != '|'; ++at) text.push_back(FuzzInput::Character(line[at]));
    if (field < answer.entry.fields.size()) answer.entry.fields[field] = std::move(text);
  }
  return answer;
}

std::vector<Answer> ReadAnswers(const std::uint8_t* data, std::size_t size, const Calculator& calculator) {
  std::vector<Answer> answers;
  const char16_t separator = FuzzInput::Separator(size > 1 ? data[1] : ',');
  std::size_t begin = 2;
  while (begin < size && answers.size() < kMaxAnswers) {
    std::size_t end = begin;
    while (end < size && data[end] != '\n') ++end;
    if (end > begin) answers.push_back(ReadAnswer({data + begin, end - begin}, calculator, separator));
    begin = end + 1;
  }
  return answers;
}

// --- Reporting.

std::u16string Utf16(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

std::u16string Number(double value, char16_t separator) {
  if (std::isnan(value)) return u"NaN";
  if (std::isinf(value)) return value > 0 ? u"inf" : u"-inf";
  return NumberText::Format(value, separator);
}

std::u16string Describe(const Solver::Outcome& outcome, char16_t separator) {
  static constexpr const char* kKinds[] = {"Zero", "Result", "Value", "Yellow", "Rule"};
  std::u16string text;
  for (const Solver::Step& step : outcome.steps)
    text += Utf16(kKinds[int(step.kind)]) + u" " + Utf16(std::to_string(step.target)) + u" " +
            Number(step.value, separator) + u"; ";
  if (outcome.stop)
    text += u"stop " + Utf16(std::to_string(outcome.stop->sought)) + u"/" + Utf16(std::to_string(outcome.stop->input));
  if (outcome.failure)
    text += u"failure " + Utf16(std::to_string(int(outcome.failure->kind))) + u" " + Utf16(outcome.failure->message);
  return text;
}

[[noreturn]] void Broken(const char* rule, const Calculator& calculator, const Answer& answer,
                         const Solver::Outcome& outcome) {
  FuzzInput::Fail(rule, Utf16(calculator.name) + u": " + answer.line, Describe(outcome, answer.entry.separator));
}

// --- The checks of one answer.

bool Contains(const std::vector<int>& list, int value) {
  for (int item : list)
    if (item == value) return true;
  return false;
}

// The value field `number` holds after the answer: its text as read (empty as "0"), then every step
// that wrote to it. None when the text does not read.
std::optional<double> FieldValue(const Entry& entry, const Solver::Outcome& outcome, int number) {
  std::optional<double> value;
  const std::u16string& text = entry.fields[std::size_t(number - 1)];
  const NumberText::Parsed parsed = NumberText::Parse(text.empty() ? u"0" : text, entry.separator);
  if (parsed.status == NumberText::Parsed::Status::Ok) value = static_cast<double>(parsed.value);
  for (const Solver::Step& step : outcome.steps) {
    if (step.target != number) continue;
    if (step.kind == Kind::Zero) value = 0;
    if (step.kind == Kind::Result || step.kind == Kind::Value) value = step.value;
  }
  return value;
}

void CheckSteps(const Calculator& c, const Answer& answer, const Solver::Outcome& outcome) {
  const auto inputField = [&](int target) { return target >= 1 && target <= c.fields; };
  for (const Solver::Step& step : outcome.steps) {
    if (!std::isfinite(step.value)) Broken("no step writes NaN or infinity", c, answer, outcome);
    bool aimed = false;
    switch (step.kind) {
      case Kind::Zero: aimed = inputField(step.target); break;
      case Kind::Result:
      case Kind::Yellow: aimed = inputField(step.target) || Contains(c.outputs, step.target); break;
      case Kind::Value: aimed = Contains(c.outputs, step.target); break;
      case Kind::Rule: aimed = Contains(c.rules, step.target) && (step.value == 0 || step.value == 1); break;
    }
    if (!aimed) Broken("every step goes to a target of its kind", c, answer, outcome);
    if (step.kind == Kind::Result || step.kind == Kind::Value) NumberText::Format(step.value, answer.entry.separator);
  }
}

void CheckFailure(const Calculator& c, const Answer& answer, const Solver::Outcome& outcome) {
  if (!outcome.failure) return;
  if (outcome.stop) Broken("an answer either stops or fails", c, answer, outcome);
  const std::string& message = outcome.failure->message;
  bool known = false;
  switch (outcome.failure->kind) {
    case Checked::ErrorKind::DivisionByZero: known = message == "Floating point division by zero."; break;
    case Checked::ErrorKind::Overflow: known = message == "Floating point overflow."; break;
    case Checked::ErrorKind::InvalidOperation: known = message == "Invalid floating point operation."; break;
    case Checked::ErrorKind::NotANumberText:
      for (const std::u16string& text : answer.entry.fields)
        known |= NumberText::Parse(text, answer.entry.separator).status != NumberText::Parsed::Status::Ok &&
                 message == "'" + NumberText::ToUtf8(text) + "' is not a valid floating point value.";
      break;
  }
  if (!known) Broken("a failure is an error kind with its box text", c, answer, outcome);
}

void CheckStop(const Calculator& c, const Answer& answer, const Solver::Outcome& outcome) {
  if (!outcome.stop) return;
  const auto [sought, input] = *outcome.stop;
  const bool soughtKnown = sought == 0 || (sought >= 1 && sought <= c.fields) || Contains(c.outputs, sought);
  if (!soughtKnown || input < 0 || input > c.fields)
    Broken("a stop names fields of the calculator", c, answer, outcome);
  if (input == 0) return;  // a guard on several inputs
  const std::optional<double> value = FieldValue(answer.entry, outcome, input);
  if (!value) Broken("a stop names an input that was read", c, answer, outcome);
  const bool afterBrokenRule = sought == 0 && !outcome.steps.empty() && outcome.steps.back().kind == Kind::Rule &&
                               outcome.steps.back().value == 0;
  if (*value > 0 && !afterBrokenRule)
    Broken("a stop names an input not above zero, or follows a broken rule", c, answer, outcome);
}

void CheckKept(const Calculator& c, const Answer& answer, const Solver::Outcome& outcome, const Kept& before,
               const Kept& after) {
  for (long double value : after.values)
    if (!std::isfinite(value)) Broken("the calculator keeps no NaN or infinity", c, answer, outcome);
  bool allowed = false;
  for (const std::vector<int>& markers : c.markerValues) allowed |= markers == after.markers;
  if (!allowed) Broken("the markers hold values their rows give", c, answer, outcome);
  bool computed = outcome.failure.has_value();
  for (const Solver::Step& step : outcome.steps) computed |= step.kind == Kind::Result;
  if (!computed && after.markers != before.markers)
    Broken("an answer that computed nothing keeps the markers", c, answer, outcome);
}

// --- Running an input.

struct Record {
  Solver::Outcome outcome;
  Kept kept;
};

std::vector<Record> Run(const Calculator& c, const std::vector<Answer>& answers, bool check) {
  std::vector<Record> records;
  const std::unique_ptr<Session> session = c.make();
  Kept before = session->State();
  for (const Answer& answer : answers) {
    Record record{session->Answer(answer.action, answer.entry), session->State()};
    if (check) {
      CheckSteps(c, answer, record.outcome);
      CheckFailure(c, answer, record.outcome);
      CheckStop(c, answer, record.outcome);
      CheckKept(c, answer, record.outcome, before, record.kept);
    }
    before = record.kept;
    records.push_back(std::move(record));
  }
  return records;
}

// Equal to the last bit, a signed zero too (the values are finite by now).
bool Same(long double a, long double b) { return a == b && std::signbit(a) == std::signbit(b); }

bool Same(const Record& a, const Record& b) {
  const Solver::Outcome &x = a.outcome, &y = b.outcome;
  if (x.steps.size() != y.steps.size()) return false;
  for (std::size_t i = 0; i < x.steps.size(); ++i)
    if (x.steps[i].kind != y.steps[i].kind || x.steps[i].target != y.steps[i].target ||
        !Same(x.steps[i].value, y.steps[i].value))
      return false;
  if (x.stop.has_value() != y.stop.has_value() || x.failure.has_value() != y.failure.has_value()) return false;
  if (x.stop && (x.stop->sought != y.stop->sought || x.stop->input != y.stop->input)) return false;
  if (x.failure && (x.failure->kind != y.failure->kind || x.failure->message != y.failure->message)) return false;
  if (a.kept.markers != b.kept.markers || a.kept.values.size() != b.kept.values.size()) return false;
  for (std::size_t i = 0; i < a.kept.values.size(); ++i)
    if (!Same(a.kept.values[i], b.kept.values[i])) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const Calculator& calculator = kCalculators[Pick(data[0], 'a', kCalculatorCount)];
  const std::vector<Answer> answers = ReadAnswers(data, size, calculator);
  const std::vector<Record> first = Run(calculator, answers, true);
  const std::vector<Record> second = Run(calculator, answers, false);
  for (std::size_t i = 0; i < answers.size(); ++i)
    if (!Same(first[i], second[i]))
      FuzzInput::Fail("the same input on a fresh calculator answers the same",
                      Utf16(calculator.name) + u": " + answers[i].line,
                      Describe(second[i].outcome, answers[i].entry.separator));
  return 0;
}
