#pragma once
// The resistor colour code in both directions: the bands read as a nominal value with its unit word,
// and a typed nominal value written as bands, changing the band count where the value needs it.
// Plain functions without any toolkit type.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ResistorCode {

// Bands to value. `bandCount` 4 (two digit bands) or 5 and 6 (three); `digits` are the digit bands'
// colour indices 0 to 9 (with 4 bands the third is ignored); `multiplier` the multiplier band's colour
// index 0 to 11, or nothing before one is chosen. The result is the number in the result format with
// `separator`, one blank and the unit word ("4,7 кОм"); without a multiplier the bare number and a
// trailing blank ("47 ").
std::u16string ValueText(int bandCount, std::array<int, 3> digits, std::optional<int> multiplier, char16_t separator);

// The accepted forms of a typed value, D any digit, N a digit 1 to 9, `,` the separator.
enum class Form { D, DD, DDD, ZeroCommaD, NCommaD, DDCommaD };

// The most characters the value field holds (DD,D).
inline constexpr int kFieldLength = 4;

// The form of a text, or nothing when the text is none of D, DD, DDD, 0,D, N,D, DD,D (also when empty).
std::optional<Form> FormOf(std::u16string_view text, char16_t separator);

// The multiplier band's colour index for a value of `form` written with `bandCount` bands in the unit
// of `unitExponent` (0 ohm, 3 kilo-ohm, 6 megaohm, 9 gigaohm); nothing when the power of ten has no
// colour (then the form needs the other band count).
std::optional<int> MultiplierColour(Form form, int bandCount, int unitExponent);

// Value to bands.
struct Bands {
  enum class Status {
    Rejected,  // a text of no accepted form: nothing changes
    Empty,     // the empty text: the last accepted value is painted again
    Coded,
  };
  Status status = Status::Rejected;
  int bandCount = 0;  // the band count that codes it: the one asked for, or 4 / 5 after a switch
  Form form = Form::D;
  std::array<int, 3> digits{0, 0, 0};  // colour indices of the digit bands; with 4 bands the third is 0 and unused
  int multiplier = 0;                  // colour index of the multiplier band
};

// Codes `text` (as the value field shows it) with `bandCount` 4, 5 or 6 bands in the unit of
// `unitExponent`. Three significant digits, or a multiplier beyond white, need 5 bands; 0,D in ohms
// with 5 or 6 bands needs 4; the result then carries the new band count.
Bands CodeValue(std::u16string_view text, int bandCount, int unitExponent, char16_t separator);

// True when `text` codes to no bands and no further typing within the field's length can make it
// code ("1234", "1,25", "123,"); a text on its way ("4,", "12,") and the empty text are not.
bool IsDeadEnd(std::u16string_view text, int bandCount, int unitExponent, char16_t separator);

}  // namespace ResistorCode
