#include "shell/SettingsWindow.h"

#include "framework/NumberInput.h"

SettingsWindow::SettingsWindow(QWidget* parent) : FormWindow(parent) {
  ui.setupUi(this);
  // Any change of the box, by the user or when the window opens, is the setting at once.
  connect(ui.CheckBox1, &QCheckBox::toggled, this, &SettingsWindow::SwitchAutoErase);
  ShowAutoEraseSwitch();
  FinishForm();
}

void SettingsWindow::ShowAutoEraseSwitch() { ui.CheckBox1->setChecked(NumberInput::AutoErase); }

void SettingsWindow::SwitchAutoErase() { NumberInput::AutoErase = ui.CheckBox1->isChecked(); }

#include "moc_SettingsWindow.cpp"
