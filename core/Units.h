#pragma once
// The unit ladders, one table per quantity: each unit as the windows' selectors write it, its power
// of ten of the SI unit, and its correct symbol. A window lists some of them in its own order; the
// calculators turn the exponent into the multiplier their formulas were written for.

#include <optional>
#include <span>
#include <string_view>

namespace Units {

struct Unit {
  std::u16string_view text;    // as the selectors show it ("мГц" is megahertz there)
  int exponent;                // the unit is 10^exponent SI units
  std::u16string_view symbol;  // the correct symbol
};

inline constexpr Unit kCapacitance[] = {{u"пФ", -12, u"пФ"}, {u"нФ", -9, u"нФ"}, {u"мкФ", -6, u"мкФ"}};
inline constexpr Unit kInductance[] = {{u"мкГн", -6, u"мкГн"}, {u"мГн", -3, u"мГн"}, {u"Гн", 0, u"Гн"}};
// The selectors write megahertz and gigahertz in lower case.
inline constexpr Unit kFrequency[] = {{u"Гц", 0, u"Гц"}, {u"кГц", 3, u"кГц"}, {u"мГц", 6, u"МГц"}, {u"гГц", 9, u"ГГц"}};
// "мОм" is megaohm in the selectors.
inline constexpr Unit kResistance[] = {{u"Ом", 0, u"Ом"}, {u"кОм", 3, u"кОм"}, {u"мОм", 6, u"МОм"}};

// The exponent of the unit written `text` exactly; none for a text that is no unit of `ladder`.
constexpr std::optional<int> Exponent(std::span<const Unit> ladder, std::u16string_view text) {
  for (const Unit& unit : ladder)
    if (unit.text == text) return unit.exponent;
  return std::nullopt;
}

// 10^n as the nearest double: exact up to 10^22, and 1 / 10^-n below 1, which is the literal 1e-n.
constexpr double PowerOfTen(int n) {
  if (n < 0) return 1.0 / PowerOfTen(-n);
  double power = 1;
  for (int i = 0; i < n; ++i) power *= 10;
  return power;
}

// Sets `multiplier` to 10^(sign * exponent + offset) when `text` names a unit of `ladder`, and leaves
// it as it was otherwise. A picofarad-based multiplier of the nanofarad is Multiplier(-9 → 1000):
// sign +1, offset 12.
template <class Number>
void ReadMultiplier(std::span<const Unit> ladder, std::u16string_view text, int sign, int offset, Number& multiplier) {
  if (const std::optional<int> exponent = Exponent(ladder, text))
    multiplier = static_cast<Number>(PowerOfTen(sign * *exponent + offset));
}

}  // namespace Units
