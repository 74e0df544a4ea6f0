/*
 * Links a window's widgets to a calculator that knows only texts and steps. ReadEntry copies the
 * field and unit texts out, and ShowOutcome replays the returned steps into the widgets by target
 * number. Between answers, clicks and Clear work on the same solved-field markers that the
 * calculator sets, held by reference or pointer, so those integers must outlive the window.
 */
#include "framework/CalcWindow.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "framework/Colours.h"
#include "framework/LeftClick.h"
#include "framework/MessageBoxes.h"
#include "framework/NumberInput.h"
#include "framework/ResultPaste.h"
#include "framework/UnitSelector.h"

CalcWindow::CalcWindow(int& solvedField, QWidget* parent) : FormWindow(parent), solvedField_(solvedField) {
  solvedField_ = 0;
}

// The reference binds to the window's own member, whose 0 matches no field numbered from 1, so
// clicks never put a field back to "0".
CalcWindow::CalcWindow(QWidget* parent) : FormWindow(parent), solvedField_(noSolvedField_) {}

void CalcWindow::IgnoreFieldClicks() { fieldsTakeClicks_ = false; }

void CalcWindow::AddField(QLineEdit* field, int number) {
  fields_.insert(number, field);
  inputs_.append(field);
  // clWindow from the start, as after Clear: a field a mode disables stays white with greyed text.
  Colours::SetFieldColour(field, Colours::Field::Window);
  // The event filter gets only the widget, so the number travels with it as a property.
  field->setProperty("fieldNumber", number);
  field->installEventFilter(this);
  ResultPaste::FilterEditsKeepingPastedResults(field);
}

void CalcWindow::AddFields(std::initializer_list<QLineEdit*> fields) {
  int number = 0;
  for (QLineEdit* field : fields) AddField(field, ++number);
}

void CalcWindow::AddOutputField(QLineEdit* field, int number) {
  field->setReadOnly(true);
  if (number != 0) outputs_.insert(number, field);
  // Qt emits textEdited for user edits but not for setText, so results written by ShowOutcome do
  // not pass through this filter.
  connect(field, &QLineEdit::textEdited, field, [field] { NumberInput::FilterFieldEdit(field); });
}

void CalcWindow::AddUnitSelector(QComboBox* selector) {
  UnitSelector::Install(selector);
  unitSelectors_.append(selector);
}

void CalcWindow::ConnectButtons(QPushButton* answer, QPushButton* clear) {
  ConnectAnswerButton(answer);
  connect(clear, &QPushButton::clicked, this, &CalcWindow::Clear);
}

void CalcWindow::ConnectAnswerButton(QPushButton* answer) {
  connect(answer, &QPushButton::clicked, this, &CalcWindow::Answer);
}

bool CalcWindow::eventFilter(QObject* watched, QEvent* event) {
  auto* field = qobject_cast<QLineEdit*>(watched);
  // A disabled field takes no click, as on the original platform.
  if (IsLeftClickOn(field, event) && fieldsTakeClicks_ && field->isEnabled() && inputs_.contains(field))
    EditClick(field->property("fieldNumber").toInt());
  // The click is not consumed here; EditClick has already changed the texts when the base class
  // sees the event.
  return FormWindow::eventFilter(watched, event);
}

bool CalcWindow::HoldsResult(int number) const {
  if (number == solvedField_) return true;
  // The second marker is tested for 0 explicitly, so an unset one matches no number.
  return secondSolvedField_ && *secondSolvedField_ != 0 && number == *secondSolvedField_;
}

void CalcWindow::EditClick(int number) {
  // A click on a result leaves all fields alone. With marker 3, a click on field 1 sets field 3 to
  // "0", and the marker stays 3, so a calculator can still reset that field at the next answer.
  if (HoldsResult(number)) return;
  if (NumberInput::AutoErase) Field(number)->setText(QString());
  // Back to "0" in field order (1, 2, ...), not in the order of the pair.
  for (auto it = fields_.cbegin(); it != fields_.cend(); ++it)
    if (HoldsResult(it.key())) it.value()->setText(QStringLiteral("0"));
}

void CalcWindow::Clear() {
  // The markers go to 0 along with the texts; otherwise the next click would still treat a cleared
  // field as a result. Unit selectors keep their choice.
  solvedField_ = 0;
  if (secondSolvedField_) *secondSolvedField_ = 0;
  for (QLineEdit* field : inputs_) {
    field->setText(QStringLiteral("0"));
    Colours::SetFieldColour(field, Colours::Field::Window);
  }
}

Solver::Entry CalcWindow::ReadEntry() const {
  Solver::Entry entry;
  entry.separator = NumberInput::DecimalSeparator();
  // Counts up to the highest number, not the number of fields, so that field n lands at index n -
  // 1. Fields 1 and 3 alone give three texts, the second one empty. QMap::lastKey needs a
  // non-empty map.
  const int count = fields_.isEmpty() ? 0 : fields_.lastKey();
  for (int number = 1; number <= count; ++number) {
    const QLineEdit* field = fields_.value(number);
    entry.fields.push_back(field ? field->text().toStdU16String() : std::u16string());
  }
  for (QComboBox* selector : unitSelectors_) {
    // Must precede the read, or the calculator would receive a text that names no unit.
    UnitSelector::RestoreUnmatchedText(selector);
    entry.units.push_back(selector->currentText().toStdU16String());
  }
  return entry;
}

namespace {

// A step that a field shows by itself: a text, a colour or both. A rule indicator is no field's; the
// window shows it its own way.
bool ShowInField(QLineEdit* field, const Solver::Step& step) {
  using Kind = Solver::Step::Kind;
  switch (step.kind) {
    case Kind::Zero: field->setText(QStringLiteral("0")); return true;
    case Kind::Result:
      Colours::SetFieldColour(field, Colours::Field::Yellow);
      field->setText(NumberInput::NumberToText(step.value));
      return true;
    case Kind::Value: field->setText(NumberInput::NumberToText(step.value)); return true;
    case Kind::Yellow: Colours::SetFieldColour(field, Colours::Field::Yellow); return true;
    case Kind::Rule: break;
  }
  return false;
}

}  // namespace

void CalcWindow::ShowOutcome(const Solver::Outcome& outcome) {
  for (const Solver::Step& step : outcome.steps) {
    // An input field wins over an output field with the same number; a target found in neither map
    // gives null and goes to ShowStep, as a Rule step does.
    QLineEdit* field = fields_.value(step.target, outputs_.value(step.target));
    if (!field || !ShowInField(field, step)) ShowStep(step);
  }
  // Comes after the loop, so results computed before the error are already visible behind the box.
  // A silent stop shows nothing here.
  if (outcome.failure) MessageBoxes::ShowError(this, QString::fromStdString(outcome.failure->message));
}

void CalcWindow::ShowStep(const Solver::Step&) {}

void CalcWindow::ShowResult(QLabel* label, double value, const QString& unit) {
  const QString number = NumberInput::NumberToText(value);
  label->setText(unit.isEmpty() ? number : number + u' ' + unit);
}

#include "moc_CalcWindow.cpp"
