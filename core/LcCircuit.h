#pragma once
// LC circuit: capacitance, inductance or resonant frequency by the Thomson formula, and the quarter wave.

#include <cstdint>

#include "core/Solver.h"

class LcCircuit {
 public:
  // Fields 1 C, 2 L, 3 F; the quarter wave goes to output 4. Units: 0 C, 1 L, 2 F.
  enum Target { kC = 1, kL = 2, kF = 3, kQuarterWave = 4 };

  struct State {
    double C = 0;         // in the units of the C selector
    double L = 0;         // in the units of the L selector
    double F = 0;         // in the units of the F selector
    std::int32_t mC = 0;  // C * mC is picofarads
    std::int32_t mL = 0;  // L * mL is microhenries
    double mF = 0;        // F / mF is megahertz
    int SolvedField = 0;  // 1 C, 2 L, 3 F
  };
  State state;

  Solver::Outcome Answer(Solver::Entry entry);
};
