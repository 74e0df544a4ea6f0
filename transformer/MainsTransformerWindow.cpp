/*
 * Ties the form's five inputs and two buttons to the shared calculation window and turns the steps
 * of an answer into label texts. ShowStep() takes one step at a time and picks the label by its
 * target; Clear() puts the unknown mark back.
 */
#include "transformer/MainsTransformerWindow.h"

namespace {

const QString kUnknown = QStringLiteral("??");

}  // namespace

// Nothing here is solved for: all five inputs are needed, and the answers go to the labels.
MainsTransformerWindow::MainsTransformerWindow(QWidget* parent) : CalcWindow(parent) {
  ui.setupUi(this);
  AddFields({ui.LabeledEdit3, ui.LabeledEdit4, ui.LabeledEdit5, ui.LabeledEdit7, ui.LabeledEdit8});
  IgnoreFieldClicks();
  ConnectButtons(ui.Button1, ui.Button2);
  FinishForm();
  ui.Button1->setFocus();
}

void MainsTransformerWindow::ShowStep(const Solver::Step& step) {
  // Steps of another kind, and targets without a label below, change nothing.
  if (step.kind != Solver::Step::Kind::Value) return;
  switch (step.target) {
    // Turns are bare counts, so W1 and W2 pass no unit.
    case MainsTransformer::kW1: ShowResult(ui.Label7, step.value); break;
    case MainsTransformer::kW2: ShowResult(ui.Label8, step.value); break;
    case MainsTransformer::kD1: ShowResult(ui.Label9, step.value, QStringLiteral("мм")); break;
    case MainsTransformer::kD2: ShowResult(ui.Label10, step.value, QStringLiteral("мм")); break;
    case MainsTransformer::kPower: ShowResult(ui.Label12, step.value, QStringLiteral("Ват")); break;
    default: break;
  }
}

void MainsTransformerWindow::Clear() {
  CalcWindow::Clear();
  // Set after the base class has cleared, so that 220 stands whatever that wrote here.
  ui.LabeledEdit5->setText(QStringLiteral("220"));
  for (QLabel* value : {ui.Label7, ui.Label8, ui.Label9, ui.Label10, ui.Label12}) value->setText(kUnknown);
}

#include "moc_MainsTransformerWindow.cpp"
