#pragma once
// Band-pass and band-stop filter section: the missing C, L or cut-off frequency of its low-pass pair
// (column 1) and of its high-pass pair (column 2), one value per column and press.

#include "core/Solver.h"

class BandFilter {
 public:
  // Fields 1 C1, 2 L1, 3 F1 in column 1 and 4 C2, 5 L2, 6 F2 in column 2; units 0 to 5 in the same
  // order. The band switch changes the pictures only: both bands compute alike.
  enum Target { kC1 = 1, kL1 = 2, kF1 = 3, kC2 = 4, kL2 = 5, kF2 = 6 };
  // The markers: index 0 column 1, index 1 column 2.
  enum Column { kColumn1 = 0, kColumn2 = 1 };

  // Values are in their selectors' units; the multipliers turn them into SI units (farads = C / kC,
  // henries = L / kL, hertz = F * kF). Each column has its own solved marker: 1 its C, 2 its L, 3 its
  // F field.
  struct State {
    double C1 = 0, L1 = 0, F1 = 0;
    double C2 = 0, L2 = 0, F2 = 0;
    double kC1 = 0, kL1 = 0, kF1 = 0;
    double kC2 = 0, kL2 = 0, kF2 = 0;
    long double A1 = 0, A2 = 0;  // the units' constants of the answer, one per column
    int Column1Solved = 0;
    int Column2Solved = 0;
  };
  State state;

  Solver::Outcome Answer(Solver::Entry entry);
};
