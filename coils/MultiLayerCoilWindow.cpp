#include "coils/MultiLayerCoilWindow.h"

#include "core/CheckedMath.h"
#include "framework/Colours.h"
#include "framework/NumberInput.h"

// Wheeler's formula with all lengths in millimetres and L in microhenries:
//   L = D^2 W^2 / (125 (3D + 9J + 10t)),  t = (Dn - Dv) / 2,  D = (Dn + Dv) / 2
// evaluated as L = W^2 D / (1000 k) with the form factor k = 9/8 J/D + 10/8 t/D + 3/8.

MultiLayerCoilWindow::State MultiLayerCoilWindow::state;

namespace {

const QString kTurnsCaption = QStringLiteral("Колличество витков W");
const QString kInductanceCaption = QStringLiteral("Индуктивность L (мкГн)");

}  // namespace

MultiLayerCoilWindow::MultiLayerCoilWindow(QWidget* parent) : CalcWindow(parent) {
  ui.setupUi(this);
  AddFields({ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit4});
  AddOutputField(ui.Edit5);
  ConnectButtons(ui.Button1, ui.Button2);
  connect(ui.RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
    if (on) ChooseMode(FindInductance);
  });
  connect(ui.RadioButton2, &QRadioButton::toggled, this, [this](bool on) {
    if (on) ChooseMode(FindTurns);
  });
  FinishForm();
  ui.RadioButton1->setFocus();  // the fields wait for a mode
}

// A new mode starts a new calculation: inputs back to "0", the result emptied but left in its colour.
void MultiLayerCoilWindow::ChooseMode(Mode mode) {
  state.mode = mode;
  for (QLineEdit* field : InputFields()) field->setEnabled(true);
  ui.Label1->setText(mode == FindInductance ? kTurnsCaption : kInductanceCaption);
  ui.Label5->setText(mode == FindInductance ? kInductanceCaption : kTurnsCaption);
  for (QLineEdit* field : InputFields()) field->setText(QStringLiteral("0"));
  ui.Edit5->clear();
  state.W = 0;
  state.L = 0;
}

// Blank fields are not made "0": an emptied field is a conversion error.
void MultiLayerCoilWindow::Answer() {
  State& s = state;
  s.Dn = Value(ui.Edit2);
  s.Dv = Value(ui.Edit3);
  s.J = Value(ui.Edit4);
  const long double Dn = s.Dn, Dv = s.Dv;
  s.t = Checked::Store((Dn - Dv) / 2);
  s.D = Checked::Store((Dn + Dv) / 2);
  // With no diameters k would divide by zero; neither mode uses it then.
  if (s.D > 0)
    s.k = Checked::Store(Checked::Div(1.125L * s.J, s.D) + Checked::Div(1.25L * s.t, s.D) + 0.375L);

  if (s.mode == FindInductance) {
    if (!ReadPositiveInput(s.W)) return;
    const long double W = s.W;
    // Dv far above Dn makes k zero or negative: a division error, or a negative inductance.
    s.L = Checked::Store(Checked::Div(W * W * s.D, 1000.0L * s.k));
    ui.Edit5->setText(NumberInput::NumberToText(s.L));
  } else if (s.mode == FindTurns) {
    if (!ReadPositiveInput(s.L)) return;
    // Real turns, not rounded; a negative k is the root of a negative number.
    s.W = Checked::Store(Checked::Sqrt(Checked::Div(1000.0L * s.L * s.k, s.D)));
    ui.Edit5->setText(NumberInput::NumberToText(s.W));
  }
  // Also without a mode: then the empty result turns yellow.
  Colours::SetFieldColour(ui.Edit5, Colours::Field::Yellow);
}

bool MultiLayerCoilWindow::ReadPositiveInput(double& value) {
  if (!(state.Dn > 0) || !(state.Dv > 0) || !(state.J > 0)) return false;
  value = Value(ui.Edit1);
  return value > 0;
}

// The mode, the captions and the enabled fields stay.
void MultiLayerCoilWindow::Clear() {
  CalcWindow::Clear();
  ui.Edit5->clear();
  Colours::SetFieldColour(ui.Edit5, Colours::Field::Window);
  state.W = 0;
  state.L = 0;
}

void MultiLayerCoilWindow::EditClick(int number) {
  ui.Edit5->clear();
  CalcWindow::EditClick(number);
}
