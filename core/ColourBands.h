#pragma once
// The colour code's vocabulary, shared by the resistor and the inductor windows: twelve band colours
// with their digit, multiplier, tolerance and coefficient meanings, the swatch colours, the strip
// pictures and the unit ladders. Constant data and lookups only, without any toolkit type.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ColourBands {

// Colour indices; a digit band takes 0 to 9, a multiplier band 0 to 11.
enum Colour : int {
  Black = 0,
  Brown,
  Red,
  Orange,
  Yellow,
  Green,
  Blue,
  Violet,
  Grey,
  White,
  Gold,
  Silver,
};
inline constexpr int kColourCount = 12;
// Stands for an absent band (the plain body, or the inductor's 20 % tolerance).
inline constexpr int NoBand = -1;

enum class Component { Resistor, Inductor };

bool IsColour(int colour);

// 0 to 9 for black to white; nothing for gold, silver or no band.
std::optional<int> Digit(int colour);
// The power of ten that a multiplier band stands for: black 0 ... white 9, gold -1, silver -2.
std::optional<int> MultiplierExponent(int colour);
// The multiplier itself: 1 ... 1E9, 0.1, 0.01.
std::optional<double> Multiplier(int colour);
// The colour of a multiplier exponent from -2 to 9; nothing outside that range.
std::optional<int> ColourOfExponent(int exponent);

// "PIC17" (black) ... "PIC28" (silver); the inductor's blue is the light blue "PIC30"; NoBand and any
// other value give the plain body "PIC29".
std::u16string StripPicture(int colour, Component component);
inline constexpr char16_t kPlainStrip[] = u"PIC29";

// A swatch's brush colour as 0xRRGGBB. The resistor window's fourth and sixth swatch rows use a
// second, lighter orange (`secondOrange`). NoBand has no fixed colour: the window takes the button face.
std::optional<std::uint32_t> SwatchRgb(int colour, Component component, bool secondOrange = false);

// Tolerance texts with a point as decimal mark ("0.5%"). Resistor: brown, red, green, blue, violet, grey,
// gold, silver. Inductor: gold "5%", silver "10%", NoBand "20%". Empty: the colour has none.
std::u16string Tolerance(int colour, Component component);
// The colour of a tolerance text; nothing for a text that is not in the table.
std::optional<int> ToleranceColour(std::u16string_view text, Component component);

// The resistor's temperature coefficient in 1E-6 per kelvin, as the bare number ("100").
std::u16string Coefficient(int colour);
std::optional<int> CoefficientColour(std::u16string_view text);

// Unit ladders: "Ом" 0, "кОм" 3, "мОм" 6 (megaohm), "гОм" 9; "мкГн" 0, "мГн" 3, "Гн" 6, "кГн" 9.
std::optional<int> UnitExponent(std::u16string_view word, Component component);
// The word of a unit exponent 0, 3, 6 or 9; empty for any other exponent.
std::u16string UnitWord(int exponent, Component component);

// How a multiplier band scales the digit value v: v >= limit shows v / divisor in the next unit up,
// else v * factor in the multiplier's own unit. A limit of 0 never scales down. Units are exponents.
struct Scaling {
  double limit;
  double divisor;
  double factor;
  int unitAbove;
  int unitBelow;
};

// The value text of digit value `v` under `scaling` ("4,7 кОм"); without a scaling the bare number
// and a blank ("47 ").
std::u16string ScaledValueText(int v, const Scaling* scaling, Component component, char16_t separator);

}  // namespace ColourBands
