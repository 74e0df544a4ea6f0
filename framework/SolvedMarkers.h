#pragma once
// The field click rule of windows where one number per field does not do, given as a table row by
// row: a marker whose values name fields through the rows (in a two-mode window 1 and 4 may both mean
// Edit1), several markers in one window (one per column). The calculator puts its recorded fields
// back itself; here the markers are only read.

#include <QList>
#include <initializer_list>
#include <utility>

class QLineEdit;

class SolvedMarkers {
 public:
  // A marker value and the field it stands for.
  using Record = std::pair<int, QLineEdit*>;

  // Adds a marker, kept by reference (it is class-wide state) and set to 0, as a new window has
  // nothing solved. Returns the marker's index for the click rows.
  int AddMarker(int& marker);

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
  struct ClickRow {
    QLineEdit* clicked;
    int marker;
    QList<int> idle;
    QList<Record> resets;
  };
  static QLineEdit* FieldFor(const QList<Record>& records, int value);

  QList<int*> markers_;  // class-wide, kept by reference
  QList<ClickRow> rows_;
};
