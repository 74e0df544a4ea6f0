#pragma once
// Simplified mains transformer on an E-I core: turns and wire diameters of both windings and the
// power, from the centre-limb cross-section, the two voltages and the secondary current.

#include "core/Solver.h"

class MainsTransformer {
 public:
  // Fields 1 L, 2 T, 3 U1, 4 U2, 5 I2; the results go to outputs 6 W1, 7 W2, 8 d1, 9 d2, 10 P, as
  // plain numbers: the window writes the units after them.
  enum Target { kL = 1, kT = 2, kU1 = 3, kU2 = 4, kI2 = 5, kW1 = 6, kW2 = 7, kD1 = 8, kD2 = 9, kPower = 10 };

  // Centimetres, volts, amperes, watts; wire diameters in millimetres.
  struct State {
    double L = 0;   // width of the centre limb
    double T = 0;   // thickness of the lamination stack
    double U1 = 0;  // primary voltage
    double U2 = 0;  // secondary voltage
    double I2 = 0;  // secondary current
    double S = 0;   // cross-section of the centre limb, square centimetres
    double P = 0;   // power
    double n = 0;   // turns per volt
    double I1 = 0;  // primary current
    double W1 = 0;  // primary turns
    double W2 = 0;  // secondary turns
    double d1 = 0;  // primary wire diameter
    double d2 = 0;  // secondary wire diameter
  };
  State state;

  Solver::Outcome Answer(Solver::Entry entry);
};
