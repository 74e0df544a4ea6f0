/*
 * Compares the text colour of a window's line edits and labels with the fill behind them and lists
 * the pairs that are too close. The colours are taken from the palettes, not from rendered pixels.
 */
#include "support/ReadableColours.h"

#include <QColor>
#include <QLabel>
#include <QLineEdit>

#include "framework/Colours.h"

namespace TestSupport {

namespace {

bool InBalloon(const QWidget* widget) {
  return widget->parentWidget() && widget->parentWidget()->objectName().startsWith(QLatin1String("CoolHint2KControl"));
}

QColor ShownBackground(const QWidget* widget) {
  // A balloon paints its own pale fill behind its text.
  if (InBalloon(widget)) return QColor(255, 255, 225);
  // A label without a fill of its own shows what lies behind it, so the search climbs to the
  // nearest ancestor that fills its background, or to the window.
  for (const QWidget* w = widget; w; w = w->parentWidget())
    if (w->autoFillBackground() || w->isWindow()) return w->palette().color(QPalette::Window);
  return widget->palette().color(QPalette::Window);
}

}  // namespace

QStringList UnreadableColours(const QWidget* window) {
  QStringList faults;
  const auto check = [&](const QWidget* widget, const QColor& text, const QColor& background) {
    const double ratio = Colours::ContrastRatio(text, background);
    // The unrounded ratio decides, so 4.496 is reported although it prints as 4.50.
    if (ratio < 4.5)
      faults << QStringLiteral("%1/%2: %3 on %4 (%5)")
                    .arg(window->objectName(), widget->objectName(), text.name(), background.name())
                    .arg(ratio, 0, 'f', 2);
  };
  // isVisibleTo also holds for a window not shown yet, as long as nothing between it and the field
  // is hidden.
  for (const QLineEdit* field : window->findChildren<QLineEdit*>())
    if (field->isVisibleTo(window) && field->isEnabled())
      check(field, field->palette().color(QPalette::Text), field->palette().color(QPalette::Base));
  for (const QLabel* label : window->findChildren<QLabel*>()) {
    if ((!label->isVisibleTo(window) && !InBalloon(label)) || label->text().isEmpty()) continue;
    check(label, label->palette().color(QPalette::WindowText), ShownBackground(label));
  }
  return faults;
}

}  // namespace TestSupport
