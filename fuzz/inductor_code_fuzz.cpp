// The inductor colour code both ways on any input: never crashes; a value the field accepts is coded
// in bands that read back as the same value (or is "too many" only where no multiplier colour is
// left); bands read as a value text that codes back to it; the field's dead ends ("too many" among
// them) are texts that no further typing makes code.
//
// Input: the first byte picks the direction, the second the separator (as FuzzInput reads it). An even
// first byte ("t", text): the rest is the typed value, coded in every unit: "t,4,7". An odd one
// ("c", colours): two digit bands ("0" to "9" by (byte + 2) % 10, "-" a band not clicked yet), read
// with every multiplier band, none included: "c,47". Trying every unit and multiplier lets every
// input reach every table row, which coverage alone would not tell apart.
//
// Values compare exactly as decimals, in microhenries.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/ColourBands.h"
#include "core/InductorCode.h"
#include "support/DeadEndCheck.h"
#include "support/ExactDecimal.h"
#include "support/FuzzInput.h"

namespace {

using ColourBands::Component;
using InductorCode::Bands;
using InductorCode::Form;

constexpr int kUnits[] = {0, 3, 6, 9};

// What two digit bands and a multiplier stand for, in microhenries.
ExactDecimal::Value BandValue(std::int64_t digits, int multiplier) {
  return ExactDecimal::Scaled({digits, 0}, *ColourBands::MultiplierExponent(multiplier));
}

std::optional<int> Band(std::uint8_t byte) {
  if (byte == '-') return std::nullopt;
  return (byte + 2) % 10;
}

// The value a value text names, in microhenries; breaks the rule when it is no number and unit word.
ExactDecimal::Value ShownValue(const std::u16string& shown, char16_t separator, const std::u16string& input) {
  const auto parts = ExactDecimal::Split(shown);
  if (!parts) FuzzInput::Fail("a value text is a number, a blank and a unit word", input, shown);
  const auto number = ExactDecimal::Read(parts->number, separator);
  if (!number) FuzzInput::Fail("a value text's number is in the result format", input, shown);
  const auto unit = ColourBands::UnitExponent(parts->unit, Component::Inductor);
  if (!unit) FuzzInput::Fail("a value text with a multiplier names a unit of the ladder", input, shown);
  return ExactDecimal::Scaled(*number, *unit);
}

bool ValidBands(const Bands& bands) {
  return bands.digit1 >= 0 && bands.digit1 <= 9 && bands.digit2 >= 0 && bands.digit2 <= 9 &&
         ColourBands::IsColour(bands.multiplier);
}

void ValueToBands(int unitExponent, const FuzzInput::Text& input) {
  const std::u16string& text = input.text;
  const char16_t separator = input.separator;
  const Bands bands = InductorCode::CodeValue(text, unitExponent, separator);
  DeadEndCheck::Check(
      text, InductorCode::kFieldLength, separator,
      [&](std::u16string_view t) { return InductorCode::IsDeadEnd(t, unitExponent, separator); },
      [&](std::u16string_view t) {
        return InductorCode::CodeValue(t, unitExponent, separator).status == Bands::Status::Coded;
      });
  if (bands.status == Bands::Status::TooMany && !InductorCode::IsDeadEnd(text, unitExponent, separator))
    FuzzInput::Fail("\"too many\" is a dead end", text);
  if (text.empty()) {
    if (bands.status != Bands::Status::Empty) FuzzInput::Fail("the empty text repaints the kept value", text);
    return;
  }
  const auto form = InductorCode::FormOf(text, separator);
  if (!form) {
    if (bands.status != Bands::Status::Rejected) FuzzInput::Fail("a text of no accepted form is rejected", text);
    return;
  }
  const bool beyondWhite = *form == Form::ND0 && unitExponent == 9;
  if (beyondWhite != (bands.status == Bands::Status::TooMany))
    FuzzInput::Fail("\"too many\" exactly for ND0 in kilohenries", text);
  if (beyondWhite) return;
  if (bands.status != Bands::Status::Coded) FuzzInput::Fail("every other accepted form codes in every unit", text);
  if (!ValidBands(bands)) FuzzInput::Fail("the bands are colours of their places", text);
  if (bands.form != *form) FuzzInput::Fail("the bands keep the text's form", text);

  const ExactDecimal::Value typed = *ExactDecimal::Read(text, separator);
  const std::u16string shown = InductorCode::ValueText(bands.digit1, bands.digit2, bands.multiplier, separator);
  if (ShownValue(shown, separator, text) != ExactDecimal::Scaled(typed, unitExponent))
    FuzzInput::Fail("the bands read back as the typed value", text, shown);

  // Another unit with the value kept: where the form has a multiplier colour, the painted bands stand
  // for the value in that unit.
  for (int unit : kUnits) {
    const auto multiplier = InductorCode::MultiplierColour(bands.form, unit);
    if (multiplier && BandValue(10 * bands.digit1 + bands.digit2, *multiplier) != ExactDecimal::Scaled(typed, unit))
      FuzzInput::Fail("the kept bands in another unit stand for the value in it", text);
  }
}

void BandsToValue(std::optional<int> digit1, std::optional<int> digit2, std::optional<int> multiplier,
                  char16_t separator) {
  const auto bandChar = [](std::optional<int> band, char16_t first) { return band ? char16_t(first + *band) : u'-'; };
  const std::u16string bandsText = {bandChar(digit1, u'0'), bandChar(digit2, u'0'), u' ', bandChar(multiplier, u'a')};
  // A band not clicked adds no digit.
  std::int64_t digits = 0;
  if (digit1) digits = *digit1;
  if (digit2) digits = digit1 ? 10 * digits + *digit2 : *digit2;

  const std::u16string shown = InductorCode::ValueText(digit1, digit2, multiplier, separator);
  if (!multiplier) {
    const auto parts = ExactDecimal::Split(shown);
    const auto number = parts ? ExactDecimal::Read(parts->number, separator) : std::nullopt;
    if (!number || !parts->unit.empty() || *number != ExactDecimal::Normalised({digits, 0}))
      FuzzInput::Fail("without a multiplier the digits and a blank", bandsText, shown);
    return;
  }
  const ExactDecimal::Value value = ShownValue(shown, separator, bandsText);
  if (value != BandValue(digits, *multiplier))
    FuzzInput::Fail("the value text is what the bands stand for", bandsText, shown);

  const auto parts = ExactDecimal::Split(shown);
  const int unit = *ColourBands::UnitExponent(parts->unit, Component::Inductor);
  const Bands bands = InductorCode::CodeValue(parts->number, unit, separator);
  if (bands.status != Bands::Status::Coded) return;
  if (!ValidBands(bands)) FuzzInput::Fail("the bands are colours of their places", bandsText, shown);
  if (BandValue(10 * bands.digit1 + bands.digit2, bands.multiplier) != value)
    FuzzInput::Fail("a shown value typed back codes the same value", bandsText, shown);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  if (data[0] & 1) {
    if (size < 4) return 0;
    const char16_t separator = FuzzInput::Separator(data[1]);
    BandsToValue(Band(data[2]), Band(data[3]), std::nullopt, separator);
    for (int multiplier = 0; multiplier < ColourBands::kColourCount; ++multiplier)
      BandsToValue(Band(data[2]), Band(data[3]), multiplier, separator);
  } else {
    const FuzzInput::Text text = FuzzInput::Decode(data + 1, size - 1);
    for (int unit : kUnits) ValueToBands(unit, text);
  }
  return 0;
}
