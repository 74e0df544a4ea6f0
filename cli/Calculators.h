#pragma once
// What the command line knows of each calculator: its quantities with their field numbers and units,
// its options, its rule indicators and how to run it on the core. A new calculator is one more entry
// of Catalogue().

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Solver.h"
#include "core/Units.h"

namespace Calculators {

// The unit of a quantity: a ladder that a selector picks from, or one fixed unit.
struct UnitOf {
  std::span<const Units::Unit> ladder;         // empty for a fixed unit
  std::vector<std::u16string_view> listed;     // the ladder's units that the window's selector lists, in its order
  int selector = -1;                           // the unit selector's index in the entry
  std::u16string_view initial;                 // the ladder unit a window starts with
  std::u16string_view symbol;                  // a fixed unit's symbol ("мм"), empty for a plain number
  int exponent = 0;                            // a fixed unit is 10^exponent SI units (мм: -3)
  std::vector<std::u16string_view> siSymbols;  // the SI unit as it may be typed ("F", "Ф")
  std::string_view siName;                     // the SI unit in --json ("F"; "" for a plain number)
};

// Options are kept as key=value; a condition names one of them.
using Options = std::map<std::string, std::string>;

struct Quantity {
  std::string_view name;   // as typed: C, L, F, ...
  int target;              // the field number, or the calculator's output target
  bool input;              // a field the user types (otherwise a result only)
  std::string_view about;  // what it is, in Russian
  UnitOf unit;
  // "key=value": the quantity is this one only under that option (the low-pass R only in RC mode,
  // the multi-layer W an input only when L is sought); empty: always.
  std::string_view when = {};
  std::u16string_view initial = u"0";  // the field's text when it is not given
};

// --name (a flag) or --name VALUE.
struct Option {
  std::string_view name;
  std::vector<std::string_view> values;  // empty: a flag
  std::string_view about;
  // The key=value a flag stands for ("kind=rc"); empty: the flag is the key `name` with the value "1".
  // A valued option is the key `name`.
  std::string_view sets = {};
  // Other spellings of the values: {"T", "Т"} takes the Latin T for the window's Т.
  std::vector<std::pair<std::string_view, std::string_view>> aliases = {};
};

// A rule indicator of the window (a label or field that turns red): its target in the steps and what
// is wrong when it is broken, as the window's label says it.
struct Rule {
  int target;
  std::string_view broken;
};

struct Calculator {
  std::string_view name;
  std::string_view about;
  std::vector<Quantity> quantities;
  std::vector<Option> options;
  // The key=value an option takes when it is neither given nor implied by the quantities given.
  std::vector<std::string_view> defaults;
  std::vector<Rule> rules;
  std::function<Solver::Outcome(Solver::Entry, const Options&)> answer;
  std::string_view example;  // the arguments after the name
  // What a further condition on the inputs wants, by the sought target, where the window stops
  // silently at it ("R < R2").
  std::vector<Rule> guards = {};
  // Why nothing is sought when no row applies; empty: the common text.
  std::string_view nothingSought = {};
};

const std::vector<Calculator>& Catalogue();
const Calculator* Find(std::string_view name);

// "key=value" split in two.
std::pair<std::string, std::string> KeyValue(std::string_view condition);
// The quantity applies under `options` (its condition, if any, holds).
bool Applies(const Quantity& quantity, const Options& options);

}  // namespace Calculators
