#pragma once
// One run of a calculator as the arguments ask for it: the options (given, implied by the quantities
// given, or the calculator's defaults) and the entry that a window would hand to the core: the field
// texts in the units of the selectors, each selector on the listed unit nearest to the prefix typed.

#include <set>
#include <string>
#include <vector>

#include "cli/Calculators.h"

namespace Invocation {

struct Call {
  const Calculators::Calculator* calculator = nullptr;
  Calculators::Options options;
  bool json = false;
  Solver::Entry entry;
  // The quantities under the options, in the calculator's order.
  std::vector<const Calculators::Quantity*> active;
  std::set<std::string> given;  // the names given on the command line
};

// Reads the words after the calculator's name; throws Usage::Error.
Call Parse(const Calculators::Calculator& calculator, const std::vector<std::string>& words);

// The quantity that `target` is under the call's options; nullptr for none.
const Calculators::Quantity* QuantityAt(const Call& call, int target);

// --- Texts for messages, --list and help.

// The unit of a ladder written `text` as the selector writes it; nullptr for none.
const Units::Unit* LadderUnit(const Calculators::Quantity& quantity, std::u16string_view text);
// The units a quantity takes ("пФ, нФ, мкФ"; "мм"; "число").
std::string UnitList(const Calculators::Quantity& quantity);
// The names of the quantities, each once, in order; the inputs only, or all.
std::string QuantityNames(const Calculators::Calculator& calculator, bool inputsOnly);
// The options as typed ("--find", "--json").
std::string OptionList(const Calculators::Calculator& calculator);
// An option as --list shows it: "--shape Г|Т|П", "--rc".
std::string OptionUsage(const Calculators::Option& option);

}  // namespace Invocation
