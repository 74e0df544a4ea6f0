#pragma once
// Labels that work as a switch: each shows the pointing-hand cursor and reacts to a left click; the
// chosen one's font is red, the others' the normal text colour.

#include <QList>
#include <QObject>
#include <functional>

class QLabel;

class ChoiceLabels : public QObject {
  Q_OBJECT

 public:
  // `onClick` gets the index of the clicked label in `labels`, also when it is the chosen one.
  ChoiceLabels(QList<QLabel*> labels, std::function<void(int)> onClick, QObject* parent);

  // Paints label `index` red and every other one in the normal text colour.
  void ShowChosen(int index);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QList<QLabel*> labels_;
  std::function<void(int)> onClick_;
};
