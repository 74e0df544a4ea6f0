#include "transformer/MainsTransformerWindow.h"

#include "core/CheckedMath.h"

MainsTransformerWindow::State MainsTransformerWindow::state;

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

// A blank primary voltage becomes "0" like the others, not the 220 of a fresh window.
void MainsTransformerWindow::Answer() {
  BlankFieldsToZero();
  state.L = Value(ui.LabeledEdit3);
  state.T = Value(ui.LabeledEdit4);
  state.U1 = Value(ui.LabeledEdit5);
  state.U2 = Value(ui.LabeledEdit7);
  state.I2 = Value(ui.LabeledEdit8);
  for (const double input : {state.L, state.T, state.U1, state.U2, state.I2})
    if (!(input > 0)) return;
  Compute();
  ShowResults();
}

// The rules of thumb: 50 / S turns per volt for S in square centimetres, and a wire of d = sqrt(I / 2.5)
// millimetres, about 3.2 amperes per square millimetre. The primary carries P / U1.
// Every step is stored before the next uses it. A cross-section too small for a double stores as 0:
// the turns per volt are then a division by zero, before any label is written.
void MainsTransformerWindow::Compute() {
  State& s = state;
  s.S = Checked::Store(static_cast<long double>(s.L) * s.T);
  s.P = Checked::Store(static_cast<long double>(s.U2) * s.I2);
  s.n = Checked::Store(Checked::Div(50, s.S));
  s.I1 = Checked::Store(Checked::Div(s.P, s.U1));
  s.W1 = Checked::Store(static_cast<long double>(s.U1) * s.n);
  s.W2 = Checked::Store(static_cast<long double>(s.U2) * s.n);
  s.d1 = Checked::Store(Checked::Sqrt(Checked::Div(s.I1, 2.5L)));
  s.d2 = Checked::Store(Checked::Sqrt(Checked::Div(s.I2, 2.5L)));
}

// Turn counts keep their fraction: the user rounds them.
void MainsTransformerWindow::ShowResults() {
  ShowResult(ui.Label7, state.W1);
  ShowResult(ui.Label8, state.W2);
  ShowResult(ui.Label9, state.d1, QStringLiteral("мм"));
  ShowResult(ui.Label10, state.d2, QStringLiteral("мм"));
  ShowResult(ui.Label12, state.P, QStringLiteral("Ват"));
}

void MainsTransformerWindow::Clear() {
  CalcWindow::Clear();
  ui.LabeledEdit5->setText(QStringLiteral("220"));
  for (QLabel* value : {ui.Label7, ui.Label8, ui.Label9, ui.Label10, ui.Label12}) value->setText(kUnknown);
}
