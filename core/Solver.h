#pragma once
// The solve convention of every calculator, written once. The user leaves the sought value at "0";
// a calculator is a table of rows, one row an unknown (or a pair of them) with the inputs it needs,
// the marker values it records and its formula, and this engine runs the rows:
//   - a row applies when its outputs are all zero (an earlier row's result counts as typed);
//   - its inputs are tested first, in order: the first unusable one stops the whole answer silently,
//     and what was written before the stop stays;
//   - the markers are set before the value is computed, so an error leaves them set;
//   - each output is stored as a double and written before the next one is computed.
// Errors are values: an answer that overflows, divides by zero, takes an invalid operation or meets a
// text that is no number ends with that error and keeps every step it had already made.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/CheckedMath.h"

namespace Solver {

// What the window hands to its calculator: the texts of its numbered fields (field 1 first) and of
// its unit selectors (in the calculator's order), and the decimal separator they are written with.
struct Entry {
  std::vector<std::u16string> fields;
  std::vector<std::u16string> units;
  char16_t separator = u',';
};

// One thing an answer did to its window, in the order it happened. `target` is a field number, or a
// number the calculator gives to one of its labels or output fields.
struct Step {
  enum class Kind {
    Zero,    // the field's text becomes "0": a blank field, or the last result put back
    Result,  // the field shows `value` in the result format, in yellow
    Value,   // the target shows `value` in the result format, its colour unchanged
    Yellow,  // the field turns yellow, its text unchanged
    Rule,    // a rule indicator: `value` 1 when the rule is kept, 0 when it is broken
  };
  Kind kind;
  int target;
  double value = 0;
  bool operator==(const Step&) const = default;
};

// Where an answer stopped silently: the sought field and the input field that was not usable.
struct Stop {
  int sought = 0;
  int input = 0;
};

// The error that ended an answer: its kind and the text of the window's box (UTF-8).
struct Failure {
  Checked::ErrorKind kind;
  std::string message;
};

struct Outcome {
  std::vector<Step> steps;
  std::optional<Stop> stop;
  std::optional<Failure> failure;

  void Write(Step::Kind kind, int target, double value = 0) { steps.push_back({kind, target, value}); }
  // The value written last to `target` by a Result or Value step.
  std::optional<double> ValueOf(int target) const;
};

// Runs `answer`, turning the error that ends it into the outcome's failure.
Outcome Run(const std::function<void(Outcome&)>& answer);

// --- Reading the entry.

// Every blank field text becomes "0" (a Zero step each), in field order.
void BlankFieldsToZero(Entry& entry, Outcome& outcome);
// The field that `marker` records back to "0" (a Zero step), so that the answer solves it again.
void ResetSolvedField(int marker, Entry& entry, Outcome& outcome);
// Field `number`'s text as a stored double; a text that is no number is an error.
double Read(const Entry& entry, int number);
// The text of unit selector `index`.
std::u16string_view UnitText(const Entry& entry, int index);

// --- The table.

enum class Need { Positive, NonZero };

template <class Values>
struct Input {
  int field;
  double Values::*value;
  Need need = Need::Positive;
};

template <class Values>
struct Output {
  int field;                        // the field the result is written to
  double Values::*value;            // where it is kept
  long double (*formula)(Values&);  // may throw a Checked error; may keep working values
  int marker = 0;                   // the index of the marker it records in
  int mark = -1;                    // the value it records; -1: the field's number
};

template <class Values>
struct Row {
  std::vector<Output<Values>> outputs;  // one unknown, or a pair
  std::vector<Input<Values>> inputs;    // tested in order
  // A further condition on the inputs, tested after them; false stops the answer like an input.
  bool (*guard)(const Values&) = nullptr;
};

enum class Choice {
  EveryZero,  // every row whose outputs are zero, in table order
  FirstZero,  // only the first such row: it alone decides
};

// The inputs are usable; otherwise records where the answer stopped (for `sought`).
template <class Values>
bool Usable(const Values& values, std::span<const Input<Values>> inputs, int sought, Outcome& outcome) {
  for (const Input<Values>& input : inputs) {
    const double x = values.*input.value;
    const bool usable = input.need == Need::Positive ? x > 0 : x != 0;
    if (!usable) {
      outcome.stop = Stop{sought, input.field};
      return false;
    }
  }
  return true;
}

// Runs the table on `values`, recording into `markers`. False when it stopped at an unusable input.
template <class Values>
bool Solve(Values& values, std::span<const Row<Values>> rows, std::span<int* const> markers, Outcome& outcome,
           Choice choice = Choice::EveryZero) {
  for (const Row<Values>& row : rows) {
    bool sought = true;
    for (const Output<Values>& output : row.outputs) sought = sought && values.*output.value == 0;
    if (!sought) continue;
    const int first = row.outputs.front().field;
    if (!Usable<Values>(values, row.inputs, first, outcome)) return false;
    if (row.guard && !row.guard(values)) {
      outcome.stop = Stop{first, 0};
      return false;
    }
    for (const Output<Values>& output : row.outputs)
      *markers[output.marker] = output.mark < 0 ? output.field : output.mark;
    for (const Output<Values>& output : row.outputs) {
      values.*output.value = Checked::Store(output.formula(values));
      outcome.Write(Step::Kind::Result, output.field, values.*output.value);
    }
    if (choice == Choice::FirstZero) return true;
  }
  return true;
}

template <class Values>
bool Solve(Values& values, const std::vector<Row<Values>>& rows, int& marker, Outcome& outcome,
           Choice choice = Choice::EveryZero) {
  int* const markers[] = {&marker};
  return Solve<Values>(values, std::span<const Row<Values>>(rows), markers, outcome, choice);
}

}  // namespace Solver
