#pragma once
// Straight wire: the inductance of a straight round wire from its length and diameter, or the length
// or the diameter that gives an inductance.

#include "core/StraightWire.h"
#include "framework/CalcWindow.h"
#include "ui_StraightWireWindow.h"

class StraightWireWindow : public CalcWindow {
  Q_OBJECT

 public:
  // Kept for the class: a reopened window starts from the values the last one left, with nothing
  // solved.
  static inline StraightWire calculator;
  static void ResetState() { calculator.state = StraightWire::State{}; }

  explicit StraightWireWindow(QWidget* parent = nullptr);

 protected:
  void Answer() override { ShowOutcome(calculator.Answer(ReadEntry())); }

 private:
  Ui::StraightWireWindow ui;
};
