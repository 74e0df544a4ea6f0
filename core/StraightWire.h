#pragma once
// Straight wire: the inductance of a straight round wire from its length and diameter, or the length
// or the diameter that gives an inductance.

#include "core/Solver.h"

class StraightWire {
 public:
  // Fields 1 J, 2 D, 3 L.
  enum Target { kJ = 1, kD = 2, kL = 3 };

  // Lengths in millimetres, L in microhenries.
  struct State {
    double J = 0;         // length of the wire
    double D = 0;         // diameter of the wire
    double L = 0;         // inductance
    int SolvedField = 0;  // 1 J, 2 D, 3 L
  };
  State state;

  // The field solved last is solved again at every answer, until the window is cleared.
  Solver::Outcome Answer(Solver::Entry entry);

  // The length J > e * D / 4 of a wire of diameter D with inductance L > 0, to the precision of a
  // double.
  static long double LengthFor(long double D, long double L);
};
