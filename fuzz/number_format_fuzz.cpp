// The result format on any finite double: at most 15 significant digits, the digits and exponent of
// its exact value rounded to 15 digits half away from zero, fixed notation exactly from 1E-4 to below
// 1E15, and the text reads back to a double whose text is the same.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/NumberText.h"
#include "support/FuzzInput.h"

namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The value rounded to 15 significant digits, half away from zero, on its exact decimal value as the
// C library writes it ("C" locale; a double has at most 767 significant digits): its digits without
// trailing zeros and its decimal exponent.
void RoundedDigits(double value, std::string& digits, int& exponent) {
  static char buffer[800];
  std::snprintf(buffer, sizeof buffer, "%.766e", std::fabs(value));
  const char* e = std::strchr(buffer, 'e');
  std::string exact;
  for (const char* p = buffer; p < e; ++p)
    if (*p != '.') exact.push_back(*p);
  exponent = std::atoi(e + 1);
  digits = exact.substr(0, 15);
  if (exact[15] >= '5') {
    // Up by one in the fifteenth digit; 999...9 becomes 1 with the next exponent.
    int k = 14;
    while (k >= 0 && digits[k] == '9') digits[k--] = '0';
    if (k < 0) {
      digits = "1";
      ++exponent;
    } else {
      ++digits[k];
    }
  }
  // Next to the largest double, rounding up would leave the double range: there it rounds down.
  if (exponent == 308 && digits > "179769313486231") digits = "179769313486231";
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

// The value in full for the report of a broken rule.
std::u16string ValueText(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.17g (%a)", value, value);
  return std::u16string(buffer, buffer + std::strlen(buffer));
}

// A result text read apart: [-] digits [separator digits] [E [-] digits].
struct Shape {
  bool negative = false;
  std::string mantissa;  // all digits before the exponent
  std::size_t integerDigits = 0;
  bool hasExponent = false;
  int exponent = 0;
};

// The exponent after the "E" at text[i]: an optional minus and digits without a leading zero.
int ReadExponent(const std::u16string& text, std::size_t i, const std::u16string& shownValue) {
  ++i;
  const bool negative = i < text.size() && text[i] == u'-';
  if (negative) ++i;
  if (i == text.size() || text[i] == u'0') FuzzInput::Fail("exponent digits without a leading zero", shownValue, text);
  int exponent = 0;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i])) FuzzInput::Fail("the exponent is digits", shownValue, text);
    exponent = exponent * 10 + (text[i] - u'0');
  }
  return negative ? -exponent : exponent;
}

// The text's shape; breaks a rule when it is not one the result format writes.
Shape ReadShape(const std::u16string& text, char16_t separator, const std::u16string& shownValue) {
  Shape shape;
  std::size_t i = 0;
  shape.negative = i < text.size() && text[i] == u'-';
  if (shape.negative) ++i;
  bool sawSeparator = false;
  for (; i < text.size() && text[i] != u'E'; ++i) {
    if (IsDigit(text[i])) {
      shape.mantissa.push_back(static_cast<char>(text[i]));
      if (!sawSeparator) ++shape.integerDigits;
    } else if (text[i] == separator && !sawSeparator && shape.integerDigits > 0) {
      sawSeparator = true;
    } else {
      FuzzInput::Fail("the mantissa is digits with at most one separator", shownValue, text);
    }
  }
  if (shape.integerDigits == 0) FuzzInput::Fail("the text starts with a digit", shownValue, text);
  if (sawSeparator && (shape.mantissa.size() == shape.integerDigits || shape.mantissa.back() == '0'))
    FuzzInput::Fail("a separator only before a fraction without trailing zeros", shownValue, text);
  if (i == text.size()) return shape;

  shape.hasExponent = true;
  shape.exponent = ReadExponent(text, i, shownValue);
  if (shape.integerDigits != 1) FuzzInput::Fail("one digit before the separator in exponent form", shownValue, text);
  return shape;
}

// The digits and their place are those of the value rounded to 15 digits.
void CheckDigits(double value, const Shape& shape, const std::u16string& text, const std::u16string& shownValue) {
  const std::string& mantissa = shape.mantissa;
  if (shape.integerDigits > 1 && mantissa[0] == '0') FuzzInput::Fail("no leading zero", shownValue, text);
  if (mantissa.find_first_not_of('0') == std::string::npos)
    FuzzInput::Fail("a value not zero is not written as zero", shownValue, text);
  std::string significant = mantissa.substr(mantissa.find_first_not_of('0'));
  while (significant.size() > 1 && significant.back() == '0') significant.pop_back();
  if (significant.size() > 15) FuzzInput::Fail("at most 15 significant digits", shownValue, text);

  std::string expectedDigits;
  int expectedExponent = 0;
  RoundedDigits(value, expectedDigits, expectedExponent);
  if (significant != expectedDigits) FuzzInput::Fail("the digits of the value rounded to 15", shownValue, text);
  const bool fixed = expectedExponent >= -4 && expectedExponent < 15;
  if (fixed == shape.hasExponent) FuzzInput::Fail("fixed notation exactly from 1E-4 to below 1E15", shownValue, text);
  if (shape.hasExponent && shape.exponent != expectedExponent)
    FuzzInput::Fail("the exponent of the rounded value", shownValue, text);
  if (!shape.hasExponent) {
    // Fixed: the leading digit stands where the exponent puts it.
    const int leadingPosition = static_cast<int>(mantissa.find_first_not_of('0'));
    if (static_cast<int>(shape.integerDigits) - 1 - leadingPosition != expectedExponent)
      FuzzInput::Fail("fixed notation puts the digits in place", shownValue, text);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first byte picks the separator, the next eight are the double.
  if (size < 9) return 0;
  double value = 0;
  std::memcpy(&value, data + 1, sizeof value);
  if (!std::isfinite(value)) return 0;
  const char16_t separator = FuzzInput::Separator(data[0]);
  const std::u16string text = NumberText::Format(value, separator);
  const std::u16string shownValue = ValueText(value);

  const Shape shape = ReadShape(text, separator, shownValue);
  if (value == 0) {
    if (text != u"0") FuzzInput::Fail("zero is \"0\"", shownValue, text);
    return 0;
  }
  if (shape.negative != std::signbit(value)) FuzzInput::Fail("a negative value starts with \"-\"", shownValue, text);
  CheckDigits(value, shape, text, shownValue);

  const NumberText::Parsed back = NumberText::Parse(text, separator);
  if (back.status != NumberText::Parsed::Status::Ok) FuzzInput::Fail("the text reads back", shownValue, text);
  const double backValue = static_cast<double>(back.value);
  if (!std::isfinite(backValue)) FuzzInput::Fail("the text reads back to a finite double", shownValue, text);
  if (NumberText::Format(backValue, separator) != text)
    FuzzInput::Fail("the text reads back to the same text", shownValue, text);
  return 0;
}
