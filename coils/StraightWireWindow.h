#pragma once
// Straight wire: the inductance of a straight round wire from its length and diameter, or the length
// or the diameter that gives an inductance.

#include "framework/CalcWindow.h"
#include "ui_StraightWireWindow.h"

class StraightWireWindow : public CalcWindow {
  Q_OBJECT

 public:
  // Lengths in millimetres, L in microhenries.
  struct State {
    double J = 0;  // length of the wire
    double D = 0;  // diameter of the wire
    double L = 0;  // inductance
    int SolvedField = 0;  // 1 J, 2 D, 3 L
  };
  static State state;
  static void ResetState() { state = State{}; }

  explicit StraightWireWindow(QWidget* parent = nullptr);

  // The length J > e * D / 4 of a wire of diameter D with inductance L > 0, to the precision of a
  // double.
  static long double LengthFor(long double D, long double L);

 protected:
  void Answer() override;

 private:
  Ui::StraightWireWindow ui;
};
