#pragma once
// Labels that work as a window's mode switch: a pointing-hand cursor, a left click runs the window's
// handler, and the chosen label of a group shows in red while the others keep the normal text colour.

#include <QLabel>
#include <functional>
#include <initializer_list>

namespace ModeLabels {

// Makes `label` react to a left-button click (press and release on the label) with `onClick`.
void MakeClickable(QLabel* label, std::function<void()> onClick);

// `chosen` in red, every other label of `group` in the normal text colour.
void ShowChosen(std::initializer_list<QLabel*> group, QLabel* chosen);

}  // namespace ModeLabels
