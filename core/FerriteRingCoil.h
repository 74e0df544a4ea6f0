#pragma once
// Coil on a ferrite ring: turns, permeability, outer or inner diameter, height or inductance from the
// other five, and whether the outer diameter exceeds the inner one.

#include "core/Solver.h"

class FerriteRingCoil {
 public:
  // Fields 1 W, 2 M, 3 Dn, 4 Dv, 5 H, 6 L; the rule label Dn > Dv is 7.
  enum Target { kW = 1, kM = 2, kDn = 3, kDv = 4, kH = 5, kL = 6, kDiameterRule = 7 };

  // Lengths in millimetres, L in microhenries.
  struct State {
    double W = 0;         // turns
    double M = 0;         // relative permeability of the ferrite
    double Dn = 0;        // outer diameter
    double Dv = 0;        // inner diameter
    double H = 0;         // height of the ring
    double L = 0;         // inductance
    double S = 0;         // Dn + Dv
    double Delta = 0;     // Dn - Dv
    double g = 0;         // W^2 M H / (2500 L), for the two diameters
    int SolvedField = 0;  // 1 W, 2 M, 3 Dn, 4 Dv, 5 H, 6 L
  };
  State state;

  // The rule on a typed outer diameter, then the first zero field from the other five.
  Solver::Outcome Answer(Solver::Entry entry);
};
