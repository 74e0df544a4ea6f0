#pragma once
// Ohm's law: any two of voltage, current, load resistance and power from the other two.

#include "core/OhmsLaw.h"
#include "framework/CalcWindow.h"
#include "ui_OhmsLawWindow.h"

class OhmsLawWindow : public CalcWindow {
  Q_OBJECT

 public:
  // Kept for the class: a reopened window starts from the values the last one left,
  // with nothing solved.
  static inline OhmsLaw calculator;
  static void ResetState() { calculator.state = OhmsLaw::State{}; }

  explicit OhmsLawWindow(QWidget* parent = nullptr);

 protected:
  void Answer() override { ShowOutcome(calculator.Answer(ReadEntry())); }

 private:
  Ui::OhmsLawWindow ui;
};
