#include "core/ResistorCode.h"

#include "core/ColourBands.h"
#include "core/NumberText.h"
#include "core/TypedValue.h"

namespace ResistorCode {
namespace {

using ColourBands::Colour;

// By colour index: black ... white, gold, silver.
constexpr ColourBands::Scaling kScalings[ColourBands::kColourCount] = {
    {0, 1, 1, 0, 0},       // black: v Ом
    {100, 100, 10, 3, 0},  // brown
    {10, 10, 100, 3, 0},   // red
    {0, 1, 1, 3, 3},       // orange: v кОм
    {100, 100, 10, 6, 3},  // yellow
    {10, 10, 100, 6, 3},   // green
    {0, 1, 1, 6, 6},       // blue: v мОм
    {100, 100, 10, 9, 6},  // violet
    {10, 10, 100, 9, 6},   // grey
    {0, 1, 1, 9, 9},       // white: v гОм
    {0, 1, 0.1, 0, 0},     // gold
    {0, 1, 0.01, 0, 0},    // silver
};

using NumberText::IsDigit;
int DigitOf(char16_t c) { return c - u'0'; }

}  // namespace

std::u16string ValueText(int bandCount, std::array<int, 3> digits, std::optional<int> multiplier, char16_t separator) {
  const int v = bandCount == 4 ? 10 * digits[0] + digits[1] : 100 * digits[0] + 10 * digits[1] + digits[2];
  const bool scaled = multiplier && ColourBands::IsColour(*multiplier);
  return ColourBands::ScaledValueText(v, scaled ? &kScalings[*multiplier] : nullptr, ColourBands::Component::Resistor,
                                      separator);
}

std::optional<Form> FormOf(std::u16string_view s, char16_t separator) {
  const auto digitsAt = [&](std::initializer_list<std::size_t> places) {
    for (std::size_t i : places)
      if (!IsDigit(s[i])) return false;
    return true;
  };
  switch (s.size()) {
    case 1:
      if (digitsAt({0})) return Form::D;
      break;
    case 2:
      if (digitsAt({0, 1})) return Form::DD;
      break;
    case 3:
      if (digitsAt({0, 1, 2})) return Form::DDD;
      if (digitsAt({0, 2}) && s[1] == separator) return s[0] == u'0' ? Form::ZeroCommaD : Form::NCommaD;
      break;
    case 4:
      if (digitsAt({0, 1, 3}) && s[2] == separator) return Form::DDCommaD;
      break;
  }
  return std::nullopt;
}

// The digit bands read as an integer times 10^m ohm equal the typed value times 10^e ohm.
std::optional<int> MultiplierColour(Form form, int bandCount, int e) {
  const bool four = bandCount == 4;
  int m = 0;
  switch (form) {
    case Form::D: m = four ? e - 1 : e - 2; break;
    case Form::DD: m = four ? e : e - 1; break;
    case Form::DDD: m = four ? e + 1 : e; break;  // with 4 bands only DD0, coded as DD one power up
    case Form::ZeroCommaD: m = four ? e - 2 : e - 3; break;
    case Form::NCommaD: m = four ? e - 1 : e - 2; break;
    case Form::DDCommaD:
      if (four) return std::nullopt;
      m = e - 1;
      break;
  }
  return ColourBands::ColourOfExponent(m);
}

Bands CodeValue(std::u16string_view s, int bandCount, int unitExponent, char16_t separator) {
  Bands bands;
  if (s.empty()) {
    bands.status = Bands::Status::Empty;
    bands.bandCount = bandCount;
    return bands;
  }
  const std::optional<Form> form = FormOf(s, separator);
  if (!form) return bands;
  int count = bandCount;
  // Three significant digits take a third digit band; a multiplier beyond white takes the 5-band code,
  // one power lower; 0,D in ohms has no multiplier below silver with 5 bands, but fits 4.
  if (count == 4 && ((*form == Form::DDD && s[2] != u'0') || *form == Form::DDCommaD)) count = 5;
  if (!MultiplierColour(*form, count, unitExponent)) count = count == 4 ? 5 : 4;
  const std::optional<int> multiplier = MultiplierColour(*form, count, unitExponent);
  if (!multiplier) return bands;  // a unit exponent off the ladder

  bands.status = Bands::Status::Coded;
  bands.bandCount = count;
  bands.form = *form;
  bands.multiplier = *multiplier;
  switch (*form) {
    case Form::D: bands.digits = {DigitOf(s[0]), 0, 0}; break;
    case Form::DD: bands.digits = {DigitOf(s[0]), DigitOf(s[1]), 0}; break;
    case Form::DDD: bands.digits = {DigitOf(s[0]), DigitOf(s[1]), count == 4 ? 0 : DigitOf(s[2])}; break;
    case Form::ZeroCommaD: bands.digits = {DigitOf(s[2]), 0, 0}; break;
    case Form::NCommaD: bands.digits = {DigitOf(s[0]), DigitOf(s[2]), 0}; break;
    case Form::DDCommaD: bands.digits = {DigitOf(s[0]), DigitOf(s[1]), DigitOf(s[3])}; break;
  }
  return bands;
}

bool IsDeadEnd(std::u16string_view text, int bandCount, int unitExponent, char16_t separator) {
  return TypedValue::IsDeadEnd(text, kFieldLength, separator, [&](std::u16string_view candidate) {
    return CodeValue(candidate, bandCount, unitExponent, separator).status == Bands::Status::Coded;
  });
}

}  // namespace ResistorCode
