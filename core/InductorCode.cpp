/*
 * Converts between an inductor's bands and its value text. ValueText joins the digits and lets the
 * multiplier's scaling pick number and unit. The other way, CodeValue sorts the typed text into a
 * form, derives the multiplier from form and unit, then picks the digits out. IsDeadEnd judges
 * unfinished input by that same coding, so both accept the same texts.
 */
#include "core/InductorCode.h"

#include "core/ColourBands.h"
#include "core/NumberText.h"
#include "core/TypedValue.h"

namespace InductorCode {
namespace {

// By colour index: black ... white, gold, silver; microhenry base.
constexpr ColourBands::Scaling kScalings[ColourBands::kColourCount] = {
    {0, 1, 1, 0, 0},      // black: v мкГн
    {0, 1, 10, 0, 0},     // brown: v * 10 мкГн
    {10, 10, 100, 3, 0},  // red
    {0, 1, 1, 3, 3},      // orange: v мГн
    {0, 1, 10, 3, 3},     // yellow: v * 10 мГн
    {10, 10, 100, 6, 3},  // green
    {0, 1, 1, 6, 6},      // blue: v Гн
    {0, 1, 10, 6, 6},     // violet: v * 10 Гн
    {10, 10, 100, 9, 6},  // grey
    {0, 1, 1, 9, 9},      // white: v кГн
    {0, 1, 0.1, 0, 0},    // gold
    {0, 1, 0.01, 0, 0},   // silver
};

using NumberText::IsDigit;
// Valid for a decimal digit only; FormOf has checked the characters before CodeValue passes them
// here.
int DigitOf(char16_t c) { return c - u'0'; }

}  // namespace

std::u16string ValueText(std::optional<int> digit1, std::optional<int> digit2, std::optional<int> multiplier,
                         char16_t separator) {
  int v = 0;
  if (digit1) v = *digit1;
  // Digits 4 and 7 give 47; a second digit without a first counts alone, and with neither the
  // value is 0.
  if (digit2) v = digit1 ? 10 * v + *digit2 : *digit2;
  const bool scaled = multiplier && ColourBands::IsColour(*multiplier);
  return ColourBands::ScaledValueText(v, scaled ? &kScalings[*multiplier] : nullptr, ColourBands::Component::Inductor,
                                      separator);
}

std::optional<Form> FormOf(std::u16string_view s, char16_t separator) {
  if (s.size() == 1 && IsDigit(s[0])) return Form::D;
  if (s.size() == 2 && IsDigit(s[0]) && IsDigit(s[1])) return Form::DD;
  if (s.size() == 3 && IsDigit(s[0]) && IsDigit(s[2])) {
    if (s[1] == separator) return s[0] == u'0' ? Form::ZeroCommaD : Form::NCommaD;
    // Two bands hold two digits, so a third must be a zero that the multiplier can absorb: "470"
    // passes, "471" and "047" do not.
    if (IsDigit(s[1]) && s[0] != u'0' && s[2] == u'0') return Form::ND0;
  }
  return std::nullopt;
}

// The shift makes up for where the two digits stand. With e = 3, "47" is 47 * 10^3 microhenries,
// "4,7" is 47 * 10^2 and "470" is 47 * 10^4. A lone digit counts as tens: "4" is 40 * 10^2 and
// "0,5" is 50 * 10^1.
std::optional<int> MultiplierColour(Form form, int e) {
  switch (form) {
    case Form::D: return ColourBands::ColourOfExponent(e - 1);
    case Form::DD: return ColourBands::ColourOfExponent(e);
    case Form::ZeroCommaD: return ColourBands::ColourOfExponent(e - 2);
    case Form::NCommaD: return ColourBands::ColourOfExponent(e - 1);
    case Form::ND0: return ColourBands::ColourOfExponent(e + 1);
  }
  return std::nullopt;
}

Bands CodeValue(std::u16string_view s, int unitExponent, char16_t separator) {
  Bands bands;
  if (s.empty()) {
    bands.status = Bands::Status::Empty;
    return bands;
  }
  const std::optional<Form> form = FormOf(s, separator);
  if (!form) return bands;
  const std::optional<int> multiplier = MultiplierColour(*form, unitExponent);
  if (!multiplier) {
    // Among the unit ladder's exponents this happens only for "470" and its like at 9, which would
    // need exponent 10.
    bands.status = *form == Form::ND0 ? Bands::Status::TooMany : Bands::Status::Rejected;
    return bands;
  }
  bands.status = Bands::Status::Coded;
  bands.form = *form;
  bands.multiplier = *multiplier;
  // The digits are taken by position, skipping the separator and the leading or trailing zero; a
  // form with one digit leaves digit2 as Bands initialises it.
  switch (*form) {
    case Form::D: bands.digit1 = DigitOf(s[0]); break;
    case Form::DD:
    case Form::ND0:
      bands.digit1 = DigitOf(s[0]);
      bands.digit2 = DigitOf(s[1]);
      break;
    case Form::ZeroCommaD: bands.digit1 = DigitOf(s[2]); break;
    case Form::NCommaD:
      bands.digit1 = DigitOf(s[0]);
      bands.digit2 = DigitOf(s[2]);
      break;
  }
  return bands;
}

bool IsDeadEnd(std::u16string_view text, int unitExponent, char16_t separator) {
  // A candidate counts only when fully coded, so the answer depends on the unit too: "470" is
  // coded at exponent 6 but not at 9.
  return TypedValue::IsDeadEnd(text, kFieldLength, separator, [&](std::u16string_view candidate) {
    return CodeValue(candidate, unitExponent, separator).status == Bands::Status::Coded;
  });
}

}  // namespace InductorCode
