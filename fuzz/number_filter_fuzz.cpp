// The typing filter on any text: what a field shows after an edit is a fixed point of the filter,
// is empty or a plain non-negative number in the separator in use, and the conversion reads it; the
// caret carried through the filter stays within the text and in order.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/NumberText.h"
#include "support/FuzzInput.h"

namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Digits, then at most one separator and more digits; no leading zero but the one before the
// separator or a lone "0". Returns the number of integer digits, or -1 when the shape is wrong.
long PlainNumberIntegerDigits(const std::u16string& text, char16_t separator) {
  std::size_t i = 0;
  while (i < text.size() && IsDigit(text[i])) ++i;
  const std::size_t integerDigits = i;
  if (integerDigits == 0) return -1;
  if (integerDigits > 1 && text[0] == u'0') return -1;
  if (i < text.size() && text[i] == separator) ++i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i == text.size() ? static_cast<long>(integerDigits) : -1;
}

// The caret goes along: the same text from every caret position, the caret within it, in the same
// order as before, and a caret at the end stays at the end.
void CheckCaret(const FuzzInput::Text& input, const std::u16string& shown) {
  std::size_t previous = 0;
  for (std::size_t caret = 0; caret <= input.text.size(); ++caret) {
    const NumberText::Edited edited = NumberText::FilterEdit(input.text, caret, input.separator);
    if (edited.text != shown) FuzzInput::Fail("the caret does not change the filtered text", input.text, edited.text);
    if (edited.caret > shown.size()) FuzzInput::Fail("the caret stays within the text", input.text, shown);
    if (edited.caret < previous) FuzzInput::Fail("carets keep their order", input.text, shown);
    if (caret == input.text.size() && edited.caret != shown.size())
      FuzzInput::Fail("a caret at the end stays at the end", input.text, shown);
    previous = edited.caret;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FuzzInput::Text input = FuzzInput::Decode(data, size);
  const char16_t separator = input.separator;
  const std::u16string shown = NumberText::Filter(input.text, separator);

  if (NumberText::FilterOnce(shown, separator) != shown)
    FuzzInput::Fail("the shown text is a fixed point", input.text, shown);
  if (shown.size() > input.text.size() + 1)
    FuzzInput::Fail("the filter adds at most the zero before the separator", input.text, shown);

  if (input.text.size() <= 64) CheckCaret(input, shown);
  if (shown.empty()) return 0;

  const long integerDigits = PlainNumberIntegerDigits(shown, separator);
  if (integerDigits < 0) FuzzInput::Fail("the shown text is a plain non-negative number", input.text, shown);

  // Every shown text converts, unless it is beyond the extended range: its largest value is about
  // 1.19E4932, so 4933 integer digits may or may not fit and 4934 never do.
  const NumberText::Parsed parsed = NumberText::Parse(shown, separator);
  switch (parsed.status) {
    case NumberText::Parsed::Status::Malformed:
      FuzzInput::Fail("the conversion reads the shown text", input.text, shown);
    case NumberText::Parsed::Status::OutOfRange:
      if (integerDigits < 4933)
        FuzzInput::Fail("only a number beyond the extended range is rejected", input.text, shown);
      break;
    case NumberText::Parsed::Status::Ok:
      if (integerDigits > 4933) FuzzInput::Fail("a number beyond the extended range is rejected", input.text, shown);
      if (!(parsed.value >= 0)) FuzzInput::Fail("the shown text reads as a non-negative number", input.text, shown);
      break;
  }
  return 0;
}
