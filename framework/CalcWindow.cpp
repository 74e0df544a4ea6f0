#include "framework/CalcWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QEvent>
#include <QPushButton>

#include "framework/CheckedMath.h"
#include "framework/Colours.h"
#include "framework/LeftClick.h"
#include "framework/MessageBoxes.h"
#include "framework/NumberInput.h"
#include "framework/UnitSelector.h"

CalcWindow::CalcWindow(int& solvedField, QWidget* parent) : FormWindow(parent), solvedField_(solvedField) {}

CalcWindow::CalcWindow(QWidget* parent) : FormWindow(parent), solvedField_(noSolvedField_) {}

void CalcWindow::IgnoreFieldClicks() { fieldsTakeClicks_ = false; }

void CalcWindow::AddField(QLineEdit* field, int number) {
  fields_.insert(number, field);
  inputs_.append(field);
  // clWindow from the start, as after Clear: a field a mode disables stays white with greyed text.
  Colours::SetFieldColour(field, Colours::Field::Window);
  field->setProperty("fieldNumber", number);
  field->installEventFilter(this);
  connect(field, &QLineEdit::textEdited, this, [this, field] { FilterUserEdit(field); });
}

void CalcWindow::AddFields(std::initializer_list<QLineEdit*> fields) {
  int number = 0;
  for (QLineEdit* field : fields) AddField(field, ++number);
}

void CalcWindow::AddOutputField(QLineEdit* field) {
  field->setReadOnly(true);
  connect(field, &QLineEdit::textEdited, this, [this, field] { FilterUserEdit(field); });
}

void CalcWindow::AddUnitSelector(QComboBox* selector) { UnitSelector::Install(selector); }

void CalcWindow::ConnectButtons(QPushButton* answer, QPushButton* clear) {
  ConnectAnswerButton(answer);
  connect(clear, &QPushButton::clicked, this, &CalcWindow::Clear);
}

void CalcWindow::ConnectAnswerButton(QPushButton* answer) {
  connect(answer, &QPushButton::clicked, this, &CalcWindow::RunAnswer);
}

// Only user edits pass the filter (textEdited is not raised by setText), so results such as
// "2,5281E-7" keep their exponent. The caret keeps its character index, clipped to the new length.
void CalcWindow::FilterUserEdit(QLineEdit* field) {
  const int caret = field->cursorPosition();
  const QString filtered = NumberInput::FilteredFieldText(field->text());
  if (filtered != field->text()) field->setText(filtered);
  field->setCursorPosition(qMin(caret, int(filtered.size())));
}

bool CalcWindow::eventFilter(QObject* watched, QEvent* event) {
  auto* field = qobject_cast<QLineEdit*>(watched);
  // A disabled field takes no click, as on the original platform.
  if (IsLeftClickOn(field, event) && fieldsTakeClicks_ && field->isEnabled() && inputs_.contains(field))
    EditClick(field->property("fieldNumber").toInt());
  return FormWindow::eventFilter(watched, event);
}

bool CalcWindow::HoldsResult(int number) const {
  if (number == solvedField_) return true;
  return secondSolvedField_ && *secondSolvedField_ != 0 && number == *secondSolvedField_;
}

void CalcWindow::EditClick(int number) {
  if (HoldsResult(number)) return;
  if (NumberInput::AutoErase) Field(number)->setText(QString());
  // Back to "0" in field order (1, 2, ...), not in the order of the pair.
  for (auto it = fields_.cbegin(); it != fields_.cend(); ++it)
    if (HoldsResult(it.key())) it.value()->setText(QStringLiteral("0"));
}

void CalcWindow::Clear() {
  solvedField_ = 0;
  if (secondSolvedField_) *secondSolvedField_ = 0;
  for (QLineEdit* field : inputs_) {
    field->setText(QStringLiteral("0"));
    Colours::SetFieldColour(field, Colours::Field::Window);
  }
}

void CalcWindow::BlankFieldsToZero() {
  for (QLineEdit* field : inputs_)
    if (field->text().isEmpty()) field->setText(QStringLiteral("0"));
}

void CalcWindow::ResetSolvedField() {
  if (QLineEdit* solved = Field(solvedField_)) solved->setText(QStringLiteral("0"));
}

double CalcWindow::Value(const QLineEdit* field) { return Checked::Store(NumberInput::TextToNumber(field->text())); }

void CalcWindow::ShowResult(QLineEdit* field, double value) {
  Colours::SetFieldColour(field, Colours::Field::Yellow);
  field->setText(NumberInput::NumberToText(value));
}

void CalcWindow::ShowResult(QLabel* label, double value, const QString& unit) {
  const QString number = NumberInput::NumberToText(value);
  label->setText(unit.isEmpty() ? number : number + u' ' + unit);
}

// Errors must not cross the event loop: they end the answer here, with what was written kept.
void CalcWindow::RunAnswer() {
  try {
    Answer();
  } catch (const Checked::CalcError& error) {
    MessageBoxes::ShowError(this, QString::fromUtf8(error.what()));
  }
}
