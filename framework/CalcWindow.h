#pragma once
// The calculation-window base: numeric fields filtered as the user types, clicks that put the last
// result back to "0" (or empty the field when auto-erase is on), the answer and the standard clear. A
// window adds its fields, selectors and buttons; its answer hands ReadEntry() to its calculator and
// ShowOutcome()s what comes back, the steps written in order and an error, which arrives as the
// outcome's failure, shown in its box after them.
//
// The solved field: a window whose answer writes into one of its input fields keeps the number of
// that field in a marker (0: none) that lives with the class's working values. A new window shows
// nothing solved, so taking a marker sets it to 0: an old window's result must not put back what the
// user types into the new one. The window hands the marker to the constructor, and a window whose
// answer fills two fields hands the other one to KeepSecondSolvedField. A window that keeps no
// marker (its result goes to an output field or to labels) takes the constructor without one. The
// standard click rule reads these markers; a window with a rule of its own overrides EditClick
// (SolvedMarkers writes one as a table), and a window whose fields take no click at all calls
// IgnoreFieldClicks.

#include <QList>
#include <QMap>
#include <initializer_list>

#include "core/Solver.h"
#include "framework/FormWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CalcWindow : public FormWindow {
  Q_OBJECT

 protected:
  // --- The solved-field markers and the click rule that reads them.

  // `solvedField` is the class-wide number of the field that the last answer computed (0: none);
  // set to 0 here.
  explicit CalcWindow(int& solvedField, QWidget* parent = nullptr);
  // A window that keeps no solved field: a click on a field only empties it when auto-erase is on.
  explicit CalcWindow(QWidget* parent = nullptr);
  // For a window whose answer fills two fields: `second` is the class-wide number of the other one
  // (0: none), set to 0 here. A click on either solved field does nothing, a click elsewhere puts
  // both back to "0", and Clear sets both markers to 0.
  void KeepSecondSolvedField(int& second) {
    second = 0;
    secondSolvedField_ = &second;
  }
  // Clicks on the fields do nothing at all, auto-erase or not (a window whose answers go to labels).
  void IgnoreFieldClicks();

  // --- Controls.

  // A numeric field that takes input, numbered as the window counts its fields (Edit3 is 3).
  void AddField(QLineEdit* field, int number);
  // Fields numbered 1, 2, ... in the order given.
  void AddFields(std::initializer_list<QLineEdit*> fields);
  // A read-only output field: filtered like the others, but written only by the handlers. It takes
  // no part in clicks, the entry or Clear. `number` is its target in the calculator's steps.
  void AddOutputField(QLineEdit* field, int number = 0);
  // Unit selectors are handed to the calculator in the order added.
  void AddUnitSelector(QComboBox* selector);
  // "Ответ" runs Answer(), "Очистить" runs Clear().
  void ConnectButtons(QPushButton* answer, QPushButton* clear);
  // A window without "Очистить": only "Ответ" runs Answer().
  void ConnectAnswerButton(QPushButton* answer);

  // --- What a window writes or changes.

  // "Ответ": hands ReadEntry() to the window's calculator and ShowOutcome()s what it returns.
  virtual void Answer() = 0;
  // Standard: nothing solved (the markers 0), every input field "0" in the normal colour.
  virtual void Clear();
  // Standard click on input field `number` (a disabled field takes none): nothing on a solved field;
  // otherwise empty it when auto-erase is on, and put the solved fields back to "0", in field order.
  virtual void EditClick(int number);

  // --- The calculator's side.

  // The texts of the numbered fields and unit selectors (an unmatched unit text put back first).
  Solver::Entry ReadEntry() const;
  // Writes an answer's steps back in order, then shows its error box, if any.
  void ShowOutcome(const Solver::Outcome& outcome);
  // One step for a target that is no numbered field or output field: a window with rule labels or
  // result labels writes it. The standard one does nothing.
  virtual void ShowStep(const Solver::Step& step);

  // A result in a label, for ShowStep, its colour unchanged: the value in the result format, then a
  // blank and `unit` when one is given.
  static void ShowResult(QLabel* label, double value, const QString& unit = QString());

  QLineEdit* Field(int number) const { return fields_.value(number); }  // nullptr for no such field
  const QList<QLineEdit*>& InputFields() const { return inputs_; }      // in the order added
  int& SolvedField() { return solvedField_; }                           // the first marker

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Field `number` shows a result of the last answer: the solved field or, when set, the second one.
  bool HoldsResult(int number) const;

  int noSolvedField_ = 0;  // the marker of a window that keeps none: stays 0
  int& solvedField_;
  int* secondSolvedField_ = nullptr;
  bool fieldsTakeClicks_ = true;
  QMap<int, QLineEdit*> fields_;
  QMap<int, QLineEdit*> outputs_;
  QList<QLineEdit*> inputs_;
  QList<QComboBox*> unitSelectors_;
};
