#pragma once
// A result copied from one field pastes into another as the same number. A paste over a field's whole
// text (or into an empty field), by the paste keys or the field's context menu, of a number in the
// result form with an exponent ("2,5281E-7", "1.59E-36") is kept as that number with the separator in
// use; the filter would make "1,5936" of it. Every other paste, a paste into part of a text and every
// typed key go through the filter as before.

class QLineEdit;

namespace ResultPaste {

// `field` is filtered after every user edit (NumberInput::FilterFieldEdit) and keeps pasted results.
void FilterEditsKeepingPastedResults(QLineEdit* field);

}  // namespace ResultPaste
