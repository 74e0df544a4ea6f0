#pragma once
// High-pass filter section, LC or RC, Г, Т or П: capacitance, inductance or resistance, or the cut-off
// frequency from the other two.

#include "circuits/FilterSectionWindow.h"
#include "ui_HighPassFilterWindow.h"

class HighPassFilterWindow : public FilterSectionWindow {
  Q_OBJECT

 public:
  // Kept for the class: a reopened window starts from the values the last one left, with nothing
  // solved.
  static inline FilterSection calculator{FilterSection::Pass::High};
  static void ResetState() { calculator.state = State{}; }

  explicit HighPassFilterWindow(QWidget* parent = nullptr);

 private:
  Ui::HighPassFilterWindow ui;
};
