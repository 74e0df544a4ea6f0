#pragma once
// Coil on a ferrite ring: turns, permeability, outer or inner diameter, height or inductance from the
// other five, and whether the outer diameter exceeds the inner one.

#include <QColor>

#include "core/FerriteRingCoil.h"
#include "framework/CalcWindow.h"
#include "ui_FerriteRingCoilWindow.h"

class FerriteRingCoilWindow : public CalcWindow {
  Q_OBJECT

 public:
  // Kept for the class: a reopened window starts from what the last one left.
  static inline FerriteRingCoil calculator;
  static void ResetState() { calculator.state = FerriteRingCoil::State{}; }

  explicit FerriteRingCoilWindow(QWidget* parent = nullptr);

 protected:
  void Answer() override { ShowOutcome(calculator.Answer(ReadEntry())); }
  void Clear() override;
  // The rule label: its opening background when Dn > Dv holds, red when it does not.
  void ShowStep(const Solver::Step& step) override;

 private:
  Ui::FerriteRingCoilWindow ui;
  QColor ruleKeptColour_;  // the label's background as the window opened
};
