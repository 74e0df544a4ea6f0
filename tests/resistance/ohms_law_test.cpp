// The Ohm's law window: its captions, two of voltage, current, resistance and power from the other
// two, the pair of solved fields and its clicks, the overflow box and the clear. The look it shares
// with every window is checked in the window catalogue test.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "framework/Colours.h"
#include "framework/NumberInput.h"
#include "resistance/OhmsLawWindow.h"
#include "shell/MainWindow.h"
#include "support/DataRow.h"
#include "support/TestSupport.h"
#include "support/WindowDriver.h"

using namespace TestSupport;

class OhmsLawTest : public QObject, private WindowDriver<OhmsLawWindow> {
  Q_OBJECT

 public:
  // Fields V, I, R and W.
  OhmsLawTest() : WindowDriver(4) {}

 private:
  // 2 A through 6 Ohm: V = 12 in field 1 and W = 24 in field 4.
  void solveVoltageAndPower() {
    enter({"0", "2", "6", "0"});
    answer();
    QCOMPARE(texts(), QStringList({"12", "2", "6", "24"}));
    QCOMPARE(resultFields(), (QList<int>{1, 4}));
  }

 private Q_SLOTS:
  void init() { start(); }

  void cleanup() { finish(); }

  void captionsAsDesigned() {
    const QStringList captions{"Вольт V", "Ампер A", "Ом Rн", "Мощность W"};
    const QStringList hints{"Напряжение", "Ток", "Сопротивление нагрузки", "Потребляемая мощность"};
    for (int k = 1; k <= 4; ++k) {
      auto* label = control<QLabel>(QString("Label%1").arg(k));
      QCOMPARE(label->text(), captions[k - 1]);
      QCOMPARE(label->buddy(), field(k));
      QVERIFY(label->geometry().bottom() < field(k)->geometry().top());
      QCOMPARE(field(k)->text(), QString("0"));
      // Stored with the field, never shown.
      QCOMPARE(field(k)->property("hint").toString(), hints[k - 1]);
      QVERIFY(field(k)->toolTip().isEmpty());
    }
    QCOMPARE(control<QPushButton>("Button1")->text(), QString("Ответ"));
    QCOMPARE(control<QPushButton>("Button2")->text(), QString("Очистить"));
  }

  void opensFromTheMenu() {
    CloseAllWindows();
    MainWindow main;
    main.findChild<QAction*>("N24")->trigger();
    QWidget* opened = TopLevel("TForm15");
    QVERIFY(opened && opened->isVisible());
    QVERIFY(qobject_cast<OhmsLawWindow*>(opened));
  }

  // Two fields at zero, the other two typed: both zero fields are computed, one row per pair; the
  // values and which of the pair comes first are the core test's. Results worked out by hand.
  void answerSolvesTheTwoZeroFields_data() {
    QTest::addColumn<QStringList>("typed");  // V, I, R, W; "" leaves the field blank
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QList<int>>("solved");

    Row("V, W from I, R", QStringList{"0", "2", "6", "0"}, QStringList{"12", "2", "6", "24"}, QList<int>{1, 4});
    Row("V, R from I, W", QStringList{"0", "2", "0", "24"}, QStringList{"12", "2", "6", "24"}, QList<int>{1, 3});
    Row("V, I from R, W", QStringList{"0", "0", "100", "1"}, QStringList{"10", "0,1", "100", "1"}, QList<int>{1, 2});
    Row("I, W from V, R", QStringList{"12", "0", "6", "0"}, QStringList{"12", "2", "6", "24"}, QList<int>{2, 4});
    Row("I, R from V, W", QStringList{"12", "0", "0", "24"}, QStringList{"12", "2", "6", "24"}, QList<int>{2, 3});
    Row("R, W from V, I", QStringList{"12", "2", "0", "0"}, QStringList{"12", "2", "6", "24"}, QList<int>{3, 4});
    Row("blank fields count as zero", QStringList{"", "2", "6", ""}, QStringList{"12", "2", "6", "24"},
        QList<int>{1, 4});
  }

  void answerSolvesTheTwoZeroFields() {
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);
    QFETCH(QList<int>, solved);
    enter(typed);
    answer();
    QCOMPARE(texts(), shown);
    QCOMPARE(yellowFields(), solved);
    QCOMPARE(resultFields(), solved);
  }

  // One, three or four zero fields: nothing computed, even when the typed values disagree.
  void otherThanTwoZeroFieldsComputeNothing_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("shown");
    Row("only V zero", QStringList{"0", "2", "6", "100"}, QStringList{"0", "2", "6", "100"});
    Row("only W zero", QStringList{"12", "2", "6", "0"}, QStringList{"12", "2", "6", "0"});
    Row("only R zero", QStringList{"12", "2", "0", "24"}, QStringList{"12", "2", "0", "24"});
    Row("no zero", QStringList{"12", "2", "6", "24"}, QStringList{"12", "2", "6", "24"});
    Row("V, I, R zero", QStringList{"0", "0", "", "24"}, QStringList{"0", "0", "0", "24"});
    Row("V, I, W zero", QStringList{"0", "0", "6", "0"}, QStringList{"0", "0", "6", "0"});
    Row("I, R, W zero", QStringList{"12", "0", "0", "0"}, QStringList{"12", "0", "0", "0"});
    Row("V, R, W zero", QStringList{"0", "2", "0", "0"}, QStringList{"0", "2", "0", "0"});
    Row("all zero", QStringList{"", "", "", ""}, QStringList{"0", "0", "0", "0"});
  }

  void otherThanTwoZeroFieldsComputeNothing() {
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);
    enter(typed);
    answer();
    QCOMPARE(texts(), shown);
    QCOMPARE(yellowFields(), QList<int>());
    QVERIFY(resultFields().isEmpty());
  }

  // A stop leaves the pair and the colours of an earlier answer as they were.
  void aStopKeepsTheEarlierPair() {
    solveVoltageAndPower();
    enter({"0", "2", "6", "100"});
    answer();
    QCOMPARE(texts(), QStringList({"0", "2", "6", "100"}));
    QCOMPARE(yellowFields(), QList<int>({1, 4}));
    QCOMPARE(resultFields(), (QList<int>{1, 4}));
  }

  void clickOnAFieldOutsideThePair_data() {
    QTest::addColumn<bool>("autoErase");
    QTest::addColumn<QString>("clickedShows");
    Row("auto-erase off", false, "2");
    Row("auto-erase on", true, "");
  }

  void clickOnAFieldOutsideThePair() {
    QFETCH(bool, autoErase);
    QFETCH(QString, clickedShows);
    solveVoltageAndPower();
    NumberInput::AutoErase = autoErase;

    // Either solved field takes clicks without a change.
    clickField(1);
    clickField(4);
    QCOMPARE(texts(), QStringList({"12", "2", "6", "24"}));

    clickField(2);
    QCOMPARE(texts(), QStringList({"0", clickedShows, "6", "0"}));
    QCOMPARE(yellowFields(), QList<int>({1, 4}));
    QCOMPARE(resultFields(), (QList<int>{1, 4}));

    // The next answer solves the same pair from the new current.
    enter(2, "3");
    answer();
    QCOMPARE(texts(), QStringList({"18", "3", "6", "54"}));
    QCOMPARE(resultFields(), (QList<int>{1, 4}));
  }

  // A field painted by an earlier answer stays yellow when another pair is solved.
  void anEarlierResultStaysYellow() {
    solveVoltageAndPower();
    clickField(3);
    enter({"12", "0", "6", "0"});
    answer();
    QCOMPARE(texts(), QStringList({"12", "2", "6", "24"}));
    QCOMPARE(yellowFields(), QList<int>({1, 2, 4}));
    QCOMPARE(resultFields(), (QList<int>{2, 4}));
  }

  // A result beyond the double range is the overflow box; a first result written before it stays.
  void resultBeyondTheDoubleRange_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QList<int>>("yellow");
    QTest::addColumn<QList<int>>("solved");
    const QString e100 = "1" + QString(100, u'0'), e200 = "1" + QString(200, u'0');
    const QString tiny = "0," + QString(199, u'0') + "1";  // 1E-200
    Row("second: W = I² R", QStringList{"0", e200, e100, "0"}, QStringList{"1E300", e200, e100, "0"}, QList<int>{1},
        QList<int>{1, 4});
    Row("second: R = W / I²", QStringList{"0", tiny, "0", "1"}, QStringList{"1E200", tiny, "0", "1"}, QList<int>{1},
        QList<int>{1, 3});
    Row("first: V = I R", QStringList{"0", e200, e200, "0"}, QStringList{"0", e200, e200, "0"}, QList<int>{},
        QList<int>{1, 4});
  }

  void resultBeyondTheDoubleRange() {
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);
    QFETCH(QList<int>, yellow);
    QFETCH(QList<int>, solved);
    enter(typed);
    expectedBoxes = QStringList{"Floating point overflow."};
    answer();
    QCOMPARE(boxes->texts(), expectedBoxes);
    QCOMPARE(texts(), shown);
    QCOMPARE(yellowFields(), yellow);
    QCOMPARE(resultFields(), solved);
  }

  void clearResetsFieldsColoursAndPair() {
    solveVoltageAndPower();
    Click(control<QPushButton>("Button2"));
    QCOMPARE(texts(), QStringList({"0", "0", "0", "0"}));
    QCOMPARE(yellowFields(), QList<int>());
    QVERIFY(resultFields().isEmpty());
    // With the pair gone, a click on a former result empties it.
    NumberInput::AutoErase = true;
    clickField(1);
    QCOMPARE(field(1)->text(), QString());
  }

  // A window opened again has nothing solved: fields 2 and 3, the last window's pair, take clicks
  // like any other and put nothing back, and the press finds the new pair.
  void reopenedWindowStartsWithNothingSolved() {
    enter({"12", "0", "0", "24"});
    answer();
    QCOMPARE(resultFields(), (QList<int>{2, 3}));
    reopen();
    QCOMPARE(yellowFields(), QList<int>());
    QVERIFY(resultFields().isEmpty());

    enter({"0", "2", "6", "0"});
    clickField(1);
    clickField(4);
    QCOMPARE(texts(), QStringList({"0", "2", "6", "0"}));
    answer();
    QCOMPARE(texts(), QStringList({"12", "2", "6", "24"}));
    QCOMPARE(yellowFields(), (QList<int>{1, 4}));
    QCOMPARE(resultFields(), (QList<int>{1, 4}));

    NumberInput::AutoErase = true;
    reopen();
    enter({"0", "5", "7", "0"});
    clickField(2);
    QCOMPARE(texts(), QStringList({"0", "", "7", "0"}));
  }
};

QTEST_MAIN(OhmsLawTest)
#include "ohms_law_test.moc"
