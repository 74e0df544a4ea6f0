#pragma once
// Two resistors in parallel: either resistor or their combined resistance from the other two.

#include "core/Solver.h"

class ParallelResistors {
 public:
  // Fields 1 R1, 2 R2, 3 R (combined). Units: 0 R1, 1 R2, 2 R, each on the resistance ladder.
  enum Target { kR1 = 1, kR2 = 2, kR = 3 };

  struct State {
    double R1 = 0;  // in the units of the R1 selector
    double R2 = 0;  // in the units of the R2 selector
    double R = 0;   // combined, in the units of the R selector
    double m1 = 0;  // R1 * m1 is ohms
    double m2 = 0;
    double m3 = 0;
    int SolvedField = 0;  // 1 R1, 2 R2, 3 R
  };
  State state;

  Solver::Outcome Answer(Solver::Entry entry);
};
