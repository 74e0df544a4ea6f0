#pragma once
// LC circuit: capacitance, inductance or resonant frequency by the Thomson formula, and the quarter wave.

#include "core/LcCircuit.h"
#include "framework/CalcWindow.h"
#include "ui_LcCircuitWindow.h"

class LcCircuitWindow : public CalcWindow {
  Q_OBJECT

 public:
  // Kept for the class: a reopened window starts from the values the last one left,
  // with nothing solved.
  static inline LcCircuit calculator;
  static void ResetState() { calculator.state = LcCircuit::State{}; }

  explicit LcCircuitWindow(QWidget* parent = nullptr);

 protected:
  void Answer() override { ShowOutcome(calculator.Answer(ReadEntry())); }

 private:
  Ui::LcCircuitWindow ui;
};
