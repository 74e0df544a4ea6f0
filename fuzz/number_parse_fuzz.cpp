// Text to number on any text: never crashes; what it accepts the C library reads as the same value;
// and for what it accepts, the stored double's result text reads back to the same text.

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/CheckedMath.h"
#include "core/NumberText.h"
#include "support/FuzzInput.h"

namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The text in the C library's own notation, when it is made only of what a number is written with
// (digits, the separator, signs, exponent letters, spaces); blanks around are cut off. Otherwise empty.
bool AsCText(const std::u16string& text, char16_t separator, std::string& out) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && text[begin] == u' ') ++begin;
  while (end > begin && text[end - 1] == u' ') --end;
  out.clear();
  for (std::size_t i = begin; i < end; ++i) {
    const char16_t c = text[i];
    if (c == separator)
      out.push_back('.');
    else if (IsDigit(c) || c == u'+' || c == u'-' || c == u'e' || c == u'E' || c == u' ')
      out.push_back(static_cast<char>(c));
    else
      return false;
  }
  return true;
}

// Whether the mantissa (before an exponent letter) holds a digit; "," and "-,E5" have none.
bool MantissaHasDigit(const std::string& text) {
  for (char c : text) {
    if (c == 'e' || c == 'E') return false;
    if (c >= '0' && c <= '9') return true;
  }
  return false;
}

// The C library as the second reader (the fuzzer runs in the "C" locale, so its point is ".").
void CompareWithTheCLibrary(const FuzzInput::Text& input, const NumberText::Parsed& parsed) {
  std::string cText;
  if (!AsCText(input.text, input.separator, cText) || cText.empty()) return;
  const bool accepted = parsed.status == NumberText::Parsed::Status::Ok;
  if (!MantissaHasDigit(cText)) {
    if (accepted && parsed.value != 0) FuzzInput::Fail("a separator without digits reads as zero", input.text);
    return;
  }
  errno = 0;
  char* stop = nullptr;
  const long double c = std::strtold(cText.c_str(), &stop);
  const bool cAccepts = stop == cText.c_str() + cText.size();
  if (cAccepts != (parsed.status != NumberText::Parsed::Status::Malformed))
    FuzzInput::Fail("accepts what the C library reads whole", input.text);
  if (cAccepts && std::isinf(c) != (parsed.status == NumberText::Parsed::Status::OutOfRange))
    FuzzInput::Fail("rejects exactly what is beyond the extended range", input.text);
  if (cAccepts && accepted && static_cast<double>(c) != static_cast<double>(parsed.value))
    FuzzInput::Fail("reads the same double as the C library", input.text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const FuzzInput::Text input = FuzzInput::Decode(data, size);
  const char16_t separator = input.separator;
  const NumberText::Parsed parsed = NumberText::Parse(input.text, separator);
  const bool accepted = parsed.status == NumberText::Parsed::Status::Ok;
  if (accepted && !std::isfinite(parsed.value))
    FuzzInput::Fail("an accepted text reads as a finite number", input.text);

  CompareWithTheCLibrary(input, parsed);

  if (!accepted) return 0;
  double stored = 0;
  try {
    stored = Checked::Store(parsed.value);
  } catch (const Checked::Overflow&) {
    return 0;  // beyond the double range: the answer stops with the overflow box
  }
  const std::u16string text = NumberText::Format(stored, separator);
  const NumberText::Parsed again = NumberText::Parse(text, separator);
  if (again.status != NumberText::Parsed::Status::Ok) FuzzInput::Fail("a result text reads back", input.text, text);
  if (NumberText::Format(static_cast<double>(again.value), separator) != text)
    FuzzInput::Fail("a result text reads back to the same text", input.text, text);
  return 0;
}
