#pragma once
// Printed square spiral: the inductance of a flat square spiral from its turns, its inner and outer
// sides and the width of its band of turns, with the rule on the inner side against the band width.

#include "core/PrintedSpiral.h"
#include "framework/CalcWindow.h"
#include "ui_PrintedSpiralWindow.h"

class PrintedSpiralWindow : public CalcWindow {
  Q_OBJECT

 public:
  explicit PrintedSpiralWindow(QWidget* parent = nullptr);

 protected:
  // Every input is needed; the inductance goes to its own read-only field.
  void Answer() override { ShowOutcome(PrintedSpiral::Answer(ReadEntry())); }
  // The rule label's text and colour for r = Dв / b; at exactly 3.5 there is no step and it keeps
  // what it shows.
  void ShowStep(const Solver::Step& step) override;

 private:
  Ui::PrintedSpiralWindow ui;
};
