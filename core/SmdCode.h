#pragma once
// SMD markings of resistors and ceramic capacitors: a printed code read as a value and its scheme, and
// a value written in every scheme that can write it exactly. Plain functions without any toolkit.
//
// Schemes: three digits (two significant digits and a power of ten), four digits (three and a power of
// ten), the R notation (R stands for the decimal point: "4R7", "R47", "R010", "10R") and EIA-96 (the
// index 01 to 96 of an E96 value and a multiplier letter: "01C", "68X"); besides them a zero-ohm
// jumper is marked "0" or "00" as well as "000". Capacitors are read in picofarads from three digits
// or the R notation only; resistors from all schemes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace SmdCode {

enum class Part { Resistor, Capacitor };
enum class Scheme { ThreeDigits, FourDigits, RNotation, Eia96, Jumper };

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
// of `part`, or fits one only by a leading zero ("047", "01R5"; a lone "0" before the R is none:
// "0R1"), gives no reading, and a code that two schemes read differently gives both, the R notation
// first ("10R": 10 ohms, and 1,24 ohms in EIA-96).
std::vector<Reading> Decode(std::u16string_view code, Part part);

// The value with its unit word in the result number format: "4,7 кОм", "0,47 Ом", "100 нФ". Ohms go
// up to "ГОм", with "МОм" for megaohm, so that no unit reads as milliohm beside the current-sense
// parts the R notation marks ("R010"); values below one ohm stay in ohms.
std::u16string ValueText(Decimal value, Part part, char16_t separator);

// The scheme's name for the result line: "три цифры", "четыре цифры", "R вместо запятой", "EIA-96",
// "перемычка".
std::u16string_view SchemeName(Scheme scheme);

// A plain non-negative decimal number ("4,7", "4.7", ",5", "12,") read exactly; nothing for any other
// text or for more significant digits than the value can hold.
std::optional<Decimal> ReadDecimal(std::u16string_view text);

// `value` x 10^powerOfTen, kept normalised (the unit of a typed value: 3 for kiloohm).
Decimal Scaled(Decimal value, int powerOfTen);

// Every marking that writes `value` exactly, each read back by Decode as that value alone; an empty
// optional for a scheme that cannot. Four digits and EIA-96 are resistor schemes only. The R form is
// the shortest of three or four characters that EIA-96 does not read as well ("47R0", "470R"); zero
// ohms is "0R0" besides "000" and "0000".
struct Markings {
  std::optional<std::u16string> threeDigits;
  std::optional<std::u16string> fourDigits;
  std::optional<std::u16string> rNotation;
  std::optional<std::u16string> eia96;
};
Markings Encode(Decimal value, Part part);

}  // namespace SmdCode
