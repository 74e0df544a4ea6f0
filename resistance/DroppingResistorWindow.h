#pragma once
// Dropping resistor: input voltage, output voltage, load current or the series resistor Rд, and the
// power that Rд dissipates.

#include "framework/CalcWindow.h"
#include "ui_DroppingResistorWindow.h"

class DroppingResistorWindow : public CalcWindow {
  Q_OBJECT

 public:
  // Volts, amperes, ohms and watts; kept for the class.
  struct State {
    double Uin = 0;   // input voltage Uвх
    double Uout = 0;  // output voltage Uвых, across the load
    double I = 0;     // load current
    double R = 0;     // the dropping resistor Rд
    double P = 0;     // power dissipated in Rд
    int SolvedField = 0;  // 1 Uвх, 2 Uвых, 3 I, 4 Rд
  };
  static State state;
  static void ResetState() { state = State{}; }

  explicit DroppingResistorWindow(QWidget* parent = nullptr);

 protected:
  void Answer() override;

 private:
  // An input below the output cannot be dropped to it: Edit1 turns red and nothing is computed.
  bool InputVoltageAboveOutput();
  // The one zero field from the other three; false is a silent stop.
  bool SolveZeroField();
  void ShowPower();

  Ui::DroppingResistorWindow ui;
};
