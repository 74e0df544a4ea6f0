#pragma once
// What the command line knows of each calculator: its quantities with their field numbers and units,
// its options, and how to run it on the core. A new calculator is one more entry of Catalogue().

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/Solver.h"
#include "core/Units.h"

namespace Calculators {

// The unit of a quantity: a ladder that a selector picks from, or one fixed unit.
struct UnitOf {
  std::span<const Units::Unit> ladder;  // empty for a fixed unit
  std::vector<std::u16string_view> listed;  // the ladder's units that the window's selector lists
  int selector = -1;                    // the unit selector's index in the entry
  std::u16string_view initial;          // the ladder unit a window starts with
  std::u16string_view symbol;           // a fixed unit's symbol ("мм"), empty for a plain number
  int exponent = 0;                     // a fixed unit is 10^exponent SI units (мм: -3)
  std::vector<std::u16string_view> siSymbols;  // the SI unit as it may be typed ("F", "Ф")
  std::string_view siName;                     // the SI unit in --json ("F"; "" for a plain number)
};

struct Quantity {
  std::string_view name;   // as typed: C, L, F, ...
  int target;              // the field number, or the calculator's output target
  bool input;              // a field the user types (otherwise a result only)
  std::string_view about;  // what it is, in Russian
  UnitOf unit;
};

// --flag or --name value.
struct Option {
  std::string_view name;
  std::vector<std::string_view> values;  // empty: a flag
  std::string_view about;
};

using Options = std::map<std::string, std::string>;  // given options; a flag has the value "1"

struct Calculator {
  std::string_view name;
  std::string_view about;
  std::vector<Quantity> quantities;
  std::vector<Option> options;
  std::function<Solver::Outcome(Solver::Entry, const Options&)> answer;
  std::string_view example;  // the arguments after the name
};

const std::vector<Calculator>& Catalogue();
const Calculator* Find(std::string_view name);

}  // namespace Calculators
