/*
 * Carries a calculator's answer from typed texts to a list of steps. Run owns the Outcome and
 * lends it to the answer, which appends to it. Fields must be zeroed before Read, because Solve
 * finds the unknown by its value of 0.
 */
#include "core/Solver.h"

#include "core/NumberText.h"

namespace Solver {

std::optional<double> Outcome::ValueOf(int target) const {
  std::optional<double> value;
  // The loop runs to the end so that a later step overrides an earlier one; a Zero step does not
  // erase the value.
  for (const Step& step : steps)
    if (step.target == target && (step.kind == Step::Kind::Result || step.kind == Step::Kind::Value))
      value = step.value;
  return value;
}

Outcome Run(const std::function<void(Outcome&)>& answer) {
  Outcome outcome;
  try {
    answer(outcome);
  } catch (const Checked::CalcError& error) {
    // Steps written before the throw stay in the outcome.
    outcome.failure = Failure{error.kind(), error.message()};
  }
  return outcome;
}

void BlankFieldsToZero(Entry& entry, Outcome& outcome) {
  for (std::size_t index = 0; index < entry.fields.size(); ++index)
    if (entry.fields[index].empty()) {
      entry.fields[index] = u"0";
      outcome.Write(Step::Kind::Zero, int(index) + 1);
    }
}

void ResetSolvedField(int marker, Entry& entry, Outcome& outcome) {
  // Marker 3 clears fields[2]; marker 0 means nothing is solved.
  if (marker < 1 || marker > int(entry.fields.size())) return;
  entry.fields[marker - 1] = u"0";
  outcome.Write(Step::Kind::Zero, marker);
}

double Read(const Entry& entry, int number) {
  const std::u16string& text = entry.fields.at(number - 1);
  const NumberText::Parsed parsed = NumberText::Parse(text, entry.separator);
  if (parsed.status != NumberText::Parsed::Status::Ok) throw Checked::NotANumberText(NumberText::ToUtf8(text));
  return Checked::Store(parsed.value);
}

std::u16string_view UnitText(const Entry& entry, int index) {
  // The returned view points into `entry` and must not outlive it.
  if (index < 0 || index >= int(entry.units.size())) return {};
  return entry.units[index];
}

}  // namespace Solver
