#pragma once
// Solved-field markers for windows where one number per field does not do: a marker whose values name
// fields through a table (in a two-mode window 1 and 4 may both mean Edit1), several markers in one
// window (one per column), and the field click rule given as a table, row by row.

#include <QList>
#include <initializer_list>
#include <utility>

class QLineEdit;

class SolvedMarkers {
 public:
  // A marker value and the field it stands for.
  using Record = std::pair<int, QLineEdit*>;

  // Adds a marker, kept by reference (it is class-wide state) and set to 0, as a new window has
  // nothing solved; `records` names the field that each of its non-zero values records. Returns the
  // marker's index for the click rows.
  int AddMarker(int& marker, std::initializer_list<Record> records);

  // The field that marker `index` records now, or nullptr (0, or a value without a field).
  QLineEdit* RecordedField(int index) const;

  // Answer step: the recorded field of every marker back to "0", in the order the markers were added.
  // Colours stay.
  void ResetRecordedFields() const;

  // Every marker to 0.
  void ClearMarkers();

  // One row of the click rule: a click on `clicked` looks at marker `index`. When the marker holds one
  // of `idle`, nothing happens. Otherwise auto-erase (when on) empties the clicked field, and the field
  // that `resets` lists for the marker's value goes back to "0"; values missing from `resets` put
  // nothing back.
  void AddClickRow(QLineEdit* clicked, int index, std::initializer_list<int> idle,
                   std::initializer_list<Record> resets);

  // Runs the row of the clicked field (a field without a row ignores clicks). Changes no marker and no
  // colour.
  void Click(QLineEdit* clicked) const;

 private:
  struct Marker {
    int* value;
    QList<Record> records;
  };
  struct ClickRow {
    QLineEdit* clicked;
    int marker;
    QList<int> idle;
    QList<Record> resets;
  };
  static QLineEdit* FieldFor(const QList<Record>& records, int value);

  QList<Marker> markers_;
  QList<ClickRow> rows_;
};
