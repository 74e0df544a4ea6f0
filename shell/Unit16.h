#pragma once
// Settings: the auto-erase switch of the numeric fields.

#include "framework/FormWindow.h"
#include "ui_Unit16.h"

class TForm16 : public FormWindow {
  Q_OBJECT

 public:
  explicit TForm16(QWidget* parent = nullptr);

 private:
  void FormCreate();
  void CheckBox1Click();

  Ui::TForm16 ui;
};
