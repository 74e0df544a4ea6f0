/*
 * Tells a left click from other events; a release dragged off the widget still arrives but fails
 * the rect test.
 */
#include "framework/LeftClick.h"

#include <QMouseEvent>
#include <QWidget>

bool IsLeftClickOn(const QWidget* widget, const QEvent* event) {
  if (!widget || event->type() != QEvent::MouseButtonRelease) return false;
  const auto* mouse = static_cast<const QMouseEvent*>(event);
  return mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint());
}
