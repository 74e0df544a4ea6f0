/*
 * Builds the form over the class's shared calculator and shows two winding rules, each on its own
 * label. ShowStep colours one label per rule step, so the two verdicts stay independent; Clear
 * resets both.
 */
#include "coils/SingleLayerCoilWindow.h"

#include "framework/Colours.h"

SingleLayerCoilWindow::SingleLayerCoilWindow(QWidget* parent) : CalcWindow(calculator.state.SolvedField, parent) {
  ui.setupUi(this);
  AddFields({ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit4, ui.Edit5});
  ConnectButtons(ui.Button1, ui.Button2);
  FinishForm();
  ui.Button1->setFocus();
}

void SingleLayerCoilWindow::ShowStep(const Solver::Step& step) {
  if (step.kind != Solver::Step::Kind::Rule) return;
  QLabel* label = step.target == SingleLayerCoil::kProportionRule ? ui.Label6
                : step.target == SingleLayerCoil::kFitRule        ? ui.Label7
                                                                  : nullptr;
  // A rule with any other target has no label here and is passed over.
  if (!label) return;
  if (step.value != 0)
    Colours::SetNormalTextColour(label);
  else
    Colours::SetTextColour(label, Colours::Red);
}

void SingleLayerCoilWindow::Clear() {
  CalcWindow::Clear();
  Colours::SetNormalTextColour(ui.Label7);
  Colours::SetNormalTextColour(ui.Label6);
}

#include "moc_SingleLayerCoilWindow.cpp"
