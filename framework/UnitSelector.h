#pragma once
// Unit selectors: editable drop-downs whose typed characters are discarded, so a unit is changed by
// picking an item. A text that matches no unit (after Delete or a paste) goes back to the current
// item when the selector loses the focus, and at the latest when an answer reads it.

#include <QComboBox>
#include <QString>
#include <span>

namespace UnitSelector {

// One row of a selector's table: the unit's exact name and its multiplier.
template <class Multiplier>
struct Unit {
  const char16_t* name;
  Multiplier multiplier;
};

// Makes `selector` discard typed characters and put back an unmatched text on losing the focus.
void Install(QComboBox* selector);

// The same key rule for a plain (not editable) list: only a pick by mouse or arrow key changes it, and
// without a current item it shows no text. Typed characters neither type nor search.
void InstallList(QComboBox* selector);

// Puts the current item's text back when the selector's text is none of its items.
void RestoreUnmatchedText(QComboBox* selector);

// Puts `selector` on the unit named `name`, as the program (not the user) sets a unit: the item of
// that exact name becomes current and its text is shown. A name that is no item leaves the current
// item and is only shown as the text.
void SetUnit(QComboBox* selector, const QString& name);

// Exact, case-sensitive lookup in table order; a match sets `multiplier`.
template <class Multiplier>
void Read(QComboBox* selector, std::span<const Unit<Multiplier>> table, Multiplier& multiplier) {
  RestoreUnmatchedText(selector);
  const QString text = selector->currentText();
  for (const Unit<Multiplier>& unit : table)
    if (text == QString::fromUtf16(unit.name)) multiplier = unit.multiplier;
}

template <class Multiplier, std::size_t N>
void Read(QComboBox* selector, const Unit<Multiplier> (&table)[N], Multiplier& multiplier) {
  Read(selector, std::span<const Unit<Multiplier>>(table), multiplier);
}

}  // namespace UnitSelector
