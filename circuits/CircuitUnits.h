#pragma once
// The capacitance and inductance units of the filter windows, whose formulas work in farads and
// henries: the farads are C / multiplier, the henries L / multiplier.

#include "framework/UnitSelector.h"

namespace CircuitUnits {

inline constexpr UnitSelector::Unit<double> kCapacitance[] = {{u"пФ", 1e12}, {u"нФ", 1e9}, {u"мкФ", 1e6}};
inline constexpr UnitSelector::Unit<double> kInductance[] = {{u"мкГн", 1e6}, {u"мГн", 1000}, {u"Гн", 1}};

}  // namespace CircuitUnits
