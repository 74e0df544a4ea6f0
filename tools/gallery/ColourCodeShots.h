#pragma once
// The colour-code windows as the gallery draws them: each tab with a few bands painted, set up on a
// new window through the same controls a user works.

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "colourcode/ColourSwatch.h"

namespace ColourCodeShots {

inline void PickSwatches(QWidget* window, std::initializer_list<int> tags) {
  for (int tag : tags)
    if (auto* swatch = window->findChild<ColourSwatch*>(QStringLiteral("S%1").arg(tag))) Q_EMIT swatch->picked(tag);
}

inline void TypeValue(QWidget* window, const char* field, const QString& text) {
  auto* edit = window->findChild<QLineEdit*>(QLatin1String(field));
  edit->setText(text);
  Q_EMIT edit->textEdited(text);
}

inline void PickItem(QWidget* window, const char* list, const QString& text) {
  auto* combo = window->findChild<QComboBox*>(QLatin1String(list));
  combo->setCurrentIndex(combo->findText(text));
  Q_EMIT combo->activated(combo->currentIndex());
}

inline void ShowTab(QWidget* window, int index) {
  window->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(index);
}

// 5 bands: yellow, violet, black, brown, gold: 4,7 kilo-ohm, 5 %.
inline void ResistorReading(QWidget* window) {
  window->findChild<QRadioButton*>("RadioButton2")->setChecked(true);
  PickSwatches(window, {14, 27, 30, 41, 56});
}

// 6 bands: 47,5 kilo-ohm, 0.25 %, 100 ppm/K: the widest texts of the fields and lists.
inline void ResistorWriting(QWidget* window) {
  ShowTab(window, 1);
  window->findChild<QRadioButton*>("RB3")->setChecked(true);
  PickItem(window, "CB2", QStringLiteral("кОм"));
  PickItem(window, "CB3", QStringLiteral("0.25%"));
  PickItem(window, "CB4", QStringLiteral("100"));
  TypeValue(window, "E1", QStringLiteral("47,5"));
}

// Yellow, violet, red, silver: 4,7 millihenry, 10 %.
inline void InductorReading(QWidget* window) { PickSwatches(window, {14, 27, 32, 411}); }

// 3,3 henry, 5 %: orange, orange, green, gold.
inline void InductorWriting(QWidget* window) {
  ShowTab(window, 1);
  PickItem(window, "CB1", QStringLiteral("Гн"));
  PickItem(window, "CB2", QStringLiteral("5%"));
  TypeValue(window, "Edit1", QStringLiteral("3,3"));
}

// 4 bands, 999 kilo-ohm accepted, then "9999": the red field over the last accepted value.
inline void ResistorDeadEnd(QWidget* window) {
  ShowTab(window, 1);
  window->findChild<QRadioButton*>("RB1")->setChecked(true);
  PickItem(window, "CB2", QStringLiteral("кОм"));
  TypeValue(window, "E1", QStringLiteral("999"));
  TypeValue(window, "E1", QStringLiteral("9999"));
}

// 47 kilohenry, then 470: "Слишком много" in the red field; the tolerance band follows 10 %.
inline void InductorTooMany(QWidget* window) {
  ShowTab(window, 1);
  PickItem(window, "CB1", QStringLiteral("кГн"));
  TypeValue(window, "Edit1", QStringLiteral("47"));
  TypeValue(window, "Edit1", QStringLiteral("470"));
  PickItem(window, "CB2", QStringLiteral("10%"));
}

// The balloons as the mouse over a caption shows them.
inline void ShowBalloon(QWidget* window, const char* balloon) {
  window->findChild<QWidget*>(QLatin1String(balloon))->show();
}
inline void ResistorHint(QWidget* window) {
  ResistorReading(window);
  ShowBalloon(window, "CoolHint2KControl2");
}
inline void InductorHint(QWidget* window) {
  InductorWriting(window);
  ShowBalloon(window, "CoolHint2KControl4");
}

}  // namespace ColourCodeShots
