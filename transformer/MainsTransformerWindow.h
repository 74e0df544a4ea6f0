#pragma once
// Simplified mains transformer on an E-I core: turns and wire diameters of both windings and the
// power, from the centre-limb cross-section, the two voltages and the secondary current.

#include "framework/CalcWindow.h"
#include "ui_MainsTransformerWindow.h"

class MainsTransformerWindow : public CalcWindow {
  Q_OBJECT

 public:
  // Centimetres, volts, amperes, watts; wire diameters in millimetres. Kept for the class.
  struct State {
    double L = 0;   // width of the centre limb
    double T = 0;   // thickness of the lamination stack
    double U1 = 0;  // primary voltage
    double U2 = 0;  // secondary voltage
    double I2 = 0;  // secondary current
    double S = 0;   // cross-section of the centre limb, square centimetres
    double P = 0;   // power
    double n = 0;   // turns per volt
    double I1 = 0;  // primary current
    double W1 = 0;  // primary turns
    double W2 = 0;  // secondary turns
    double d1 = 0;  // primary wire diameter
    double d2 = 0;  // secondary wire diameter
  };
  static State state;
  static void ResetState() { state = State{}; }

  explicit MainsTransformerWindow(QWidget* parent = nullptr);

 protected:
  void Answer() override;
  void Clear() override;

 private:
  static void Compute();
  void ShowResults();

  Ui::MainsTransformerWindow ui;
};
