#pragma once
// A value as a command line writes it: a number with either decimal separator and an optional
// exponent, then an optional SI prefix in Latin or Russian letters (p n u µ m c k M G; п н мк м с к
// М Г) and the unit's symbol ("100p", "100pF", "100пФ", "0,1u", "4,7k", "2,5cm", "1E-3").

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ValueText {

struct Value {
  std::u16string number;  // the number as typed, with ',' as its separator
  int exponent = 0;       // the power of ten of the prefix (p -12 ... G 9), 0 without one
  bool prefixed = false;  // a prefix (or a unit symbol) was written
};

// Reads `text`, accepting any of `symbols` (e.g. "F", "Ф") after the prefix. Nothing for a text that is
// no value.
std::optional<Value> Read(std::u16string_view text, const std::vector<std::u16string_view>& symbols);

// The windows write megahertz "мГц" and megaohm "мОм" (gigahertz, gigaohm "гГц", "гОм"), which SI reads
// as millihertz and milliohm. A value ending in one of them ("5мГц") gives that word, so that the
// command line asks rather than guesses; nothing otherwise.
std::optional<std::u16string_view> WindowOnlyUnit(std::u16string_view text);

// The number text moved by `shift` powers of ten, exactly (the exponent is rewritten, the digits kept).
std::u16string Shifted(const std::u16string& number, int shift);

}  // namespace ValueText
