/*
 * Gives plain labels button behaviour through an event filter on each one, and recolours a group
 * of them on request. The two halves are independent: a click changes no colour unless its handler
 * does so.
 */
#include "framework/ModeLabels.h"

#include <QMouseEvent>

#include "framework/Colours.h"

namespace ModeLabels {
namespace {

// A click is a left-button release inside the label, as a push button counts it.
class ClickWatcher : public QObject {
 public:
  ClickWatcher(QLabel* label, std::function<void()> onClick) : QObject(label), onClick_(std::move(onClick)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const auto* label = static_cast<QLabel*>(watched);
      // After a drag the release can arrive with a position outside the label, which then counts
      // as no click.
      if (mouse->button() == Qt::LeftButton && label->rect().contains(mouse->position().toPoint())) onClick_();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> onClick_;
};

}  // namespace

void MakeClickable(QLabel* label, std::function<void()> onClick) {
  label->setCursor(Qt::PointingHandCursor);
  // The label owns the watcher as its parent. A second call adds another watcher, so both handlers
  // would run.
  label->installEventFilter(new ClickWatcher(label, std::move(onClick)));
}

void ShowChosen(std::initializer_list<QLabel*> group, QLabel* chosen) {
  for (QLabel* label : group) {
    if (label == chosen)
      Colours::SetTextColour(label, Colours::Red);
    else
      Colours::SetNormalTextColour(label);
  }
}

}  // namespace ModeLabels
