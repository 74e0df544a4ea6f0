#pragma once
// One filter section, low-pass or high-pass, LC or RC, of the Г, Т or П shape: capacitance, inductance
// or resistance, or the cut-off frequency from the other two.

#include "core/Solver.h"

class FilterSection {
 public:
  // The two sections differ in their LC formulas; the RC corner is the same in both.
  enum class Pass { Low, High };
  enum class Mode { LC, RC };
  // Г: one series element, then one shunt element; Т: series, shunt, series; П: shunt, series, shunt.
  enum class Shape { G, T, P };

  // Fields 1 C, 2 L, 3 F, 4 R; units 0 C, 1 L, 2 F, 3 R. The solved field's marker numbers the
  // formula, not the field: LC 1 C, 2 L, 3 F; RC 4 C (field 1), 5 R (field 4), 6 F (field 3).
  enum Target { kC = 1, kL = 2, kF = 3, kR = 4 };

  struct State {
    double C = 0, L = 0, F = 0, R = 0;      // in the units of their selectors
    double kC = 0, kL = 0, kF = 0, kR = 0;  // farads = C / kC, henries = L / kL, hertz = F * kF, ohms = R * kR
    long double k = 1;                      // the shape factor of the answer: 1 Г, 2 Т and П
    int SolvedField = 0;                    // LC: 1 C, 2 L, 3 F; RC: 4 C, 5 R, 6 F
  };
  State state;

  explicit FilterSection(Pass pass) : pass_(pass) {}

  // Every field is read whatever the mode: a disabled field still holds a number. Only the formulas
  // of `mode` are tried.
  Solver::Outcome Answer(Solver::Entry entry, Mode mode, Shape shape);

 private:
  Pass pass_;
};
