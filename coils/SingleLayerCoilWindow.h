#pragma once
// Single-layer cylindrical coil: turns, former diameter, wire diameter, winding length or inductance,
// and whether the coil keeps the two winding rules.

#include "framework/CalcWindow.h"
#include "ui_SingleLayerCoilWindow.h"

class SingleLayerCoilWindow : public CalcWindow {
  Q_OBJECT

 public:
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
  static State state;
  static void ResetState() { state = State{}; }

  explicit SingleLayerCoilWindow(QWidget* parent = nullptr);

 protected:
  void Answer() override;
  void Clear() override;

 private:
  // The one zero field computed from the other four; false is a silent stop.
  bool SolveZeroField();
  // D from W, J and L: the coil formula solved as a quadratic in D, positive root.
  static long double CentreDiameter();
  // The proportion and turns-fit rules on the current values.
  void CheckRules();

  Ui::SingleLayerCoilWindow ui;
};
