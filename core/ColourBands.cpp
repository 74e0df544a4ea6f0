/*
 * Turns a colour index into its meanings and finds the index again from a text or an exponent.
 * Digits and multiplier exponents follow from the index itself, while swatches, tolerances and
 * coefficients come from one table with a row per index. A range test or a bounded loop guards the
 * table reads, so an absent band or a stray index gets an empty result. The data is constant, so
 * the calls need no order.
 */
#include "core/ColourBands.h"

#include <array>

#include "core/NumberText.h"

namespace ColourBands {
namespace {

// A row is found by position alone, so the table must keep the order of the Colour enum. An empty
// text means that the colour has no such meaning.
struct ColourRow {
  std::uint32_t swatch;
  const char16_t* resistorTolerance;
  const char16_t* inductorTolerance;
  const char16_t* coefficient;
};

// By colour index. Swatch colours as 0xRRGGBB.
constexpr std::array<ColourRow, kColourCount> kColours{{
    {0x000000, u"", u"", u""},         // black
    {0x683917, u"1%", u"", u"100"},    // brown
    {0xFF0000, u"2%", u"", u"50"},     // red
    {0xFD972A, u"", u"", u"15"},       // orange
    {0xFFFF2B, u"", u"", u"25"},       // yellow
    {0x00D700, u"0.5%", u"", u""},     // green
    {0x0561D1, u"0.25%", u"", u"10"},  // blue (the inductor's is light blue, below)
    {0xAC4BC0, u"0.1%", u"", u"5"},    // violet
    {0xCDC7BE, u"0.05%", u"", u""},    // grey
    {0xFFFFFF, u"", u"", u"1"},        // white
    {0xE9DA86, u"5%", u"5%", u""},     // gold
    {0x7C7369, u"10%", u"10%", u""},   // silver
}};

constexpr std::uint32_t kSecondOrange = 0xFFA817;
constexpr std::uint32_t kLightBlue = 0x97C4FF;
// Kept outside the table because NoBand is -1 and has no row there.
constexpr char16_t kNoBandInductorTolerance[] = u"20%";

struct UnitRow {
  const char16_t* word;
  int exponent;
};
// Both ladders need the same length: the lookups pick one with ?:, and arrays of different sizes
// would not compile in the loops.
constexpr UnitRow kResistorUnits[] = {{u"Ом", 0}, {u"кОм", 3}, {u"мОм", 6}, {u"гОм", 9}};
constexpr UnitRow kInductorUnits[] = {{u"мкГн", 0}, {u"мГн", 3}, {u"Гн", 6}, {u"кГн", 9}};

// NoBand is tested first, since IsColour would reject it. The view points at static text and stays
// valid after the call.
std::u16string_view ToleranceOf(int colour, Component component) {
  if (component == Component::Inductor && colour == NoBand) return kNoBandInductorTolerance;
  if (!IsColour(colour)) return {};
  return component == Component::Resistor ? kColours[colour].resistorTolerance : kColours[colour].inductorTolerance;
}

}  // namespace

bool IsColour(int colour) { return colour >= 0 && colour < kColourCount; }

std::optional<int> Digit(int colour) {
  if (colour >= Black && colour <= White) return colour;
  return std::nullopt;
}

std::optional<int> MultiplierExponent(int colour) {
  if (colour >= Black && colour <= White) return colour;
  if (colour == Gold) return -1;
  if (colour == Silver) return -2;
  return std::nullopt;
}

std::optional<double> Multiplier(int colour) {
  constexpr double kMultipliers[kColourCount] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 0.1, 0.01};
  if (!IsColour(colour)) return std::nullopt;
  return kMultipliers[colour];
}

std::optional<int> ColourOfExponent(int exponent) {
  if (exponent >= 0 && exponent <= 9) return exponent;
  if (exponent == -1) return Gold;
  if (exponent == -2) return Silver;
  return std::nullopt;
}

std::u16string StripPicture(int colour, Component component) {
  if (!IsColour(colour)) return kPlainStrip;
  if (colour == Blue && component == Component::Inductor) return u"PIC30";
  // The names run in index order, so gold, 10, gives 27. A valid colour yields 17 to 28, hence
  // exactly two digits to write.
  const int number = 17 + colour;
  std::u16string name = u"PIC";
  name += char16_t(u'0' + number / 10);
  name += char16_t(u'0' + number % 10);
  return name;
}

std::optional<std::uint32_t> SwatchRgb(int colour, Component component, bool secondOrange) {
  if (!IsColour(colour)) return std::nullopt;
  if (colour == Orange && secondOrange && component == Component::Resistor) return kSecondOrange;
  if (colour == Blue && component == Component::Inductor) return kLightBlue;
  return kColours[colour].swatch;
}

std::u16string Tolerance(int colour, Component component) { return std::u16string(ToleranceOf(colour, component)); }

std::optional<int> ToleranceColour(std::u16string_view text, Component component) {
  // Without this test an empty text would match black, whose tolerance is empty.
  if (text.empty()) return std::nullopt;
  // The loop starts at 0 and would not reach NoBand.
  if (component == Component::Inductor && text == kNoBandInductorTolerance) return NoBand;
  for (int colour = 0; colour < kColourCount; ++colour)
    if (ToleranceOf(colour, component) == text) return colour;
  return std::nullopt;
}

std::u16string Coefficient(int colour) {
  if (!IsColour(colour)) return {};
  return kColours[colour].coefficient;
}

std::optional<int> CoefficientColour(std::u16string_view text) {
  // As with the tolerances, an empty text would otherwise be taken for black.
  if (text.empty()) return std::nullopt;
  for (int colour = 0; colour < kColourCount; ++colour)
    if (text == kColours[colour].coefficient) return colour;
  return std::nullopt;
}

std::optional<int> UnitExponent(std::u16string_view word, Component component) {
  for (const UnitRow& unit : component == Component::Resistor ? kResistorUnits : kInductorUnits)
    if (word == unit.word) return unit.exponent;
  return std::nullopt;
}

std::u16string UnitWord(int exponent, Component component) {
  for (const UnitRow& unit : component == Component::Resistor ? kResistorUnits : kInductorUnits)
    if (exponent == unit.exponent) return unit.word;
  return {};
}

std::u16string ScaledValueText(int v, const Scaling* scaling, Component component, char16_t separator) {
  if (!scaling) return NumberText::Format(v, separator) + u' ';
  // The test for a positive limit is needed because v >= 0 would hold for a limit of 0 and skip
  // the factor. With limit 10, divisor 10 and factor 100, 47 shows as 4.7 in the upper unit and 4
  // as 400 in the lower.
  const bool above = scaling->limit > 0 && v >= scaling->limit;
  const double shown = above ? v / scaling->divisor : v * scaling->factor;
  return NumberText::Format(shown, separator) + u' ' +
         UnitWord(above ? scaling->unitAbove : scaling->unitBelow, component);
}

}  // namespace ColourBands
