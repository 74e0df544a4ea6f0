#include "core/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace NumberText {
namespace {

bool isBlank(char16_t c) { return c <= u' '; }

}  // namespace

namespace {

// One pass of the filter on `t`, moving `caret` with every character deleted or inserted in front of it.
void FilterPass(std::u16string& t, std::size_t& caret, char16_t separator) {
  if (t.empty()) return;
  auto erase = [&](std::size_t i) {
    t.erase(i, 1);
    if (i < caret) --caret;
  };
  // Either point typed stands for the separator in use.
  for (char16_t candidate : {u'.', u','}) {
    if (candidate == separator) continue;
    for (char16_t& c : t)
      if (c == candidate) c = separator;
  }
  const std::size_t first = t.find(separator);
  // From the end back to the second character: keep digits and the first separator only.
  for (std::size_t i = t.size(); i-- > 1;) {
    if (t[i] == separator && i == first) continue;
    if (!IsDigit(t[i])) erase(i);
  }
  // The zero goes in front of the caret even from the very start, where the caret stands in front of
  // the separator: "0,5" with its zero deleted or typed over comes back with the caret after the zero.
  if (t[0] == separator) {
    t.insert(t.begin(), u'0');
    ++caret;
  }
  if (!IsDigit(t[0])) erase(0);
  while (t.size() >= 2 && t[0] == u'0' && t[1] != separator) erase(0);
}

}  // namespace

std::u16string FilterOnce(std::u16string_view text, char16_t separator) {
  std::u16string t(text);
  std::size_t caret = 0;
  FilterPass(t, caret, separator);
  return t;
}

std::u16string Filter(std::u16string_view text, char16_t separator) { return FilterEdit(text, 0, separator).text; }

Edited FilterEdit(std::u16string_view text, std::size_t caret, char16_t separator) {
  Edited current{std::u16string(text), caret < text.size() ? caret : text.size()};
  for (;;) {
    Edited next = current;
    FilterPass(next.text, next.caret, separator);
    if (next.text == current.text) return current;
    current = std::move(next);
  }
}

std::optional<std::u16string> ResultWithExponent(std::u16string_view text, char16_t separator) {
  std::size_t i = 0;
  if (i < text.size() && text[i] == u'-') ++i;
  std::u16string out;
  std::size_t digits = 0;
  bool sawSeparator = false;
  for (; i < text.size() && text[i] != u'E'; ++i) {
    const char16_t c = text[i];
    const bool point = c == u',' || c == u'.';
    // A separator stands between digits, once.
    if (point && (sawSeparator || digits == 0 || i + 1 >= text.size() || !IsDigit(text[i + 1]))) return std::nullopt;
    if (!point && !IsDigit(c)) return std::nullopt;
    sawSeparator = sawSeparator || point;
    if (!point) ++digits;
    out.push_back(point ? separator : c);
  }
  if (digits == 0 || digits > 15 || i == text.size()) return std::nullopt;
  out.push_back(text[i++]);  // the E
  if (i < text.size() && text[i] == u'-') out.push_back(text[i++]);
  if (i == text.size()) return std::nullopt;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i])) return std::nullopt;
    out.push_back(text[i]);
  }
  return out;
}

namespace {

std::u16string_view WithoutBlanksAround(std::u16string_view text) {
  std::size_t begin = 0, end = text.size();
  while (begin < end && isBlank(text[begin])) ++begin;
  while (end > begin && isBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// The readers of Parse take their part of `s` from `i` on and leave `i` after it.

// An optional "+" or "-": whether it was a minus.
bool ReadSign(std::u16string_view s, std::size_t& i) {
  if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) return s[i++] == u'-';
  return false;
}

// The significant part: its digits without the separator and how many of them stand before it.
struct Mantissa {
  std::string digits;
  std::int64_t pointAt = 0;
};

// Digits with at most one separator; nothing when there is neither a digit nor the separator.
std::optional<Mantissa> ReadMantissa(std::u16string_view s, std::size_t& i, char16_t separator) {
  Mantissa mantissa;
  bool sawSeparator = false;
  for (; i < s.size(); ++i) {
    if (IsDigit(s[i])) {
      mantissa.digits.push_back(static_cast<char>(s[i]));
    } else if (s[i] == separator && !sawSeparator) {
      sawSeparator = true;
      mantissa.pointAt = static_cast<std::int64_t>(mantissa.digits.size());
    } else {
      break;
    }
  }
  if (mantissa.digits.empty() && !sawSeparator) return std::nullopt;
  if (!sawSeparator) mantissa.pointAt = static_cast<std::int64_t>(mantissa.digits.size());
  return mantissa;
}

// "E" or "e", an optional sign and at least one digit; 0 without the letter, nothing when digits are
// missing after it. Past a billion the digits stop counting: any such power is beyond every range.
std::optional<std::int64_t> ReadExponent(std::u16string_view s, std::size_t& i) {
  if (i == s.size() || (s[i] != u'E' && s[i] != u'e')) return 0;
  ++i;
  const bool negative = ReadSign(s, i);
  const std::size_t start = i;
  std::int64_t exponent = 0;
  for (; i < s.size() && IsDigit(s[i]); ++i)
    if (exponent < 1'000'000'000) exponent = exponent * 10 + (s[i] - u'0');
  if (i == start) return std::nullopt;
  return negative ? -exponent : exponent;
}

// The number read in full, rewritten as d.ddddE±x for the locale-independent reader.
Parsed Value(bool negative, const Mantissa& mantissa, std::int64_t exponent) {
  const std::string& digits = mantissa.digits;
  const std::size_t firstNonZero = digits.find_first_not_of('0');
  if (firstNonZero == std::string::npos) return {Parsed::Status::Ok, negative ? -0.0L : 0.0L};

  const std::int64_t decimalExponent = mantissa.pointAt - static_cast<std::int64_t>(firstNonZero) - 1 + exponent;
  std::string normal;
  if (negative) normal.push_back('-');
  normal.push_back(digits[firstNonZero]);
  if (firstNonZero + 1 < digits.size()) {
    normal.push_back('.');
    normal.append(digits, firstNonZero + 1);
  }
  normal += 'e' + std::to_string(decimalExponent);

  long double value = 0;
  const auto [ptr, error] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
  if (error == std::errc::result_out_of_range) {
    if (decimalExponent > 0) return {Parsed::Status::OutOfRange, 0};
    return {Parsed::Status::Ok, negative ? -0.0L : 0.0L};  // underflow reads as zero
  }
  if (error != std::errc() || ptr != normal.data() + normal.size()) return {};
  if (std::isinf(value)) return {Parsed::Status::OutOfRange, 0};
  return {Parsed::Status::Ok, value};
}

// A double's digits rounded to fifteen significant ones, trailing zeros dropped, and the decimal
// exponent of the first.
struct Rounded {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

Rounded RoundedToFifteenDigits(double value) {
  // The exact decimal value of the double (it has at most 767 significant digits): d.ddd...e±x.
  char buffer[800];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 766);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));

  Rounded rounded;
  rounded.negative = text[0] == '-';
  const std::size_t ePos = text.find('e');
  std::from_chars(text.data() + ePos + (text[ePos + 1] == '+' ? 2 : 1), text.data() + text.size(), rounded.exponent);
  // Fifteen significant digits, the sixteenth deciding: from 5 up the magnitude rounds up, so that a
  // value exactly halfway goes away from zero.
  std::string& digits = rounded.digits;
  const std::size_t first = rounded.negative ? 1 : 0;
  digits.push_back(text[first]);
  digits.append(text.substr(first + 2, 14));
  if (text[first + 16] >= '5') {
    std::size_t k = digits.size();
    while (k > 0 && digits[k - 1] == '9') digits[--k] = '0';
    if (k == 0) {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++rounded.exponent;
    } else {
      ++digits[k - 1];
    }
  }
  // Rounded up, the values next to the largest double would read back beyond the double range (the
  // next answer would stop with an overflow): those keep the largest text that still fits.
  static constexpr std::string_view kLargestDigits = "179769313486231";  // of 1.7976931348623157E308
  if (rounded.exponent == 308 && digits > kLargestDigits) digits = kLargestDigits;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return rounded;
}

void Append(std::u16string& out, std::string_view ascii) {
  for (char c : ascii) out.push_back(static_cast<char16_t>(c));
}

// Fixed notation, for exponents from -4 to 14: "1234,5", "0,00012".
void AppendFixed(std::u16string& out, const std::string& digits, int exponent, char16_t separator) {
  if (exponent >= 0) {
    const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
    std::string integerPart = digits.substr(0, integerDigits);
    integerPart.resize(integerDigits, '0');
    Append(out, integerPart);
    if (digits.size() > integerDigits) {
      out.push_back(separator);
      Append(out, std::string_view(digits).substr(integerDigits));
    }
  } else {
    out.push_back(u'0');
    out.push_back(separator);
    Append(out, std::string(static_cast<std::size_t>(-exponent - 1), '0'));
    Append(out, digits);
  }
}

// Exponent notation: "1,25E-5", "2E20".
void AppendWithExponent(std::u16string& out, const std::string& digits, int exponent, char16_t separator) {
  out.push_back(static_cast<char16_t>(digits[0]));
  if (digits.size() > 1) {
    out.push_back(separator);
    Append(out, std::string_view(digits).substr(1));
  }
  out.push_back(u'E');
  if (exponent < 0) out.push_back(u'-');
  Append(out, std::to_string(exponent < 0 ? -exponent : exponent));
}

}  // namespace

Parsed Parse(std::u16string_view text, char16_t separator) {
  const std::u16string_view s = WithoutBlanksAround(text);
  std::size_t i = 0;
  const bool negative = ReadSign(s, i);
  const std::optional<Mantissa> mantissa = ReadMantissa(s, i, separator);
  if (!mantissa) return {};
  const std::optional<std::int64_t> exponent = ReadExponent(s, i);
  if (!exponent || i != s.size()) return {};
  return Value(negative, *mantissa, *exponent);
}

std::u16string Format(double value, char16_t separator) {
  if (value == 0) return u"0";
  const Rounded rounded = RoundedToFifteenDigits(value);
  std::u16string out;
  if (rounded.negative) out.push_back(u'-');
  if (rounded.exponent >= -4 && rounded.exponent < 15)
    AppendFixed(out, rounded.digits, rounded.exponent, separator);
  else
    AppendWithExponent(out, rounded.digits, rounded.exponent, separator);
  return out;
}

std::string ToUtf8(std::u16string_view text) {
  std::string utf8;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000)
      c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
    else if (c >= 0xD800 && c < 0xE000)
      c = 0xFFFD;
    if (c < 0x80) {
      utf8 += char(c);
    } else if (c < 0x800) {
      utf8 += char(0xC0 | (c >> 6));
      utf8 += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      utf8 += char(0xE0 | (c >> 12));
      utf8 += char(0x80 | ((c >> 6) & 0x3F));
      utf8 += char(0x80 | (c & 0x3F));
    } else {
      utf8 += char(0xF0 | (c >> 18));
      utf8 += char(0x80 | ((c >> 12) & 0x3F));
      utf8 += char(0x80 | ((c >> 6) & 0x3F));
      utf8 += char(0x80 | (c & 0x3F));
    }
  }
  return utf8;
}

std::u16string FromUtf8(std::string_view text) {
  std::u16string result;
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char lead = text[i];
    char32_t c = 0xFFFD;
    int length = 1;
    if (lead < 0x80) {
      c = lead;
    } else if ((lead >> 5) == 0x6 && i + 1 < text.size()) {
      c = ((lead & 0x1F) << 6) | (text[i + 1] & 0x3F);
      length = 2;
    } else if ((lead >> 4) == 0xE && i + 2 < text.size()) {
      c = ((lead & 0x0F) << 12) | ((text[i + 1] & 0x3F) << 6) | (text[i + 2] & 0x3F);
      length = 3;
    } else if ((lead >> 3) == 0x1E && i + 3 < text.size()) {
      c = ((lead & 0x07) << 18) | ((text[i + 1] & 0x3F) << 12) | ((text[i + 2] & 0x3F) << 6) | (text[i + 3] & 0x3F);
      length = 4;
    }
    i += length;
    if (c >= 0x10000) {
      c -= 0x10000;
      result.push_back(char16_t(0xD800 + (c >> 10)));
      result.push_back(char16_t(0xDC00 + (c & 0x3FF)));
    } else {
      result.push_back(char16_t(c));
    }
  }
  return result;
}

}  // namespace NumberText
