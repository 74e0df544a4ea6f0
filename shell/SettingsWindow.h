#pragma once
// Settings: the auto-erase switch of the numeric fields.

#include "framework/FormWindow.h"
#include "ui_SettingsWindow.h"

class SettingsWindow : public FormWindow {
  Q_OBJECT

 public:
  explicit SettingsWindow(QWidget* parent = nullptr);

 private:
  void ShowAutoEraseSwitch();
  void SwitchAutoErase();

  Ui::SettingsWindow ui;
};
