/*
 * Only builds the form; setupUi comes first because it creates the fields and buttons handed to
 * the base.
 */
#include "coils/StraightWireWindow.h"

StraightWireWindow::StraightWireWindow(QWidget* parent) : CalcWindow(calculator.state.SolvedField, parent) {
  ui.setupUi(this);
  AddFields({ui.LabeledEdit1, ui.LabeledEdit2, ui.LabeledEdit3});
  ConnectButtons(ui.Button1, ui.Button2);
  FinishForm();
  ui.Button1->setFocus();
}

#include "moc_StraightWireWindow.cpp"
