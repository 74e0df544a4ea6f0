#pragma once
// The four-band inductor colour code in both directions: two digit bands and a multiplier band read as
// microhenries with a unit word, and a typed value written as bands. Plain functions without any
// toolkit type.

#include <optional>
#include <string>
#include <string_view>

namespace InductorCode {

// Bands to value. `digit1`, `digit2`: the digit bands' colour indices 0 to 9, nothing for a band not
// yet clicked, which adds no digit (digit 1 alone reads as a one-digit number; none reads 0).
// `multiplier`: colour index 0 to 11 or nothing. The result is the number in the result format with
// `separator`, one blank and the unit word ("4,7 мГн"); without a multiplier a trailing blank ("47 ").
std::u16string ValueText(std::optional<int> digit1, std::optional<int> digit2, std::optional<int> multiplier,
                         char16_t separator);

// The accepted forms of a typed value, D any digit, N a digit 1 to 9, `,` the separator.
enum class Form { D, DD, ZeroCommaD, NCommaD, ND0 };

// The most characters the value field holds.
inline constexpr int kFieldLength = 3;

// The form of a text, or nothing when it is none of D, DD, 0,D, N,D, ND0 (also when empty).
std::optional<Form> FormOf(std::u16string_view text, char16_t separator);

// The multiplier band's colour index for `form` in the unit of `unitExponent` (0 microhenry,
// 3 millihenry, 6 henry, 9 kilohenry); nothing when the power of ten has no colour.
std::optional<int> MultiplierColour(Form form, int unitExponent);

// Value to bands.
struct Bands {
  enum class Status {
    Rejected,  // a text of no accepted form: nothing changes
    Empty,     // the empty text: the last accepted value is painted again
    TooMany,   // ND0 in kilohenries would need a multiplier beyond white: "Слишком много"
    Coded,
  };
  Status status = Status::Rejected;
  Form form = Form::D;
  int digit1 = 0;  // colour indices of the two digit bands
  int digit2 = 0;
  int multiplier = 0;  // colour index of the multiplier band
};

// Codes `text` (as the value field shows it) in the unit of `unitExponent`.
Bands CodeValue(std::u16string_view text, int unitExponent, char16_t separator);

// True when `text` codes to no bands and no further typing within the field's length can make it
// code ("472", "47,", "470" in kilohenries, which is "Слишком много"); a text on its way ("4,") and
// the empty text are not.
bool IsDeadEnd(std::u16string_view text, int unitExponent, char16_t separator);

// The value label's text when a value cannot be coded.
inline constexpr char16_t kTooMany[] = u"Слишком много";

}  // namespace InductorCode
