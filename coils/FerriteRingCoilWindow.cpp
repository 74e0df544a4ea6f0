/*
 * Builds the form over a calculator shared by the class, then reports the diameter rule through
 * one label's background. ShowStep sets that colour from a calculation's steps and Clear restores
 * it.
 */
#include "coils/FerriteRingCoilWindow.h"

#include "framework/Colours.h"

FerriteRingCoilWindow::FerriteRingCoilWindow(QWidget* parent) : CalcWindow(calculator.state.SolvedField, parent) {
  ui.setupUi(this);
  AddFields({ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit4, ui.Edit5, ui.Edit6});
  ConnectButtons(ui.Button1, ui.Button2);
  // Taken before the first SetBackground, because ShowStep and Clear both return to it.
  ruleKeptColour_ = ui.Label7->palette().color(QPalette::Window);
  Colours::SetBackground(ui.Label7, ruleKeptColour_);
  FinishForm();
  ui.Button1->setFocus();
}

void FerriteRingCoilWindow::ShowStep(const Solver::Step& step) {
  if (step.kind == Solver::Step::Kind::Rule && step.target == FerriteRingCoil::kDiameterRule)
    Colours::SetBackground(ui.Label7, step.value != 0 ? ruleKeptColour_ : Colours::Red);
}

void FerriteRingCoilWindow::Clear() {
  CalcWindow::Clear();
  Colours::SetBackground(ui.Label7, ruleKeptColour_);
}

#include "moc_FerriteRingCoilWindow.cpp"
