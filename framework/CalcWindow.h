#pragma once
// The calculation-window base: numeric fields filtered as the user types, clicks that put the last
// result back to "0" (or empty the field when auto-erase is on), the answer run under the error boxes
// and the standard clear. A window adds its fields, selectors and buttons and writes its own answer.

#include <QList>
#include <QMap>
#include <initializer_list>

#include "framework/FormWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CalcWindow : public FormWindow {
  Q_OBJECT

 protected:
  // `solvedField` is the class-wide number of the field that the last answer computed (0: none).
  explicit CalcWindow(int& solvedField, QWidget* parent = nullptr);
  // A window that keeps no solved field (its answers go to labels, or its mode says what is sought):
  // a click on a field only empties it when auto-erase is on.
  explicit CalcWindow(QWidget* parent = nullptr);
  // Clicks on the fields do nothing at all (a window whose answers go to labels).
  void IgnoreFieldClicks();

  // A numeric field that takes input, numbered as the window counts its fields (Edit3 is 3).
  void AddField(QLineEdit* field, int number);
  // Fields numbered 1, 2, ... in the order given.
  void AddFields(std::initializer_list<QLineEdit*> fields);
  // A read-only output field: filtered like the others, but written only by the handlers.
  void AddOutputField(QLineEdit* field);
  void AddUnitSelector(QComboBox* selector);
  // A window without "Очистить": only "Ответ" runs Answer().
  void ConnectAnswerButton(QPushButton* answer);
  // "Ответ" runs Answer(), "Очистить" runs Clear().
  void ConnectButtons(QPushButton* answer, QPushButton* clear);
  // For a window whose answer fills two fields: `second` is the class-wide number of the other one
  // (0: none). A click on either solved field does nothing, a click elsewhere puts both back to "0",
  // and Clear sets both markers to 0.
  void KeepSecondSolvedField(int& second) { secondSolvedField_ = &second; }

  // The window's formulas. May throw Checked::CalcError, which ends it with an error box; a silent
  // stop is a plain return.
  virtual void Answer() = 0;
  // Standard: nothing solved, every input field "0" in the normal colour.
  virtual void Clear();
  // Standard click on input field `number`: nothing on the solved field; otherwise empty it when
  // auto-erase is on, and put the solved field back to "0".
  virtual void EditClick(int number);

  // Answer steps shared by the windows.
  void BlankFieldsToZero();                                   // empty inputs become "0", in field order
  void ResetSolvedField();                                    // the solved field back to "0"
  static double Value(const QLineEdit* field);                // the text as a stored double
  static void ShowResult(QLineEdit* field, double value);     // yellow, in the result format
  // A result in a label: the value in the result format, then a blank and `unit` when one is given.
  static void ShowResult(QLabel* label, double value, const QString& unit = QString());

  QLineEdit* Field(int number) const { return fields_.value(number); }
  const QList<QLineEdit*>& InputFields() const { return inputs_; }
  int& SolvedField() { return solvedField_; }

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RunAnswer();
  void FilterUserEdit(QLineEdit* field);

  int noSolvedField_ = 0;  // stays 0 for a window that keeps none
  int& solvedField_;
  int* secondSolvedField_ = nullptr;
  bool fieldsTakeClicks_ = true;
  QMap<int, QLineEdit*> fields_;
  QList<QLineEdit*> inputs_;
};
