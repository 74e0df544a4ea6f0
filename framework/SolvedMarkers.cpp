/*
 * Settles a field click from a table: the first row for the clicked field decides, and later rows
 * for it are not reached. Markers are held by pointer, so each must outlive its use here, and a
 * row's index must come from AddMarker.
 */
#include "framework/SolvedMarkers.h"

#include <QLineEdit>

#include "framework/NumberInput.h"

int SolvedMarkers::AddMarker(int& marker) {
  marker = 0;
  markers_.append(&marker);
  return int(markers_.size()) - 1;
}

QLineEdit* SolvedMarkers::FieldFor(const QList<Record>& records, int value) {
  for (const Record& record : records)
    if (record.first == value) return record.second;
  return nullptr;
}

void SolvedMarkers::ClearMarkers() {
  for (int* marker : markers_) *marker = 0;
}

void SolvedMarkers::AddClickRow(QLineEdit* clicked, int index, std::initializer_list<int> idle,
                                std::initializer_list<Record> resets) {
  rows_.append({clicked, index, QList<int>(idle), QList<Record>(resets)});
}

void SolvedMarkers::Click(QLineEdit* clicked) const {
  for (const ClickRow& row : rows_) {
    if (row.clicked != clicked) continue;
    const int value = *markers_.at(row.marker);
    if (row.idle.contains(value)) return;
    if (NumberInput::AutoErase) clicked->setText(QString());
    // Runs after the erase, so a clicked field that is also the reset field ends as "0".
    if (QLineEdit* reset = FieldFor(row.resets, value)) reset->setText(QStringLiteral("0"));
    return;
  }
}
