#include "circuits/BandFilterWindow.h"

#include "framework/ChoiceLabels.h"
#include "framework/Colours.h"
#include "framework/UnitSelector.h"

namespace {

// The outer size at start, frame included; the border stays resizable.
constexpr QSize kOuterSize(534, 328);

}  // namespace

// The base class keeps column 1's marker as its solved field; both columns' markers and the click rule
// are the window's own.
BandFilterWindow::BandFilterWindow(QWidget* parent) : CalcWindow(calculator.state.Column1Solved, parent) {
  ui.setupUi(this);
  AddFields({ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit4, ui.Edit5, ui.Edit6});
  for (QComboBox* selector : {ui.ComboBox1, ui.ComboBox2, ui.ComboBox3, ui.ComboBox4, ui.ComboBox5, ui.ComboBox6})
    AddUnitSelector(selector);
  ConnectButtons(ui.Button1, ui.Button2);

  for (QLabel* label : {ui.Label10, ui.Label11}) label->setFont(PixelFont(QStringLiteral("MS Sans Serif"), 21));
  QFont reminder = PixelFont(QStringLiteral("Arial Black"), 27);
  reminder.setWeight(QFont::Black);  // where Arial Black is missing, the boldest face of the fallback
  ui.Label7->setFont(reminder);
  modeLabels_ = new ChoiceLabels(
      {ui.Label10, ui.Label11}, [this](int index) { index == 0 ? ShowBandPass() : ShowBandStop(); }, this);

  // Only a pick by the user links the selectors, never a unit that the program sets.
  connect(ui.ComboBox3, &QComboBox::activated, this, [this] { MatchFrequencyUnits(ui.ComboBox3); });
  connect(ui.ComboBox6, &QComboBox::activated, this, [this] { MatchFrequencyUnits(ui.ComboBox6); });

  // Each column reads its own marker (1 its C, 2 its L, 3 its F field), which the calculator puts
  // back at each answer. A click does nothing on its column's result and puts back any other result
  // of that column; the other column keeps its own.
  const auto addColumn = [this](int& marker, QLineEdit* c, QLineEdit* l, QLineEdit* f) {
    const int column = markers_.AddMarker(marker);
    markers_.AddClickRow(c, column, {1}, {{2, l}, {3, f}});
    markers_.AddClickRow(l, column, {2}, {{1, c}, {3, f}});
    markers_.AddClickRow(f, column, {3}, {{1, c}, {2, l}});
  };
  addColumn(calculator.state.Column1Solved, ui.Edit1, ui.Edit2, ui.Edit3);
  addColumn(calculator.state.Column2Solved, ui.Edit4, ui.Edit5, ui.Edit6);

  ShowBandPass();
  ui.Button1->setFocus();
  // A sizable border, still without a maximise button; the form gives the outer size.
  FinishResizableForm(kOuterSize);
}

void BandFilterWindow::ShowBandPass() {
  ui.Image2->setResourceName(QStringLiteral("PIC13"));
  ui.Image1->setResourceName(QStringLiteral("PIC14"));
  setWindowTitle(QStringLiteral("ПФ"));
  modeLabels_->ShowChosen(0);
  ui.Label7->setText(QStringLiteral("Fc1  >  Fc2"));
  Colours::SetNormalTextColour(ui.Label7);
}

void BandFilterWindow::ShowBandStop() {
  ui.Image2->setResourceName(QStringLiteral("PIC15"));
  ui.Image1->setResourceName(QStringLiteral("PIC16"));
  setWindowTitle(QStringLiteral("ЗФ"));
  modeLabels_->ShowChosen(1);
  ui.Label7->setText(QStringLiteral("Fc1  <  Fc2"));
  Colours::SetNormalTextColour(ui.Label7);
}

void BandFilterWindow::MatchFrequencyUnits(QComboBox* picked) {
  if (picked->currentText() != ui.ComboBox6->currentText())
    UnitSelector::SetUnit(ui.ComboBox6, ui.ComboBox3->currentText());
  if (picked->currentText() != ui.ComboBox3->currentText())
    UnitSelector::SetUnit(ui.ComboBox3, ui.ComboBox6->currentText());
}

void BandFilterWindow::EditClick(int number) { markers_.Click(Field(number)); }

void BandFilterWindow::Clear() {
  CalcWindow::Clear();
  markers_.ClearMarkers();
}

#include "moc_BandFilterWindow.cpp"
