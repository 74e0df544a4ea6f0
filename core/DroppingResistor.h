#pragma once
// Dropping resistor: input voltage, output voltage, load current or the series resistor Rд, and the
// power that Rд dissipates.

#include "core/Solver.h"

class DroppingResistor {
 public:
  // Fields 1 Uвх, 2 Uвых, 3 I, 4 Rд; the power goes to output 5. The voltage check is a Rule step
  // for field 1: broken, the input voltage is below the output one.
  enum Target { kUin = 1, kUout = 2, kI = 3, kR = 4, kPower = 5 };

  // Volts, amperes, ohms and watts.
  struct State {
    double Uin = 0;       // input voltage Uвх
    double Uout = 0;      // output voltage Uвых, across the load
    double I = 0;         // load current
    double R = 0;         // the dropping resistor Rд
    double P = 0;         // power dissipated in Rд
    int SolvedField = 0;  // 1 Uвх, 2 Uвых, 3 I, 4 Rд
  };
  State state;

  Solver::Outcome Answer(Solver::Entry entry);
};
