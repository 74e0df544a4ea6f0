#pragma once
// Multi-layer cylindrical coil: the inductance from the number of turns, or the turns for a wanted
// inductance, by Wheeler's formula from the outer and inner diameters and the winding length.

#include "core/MultiLayerCoil.h"
#include "framework/CalcWindow.h"
#include "ui_MultiLayerCoilWindow.h"

class MultiLayerCoilWindow : public CalcWindow {
  Q_OBJECT

 public:
  // Kept for the class, the mode included: a reopened window starts from what the last one left,
  // though its fields wait for a radio button again.
  static inline MultiLayerCoil calculator;
  static void ResetState() { calculator.state = MultiLayerCoil::State{}; }

  explicit MultiLayerCoilWindow(QWidget* parent = nullptr);

 protected:
  void Answer() override { ShowOutcome(calculator.Answer(ReadEntry())); }
  void Clear() override;
  // Any field click first empties the result, then auto-erase may empty the field.
  void EditClick(int number) override;

 private:
  void ChooseMode(MultiLayerCoil::Mode mode);

  Ui::MultiLayerCoilWindow ui;
};
