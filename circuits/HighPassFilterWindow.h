#pragma once
// High-pass filter section, LC or RC, Г, Т or П: capacitance, inductance or resistance, or the cut-off
// frequency from the other two.

#include "circuits/FilterSectionWindow.h"
#include "ui_HighPassFilterWindow.h"

class HighPassFilterWindow : public FilterSectionWindow {
  Q_OBJECT

 public:
  static State state;
  static void ResetState() { state = State{}; }

  explicit HighPassFilterWindow(QWidget* parent = nullptr);

 protected:
  long double LcFormula(int test, const State& s, long double k) const override;

 private:
  Ui::HighPassFilterWindow ui;
};
