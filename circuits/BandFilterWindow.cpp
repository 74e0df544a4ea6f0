#include "circuits/BandFilterWindow.h"

#include <numbers>

#include "core/CheckedMath.h"
#include "circuits/CircuitUnits.h"
#include "framework/ChoiceLabels.h"
#include "framework/Colours.h"
#include "framework/UnitSelector.h"

BandFilterWindow::State BandFilterWindow::state;

namespace {

using UnitSelector::Unit;

// "мГц" is megahertz.
constexpr Unit<double> kFrequencyUnits[] = {{u"Гц", 1}, {u"кГц", 1000}, {u"мГц", 1e6}};

constexpr long double kPi = std::numbers::pi_v<long double>;

// The outer size at start, frame included; the border stays resizable.
constexpr QSize kOuterSize(534, 328);

}  // namespace

// The base class keeps column 1's marker as its solved field; both columns' markers and the click rule
// are the window's own.
BandFilterWindow::BandFilterWindow(QWidget* parent) : CalcWindow(state.Column1Solved, parent) {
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

  // Each column reads its own marker (1 its C, 2 its L, 3 its F field). A click does nothing on its
  // column's result and puts back any other result of that column; the other column keeps its own.
  const auto addColumn = [this](int& marker, QLineEdit* c, QLineEdit* l, QLineEdit* f) {
    const int column = markers_.AddMarker(marker, {{1, c}, {2, l}, {3, f}});
    markers_.AddClickRow(c, column, {1}, {{2, l}, {3, f}});
    markers_.AddClickRow(l, column, {2}, {{1, c}, {3, f}});
    markers_.AddClickRow(f, column, {3}, {{1, c}, {2, l}});
  };
  addColumn(state.Column1Solved, ui.Edit1, ui.Edit2, ui.Edit3);
  addColumn(state.Column2Solved, ui.Edit4, ui.Edit5, ui.Edit6);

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

// Column 1 is the low-pass pair, column 2 the high-pass pair of one Т section:
//   f1 = 1 / (pi sqrt(2 L1 C1)),   f2 = 1 / (2 pi sqrt(2 L2 C2)),
// each solved for the zero field of its column. The tests alternate between the columns; a test
// whose inputs are not both positive ends the whole press.
void BandFilterWindow::Answer() {
  State& s = state;
  BlankFieldsToZero();
  markers_.ResetRecordedFields();
  UnitSelector::Read(ui.ComboBox1, CircuitUnits::kCapacitance, s.kC1);
  UnitSelector::Read(ui.ComboBox2, CircuitUnits::kInductance, s.kL1);
  UnitSelector::Read(ui.ComboBox3, kFrequencyUnits, s.kF1);
  UnitSelector::Read(ui.ComboBox4, CircuitUnits::kCapacitance, s.kC2);
  UnitSelector::Read(ui.ComboBox5, CircuitUnits::kInductance, s.kL2);
  UnitSelector::Read(ui.ComboBox6, kFrequencyUnits, s.kF2);
  s.C1 = Value(ui.Edit1);
  s.L1 = Value(ui.Edit2);
  s.F1 = Value(ui.Edit3);
  s.C2 = Value(ui.Edit4);
  s.L2 = Value(ui.Edit5);
  s.F2 = Value(ui.Edit6);

  // The entered units enter through these two: A1 = 1 / pi^2 and A2 = 1 / (16 pi^2) in SI units.
  const long double kF1 = s.kF1, kF2 = s.kF2;
  const long double A1 = Checked::Div(static_cast<long double>(s.kC1) * s.kL1, kPi * kPi * (kF1 * kF1));
  const long double A2 = Checked::Div(static_cast<long double>(s.kC2) * s.kL2, 16 * kPi * kPi * (kF2 * kF2));
  const auto square = [](double x) { return static_cast<long double>(x) * x; };

  if (s.C1 == 0) {
    if (!(s.L1 > 0) || !(s.F1 > 0)) return;
    s.Column1Solved = 1;
    s.C1 = Checked::Store(Checked::Div(A1, 2 * square(s.F1) * s.L1));
    ShowResult(ui.Edit1, s.C1);
  }
  if (s.C2 == 0) {
    if (!(s.L2 > 0) || !(s.F2 > 0)) return;
    s.Column2Solved = 1;
    s.C2 = Checked::Store(Checked::Div(2 * A2, square(s.F2) * s.L2));
    ShowResult(ui.Edit4, s.C2);
  }
  if (s.L1 == 0) {
    if (!(s.C1 > 0) || !(s.F1 > 0)) return;
    s.Column1Solved = 2;
    s.L1 = Checked::Store(Checked::Div(A1, 2 * square(s.F1) * s.C1));
    ShowResult(ui.Edit2, s.L1);
  }
  if (s.L2 == 0) {
    if (!(s.C2 > 0) || !(s.F2 > 0)) return;
    s.Column2Solved = 2;
    s.L2 = Checked::Store(Checked::Div(2 * A2, square(s.F2) * s.C2));
    ShowResult(ui.Edit5, s.L2);
  }
  if (s.F1 == 0) {
    if (!(s.C1 > 0) || !(s.L1 > 0)) return;
    s.Column1Solved = 3;
    s.F1 = Checked::Store(Checked::Sqrt(Checked::Div(A1, 2 * static_cast<long double>(s.C1) * s.L1)));
    ShowResult(ui.Edit3, s.F1);
  }
  if (s.F2 == 0) {
    if (!(s.C2 > 0) || !(s.L2 > 0)) return;
    s.Column2Solved = 3;
    s.F2 = Checked::Store(Checked::Sqrt(Checked::Div(2 * A2, static_cast<long double>(s.C2) * s.L2)));
    ShowResult(ui.Edit6, s.F2);
  }
}
