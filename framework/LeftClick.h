#pragma once
// A click on a widget that has no click of its own (a label, a field), as the platform's controls
// count one: the left button let go over the widget.

class QEvent;
class QWidget;

// Whether `event`, sent to `widget`, is the left button released inside it.
bool IsLeftClickOn(const QWidget* widget, const QEvent* event);
