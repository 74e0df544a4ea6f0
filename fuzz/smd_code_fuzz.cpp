// SMD markings both ways on any input: never crashes; a marking has at most two readings, and two
// come from two schemes with two values; every reading is written again by the encoder in its own
// scheme (a jumper's zero as "000"), that marking decodes to the same value alone, and the value text
// reads back as that value; every marking the encoder writes for a typed value decodes to it alone.
//
// Input: the first byte picks the direction, the second the separator (as FuzzInput reads it); both
// parts are tried. An odd first byte ("m", marking): the rest is the printed code: "m,4R7". An even
// one ("v", value): the rest is the typed value, in every unit of the part: "v,4,7". Bytes from 0x80
// stand for the Cyrillic letters that look like Latin ones, a no-break space and other characters a
// paste brings.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/SmdCode.h"
#include "support/FuzzInput.h"

namespace {

using SmdCode::Decimal;
using SmdCode::Part;
using SmdCode::Reading;
using SmdCode::Scheme;

std::u16string TextOf(const std::uint8_t* data, std::size_t size) {
  static constexpr char16_t kOthers[] = u"АВСЕНРХавсенрхЗОоз\u00A0\u2212\uFEFF\uFF10\u0660";
  constexpr std::size_t kOtherCount = sizeof kOthers / sizeof *kOthers - 1;
  std::u16string text;
  for (std::size_t i = 0; i < size; ++i)
    text.push_back(data[i] < 0x80 ? char16_t(data[i]) : kOthers[data[i] % kOtherCount]);
  return text;
}

struct Unit {
  std::u16string_view word;
  int power;
};
constexpr Unit kOhms[] = {{u"Ом", 0}, {u"кОм", 3}, {u"МОм", 6}, {u"ГОм", 9}};
constexpr Unit kFarads[] = {{u"пФ", 0}, {u"нФ", 3}, {u"мкФ", 6}};

int DigitCount(std::int64_t n) {
  int count = 1;
  for (; n >= 10; n /= 10) ++count;
  return count;
}

// The value text reads back through the typed-value reader as `value`, in the unit that shows it
// from 1 to below 1000 (below 1 only in the smallest unit, 1000 and more only in the largest).
void CheckValueText(Decimal value, Part part, char16_t separator, const std::u16string& input) {
  const std::u16string shown = SmdCode::ValueText(value, part, separator);
  const std::size_t blank = shown.find(u' ');
  if (blank == std::u16string::npos) FuzzInput::Fail("a value text is a number, a blank and a unit word", input, shown);
  const std::u16string_view number = std::u16string_view(shown).substr(0, blank);
  const std::u16string_view word = std::u16string_view(shown).substr(blank + 1);
  const bool resistor = part == Part::Resistor;
  const Unit* const first = resistor ? std::begin(kOhms) : std::begin(kFarads);
  const Unit* const last = resistor ? std::end(kOhms) : std::end(kFarads);
  const Unit* unit = first;
  while (unit != last && unit->word != word) ++unit;
  if (unit == last) FuzzInput::Fail("a value text names a unit of the part", input, shown);
  if (number.find(separator == u',' ? u'.' : u',') != std::u16string_view::npos)
    FuzzInput::Fail("a value text uses the running separator", input, shown);
  const std::optional<Decimal> read = SmdCode::ReadDecimal(number);
  if (!read) FuzzInput::Fail("a value text's number reads back", input, shown);
  if (SmdCode::Scaled(*read, unit->power) != value)
    FuzzInput::Fail("a value text reads back as the value", input, shown);
  if (read->digits != 0) {
    const int integerDigits = DigitCount(read->digits) + read->exponent;
    if (integerDigits < 1 && unit != first) FuzzInput::Fail("below 1 only in the smallest unit", input, shown);
    if (integerDigits > 3 && unit + 1 != last) FuzzInput::Fail("1000 and more only in the largest unit", input, shown);
  }
}

// Every marking the encoder writes decodes to its scheme and `value`; returns the one of `scheme`.
std::optional<std::u16string> CheckMarkings(Decimal value, Part part, const std::u16string& input, Scheme scheme) {
  const SmdCode::Markings markings = SmdCode::Encode(value, part);
  const std::pair<Scheme, const std::optional<std::u16string>*> all[] = {{Scheme::ThreeDigits, &markings.threeDigits},
                                                                         {Scheme::FourDigits, &markings.fourDigits},
                                                                         {Scheme::RNotation, &markings.rNotation},
                                                                         {Scheme::Eia96, &markings.eia96}};
  std::optional<std::u16string> ofScheme;
  for (const auto& [own, marking] : all) {
    if (!*marking) continue;
    if (part == Part::Capacitor && (own == Scheme::FourDigits || own == Scheme::Eia96))
      FuzzInput::Fail("capacitors have no four-digit or EIA-96 marking", input, **marking);
    const std::vector<Reading> back = SmdCode::Decode(**marking, part);
    if (back.empty()) FuzzInput::Fail("a written marking decodes", input, **marking);
    if (back.size() != 1) FuzzInput::Fail("a written marking has one reading", input, **marking);
    if (back[0].scheme != own) FuzzInput::Fail("a written marking decodes in its own scheme", input, **marking);
    if (back[0].value != value) FuzzInput::Fail("a written marking decodes to the value", input, **marking);
    if (own == scheme) ofScheme = **marking;
  }
  return ofScheme;
}

void MarkingToValue(Part part, const std::u16string& code, char16_t separator) {
  const std::vector<Reading> readings = SmdCode::Decode(code, part);
  if (readings.size() > 2) FuzzInput::Fail("a marking has at most two readings", code);
  if (readings.size() == 2 && (readings[0].scheme == readings[1].scheme || readings[0].value == readings[1].value))
    FuzzInput::Fail("two readings come from two schemes and differ", code);
  for (const Reading& reading : readings) {
    if (SmdCode::Scaled(reading.value, 0) != reading.value) FuzzInput::Fail("a decoded value is kept normalised", code);
    if (reading.value.digits < 0) FuzzInput::Fail("a decoded value is not negative", code);
    const bool jumper = reading.scheme == Scheme::Jumper;
    if (jumper && (part != Part::Resistor || reading.value != Decimal{}))
      FuzzInput::Fail("a jumper is a resistor of 0 ohms", code);
    if (!CheckMarkings(reading.value, part, code, jumper ? Scheme::ThreeDigits : reading.scheme))
      FuzzInput::Fail("the encoder writes a decoded value in its scheme", code);
    CheckValueText(reading.value, part, separator, code);
  }
}

void ValueToMarkings(Part part, int power, const std::u16string& text, char16_t separator) {
  const std::optional<Decimal> typed = SmdCode::ReadDecimal(text);
  if (!typed) return;
  const Decimal value = SmdCode::Scaled(*typed, power);
  CheckMarkings(value, part, text, Scheme::ThreeDigits);
  // A value some marking writes is one a marking can show: its text reads back too.
  const SmdCode::Markings markings = SmdCode::Encode(value, part);
  if (markings.threeDigits || markings.fourDigits || markings.rNotation || markings.eia96)
    CheckValueText(value, part, separator, text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const char16_t separator = FuzzInput::Separator(data[1]);
  const std::u16string text = TextOf(data + 2, size - 2);
  if (data[0] & 1) {
    MarkingToValue(Part::Resistor, text, separator);
    MarkingToValue(Part::Capacitor, text, separator);
  } else {
    for (const Unit& unit : kOhms) ValueToMarkings(Part::Resistor, unit.power, text, separator);
    for (const Unit& unit : kFarads) ValueToMarkings(Part::Capacitor, unit.power, text, separator);
  }
  return 0;
}
