#pragma once
// Printed square spiral: the inductance of a flat square spiral from its turns, its inner and outer
// sides and the width of its band of turns, with the rule on the inner side against the band width.

#include "core/Solver.h"

class PrintedSpiral {
 public:
  // Fields 1 W, 2 Dв, 3 Dн, 4 b; the inductance goes to output 5, the ratio rule to label 7.
  enum Target { kW = 1, kInnerSide = 2, kOuterSide = 3, kBandWidth = 4, kL = 5, kRatioRule = 7 };

  // Every input is needed. The working values live only within one answer: nothing is kept. The
  // rule step says 0 for r = Dв / b above 3.5 and 1 below it; at exactly 3.5 there is none.
  static Solver::Outcome Answer(Solver::Entry entry);
};
