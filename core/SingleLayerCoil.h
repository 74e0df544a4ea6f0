#pragma once
// Single-layer cylindrical coil: turns, former diameter, wire diameter, winding length or inductance,
// and whether the coil keeps the two winding rules.

#include "core/Solver.h"

class SingleLayerCoil {
 public:
  // Fields 1 W, 2 Dk, 3 Dp, 4 J, 5 L; the rule labels are 6 (proportion) and 7 (turns fit).
  enum Target { kW = 1, kDk = 2, kDp = 3, kJ = 4, kL = 5, kProportionRule = 6, kFitRule = 7 };

  // Lengths in millimetres, L in microhenries.
  struct State {
    double W = 0;   // turns
    double Dk = 0;  // former diameter
    double Dp = 0;  // wire diameter
    double J = 0;   // winding length
    double L = 0;   // inductance
    double D = 0;   // diameter at the wire centres, Dk + Dp
    double T1 = 0;  // kept by the diameter formulas
    double T2 = 0;
    int SolvedField = 0;  // 1 W, 2 Dk, 3 Dp, 4 J, 5 L
  };
  State state;

  // The one zero field from the other four, then the rules; with no zero field only the rules.
  Solver::Outcome Answer(Solver::Entry entry);
};
