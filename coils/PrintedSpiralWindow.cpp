/*
 * Builds the form and turns the ratio rule's step into a label text and colour; steps of other
 * kinds or targets change nothing here.
 */
#include "coils/PrintedSpiralWindow.h"

#include "framework/Colours.h"

PrintedSpiralWindow::PrintedSpiralWindow(QWidget* parent) : CalcWindow(parent) {
  ui.setupUi(this);
  AddFields({ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit4});
  AddOutputField(ui.Edit5, PrintedSpiral::kL);
  ConnectAnswerButton(ui.Button1);
  FinishResizableForm(QSize(440, 258));
  ui.Button1->setFocus();
}

void PrintedSpiralWindow::ShowStep(const Solver::Step& step) {
  if (step.kind != Solver::Step::Kind::Rule || step.target != PrintedSpiral::kRatioRule) return;
  // Zero means the rule is broken: Dв 40 with b 10 gives 4, above 3.5, so the text turns red.
  if (step.value == 0) {
    ui.Label7->setText(QStringLiteral("Dв/b > 3.5 - Это не хорошо"));
    Colours::SetTextColour(ui.Label7, Colours::Red);
  } else {
    ui.Label7->setText(QStringLiteral("Dв/b < 3.5"));
    Colours::SetNormalTextColour(ui.Label7);
  }
}

#include "moc_PrintedSpiralWindow.cpp"
