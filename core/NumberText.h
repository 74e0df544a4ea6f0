#pragma once
// Number texts of the numeric fields: the typing filter, text to number and the result format.
// Plain functions without any toolkit, so the formulas and the filter can be tested on their own.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace NumberText {

// One pass of the typing filter: keeps a plain non-negative decimal number written with `separator`.
std::u16string FilterOnce(std::u16string_view text, char16_t separator);

// What a field shows after a user edit: the filter applied to its own output until nothing changes.
std::u16string Filter(std::u16string_view text, char16_t separator);

// A field's text with its caret, a character index: the caret stands in front of text[caret].
struct Edited {
  std::u16string text;
  std::size_t caret = 0;
};

// Filter with the caret carried along: it stays right after the character it followed, moved back by
// each character the filter deletes in front of it and on by the "0" it puts before a leading
// separator (the caret is never left in front of that zero), so that ",47" typed key by key ends as
// "0,47", and "0,5" with its zero typed over by a letter and then by "2" ends as "2,5".
Edited FilterEdit(std::u16string_view text, std::size_t caret, char16_t separator);

// A pasted text in the result form with an exponent: a mantissa of at most 15 digits with at most one
// separator of either kind between them, "E", an optional minus and the exponent's digits ("1,59E-36",
// "1E15"). Gives it written with `separator` and without a minus in front of the mantissa, which the
// fields never hold; nothing for any other text.
std::optional<std::u16string> ResultWithExponent(std::u16string_view text, char16_t separator);

// Outcome of reading a text as a number.
struct Parsed {
  enum class Status { Ok, Malformed, OutOfRange };
  Status status = Status::Malformed;
  long double value = 0;
};

// Accepts blanks around, an optional sign, digits with at most one separator ("5," and "," too) and an
// optional exponent ("E" or "e", optional sign, digits). Beyond the extended range is out of range;
// below it the value is zero.
Parsed Parse(std::u16string_view text, char16_t separator);

// General format with 15 significant digits, rounded half away from zero on the exact value of the
// double: fixed notation from 1E-4 to below 1E15, otherwise exponent notation such as "1,25E-5" or
// "2,5E20". `value` must be finite.
std::u16string Format(double value, char16_t separator);

// A decimal digit 0 to 9 (no other script's digits).
constexpr bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The text in UTF-8, for messages (a lone surrogate becomes U+FFFD).
std::string ToUtf8(std::u16string_view text);
// UTF-8 to UTF-16, for command-line arguments (a malformed byte becomes U+FFFD).
std::u16string FromUtf8(std::string_view text);

}  // namespace NumberText
