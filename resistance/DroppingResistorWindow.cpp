#include "resistance/DroppingResistorWindow.h"

#include "framework/Colours.h"
#include "framework/NumberInput.h"

DroppingResistorWindow::DroppingResistorWindow(QWidget* parent) : CalcWindow(calculator.state.SolvedField, parent) {
  ui.setupUi(this);
  AddFields({ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit4});
  ConnectButtons(ui.Button1, ui.Button2);
  FinishForm();
  ui.Button1->setFocus();
}

// An input below the output turns Edit1 red; passing the check takes the red, or the yellow of an
// earlier result, off.
void DroppingResistorWindow::ShowStep(const Solver::Step& step) {
  using Kind = Solver::Step::Kind;
  if (step.kind == Kind::Rule && step.target == DroppingResistor::kUin)
    Colours::SetFieldColour(ui.Edit1, step.value != 0 ? Colours::Field::Window : Colours::Field::Red);
  else if (step.kind == Kind::Value && step.target == DroppingResistor::kPower)
    ui.Panel1->setText(QStringLiteral("W = ") + NumberInput::NumberToText(step.value));
}

#include "moc_DroppingResistorWindow.cpp"
