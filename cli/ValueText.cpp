#include "cli/ValueText.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "core/NumberText.h"

namespace ValueText {

namespace {

using NumberText::IsDigit;

struct Prefix {
  std::u16string_view letters;
  int exponent;
};

// Longer prefixes first, so that "мк" is micro before "м" is milli. Centimetres are how coil formers
// and transformer cores are measured.
// clang-format off
constexpr std::array kPrefixes = {
    Prefix{u"мк", -6}, Prefix{u"p", -12}, Prefix{u"п", -12}, Prefix{u"n", -9}, Prefix{u"н", -9},
    Prefix{u"u", -6},  Prefix{u"µ", -6},  Prefix{u"μ", -6},  Prefix{u"m", -3}, Prefix{u"м", -3},
    Prefix{u"c", -2},  Prefix{u"с", -2},  Prefix{u"k", 3},   Prefix{u"к", 3},  Prefix{u"M", 6},
    Prefix{u"М", 6},   Prefix{u"G", 9},   Prefix{u"Г", 9},
};
// clang-format on

// Far beyond the extended range in either direction, and no overflow when a prefix is added.
constexpr long kFarOut = 100000;

// The length of the number at the start of `text`: digits with at most one separator, then an optional
// exponent "E", sign, digits. 0 when it starts with no number.
std::size_t NumberLength(std::u16string_view text) {
  std::size_t i = 0, digits = 0;
  bool separator = false;
  for (; i < text.size(); ++i) {
    if (IsDigit(text[i])) {
      ++digits;
    } else if ((text[i] == u',' || text[i] == u'.') && !separator) {
      separator = true;
    } else {
      break;
    }
  }
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == u'E' || text[i] == u'e')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == u'+' || text[j] == u'-')) ++j;
    const std::size_t start = j;
    while (j < text.size() && IsDigit(text[j])) ++j;
    if (j > start) i = j;
  }
  return i;
}

bool IsSymbol(std::u16string_view rest, const std::vector<std::u16string_view>& symbols) {
  for (std::u16string_view symbol : symbols)
    if (rest == symbol) return true;
  return false;
}

}  // namespace

std::optional<Value> Read(std::u16string_view text, const std::vector<std::u16string_view>& symbols) {
  const std::size_t length = NumberLength(text);
  if (length == 0) return std::nullopt;
  Value value;
  for (char16_t c : text.substr(0, length)) value.number.push_back(c == u'.' ? u',' : c);
  const std::u16string_view rest = text.substr(length);
  if (rest.empty()) return value;
  if (IsSymbol(rest, symbols)) {
    value.prefixed = true;
    return value;
  }
  for (const Prefix& prefix : kPrefixes) {
    if (rest.substr(0, prefix.letters.size()) != prefix.letters) continue;
    const std::u16string_view unit = rest.substr(prefix.letters.size());
    if (!unit.empty() && !IsSymbol(unit, symbols)) continue;
    value.exponent = prefix.exponent;
    value.prefixed = true;
    return value;
  }
  return std::nullopt;
}

std::optional<std::u16string_view> WindowOnlyUnit(std::u16string_view text) {
  for (std::u16string_view word : {u"мГц", u"гГц", u"мОм", u"гОм"})
    if (text.ends_with(word)) return word;
  return std::nullopt;
}

std::u16string Shifted(const std::u16string& number, int shift) {
  if (shift == 0) return number;
  std::u16string mantissa = number;
  long exponent = 0;
  const std::size_t e = mantissa.find_first_of(u"Ee");
  if (e != std::u16string::npos) {
    std::string digits;
    for (char16_t c : mantissa.substr(e + 1))
      if (c != u'+') digits.push_back(char(c));
    // An exponent beyond any double stays beyond it: the number is out of range either way.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
    if (error == std::errc::result_out_of_range) exponent = digits.front() == '-' ? -kFarOut : kFarOut;
    exponent = std::clamp(exponent, -kFarOut, kFarOut);
    mantissa.resize(e);
  }
  const std::string total = std::to_string(exponent + shift);
  return mantissa + u'E' + std::u16string(total.begin(), total.end());
}

}  // namespace ValueText
