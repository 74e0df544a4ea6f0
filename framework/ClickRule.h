#pragma once
// A field-click rule written as a table, for windows whose clicks read one of several solved-field
// markers, or whose marker values do not simply name the field to reset. Each row says, for one
// clicked field, which marker it reads, on which marker values the click does nothing, and which
// field each other value puts back to "0" (a value not listed resets nothing). Otherwise it is the
// standard click: with auto-erase on the clicked field is emptied first; no marker and no colour
// changes.

#include <QList>
#include <functional>
#include <utility>

class QLineEdit;

namespace ClickRule {

struct Row {
  int clicked;                          // number of the clicked field
  const int* marker;                    // the class-wide marker that the row reads
  QList<int> quietWhen;                 // marker values on which the click does nothing
  QList<std::pair<int, int>> resets;    // marker value -> number of the field set to "0"
};

// Applies the row of `clicked` (if `rule` has one); `field` finds a field by its number.
void Apply(const QList<Row>& rule, int clicked, const std::function<QLineEdit*(int)>& field);

}  // namespace ClickRule
