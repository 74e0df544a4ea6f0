#pragma once
// Two resistors in parallel: either resistor or their combined resistance from the other two.

#include "framework/CalcWindow.h"
#include "ui_ParallelResistorsWindow.h"

class ParallelResistorsWindow : public CalcWindow {
  Q_OBJECT

 public:
  // Kept for the class: a reopened window starts from the values the last one left,
  // with nothing solved.
  struct State {
    double R1 = 0;  // in the units of ComboBox1
    double R2 = 0;  // in the units of ComboBox2
    double R = 0;   // combined, in the units of ComboBox3
    double m1 = 0;  // R1 * m1 is ohms
    double m2 = 0;
    double m3 = 0;
    int SolvedField = 0;  // 1 R1, 2 R2, 3 R
  };
  static State state;
  static void ResetState() { state = State{}; }

  explicit ParallelResistorsWindow(QWidget* parent = nullptr);

 protected:
  void Answer() override;

 private:
  Ui::ParallelResistorsWindow ui;
};
