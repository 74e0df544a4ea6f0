#pragma once
// Single-layer cylindrical coil: turns, diameters, winding length or inductance.

#include "framework/CalcWindow.h"

class TForm3 : public CalcWindow {
  Q_OBJECT

 public:
  struct State {
    int SolvedField = 0;
  };
  static State state;
  static void ResetState() { state = State{}; }

  explicit TForm3(QWidget* parent = nullptr);

 protected:
  void Answer() override {}
};
