#pragma once
// Ohm's law: any two of voltage, current, load resistance and power from the other two.

#include <cstdint>

#include "core/Solver.h"

class OhmsLaw {
 public:
  // Fields 1 V, 2 I, 3 R, 4 W; no unit selectors, every quantity in its base unit.
  enum Target { kV = 1, kI = 2, kR = 3, kW = 4 };

  struct State {
    double V = 0;  // volts
    double I = 0;  // amperes
    double R = 0;  // ohms
    double W = 0;  // watts
    // The two fields the last answer filled, first and second (1 V, 2 I, 3 R, 4 W; 0: none).
    std::int32_t SolvedField = 0;
    std::int32_t SecondSolvedField = 0;
  };
  State state;

  Solver::Outcome Answer(Solver::Entry entry);
};
