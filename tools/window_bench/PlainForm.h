#pragma once
// The yardstick of the window-open benchmark: a form of the size of a calculation window built in
// code from plain toolkit widgets, fifteen of them and no picture, with an answer button that writes
// a result.

#include <QWidget>

class QLineEdit;

class PlainForm : public QWidget {
 public:
  PlainForm();

 private:
  QLineEdit* fields_[4] = {};
};
