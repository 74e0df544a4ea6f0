#include "framework/SolvedMarkers.h"

#include <QLineEdit>

#include "framework/NumberInput.h"

int SolvedMarkers::AddMarker(int& marker, std::initializer_list<Record> records) {
  marker = 0;
  markers_.append({&marker, QList<Record>(records)});
  return int(markers_.size()) - 1;
}

QLineEdit* SolvedMarkers::FieldFor(const QList<Record>& records, int value) {
  for (const Record& record : records)
    if (record.first == value) return record.second;
  return nullptr;
}

QLineEdit* SolvedMarkers::RecordedField(int index) const {
  const Marker& marker = markers_.at(index);
  return FieldFor(marker.records, *marker.value);
}

void SolvedMarkers::ResetRecordedFields() const {
  for (int index = 0; index < markers_.size(); ++index)
    if (QLineEdit* field = RecordedField(index)) field->setText(QStringLiteral("0"));
}

void SolvedMarkers::ClearMarkers() {
  for (Marker& marker : markers_) *marker.value = 0;
}

void SolvedMarkers::AddClickRow(QLineEdit* clicked, int index, std::initializer_list<int> idle,
                                std::initializer_list<Record> resets) {
  rows_.append({clicked, index, QList<int>(idle), QList<Record>(resets)});
}

void SolvedMarkers::Click(QLineEdit* clicked) const {
  for (const ClickRow& row : rows_) {
    if (row.clicked != clicked) continue;
    const int value = *markers_.at(row.marker).value;
    if (row.idle.contains(value)) return;
    if (NumberInput::AutoErase) clicked->setText(QString());
    if (QLineEdit* reset = FieldFor(row.resets, value)) reset->setText(QStringLiteral("0"));
    return;
  }
}
