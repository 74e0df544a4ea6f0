#include "resistance/OhmsLawWindow.h"

// The answer fills a pair of fields: both are markers that a click elsewhere puts back to "0".
OhmsLawWindow::OhmsLawWindow(QWidget* parent) : CalcWindow(calculator.state.SolvedField, parent) {
  ui.setupUi(this);
  AddFields({ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit4});
  KeepSecondSolvedField(calculator.state.SecondSolvedField);
  ConnectButtons(ui.Button1, ui.Button2);
  FinishForm();
}

#include "moc_OhmsLawWindow.cpp"
