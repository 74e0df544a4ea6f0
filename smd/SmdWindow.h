#pragma once
// SMD marking: a printed resistor or capacitor code read as its value, and a value written as every
// code that marks it exactly; both directions follow each keystroke.

#include "core/SmdCode.h"
#include "framework/FormWindow.h"
#include "ui_SmdWindow.h"

class SmdWindow : public FormWindow {
  Q_OBJECT

 public:
  explicit SmdWindow(QWidget* parent = nullptr);

 private:
  SmdCode::Part ChosenPart() const;
  void SwitchPart();
  void ShowReading();
  void ShowMarkings();

  Ui::SmdWindow ui;
};
