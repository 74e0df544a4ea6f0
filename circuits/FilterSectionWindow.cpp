#include "circuits/FilterSectionWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "framework/ChoiceLabels.h"
#include "framework/Colours.h"
#include "framework/PictureBox.h"
#include "framework/UnitSelector.h"

FilterSectionWindow::FilterSectionWindow(FilterSection& calculator, QWidget* parent)
    : CalcWindow(calculator.state.SolvedField, parent), calculator_(calculator) {}

void FilterSectionWindow::BuildSection(const Controls& controls, const Traits& traits) {
  ui_ = controls;
  traits_ = traits;
  AddField(ui_.C, 1);
  AddField(ui_.L, 2);
  AddField(ui_.F, 3);
  AddField(ui_.R, 4);
  for (QComboBox* selector : {ui_.unitC, ui_.unitL, ui_.unitF, ui_.unitR}) AddUnitSelector(selector);
  ConnectButtons(ui_.answer, ui_.clear);

  const int solved = markers_.AddMarker(calculator_.state.SolvedField);
  // The calculator puts the recorded field back at each answer; here the marker (LC 1 C, 2 L, 3 F;
  // RC 4 C, 5 R, 6 F) serves the click rule. L and R never put back a result of the other mode's own
  // element; C and F are in both modes.
  markers_.AddClickRow(ui_.C, solved, {1, 4}, {{2, ui_.L}, {3, ui_.F}, {6, ui_.F}, {5, ui_.R}});
  markers_.AddClickRow(ui_.L, solved, {2}, {{1, ui_.C}, {3, ui_.F}});
  markers_.AddClickRow(ui_.F, solved, {3, 6}, {{1, ui_.C}, {4, ui_.C}, {2, ui_.L}, {5, ui_.R}});
  markers_.AddClickRow(ui_.R, solved, {5}, {{1, ui_.C}, {4, ui_.C}, {3, ui_.F}, {6, ui_.F}});

  const QFont modeFont = PixelFont(QStringLiteral("MS Sans Serif"), 16);
  ui_.lc->setFont(modeFont);
  ui_.rc->setFont(modeFont);
  modeLabels_ = new ChoiceLabels(
      {ui_.lc, ui_.rc}, [this](int index) { SwitchMode(Mode(index)); }, this);
  modeLabels_->ShowChosen(0);

  // Checking a button, by a click or from code, chooses its shape.
  for (int index = 0; index < 3; ++index)
    connect(ui_.shapes[index], &QRadioButton::toggled, this, [this, index](bool checked) {
      if (checked) ChooseShape(Shape(index));
    });
  ui_.shapes[0]->setChecked(true);

  setWindowTitle(traits_.captions[0]);
  ShowSchematic();
  FinishForm();
}

void FilterSectionWindow::ShowSchematic() {
  const int index = (mode_ == Mode::RC ? 3 : 0) + int(shape_);
  ui_.schematic->setResourceName(QString::fromLatin1(traits_.pictures[index]));
}

// Field texts, colours and the solved field stay: the next answer still puts back the recorded field,
// also one of the other mode.
void FilterSectionWindow::SwitchMode(Mode mode) {
  mode_ = mode;
  const bool lc = mode == Mode::LC;
  ShowSchematic();
  modeLabels_->ShowChosen(lc ? 0 : 1);
  setWindowTitle(traits_.captions[lc ? 0 : 1]);
  ui_.L->setEnabled(lc);
  ui_.unitL->setEnabled(lc);
  ui_.R->setEnabled(!lc);
  ui_.unitR->setEnabled(!lc);
  UnitSelector::SetUnit(ui_.unitC, lc ? QStringLiteral("пФ") : QStringLiteral("мкФ"));
  UnitSelector::SetUnit(ui_.unitF, lc ? QStringLiteral("мГц") : QStringLiteral("кГц"));
}

void FilterSectionWindow::ChooseShape(Shape shape) {
  shape_ = shape;
  ShowSchematic();
}

void FilterSectionWindow::EditClick(int number) { markers_.Click(Field(number)); }

#include "moc_FilterSectionWindow.cpp"
