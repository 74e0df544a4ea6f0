#pragma once
// SMD markings of resistors and ceramic capacitors: a printed code read as a value and its scheme, and
// a value written in every scheme that can write it exactly. Plain functions without any toolkit.
//
// Schemes: three digits (two significant digits and a power of ten), four digits (three and a power of
// ten), the R notation (R stands for the decimal point: "4R7", "R47", "R010") and EIA-96 (the index
// 01 to 96 of an E96 value and a multiplier letter: "01C", "68X"). Capacitors are read in picofarads
// from three digits or the R notation only; resistors from all four schemes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace SmdCode {

enum class Part { Resistor, Capacitor };
enum class Scheme { ThreeDigits, FourDigits, RNotation, Eia96 };

// An exact decimal value, digits x 10^exponent, in ohms or picofarads. Kept with no trailing zero in
// `digits` (zero is 0 x 10^0), so equal values compare equal.
struct Decimal {
  std::int64_t digits = 0;
  int exponent = 0;
  friend bool operator==(const Decimal&, const Decimal&) = default;
};

struct Reading {
  Scheme scheme = Scheme::ThreeDigits;
  Decimal value;
  friend bool operator==(const Reading&, const Reading&) = default;
};

// Reads a marking as printed: blanks around it are ignored, letters may be typed in either case and
// in the Cyrillic letters that look like them ("4р7"). Nothing is guessed: a text that fits no scheme
// of `part`, or fits one only by a leading zero ("047"), gives nothing.
std::optional<Reading> Decode(std::u16string_view code, Part part);

// The value with its unit word in the result number format: "4,7 кОм", "0,47 Ом", "100 нФ". Ohms go
// up to "гОм", with "мОм" for megaohm; values below one ohm stay in ohms.
std::u16string ValueText(Decimal value, Part part, char16_t separator);

// The scheme's name for the result line: "три цифры", "четыре цифры", "R вместо запятой", "EIA-96".
std::u16string_view SchemeName(Scheme scheme);

// A plain non-negative decimal number ("4,7", "4.7", ",5", "12,") read exactly; nothing for any other
// text or for more significant digits than the value can hold.
std::optional<Decimal> ReadDecimal(std::u16string_view text);

// `value` x 10^powerOfTen, kept normalised (the unit of a typed value: 3 for kiloohm).
Decimal Scaled(Decimal value, int powerOfTen);

// Every marking that writes `value` exactly; an empty optional for a scheme that cannot. Four digits
// and EIA-96 are resistor schemes only. The R form is the shortest of three or four characters; zero
// ohms is "0R0" besides "000" and "0000".
struct Markings {
  std::optional<std::u16string> threeDigits;
  std::optional<std::u16string> fourDigits;
  std::optional<std::u16string> rNotation;
  std::optional<std::u16string> eia96;
};
Markings Encode(Decimal value, Part part);

}  // namespace SmdCode
