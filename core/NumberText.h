#pragma once
// Number texts of the numeric fields: the typing filter, text to number and the result format.
// Plain functions without any toolkit, so the formulas and the filter can be tested on their own.

#include <optional>
#include <string>
#include <string_view>

namespace NumberText {

// One pass of the typing filter: keeps a plain non-negative decimal number written with `separator`.
std::u16string FilterOnce(std::u16string_view text, char16_t separator);

// What a field shows after a user edit: the filter applied to its own output until nothing changes.
std::u16string Filter(std::u16string_view text, char16_t separator);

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

// General format with 15 significant digits: fixed notation from 1E-4 to below 1E15, otherwise
// exponent notation such as "1,25E-5" or "2,5E20". `value` must be finite.
std::u16string Format(double value, char16_t separator);

// The text in UTF-8, for messages (a lone surrogate becomes U+FFFD).
std::string ToUtf8(std::u16string_view text);

}  // namespace NumberText
