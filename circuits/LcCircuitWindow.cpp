/*
 * Sets up three entry fields with unit selectors and a result-only quarter-wave field, then leaves
 * the button handling to the base window.
 */
#include "circuits/LcCircuitWindow.h"

LcCircuitWindow::LcCircuitWindow(QWidget* parent) : CalcWindow(calculator.state.SolvedField, parent) {
  ui.setupUi(this);
  AddFields({ui.Edit1, ui.Edit2, ui.Edit3});
  AddOutputField(ui.Edit4, LcCircuit::kQuarterWave);
  AddUnitSelector(ui.ComboBox1);
  AddUnitSelector(ui.ComboBox2);
  AddUnitSelector(ui.ComboBox3);
  ConnectButtons(ui.Button1, ui.Button2);
  FinishForm();
  ui.Button1->setFocus();
}

#include "moc_LcCircuitWindow.cpp"
