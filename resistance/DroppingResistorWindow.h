#pragma once
// Dropping resistor: input voltage, output voltage, load current or the series resistor Rд, and the
// power that Rд dissipates.

#include "core/DroppingResistor.h"
#include "framework/CalcWindow.h"
#include "ui_DroppingResistorWindow.h"

class DroppingResistorWindow : public CalcWindow {
  Q_OBJECT

 public:
  // Kept for the class: a reopened window starts from what the last one left.
  static inline DroppingResistor calculator;
  static void ResetState() { calculator.state = DroppingResistor::State{}; }

  explicit DroppingResistorWindow(QWidget* parent = nullptr);

 protected:
  void Answer() override { ShowOutcome(calculator.Answer(ReadEntry())); }
  // The voltage check paints Edit1; the power goes to the caption of Panel1.
  void ShowStep(const Solver::Step& step) override;

 private:
  Ui::DroppingResistorWindow ui;
};
