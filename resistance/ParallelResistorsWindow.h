#pragma once
// Two resistors in parallel: either resistor or their combined resistance from the other two.

#include "core/ParallelResistors.h"
#include "framework/CalcWindow.h"
#include "ui_ParallelResistorsWindow.h"

class ParallelResistorsWindow : public CalcWindow {
  Q_OBJECT

 public:
  // Kept for the class: a reopened window starts from the values the last one left,
  // with nothing solved.
  static inline ParallelResistors calculator;
  static void ResetState() { calculator.state = ParallelResistors::State{}; }

  explicit ParallelResistorsWindow(QWidget* parent = nullptr);

 protected:
  void Answer() override { ShowOutcome(calculator.Answer(ReadEntry())); }

 private:
  Ui::ParallelResistorsWindow ui;
};
