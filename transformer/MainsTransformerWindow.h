#pragma once
// Simplified mains transformer on an E-I core: turns and wire diameters of both windings and the
// power, from the centre-limb cross-section, the two voltages and the secondary current.

#include "core/MainsTransformer.h"
#include "framework/CalcWindow.h"
#include "ui_MainsTransformerWindow.h"

class MainsTransformerWindow : public CalcWindow {
  Q_OBJECT

 public:
  // Kept for the class: a reopened window starts from what the last one left.
  static inline MainsTransformer calculator;
  static void ResetState() { calculator.state = MainsTransformer::State{}; }

  explicit MainsTransformerWindow(QWidget* parent = nullptr);

 protected:
  void Answer() override { ShowOutcome(calculator.Answer(ReadEntry())); }
  void Clear() override;
  // The results go to the value labels of the answer group, with their units.
  void ShowStep(const Solver::Step& step) override;

 private:
  Ui::MainsTransformerWindow ui;
};
