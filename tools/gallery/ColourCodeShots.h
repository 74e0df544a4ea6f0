#pragma once
// The colour-code windows as the gallery draws them: each tab with a few bands painted, set up
// through the same controls a user works.

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include "colourcode/ColourSwatch.h"
#include "colourcode/InductorColourCodeWindow.h"
#include "colourcode/ResistorColourCodeWindow.h"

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

inline void ShowTab(QWidget* window, int index) { window->findChild<QTabWidget*>("PageControl1")->setCurrentIndex(index); }

// 5 bands: yellow, violet, black, brown, gold: 4,7 kilo-ohm, 5 %.
inline QWidget* ResistorReading() {
  auto* window = new ResistorColourCodeWindow;
  window->findChild<QRadioButton*>("RadioButton2")->setChecked(true);
  PickSwatches(window, {14, 27, 30, 41, 56});
  return window;
}

// 6 bands: 47,5 kilo-ohm, 0.25 %, 100 ppm/K: the widest texts of the fields and lists.
inline QWidget* ResistorWriting() {
  auto* window = new ResistorColourCodeWindow;
  ShowTab(window, 1);
  window->findChild<QRadioButton*>("RB3")->setChecked(true);
  PickItem(window, "CB2", QStringLiteral("кОм"));
  PickItem(window, "CB3", QStringLiteral("0.25%"));
  PickItem(window, "CB4", QStringLiteral("100"));
  TypeValue(window, "E1", QStringLiteral("47,5"));
  return window;
}

// Yellow, violet, red, silver: 4,7 millihenry, 10 %.
inline QWidget* InductorReading() {
  auto* window = new InductorColourCodeWindow;
  PickSwatches(window, {14, 27, 32, 411});
  return window;
}

// 3,3 henry, 5 %: orange, orange, green, gold.
inline QWidget* InductorWriting() {
  auto* window = new InductorColourCodeWindow;
  ShowTab(window, 1);
  PickItem(window, "CB1", QStringLiteral("Гн"));
  PickItem(window, "CB2", QStringLiteral("5%"));
  TypeValue(window, "Edit1", QStringLiteral("3,3"));
  return window;
}

// 4 bands, 999 kilo-ohm accepted, then "9999": the red field over the last accepted value.
inline QWidget* ResistorDeadEnd() {
  auto* window = new ResistorColourCodeWindow;
  ShowTab(window, 1);
  window->findChild<QRadioButton*>("RB1")->setChecked(true);
  PickItem(window, "CB2", QStringLiteral("кОм"));
  TypeValue(window, "E1", QStringLiteral("999"));
  TypeValue(window, "E1", QStringLiteral("9999"));
  return window;
}

// 47 kilohenry, then 470: "Слишком много" in the red field; the tolerance band follows 10 %.
inline QWidget* InductorTooMany() {
  auto* window = new InductorColourCodeWindow;
  ShowTab(window, 1);
  PickItem(window, "CB1", QStringLiteral("кГн"));
  TypeValue(window, "Edit1", QStringLiteral("47"));
  TypeValue(window, "Edit1", QStringLiteral("470"));
  PickItem(window, "CB2", QStringLiteral("10%"));
  return window;
}

// The balloons as the mouse over a caption shows them.
inline QWidget* ShowBalloon(QWidget* window, const char* balloon) {
  window->findChild<QWidget*>(QLatin1String(balloon))->show();
  return window;
}
inline QWidget* ResistorHint() { return ShowBalloon(ResistorReading(), "CoolHint2KControl2"); }
inline QWidget* InductorHint() { return ShowBalloon(InductorWriting(), "CoolHint2KControl4"); }

}  // namespace ColourCodeShots
