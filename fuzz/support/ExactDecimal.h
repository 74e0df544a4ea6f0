#pragma once
// Exact decimal values for the round trips of the code targets: a shown number read digit by digit
// (no double in between), so "4,7 кОм" and "4700 Ом" compare equal and 0,1 + rounding never hides a
// wrong band.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ExactDecimal {

// digits x 10^exponent, without trailing zeros in `digits` (zero is 0 x 10^0).
struct Value {
  std::int64_t digits = 0;
  int exponent = 0;
  friend bool operator==(const Value&, const Value&) = default;
};

inline Value Normalised(Value value) {
  if (value.digits == 0) return {};
  while (value.digits % 10 == 0) {
    value.digits /= 10;
    ++value.exponent;
  }
  return value;
}

inline Value Scaled(Value value, int powerOfTen) {
  value = Normalised(value);
  if (value.digits != 0) value.exponent += powerOfTen;
  return value;
}

namespace Reading {

// The digits before an "E", at most one `separator` among them and at most 18 significant; leaves `i`
// at the "E" or the end.
inline std::optional<Value> Mantissa(std::u16string_view text, char16_t separator, std::size_t& i) {
  Value value;
  int significant = 0;
  bool point = false, anyDigit = false;
  for (; i < text.size() && text[i] != u'E'; ++i) {
    const char16_t c = text[i];
    if (c == separator && !point) {
      point = true;
    } else if (c >= u'0' && c <= u'9') {
      anyDigit = true;
      if (value.digits != 0 || c != u'0') ++significant;
      if (significant > 18) return std::nullopt;
      value.digits = value.digits * 10 + (c - u'0');
      if (point) --value.exponent;
    } else {
      return std::nullopt;
    }
  }
  if (!anyDigit) return std::nullopt;
  return value;
}

// What follows the "E" at text[i]: an optional "-" and one to four digits.
inline std::optional<int> Exponent(std::u16string_view text, std::size_t i) {
  ++i;
  const bool negative = i < text.size() && text[i] == u'-';
  if (negative) ++i;
  if (i == text.size() || text.size() - i > 4) return std::nullopt;
  int exponent = 0;
  for (; i < text.size(); ++i) {
    if (text[i] < u'0' || text[i] > u'9') return std::nullopt;
    exponent = exponent * 10 + (text[i] - u'0');
  }
  return negative ? -exponent : exponent;
}

}  // namespace Reading

// A non-negative number in the result format: digits, at most one `separator` with digits after it,
// an optional "E", "E-" exponent. Nothing for any other text or more than 18 significant digits.
inline std::optional<Value> Read(std::u16string_view text, char16_t separator) {
  std::size_t i = 0;
  std::optional<Value> value = Reading::Mantissa(text, separator, i);
  if (!value) return std::nullopt;
  if (i < text.size()) {
    const std::optional<int> exponent = Reading::Exponent(text, i);
    if (!exponent) return std::nullopt;
    value->exponent += *exponent;
  }
  return Normalised(*value);
}

// A value text "number unit" split at its first blank; the unit may be empty ("47 ").
struct Shown {
  std::u16string_view number;
  std::u16string_view unit;
};
inline std::optional<Shown> Split(std::u16string_view text) {
  const std::size_t blank = text.find(u' ');
  if (blank == std::u16string_view::npos) return std::nullopt;
  return Shown{text.substr(0, blank), text.substr(blank + 1)};
}

}  // namespace ExactDecimal
