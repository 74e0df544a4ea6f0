/*
 * Turns clicks on a group of labels into calls of one callback with the label's position in the
 * list. A click alone repaints nothing; the red mark moves when ShowChosen is called.
 */
#include "framework/ChoiceLabels.h"

#include <QEvent>
#include <QLabel>

#include "framework/Colours.h"
#include "framework/LeftClick.h"

ChoiceLabels::ChoiceLabels(QList<QLabel*> labels, std::function<void(int)> onClick, QObject* parent)
    : QObject(parent), labels_(std::move(labels)), onClick_(std::move(onClick)) {
  for (QLabel* label : labels_) {
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(this);
  }
}

// An index outside the list, such as -1, leaves every label in the normal colour.
void ChoiceLabels::ShowChosen(int index) {
  for (int i = 0; i < labels_.size(); ++i) {
    if (i == index)
      Colours::SetTextColour(labels_[i], Colours::Red);
    else
      Colours::SetNormalTextColour(labels_[i]);
  }
}

// A click is a left button let go over the label, as with a button.
bool ChoiceLabels::eventFilter(QObject* watched, QEvent* event) {
  const int index = int(labels_.indexOf(qobject_cast<QLabel*>(watched)));
  if (index >= 0 && IsLeftClickOn(labels_[index], event)) onClick_(index);
  return QObject::eventFilter(watched, event);
}

#include "moc_ChoiceLabels.cpp"
