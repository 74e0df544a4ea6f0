// The click rule of solved markers beyond one number per field: two columns with a marker each, a
// marker value that names a field through its rows, and the rule as a table (idle values, values
// without a reset, auto-erase, a field that the rule leaves out).

#include <QLineEdit>
#include <QTest>
#include <memory>

#include "framework/NumberInput.h"
#include "framework/SolvedMarkers.h"
#include "support/DataRow.h"

using TestSupport::Row;

namespace {

// Two columns of two fields, A1 B1 and A2 B2; column 1's marker also stands for A1 under 3. C1 has no
// click row.
struct Columns {
  std::unique_ptr<QLineEdit> a1{new QLineEdit("11")}, b1{new QLineEdit("12")};
  std::unique_ptr<QLineEdit> a2{new QLineEdit("21")}, b2{new QLineEdit("22")};
  std::unique_ptr<QLineEdit> c1{new QLineEdit("13")};
  int first = 0, second = 0;
  SolvedMarkers markers;

  Columns() {
    const int one = markers.AddMarker(first);
    const int two = markers.AddMarker(second);
    markers.AddClickRow(a1.get(), one, {1, 3}, {{2, b1.get()}});
    markers.AddClickRow(b1.get(), one, {2}, {{1, a1.get()}});  // 3: nothing put back
    markers.AddClickRow(a2.get(), two, {1}, {{2, b2.get()}});
    markers.AddClickRow(b2.get(), two, {2}, {{1, a2.get()}});
  }
  QLineEdit* field(const QString& name) {
    if (name == "C1") return c1.get();
    return name == "A1" ? a1.get() : name == "B1" ? b1.get() : name == "A2" ? a2.get() : b2.get();
  }
  QStringList texts() const { return {a1->text(), b1->text(), a2->text(), b2->text()}; }
};

}  // namespace

class SolvedMarkersTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void init() { NumberInput::AutoErase = false; }

  // A marker is taken when a window is built, and a new window has nothing solved.
  void addedMarkerStartsAtZero() {
    int marker = 2;
    SolvedMarkers markers;
    QCOMPARE(markers.AddMarker(marker), 0);
    QCOMPARE(marker, 0);
  }

  void clearSetsEveryMarkerToZero() {
    Columns columns;
    columns.first = 3;
    columns.second = 2;
    columns.markers.ClearMarkers();
    QCOMPARE(columns.first, 0);
    QCOMPARE(columns.second, 0);
    QCOMPARE(columns.texts(), QStringList({"11", "12", "21", "22"}));
  }

  void clickFollowsItsRow_data() {
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<bool>("autoErase");
    QTest::addColumn<QStringList>("texts");
    Row("idle value", 3, 0, "A1", true, QStringList{"11", "12", "21", "22"});
    Row("recorded field back", 1, 0, "B1", false, QStringList{"0", "12", "21", "22"});
    Row("recorded field back, auto-erase", 2, 0, "A1", true, QStringList{"", "0", "21", "22"});
    Row("value without a reset", 3, 0, "B1", true, QStringList{"11", "", "21", "22"});
    Row("value without a reset, no auto-erase", 3, 0, "B1", false, QStringList{"11", "12", "21", "22"});
    Row("other column untouched", 1, 2, "A2", false, QStringList{"11", "12", "21", "0"});
    Row("nothing solved", 0, 0, "B2", true, QStringList{"11", "12", "21", ""});
    Row("field without a row", 1, 2, "C1", true, QStringList{"11", "12", "21", "22"});
  }

  void clickFollowsItsRow() {
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, clicked);
    QFETCH(bool, autoErase);
    QFETCH(QStringList, texts);
    Columns columns;
    columns.first = first;
    columns.second = second;
    NumberInput::AutoErase = autoErase;
    columns.markers.Click(columns.field(clicked));
    QCOMPARE(columns.texts(), texts);
    QCOMPARE(columns.c1->text(), QStringLiteral("13"));  // no row reads it and no marker records it
    QCOMPARE(columns.first, first);
    QCOMPARE(columns.second, second);
  }
};

QTEST_MAIN(SolvedMarkersTest)
#include "solved_markers_test.moc"
