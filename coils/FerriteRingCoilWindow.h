#pragma once
// Coil on a ferrite ring: turns, permeability, outer or inner diameter, height or inductance from the
// other five, and whether the outer diameter exceeds the inner one.

#include <QColor>

#include "framework/CalcWindow.h"
#include "ui_FerriteRingCoilWindow.h"

class FerriteRingCoilWindow : public CalcWindow {
  Q_OBJECT

 public:
  // Lengths in millimetres, L in microhenries.
  struct State {
    double W = 0;      // turns
    double M = 0;      // relative permeability of the ferrite
    double Dn = 0;     // outer diameter
    double Dv = 0;     // inner diameter
    double H = 0;      // height of the ring
    double L = 0;      // inductance
    double S = 0;      // Dn + Dv
    double Delta = 0;  // Dn - Dv
    double g = 0;      // W^2 M H / (2500 L), for the two diameters
    int SolvedField = 0;  // 1 W, 2 M, 3 Dn, 4 Dv, 5 H, 6 L
  };
  static State state;
  static void ResetState() { state = State{}; }

  explicit FerriteRingCoilWindow(QWidget* parent = nullptr);

 protected:
  void Answer() override;
  void Clear() override;

 private:
  // The first zero field computed from the other five, all positive; otherwise nothing.
  void SolveZeroField();
  // Whether all fields but `sought` are positive.
  static bool OthersPositive(int sought);
  static long double DiameterRatio();

  Ui::FerriteRingCoilWindow ui;
  QColor ruleKeptColour_;  // the label's background as the window opened
};
