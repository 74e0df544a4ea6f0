#pragma once
// The caret after the typing filter, for every kind of field that filters: keys typed one by one from
// a starting text, caret and selection, and the text and caret they end with. The caret stays right
// after the character it followed, moved by what the filter inserted or deleted in front of it.

#include <QChar>
#include <QLineEdit>
#include <QString>
#include <QTest>

#include "framework/NumberInput.h"
#include "support/DataRow.h"
#include "support/TestSupport.h"

namespace TestSupport {

// Rows of at most four characters, which every field holds.
inline void AddCaretRows() {
  QTest::addColumn<QChar>("separator");
  QTest::addColumn<QString>("before");
  QTest::addColumn<int>("caret");
  QTest::addColumn<int>("selected");   // characters selected from the caret on
  QTest::addColumn<QString>("typed");  // "\b" stands for Backspace
  QTest::addColumn<QString>("shown");
  QTest::addColumn<int>("caretAfter");
  const QChar comma(u','), point(u'.');
  // The zero put in front of a leading separator is passed, so the digits follow the separator.
  Row(",47", comma, "", 0, 0, ",47", "0,47", 4);
  Row(",47 over a selected 0", comma, "0", 0, 1, ",47", "0,47", 4);
  Row(".47, comma in use", comma, "", 0, 0, ".47", "0,47", 4);
  Row(",47, point in use", point, "", 0, 0, ",47", "0.47", 4);
  Row(".5, point in use", point, "", 0, 0, ".5", "0.5", 3);
  Row("separator in front of 5, then 2", comma, "5", 0, 0, ",2", "0,25", 3);
  // A second separator goes, and the caret with it.
  Row("1,,5", comma, "", 0, 0, "1,,5", "1,5", 3);
  Row("1..5, point in use", point, "", 0, 0, "1..5", "1.5", 3);
  Row("separator typed in front of the one of 5,2", comma, "5,2", 1, 0, ".", "5,2", 2);
  Row("separator typed in front of 5,2", comma, "5,2", 0, 0, ",", "0,52", 2);
  Row("separator after the 1 of 125", comma, "125", 1, 0, ",", "1,25", 2);
  Row("separator after the 1 of 125, point in use", point, "125", 1, 0, ",", "1.25", 2);
  // A leading zero goes when a digit follows it.
  Row("0 then 5", comma, "", 0, 0, "05", "5", 1);
  Row("0 then 5, point in use", point, "", 0, 0, "05", "5", 1);
  Row("0 typed in front of 5", comma, "5", 0, 0, "0", "5", 0);
  // A character the filter drops leaves the caret where it was.
  Row("letter in the middle", comma, "125", 1, 0, "a", "125", 1);
  Row("cyrillic letter in the middle, point in use", point, "125", 2, 0, "б", "125", 2);
  Row("minus in front", comma, "5", 0, 0, "-", "5", 0);
  // The zero typed over comes back in front of the caret, so the next digit takes its place.
  Row("letter over the leading zero, then 2", comma, "0,5", 0, 1, "a2", "2,5", 1);
  Row("leading zero deleted, then 2", comma, "0,5", 1, 0, "\b2", "2,5", 1);
  Row("a plain number", comma, "", 0, 0, "12,5", "12,5", 4);
}

// Types the row's keys into `field` as real key events and checks the text and the caret.
inline void CheckCaretRow(QLineEdit* field) {
  QFETCH(QChar, separator);
  QFETCH(QString, before);
  QFETCH(int, caret);
  QFETCH(int, selected);
  QFETCH(QString, typed);
  QFETCH(QString, shown);
  QFETCH(int, caretAfter);
  NumberInput::SetDecimalSeparator(separator.unicode());
  field->setText(before);
  field->setFocus();
  field->setSelection(caret, selected);
  for (const QChar key : typed) {
    if (key == u'\b')
      QTest::keyClick(field, Qt::Key_Backspace);
    else
      Type(field, key);
  }
  QCOMPARE(field->text(), shown);
  QCOMPARE(field->cursorPosition(), caretAfter);
}

}  // namespace TestSupport
