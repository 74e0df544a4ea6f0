// The resistor colour code both ways on any input: never crashes; a value the field accepts is coded
// in bands that read back as the same value; bands read as a value text that codes back to it; the
// field's dead ends are texts that no further typing makes code.
//
// Input: the first byte picks the direction, the second the separator (as FuzzInput reads it). An even
// first byte ("t", text): the rest is the typed value, coded with every band count in every unit:
// "t,4,7". An odd one ("c", colours): three digit bands ("0" to "9", by (byte + 2) % 10), read with
// every band count and every multiplier band, none included: "c,470". The band counts and units are
// a dozen cases, the multipliers thirteen: trying them all lets every input reach every table row,
// which coverage alone would not tell apart.
//
// Values compare exactly as decimals, in ohms: the typed text times its unit, the shown number times
// the unit word's power, the bands' digits times their multiplier's power.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/ColourBands.h"
#include "core/ResistorCode.h"
#include "support/DeadEndCheck.h"
#include "support/ExactDecimal.h"
#include "support/FuzzInput.h"

namespace {

using ColourBands::Component;
using ResistorCode::Bands;

constexpr int kUnits[] = {0, 3, 6, 9};

// The digit bands as one number: two digits with 4 bands, three with 5 and 6.
std::int64_t DigitValue(int bandCount, const std::array<int, 3>& digits) {
  return bandCount == 4 ? 10 * digits[0] + digits[1] : 100 * digits[0] + 10 * digits[1] + digits[2];
}

// What the bands stand for, in ohms.
ExactDecimal::Value BandValue(int bandCount, const std::array<int, 3>& digits, int multiplier) {
  return ExactDecimal::Scaled({DigitValue(bandCount, digits), 0}, *ColourBands::MultiplierExponent(multiplier));
}

// The value a value text names, in ohms; breaks the rule when the text is no number and unit word.
ExactDecimal::Value ShownValue(const std::u16string& shown, char16_t separator, const std::u16string& input) {
  const auto parts = ExactDecimal::Split(shown);
  if (!parts) FuzzInput::Fail("a value text is a number, a blank and a unit word", input, shown);
  const auto number = ExactDecimal::Read(parts->number, separator);
  if (!number) FuzzInput::Fail("a value text's number is in the result format", input, shown);
  const auto unit = ColourBands::UnitExponent(parts->unit, Component::Resistor);
  if (!unit) FuzzInput::Fail("a value text with a multiplier names a unit of the ladder", input, shown);
  return ExactDecimal::Scaled(*number, *unit);
}

bool ValidBands(const Bands& bands) {
  for (int digit : bands.digits)
    if (digit < 0 || digit > 9) return false;
  return (bands.bandCount == 4 || bands.bandCount == 5 || bands.bandCount == 6) &&
         ColourBands::IsColour(bands.multiplier) && (bands.bandCount != 4 || bands.digits[2] == 0);
}

// The window takes a new count by its radio button (4 or 5) and codes again: that must settle.
void CheckSwitchSettles(const Bands& bands, int unitExponent, const FuzzInput::Text& input) {
  const std::u16string& text = input.text;
  if (bands.bandCount == 6) FuzzInput::Fail("a switch goes to 4 or 5 bands", text);
  const Bands again = ResistorCode::CodeValue(text, bands.bandCount, unitExponent, input.separator);
  if (again.status != Bands::Status::Coded || again.bandCount != bands.bandCount || again.digits != bands.digits ||
      again.multiplier != bands.multiplier)
    FuzzInput::Fail("coding again with the switched count keeps the bands", text);
}

// Emptied field, other unit: the kept form and digits are painted with that unit's multiplier,
// after at most one switch of the band count (a second would switch back and forth for ever).
void CheckKeptInEveryUnit(const Bands& bands, const FuzzInput::Text& input) {
  const std::u16string& text = input.text;
  for (int unit : kUnits) {
    int count = bands.bandCount;
    auto multiplier = ResistorCode::MultiplierColour(bands.form, count, unit);
    if (!multiplier) {
      count = count == 4 ? 5 : 4;
      multiplier = ResistorCode::MultiplierColour(bands.form, count, unit);
      if (!multiplier) FuzzInput::Fail("a kept value codes in every unit after one switch", text);
    }
    const ExactDecimal::Value inUnit = ExactDecimal::Scaled(*ExactDecimal::Read(text, input.separator), unit);
    if (BandValue(count, bands.digits, *multiplier) != inUnit)
      FuzzInput::Fail("the kept bands in another unit stand for the value in it", text);
  }
}

void ValueToBands(int bandCount, int unitExponent, const FuzzInput::Text& input) {
  const std::u16string& text = input.text;
  const char16_t separator = input.separator;
  const Bands bands = ResistorCode::CodeValue(text, bandCount, unitExponent, separator);
  DeadEndCheck::Check(
      text, ResistorCode::kFieldLength, separator,
      [&](std::u16string_view t) { return ResistorCode::IsDeadEnd(t, bandCount, unitExponent, separator); },
      [&](std::u16string_view t) {
        return ResistorCode::CodeValue(t, bandCount, unitExponent, separator).status == Bands::Status::Coded;
      });
  if (text.empty()) {
    if (bands.status != Bands::Status::Empty) FuzzInput::Fail("the empty text repaints the kept value", text);
    return;
  }
  const auto form = ResistorCode::FormOf(text, separator);
  if (!form) {
    if (bands.status != Bands::Status::Rejected) FuzzInput::Fail("a text of no accepted form is rejected", text);
    return;
  }
  if (bands.status != Bands::Status::Coded) FuzzInput::Fail("every accepted form codes in every unit", text);
  if (!ValidBands(bands)) FuzzInput::Fail("the bands are colours of their places", text);
  if (bands.form != *form) FuzzInput::Fail("the bands keep the text's form", text);
  if (bands.bandCount != bandCount) CheckSwitchSettles(bands, unitExponent, input);

  const ExactDecimal::Value typed = ExactDecimal::Scaled(*ExactDecimal::Read(text, separator), unitExponent);
  const std::u16string shown = ResistorCode::ValueText(bands.bandCount, bands.digits, bands.multiplier, separator);
  if (ShownValue(shown, separator, text) != typed)
    FuzzInput::Fail("the bands read back as the typed value", text, shown);
  if (BandValue(bands.bandCount, bands.digits, bands.multiplier) != typed)
    FuzzInput::Fail("the bands stand for the typed value", text, shown);

  CheckKeptInEveryUnit(bands, input);
}

void BandsToValue(int bandCount, std::array<int, 3> digits, std::optional<int> multiplier, char16_t separator) {
  const std::u16string bandsText = {char16_t(u'0' + bandCount),
                                    u' ',
                                    char16_t(u'0' + digits[0]),
                                    char16_t(u'0' + digits[1]),
                                    char16_t(u'0' + digits[2]),
                                    u' ',
                                    char16_t(multiplier ? u'a' + *multiplier : u'-')};
  const std::u16string shown = ResistorCode::ValueText(bandCount, digits, multiplier, separator);
  if (!multiplier) {
    // No multiplier yet: the bare digits and a trailing blank.
    const auto parts = ExactDecimal::Split(shown);
    const auto number = parts ? ExactDecimal::Read(parts->number, separator) : std::nullopt;
    if (!number || !parts->unit.empty() || *number != ExactDecimal::Normalised({DigitValue(bandCount, digits), 0}))
      FuzzInput::Fail("without a multiplier the digits and a blank", bandsText, shown);
    return;
  }
  const ExactDecimal::Value value = ShownValue(shown, separator, bandsText);
  if (value != BandValue(bandCount, digits, *multiplier))
    FuzzInput::Fail("the value text is what the bands stand for", bandsText, shown);

  // The shown number typed in the shown unit: where it is a form the field takes, its bands stand
  // for the same value.
  const auto parts = ExactDecimal::Split(shown);
  const int unit = *ColourBands::UnitExponent(parts->unit, Component::Resistor);
  const Bands bands = ResistorCode::CodeValue(parts->number, bandCount, unit, separator);
  if (bands.status != Bands::Status::Coded) return;
  if (!ValidBands(bands)) FuzzInput::Fail("the bands are colours of their places", bandsText, shown);
  if (BandValue(bands.bandCount, bands.digits, bands.multiplier) != value)
    FuzzInput::Fail("a shown value typed back codes the same value", bandsText, shown);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  constexpr int kBandCounts[] = {4, 5, 6};
  if (data[0] & 1) {
    if (size < 5) return 0;
    const char16_t separator = FuzzInput::Separator(data[1]);
    const std::array<int, 3> digits{(data[2] + 2) % 10, (data[3] + 2) % 10, (data[4] + 2) % 10};
    for (int bandCount : kBandCounts) {
      BandsToValue(bandCount, digits, std::nullopt, separator);
      for (int multiplier = 0; multiplier < ColourBands::kColourCount; ++multiplier)
        BandsToValue(bandCount, digits, multiplier, separator);
    }
  } else {
    const FuzzInput::Text text = FuzzInput::Decode(data + 1, size - 1);
    for (int bandCount : kBandCounts)
      for (int unit : kUnits) ValueToBands(bandCount, unit, text);
  }
  return 0;
}
