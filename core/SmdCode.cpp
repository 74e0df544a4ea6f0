#include "core/SmdCode.h"

#include <array>
#include <span>

#include "core/NumberText.h"

namespace SmdCode {
namespace {

// The E96 series of IEC 60063: three significant digits; EIA-96 index n names kE96[n - 1].
constexpr std::array<int, 96> kE96 = {100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
                                      147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
                                      215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
                                      316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
                                      464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
                                      681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

// EIA-96 multiplier letters by power of ten, from 10^-3 up; R, S and H are the second names of Y, X
// and B and are only read.
constexpr std::u16string_view kEiaLetters = u"ZYXABCDEF";
constexpr int kEiaLowestPower = -3;

std::optional<int> EiaPower(char16_t letter) {
  switch (letter) {
    case u'R': return -2;
    case u'S': return -1;
    case u'H': return 1;
    default: break;
  }
  const std::size_t at = kEiaLetters.find(letter);
  if (at == std::u16string_view::npos) return std::nullopt;
  return static_cast<int>(at) + kEiaLowestPower;
}

// Latin letters in upper case; the Cyrillic letters that look like Latin ones (a Russian keyboard
// layout) as those Latin letters.
char16_t Fold(char16_t c) {
  if (c >= u'a' && c <= u'z') return static_cast<char16_t>(c - u'a' + u'A');
  constexpr std::u16string_view cyrillic = u"АВСЕНРХавсенрх";
  constexpr std::u16string_view latin = u"ABCEHRXABCEHRX";
  const std::size_t at = cyrillic.find(c);
  return at == std::u16string_view::npos ? c : latin[at];
}

using NumberText::IsDigit;
int DigitValue(char16_t c) { return c - u'0'; }

int DigitCount(std::int64_t n) {
  int count = 1;
  while (n >= 10) {
    n /= 10;
    ++count;
  }
  return count;
}

std::int64_t PowerOfTen(int n) {
  std::int64_t power = 1;
  while (n-- > 0) power *= 10;
  return power;
}

Decimal Normalised(Decimal value) {
  if (value.digits == 0) return {};
  while (value.digits % 10 == 0) {
    value.digits /= 10;
    ++value.exponent;
  }
  return value;
}

// The digits of `text` as a number; `text` holds only digits, at most 18 of them.
std::int64_t DigitsValue(std::u16string_view text) {
  std::int64_t n = 0;
  for (char16_t c : text) n = n * 10 + DigitValue(c);
  return n;
}

std::u16string_view Trimmed(std::u16string_view text) {
  while (!text.empty() && (text.front() == u' ' || text.front() == u'\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == u' ' || text.back() == u'\t')) text.remove_suffix(1);
  return text;
}

// Three digits: two significant digits and a power of ten. Capacitors take the ceramic rule for the
// last digit: 0 to 6 are powers of ten, 8 and 9 are 0,01 and 0,1, and 7 is not used.
std::optional<Reading> ThreeDigits(std::u16string_view code, Part part) {
  if (code == u"000") {
    if (part == Part::Capacitor) return std::nullopt;
    return Reading{Scheme::ThreeDigits, {}};
  }
  if (code[0] == u'0') return std::nullopt;
  const int last = DigitValue(code[2]);
  int power = last;
  if (part == Part::Capacitor) {
    if (last == 7) return std::nullopt;
    if (last == 8) power = -2;
    if (last == 9) power = -1;
  }
  return Reading{Scheme::ThreeDigits, Normalised({DigitsValue(code.substr(0, 2)), power})};
}

std::optional<Reading> FourDigits(std::u16string_view code, Part part) {
  if (part == Part::Capacitor) return std::nullopt;
  if (code == u"0000") return Reading{Scheme::FourDigits, {}};
  if (code[0] == u'0') return std::nullopt;
  return Reading{Scheme::FourDigits, Normalised({DigitsValue(code.substr(0, 3)), DigitValue(code[3])})};
}

std::optional<Reading> Eia96(std::u16string_view code, Part part) {
  if (part == Part::Capacitor) return std::nullopt;
  const int index = int(DigitsValue(code.substr(0, 2)));  // two digits
  const std::optional<int> power = EiaPower(code[2]);
  if (index < 1 || index > 96 || !power) return std::nullopt;
  return Reading{Scheme::Eia96, Normalised({kE96[index - 1], *power})};
}

// One R for the decimal point with digits around it: "4R7", "R47", "47R" (which EIA-96 reads as
// well). A zero in front of other digits before the R is refused, as in the digit codes ("01R5");
// a lone zero before it is how values below one ohm are often printed ("0R1").
std::optional<Reading> RNotation(std::u16string_view code) {
  const std::size_t point = code.find(u'R');
  if (point == std::u16string_view::npos) return std::nullopt;
  std::u16string digits;
  for (std::size_t i = 0; i < code.size(); ++i) {
    if (i == point) continue;
    if (!IsDigit(code[i])) return std::nullopt;
    digits += code[i];
  }
  if (point >= 2 && code[0] == u'0') return std::nullopt;
  const int fraction = static_cast<int>(code.size() - point - 1);
  return Reading{Scheme::RNotation, Normalised({DigitsValue(digits), -fraction})};
}

struct Unit {
  int power;
  std::u16string_view word;
};

// The unit a value is shown in: the largest whose value is at least 1, ohms and picofarads below.
Unit UnitFor(Decimal value, Part part) {
  static constexpr Unit kOhms[] = {{0, u"Ом"}, {3, u"кОм"}, {6, u"МОм"}, {9, u"ГОм"}};
  static constexpr Unit kFarads[] = {{0, u"пФ"}, {3, u"нФ"}, {6, u"мкФ"}};
  const std::span<const Unit> units = part == Part::Resistor ? std::span<const Unit>(kOhms)
                                                             : std::span<const Unit>(kFarads);
  const int integerDigits = value.digits == 0 ? 1 : DigitCount(value.digits) + value.exponent;
  Unit chosen = units.front();
  for (const Unit& unit : units)
    if (integerDigits > unit.power) chosen = unit;
  return chosen;
}

// digits x 10^power as the nearest double: the powers of ten up to 10^22 are exact doubles, so
// one multiplication or division rounds only once.
double Number(std::int64_t digits, int power) {
  double value = static_cast<double>(digits);
  for (; power > 22; power -= 22) value *= 1e22;
  for (; power < -22; power += 22) value /= 1e22;
  double scale = 1;
  for (int i = 0; i < (power < 0 ? -power : power); ++i) scale *= 10;
  return power < 0 ? value / scale : value * scale;
}

// The significant digits at a fixed count of digits: digits x 10^exponent as m x 10^p with m of
// exactly `width` digits, when the value has at most that many significant digits.
struct Fixed {
  std::int64_t mantissa;
  int power;
};
std::optional<Fixed> AtWidth(Decimal value, int width) {
  const int count = DigitCount(value.digits);
  if (count > width) return std::nullopt;
  return Fixed{value.digits * PowerOfTen(width - count), value.exponent - (width - count)};
}

std::u16string DigitText(std::int64_t n) {
  std::u16string text;
  do {
    text.insert(text.begin(), static_cast<char16_t>(u'0' + n % 10));
    n /= 10;
  } while (n > 0);
  return text;
}

std::optional<std::u16string> EncodeThreeDigits(Decimal value, Part part) {
  if (value.digits == 0) return part == Part::Resistor ? std::optional<std::u16string>(u"000") : std::nullopt;
  const std::optional<Fixed> fixed = AtWidth(value, 2);
  if (!fixed) return std::nullopt;
  int last = fixed->power;
  if (part == Part::Capacitor) {
    if (fixed->power == -1) last = 9;
    if (fixed->power == -2) last = 8;
    if (fixed->power > 6 || fixed->power < -2) return std::nullopt;
  }
  if (last < 0 || last > 9) return std::nullopt;
  return DigitText(fixed->mantissa) + static_cast<char16_t>(u'0' + last);
}

std::optional<std::u16string> EncodeFourDigits(Decimal value, Part part) {
  if (part == Part::Capacitor) return std::nullopt;
  if (value.digits == 0) return u"0000";
  const std::optional<Fixed> fixed = AtWidth(value, 3);
  if (!fixed || fixed->power < 0 || fixed->power > 9) return std::nullopt;
  return DigitText(fixed->mantissa) + static_cast<char16_t>(u'0' + fixed->power);
}

std::optional<std::u16string> EncodeEia96(Decimal value, Part part) {
  if (part == Part::Capacitor || value.digits == 0) return std::nullopt;
  const std::optional<Fixed> fixed = AtWidth(value, 3);
  if (!fixed) return std::nullopt;
  const int letter = fixed->power - kEiaLowestPower;
  if (letter < 0 || letter >= static_cast<int>(kEiaLetters.size())) return std::nullopt;
  for (std::size_t i = 0; i < kE96.size(); ++i) {
    if (kE96[i] != fixed->mantissa) continue;
    std::u16string code = DigitText(static_cast<std::int64_t>(i + 1));
    if (code.size() == 1) code.insert(code.begin(), u'0');
    return code + kEiaLetters[letter];
  }
  return std::nullopt;
}

// The value with R for the decimal point, no zero before it ("R47"), the fraction filled with zeros
// up to three characters ("1R0", "R10"); nothing when it needs more than four. An R at the end only
// after three digits ("470R"): "47R" would read as EIA-96 too, so 47 is "47R0". A jumper is "0R0" as
// well as "000"; there is no capacitor of 0 pF.
std::optional<std::u16string> EncodeRNotation(Decimal value, Part part) {
  if (value.digits == 0) return part == Part::Resistor ? std::optional<std::u16string>(u"0R0") : std::nullopt;
  const int count = DigitCount(value.digits);
  if (count + value.exponent > 3) return std::nullopt;
  const std::u16string digits = DigitText(value.digits);
  std::u16string integer, fraction;
  if (value.exponent >= 0) {
    integer = digits + std::u16string(value.exponent, u'0');
  } else if (count > -value.exponent) {
    integer = digits.substr(0, count + value.exponent);
    fraction = digits.substr(count + value.exponent);
  } else {
    fraction = std::u16string(-value.exponent - count, u'0') + digits;
  }
  if (fraction.empty() && integer.size() < 3) fraction = u"0";
  while (integer.size() + 1 + fraction.size() < 3) fraction += u'0';
  if (integer.size() + 1 + fraction.size() > 4) return std::nullopt;
  return integer + u'R' + fraction;
}

}  // namespace

std::vector<Reading> Decode(std::u16string_view code, Part part) {
  std::u16string text(Trimmed(code));
  for (char16_t& c : text) c = Fold(c);
  std::size_t digitCount = 0;
  for (char16_t c : text) digitCount += IsDigit(c) ? 1 : 0;

  std::vector<Reading> readings;
  const auto add = [&readings](const std::optional<Reading>& reading) {
    if (reading) readings.push_back(*reading);
  };
  if (digitCount == text.size()) {
    // A jumper of 0 ohms; like "000" it marks no capacitor.
    if ((text == u"0" || text == u"00") && part == Part::Resistor) add(Reading{Scheme::Jumper, {}});
    if (text.size() == 3) add(ThreeDigits(text, part));
    if (text.size() == 4) add(FourDigits(text, part));
    return readings;
  }
  if ((text.size() == 3 || text.size() == 4) && digitCount + 1 == text.size()) {
    const std::optional<Reading> reading = RNotation(text);
    // "0R0" is a jumper too.
    if (!(reading && part == Part::Capacitor && reading->value.digits == 0)) add(reading);
  }
  if (text.size() == 3 && digitCount == 2 && IsDigit(text[0]) && IsDigit(text[1])) add(Eia96(text, part));
  return readings;
}

std::u16string ValueText(Decimal value, Part part, char16_t separator) {
  value = Normalised(value);
  const Unit unit = UnitFor(value, part);
  return NumberText::Format(Number(value.digits, value.exponent - unit.power), separator) + u' ' +
         std::u16string(unit.word);
}

std::u16string_view SchemeName(Scheme scheme) {
  switch (scheme) {
    case Scheme::ThreeDigits: return u"три цифры";
    case Scheme::FourDigits: return u"четыре цифры";
    case Scheme::RNotation: return u"R вместо запятой";
    case Scheme::Eia96: return u"EIA-96";
    case Scheme::Jumper: return u"перемычка";
  }
  return {};
}

std::optional<Decimal> ReadDecimal(std::u16string_view text) {
  std::u16string digits;
  int fraction = 0;
  bool point = false;
  for (char16_t c : text) {
    if (c == u',' || c == u'.') {
      if (point) return std::nullopt;
      point = true;
    } else if (IsDigit(c)) {
      digits += c;
      if (point) ++fraction;
    } else {
      return std::nullopt;
    }
  }
  if (digits.empty()) return std::nullopt;
  const std::size_t first = digits.find_first_not_of(u'0');
  if (first == std::u16string::npos) return Decimal{};
  const std::size_t last = digits.find_last_not_of(u'0');
  const std::u16string_view significant = std::u16string_view(digits).substr(first, last - first + 1);
  if (significant.size() > 18) return std::nullopt;
  const int trailingZeros = static_cast<int>(digits.size() - 1 - last);
  return Decimal{DigitsValue(significant), trailingZeros - fraction};
}

Decimal Scaled(Decimal value, int powerOfTen) {
  value = Normalised(value);
  if (value.digits != 0) value.exponent += powerOfTen;
  return value;
}

Markings Encode(Decimal value, Part part) {
  value = Normalised(value);
  return {EncodeThreeDigits(value, part), EncodeFourDigits(value, part), EncodeRNotation(value, part),
          EncodeEia96(value, part)};
}

}  // namespace SmdCode
