#pragma once
// LC circuit: capacitance, inductance or resonant frequency by the Thomson formula, and the quarter wave.

#include <cstdint>

#include "framework/CalcWindow.h"
#include "ui_LcCircuitWindow.h"

class LcCircuitWindow : public CalcWindow {
  Q_OBJECT

 public:
  // Kept for the class: a reopened window starts from the values the last one left,
  // with nothing solved.
  struct State {
    double C = 0;         // in the units of ComboBox1
    double L = 0;         // in the units of ComboBox2
    double F = 0;         // in the units of ComboBox3
    std::int32_t mC = 0;  // C * mC is picofarads
    std::int32_t mL = 0;  // L * mL is microhenries
    double mF = 0;        // F / mF is megahertz
    int SolvedField = 0;  // 1 = C, 2 = L, 3 = F
  };
  static State state;
  static void ResetState() { state = State{}; }

  explicit LcCircuitWindow(QWidget* parent = nullptr);

 protected:
  void Answer() override;

 private:
  void ShowQuarterWave();

  Ui::LcCircuitWindow ui;
};
