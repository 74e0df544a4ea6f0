#pragma once
// Ohm's law: any two of voltage, current, load resistance and power from the other two.

#include <cstdint>

#include "framework/CalcWindow.h"
#include "ui_OhmsLawWindow.h"

class OhmsLawWindow : public CalcWindow {
  Q_OBJECT

 public:
  // Kept for the class: a reopened window starts from the values the last one left,
  // with nothing solved.
  struct State {
    double V = 0;  // volts
    double I = 0;  // amperes
    double R = 0;  // ohms
    double W = 0;  // watts
    // The two fields the last answer filled, first and second (1 V, 2 I, 3 R, 4 W; 0: none).
    std::int32_t SolvedField = 0;
    std::int32_t SecondSolvedField = 0;
  };
  static State state;
  static void ResetState() { state = State{}; }

  explicit OhmsLawWindow(QWidget* parent = nullptr);

 protected:
  void Answer() override;

 private:
  Ui::OhmsLawWindow ui;
};
