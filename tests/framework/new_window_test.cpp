// Every window that keeps a solved marker, opened from the menu, answered, closed and opened again:
// the new window has nothing solved. A click in it puts back nothing that the old window computed,
// and its first answer finds the field the user left at "0" without losing anything typed. Under both
// decimal separators.

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "circuits/BandFilterWindow.h"
#include "circuits/HighPassFilterWindow.h"
#include "circuits/LcCircuitWindow.h"
#include "circuits/LowPassFilterWindow.h"
#include "coils/FerriteRingCoilWindow.h"
#include "coils/SingleLayerCoilWindow.h"
#include "coils/StraightWireWindow.h"
#include "framework/Colours.h"
#include "framework/NumberInput.h"
#include "resistance/DroppingResistorWindow.h"
#include "resistance/OhmsLawWindow.h"
#include "resistance/ParallelResistorsWindow.h"
#include "shell/MainWindow.h"
#include "shell/WindowCatalogue.h"
#include "support/TestSupport.h"
#include "support/WindowDriver.h"

using namespace TestSupport;

namespace {

struct Row {
  const char* name;
  const char* form;  // the catalogue row, which names the menu item
  void (*resetState)();
  QString fieldName;   // objectName of field n, with %1 for n
  QStringList first;   // typed into fields 1, 2, ... before the first answer, with ","
  QStringList second;  // typed into the new window, another field at "0"
  QStringList shown;   // the new window's fields after its answer
  QList<int> yellow;
};

const QString kEdit = QStringLiteral("Edit%1");
// The band filter's capacitances for 1 мкГн at 1 мГц, band-pass.
const QString kC1 = QStringLiteral("50660,5918211689"), kC2 = QStringLiteral("12665,1479552922");

// Worked out apart (python3); the second entries are rows of each window's own tests.
const Row kRows[] = {
    {"LC circuit",
     "TForm2",
     &LcCircuitWindow::ResetState,
     kEdit,
     {"100", "10", "0"},
     {"0", "10", "5"},
     {"101,124", "10", "5"},
     {1}},
    {"band filter",
     "TForm8",
     &BandFilterWindow::ResetState,
     kEdit,
     {"0", "1", "1", kC2, "1", "0"},
     {kC1, "1", "0", kC2, "0", "1"},
     {kC1, "1", "1", kC2, "1", "1"},
     {3, 5}},
    {"low-pass",
     "TForm6",
     &LowPassFilterWindow::ResetState,
     kEdit,
     {"0", "1", "1"},
     {"1", "1", "0"},
     {"1", "1", "318,309886183791"},
     {3}},
    {"high-pass",
     "TForm7",
     &HighPassFilterWindow::ResetState,
     kEdit,
     {"0", "1", "1"},
     {"1", "1", "0"},
     {"1", "1", "79,5774715459477"},
     {3}},
    {"single-layer coil",
     "TForm3",
     &SingleLayerCoilWindow::ResetState,
     kEdit,
     {"10", "10", "1", "10", "0"},
     {"10", "0", "1", "10", "0,8"},
     {"10", "9,9715716062461", "1", "10", "0,8"},
     {2}},
    {"ferrite ring",
     "TForm5",
     &FerriteRingCoilWindow::ResetState,
     kEdit,
     {"10", "2000", "20", "10", "5", "0"},
     {"10", "0", "20", "10", "5", "100"},
     {"10", "1500", "20", "10", "5", "100"},
     {2}},
    {"straight wire",
     "TForm17",
     &StraightWireWindow::ResetState,
     QStringLiteral("LabeledEdit%1"),
     {"100", "1", "0"},
     {"100", "0", "0,1"},
     {"100", "0,991500870666543", "0,1"},
     {2}},
    {"Ohm's law",
     "TForm15",
     &OhmsLawWindow::ResetState,
     kEdit,
     {"12", "0", "0", "24"},
     {"0", "2", "6", "0"},
     {"12", "2", "6", "24"},
     {1, 4}},
    {"parallel resistors",
     "TForm10",
     &ParallelResistorsWindow::ResetState,
     kEdit,
     {"1", "1", "0"},
     {"0", "1", "0,4"},
     {"0,666666666666667", "1", "0,4"},
     {1}},
    {"dropping resistor",
     "TForm11",
     &DroppingResistorWindow::ResetState,
     kEdit,
     {"12", "5", "0,1", "0"},
     {"0", "5", "0,1", "70"},
     {"12", "5", "0,1", "70"},
     {1}},
};

}  // namespace

class NewWindowTest : public QObject {
  Q_OBJECT

 private:
  QWidget* window = nullptr;
  QString fieldName;

  void open(MainWindow& main, const Row& row) {
    const WindowCatalogue::Window* entry = WindowCatalogue::Find(row.form);
    QVERIFY(entry && entry->menuItem);
    main.findChild<QAction*>(entry->menuItem)->trigger();
    window = TopLevel(row.form);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
  }
  QLineEdit* field(int n) const { return window->findChild<QLineEdit*>(fieldName.arg(n)); }
  void enter(const QStringList& texts) {
    for (int n = 1; n <= texts.size(); ++n) {
      Erase(field(n));
      Type(field(n), texts[n - 1]);
    }
  }
  void answer() { Click(window->findChild<QPushButton*>("Button1")); }
  QStringList texts(int count) const {
    QStringList shown;
    for (int n = 1; n <= count; ++n) shown << field(n)->text();
    return shown;
  }
  QList<int> yellowFields(int count) const {
    QList<int> yellow;
    for (int n = 1; n <= count; ++n)
      if (field(n)->palette().color(QPalette::Base) == Colours::Yellow) yellow << n;
    return yellow;
  }

 private Q_SLOTS:
  void cleanup() { CloseAllWindows(); }

  void nothingSolvedInANewWindow_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QChar>("separator");
    for (const QChar separator : {QChar(u','), QChar(u'.')})
      for (int row = 0; row < int(std::size(kRows)); ++row)
        QTest::addRow("%s, '%c'", kRows[row].name, separator.toLatin1()) << row << separator;
  }

  void nothingSolvedInANewWindow() {
    QFETCH(int, row);
    QFETCH(QChar, separator);
    const Row& r = kRows[row];
    ResetInput();
    NumberInput::SetDecimalSeparator(separator.unicode());
    r.resetState();
    fieldName = r.fieldName;
    const auto typed = [separator](QStringList texts) { return texts.replaceInStrings(",", separator); };
    const int count = int(r.first.size());

    MainWindow main;
    open(main, r);
    enter(typed(r.first));
    answer();
    QVERIFY(!yellowFields(count).isEmpty());
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!TopLevel(r.form));

    open(main, r);
    QVERIFY(yellowFields(count).isEmpty());
    enter(typed(r.second));
    for (int n = 1; n <= count; ++n) Click(field(n));
    QCOMPARE(texts(count), typed(r.second));
    answer();
    QCOMPARE(texts(count), typed(r.shown));
    QCOMPARE(yellowFields(count), r.yellow);
  }
};

QTEST_MAIN(NewWindowTest)
#include "new_window_test.moc"
