#pragma once
// LC circuit: capacitance, inductance or resonant frequency, and the quarter wave.

#include "framework/CalcWindow.h"

class TForm2 : public CalcWindow {
  Q_OBJECT

 public:
  struct State {
    int SolvedField = 0;
  };
  static State state;
  static void ResetState() { state = State{}; }

  explicit TForm2(QWidget* parent = nullptr);

 protected:
  void Answer() override {}
};
