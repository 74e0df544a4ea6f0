#pragma once
// Single-layer cylindrical coil: turns, former diameter, wire diameter, winding length or inductance,
// and whether the coil keeps the two winding rules.

#include "core/SingleLayerCoil.h"
#include "framework/CalcWindow.h"
#include "ui_SingleLayerCoilWindow.h"

class SingleLayerCoilWindow : public CalcWindow {
  Q_OBJECT

 public:
  // Kept for the class: a reopened window starts from what the last one left.
  static inline SingleLayerCoil calculator;
  static void ResetState() { calculator.state = SingleLayerCoil::State{}; }

  explicit SingleLayerCoilWindow(QWidget* parent = nullptr);

 protected:
  void Answer() override { ShowOutcome(calculator.Answer(ReadEntry())); }
  void Clear() override;
  // The two rule labels: normal when the rule is kept, red when it is broken.
  void ShowStep(const Solver::Step& step) override;

 private:
  Ui::SingleLayerCoilWindow ui;
};
