#include "coils/MultiLayerCoilWindow.h"

#include "framework/Colours.h"

namespace {

const QString kTurnsCaption = QStringLiteral("Колличество витков W");
const QString kInductanceCaption = QStringLiteral("Индуктивность L (мкГн)");

}  // namespace

MultiLayerCoilWindow::MultiLayerCoilWindow(QWidget* parent) : CalcWindow(parent) {
  ui.setupUi(this);
  AddFields({ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit4});
  AddOutputField(ui.Edit5, MultiLayerCoil::kResult);
  ConnectButtons(ui.Button1, ui.Button2);
  connect(ui.RadioButton1, &QRadioButton::toggled, this, [this](bool on) {
    if (on) ChooseMode(MultiLayerCoil::FindInductance);
  });
  connect(ui.RadioButton2, &QRadioButton::toggled, this, [this](bool on) {
    if (on) ChooseMode(MultiLayerCoil::FindTurns);
  });
  FinishForm();
  ui.RadioButton1->setFocus();  // the fields wait for a mode
}

// A new mode starts a new calculation: inputs back to "0", the result emptied but left in its colour.
void MultiLayerCoilWindow::ChooseMode(MultiLayerCoil::Mode mode) {
  calculator.ChooseMode(mode);
  for (QLineEdit* field : InputFields()) field->setEnabled(true);
  ui.Label1->setText(mode == MultiLayerCoil::FindInductance ? kTurnsCaption : kInductanceCaption);
  ui.Label5->setText(mode == MultiLayerCoil::FindInductance ? kInductanceCaption : kTurnsCaption);
  for (QLineEdit* field : InputFields()) field->setText(QStringLiteral("0"));
  ui.Edit5->clear();
}

// The mode, the captions and the enabled fields stay.
void MultiLayerCoilWindow::Clear() {
  CalcWindow::Clear();
  ui.Edit5->clear();
  Colours::SetFieldColour(ui.Edit5, Colours::Field::Window);
  calculator.ForgetResult();
}

void MultiLayerCoilWindow::EditClick(int number) {
  ui.Edit5->clear();
  CalcWindow::EditClick(number);
}

#include "moc_MultiLayerCoilWindow.cpp"
