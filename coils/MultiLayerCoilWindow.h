#pragma once
// Multi-layer cylindrical coil: the inductance from the number of turns, or the turns for a wanted
// inductance, by Wheeler's formula from the outer and inner diameters and the winding length.

#include <cstdint>

#include "framework/CalcWindow.h"
#include "ui_MultiLayerCoilWindow.h"

class MultiLayerCoilWindow : public CalcWindow {
  Q_OBJECT

 public:
  enum Mode : std::int32_t { NoMode = 0, FindInductance = 1, FindTurns = 2 };

  // Lengths in millimetres, L in microhenries. Kept for the class, the mode included: a reopened
  // window starts from what the last one left, though its fields wait for a radio button again.
  struct State {
    double Dn = 0;  // outer diameter of the winding
    double Dv = 0;  // inner diameter, the former
    double J = 0;   // winding length
    double t = 0;   // winding thickness, (Dn - Dv) / 2
    double D = 0;   // mean diameter, (Dn + Dv) / 2
    double k = 0;   // form factor
    double W = 0;   // turns
    double L = 0;   // inductance
    std::int32_t mode = NoMode;
  };
  static State state;
  static void ResetState() { state = State{}; }

  explicit MultiLayerCoilWindow(QWidget* parent = nullptr);

 protected:
  void Answer() override;
  void Clear() override;
  // Any field click first empties the result, then auto-erase may empty the field.
  void EditClick(int number) override;

 private:
  void ChooseMode(Mode mode);
  // The three dimensions positive, then the value in Edit1 positive; false is a silent stop.
  bool ReadPositiveInput(double& value);

  Ui::MultiLayerCoilWindow ui;
};
