#include "coils/PrintedSpiralWindow.h"

#include <cmath>

#include "core/CheckedMath.h"
#include "framework/Colours.h"

// The spiral formula, sides in millimetres, L in microhenries, with r = Dв / b and the mean side
// Dm = (Dв + Dн) / 2:
//   L = 0.00194 * W^2 * Dm * (r - 0.143 * r^2) / cbrt(W)
// The factor of r is largest at r = 1 / 0.286, just below 3.5, and falls beyond it: the rule label
// turns red there. The working values live only within one answer.


PrintedSpiralWindow::PrintedSpiralWindow(QWidget* parent) : CalcWindow(parent) {
  ui.setupUi(this);
  AddFields({ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit4});
  AddOutputField(ui.Edit5);
  ConnectAnswerButton(ui.Button1);
  FinishResizableForm(QSize(440, 258));
  ui.Button1->setFocus();
}

void PrintedSpiralWindow::Answer() {
  BlankFieldsToZero();
  const double W = Value(ui.Edit1);
  const double Dinner = Value(ui.Edit2);
  const double Douter = Value(ui.Edit3);
  const double b = Value(ui.Edit4);
  if (!(b > 0) || !(W > 0) || !(Dinner > 0) || !(Douter > 0)) return;

  const double r = Checked::Store(Checked::Div(Dinner, b));
  ShowRatioRule(r);
  const double Dm = Checked::Store((static_cast<long double>(Dinner) + Douter) / 2);
  const long double w = W;
  const long double shape = r - 0.143L * r * r;
  const long double L = Checked::Div(0.00194L * w * w * Dm * shape, std::cbrt(w));
  ShowResult(ui.Edit5, Checked::Store(L));
}

void PrintedSpiralWindow::ShowRatioRule(double r) {
  if (r > 3.5) {
    ui.Label7->setText(QStringLiteral("Dв/b > 3.5 - Это не хорошо"));
    Colours::SetTextColour(ui.Label7, Colours::Red);
  } else if (r < 3.5) {
    ui.Label7->setText(QStringLiteral("Dв/b < 3.5"));
    Colours::SetNormalTextColour(ui.Label7);
  }
}
