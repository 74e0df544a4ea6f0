/*
 * Connects the form to the class's shared calculator; setupUi comes first because the later calls
 * need the widgets it creates.
 */
#include "resistance/ParallelResistorsWindow.h"

ParallelResistorsWindow::ParallelResistorsWindow(QWidget* parent) : CalcWindow(calculator.state.SolvedField, parent) {
  ui.setupUi(this);
  AddFields({ui.Edit1, ui.Edit2, ui.Edit3});
  AddUnitSelector(ui.ComboBox1);
  AddUnitSelector(ui.ComboBox2);
  AddUnitSelector(ui.ComboBox3);
  ConnectButtons(ui.Button1, ui.Button2);
  FinishForm();
}

#include "moc_ParallelResistorsWindow.cpp"
