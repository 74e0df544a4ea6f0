#pragma once
// Multi-layer cylindrical coil: the inductance from the number of turns, or the turns for a wanted
// inductance, by Wheeler's formula from the outer and inner diameters and the winding length.

#include <cstdint>

#include "core/Solver.h"

class MultiLayerCoil {
 public:
  enum Mode : std::int32_t { NoMode = 0, FindInductance = 1, FindTurns = 2 };
  // Field 1 takes W (finding L) or L (finding W), 2 Dn, 3 Dv, 4 J; the result goes to output 5.
  enum Target { kGiven = 1, kDn = 2, kDv = 3, kJ = 4, kResult = 5 };

  // Lengths in millimetres, L in microhenries. The mode is the class's too: it outlives a window.
  struct State {
    double Dn = 0;  // outer diameter of the winding
    double Dv = 0;  // inner diameter, the former
    double J = 0;   // winding length
    double t = 0;   // winding thickness, (Dn - Dv) / 2
    double D = 0;   // mean diameter, (Dn + Dv) / 2
    double k = 0;   // form factor
    double W = 0;   // turns
    double L = 0;   // inductance
    std::int32_t mode = NoMode;
  };
  State state;

  // A new mode starts a new calculation: W and L forgotten.
  void ChooseMode(Mode mode);
  // Clear forgets W and L and keeps the mode.
  void ForgetResult();

  // Blank fields are not made "0": an emptied field is a conversion error. Field 1 is read only
  // after the three dimensions passed. The result turns yellow unless the answer stopped, also
  // without a mode, when nothing is computed.
  Solver::Outcome Answer(Solver::Entry entry);
};
