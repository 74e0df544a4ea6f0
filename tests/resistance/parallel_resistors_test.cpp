// The two-resistors-in-parallel window: its captions and units, either resistor or the combined
// value from the other two in any units, the stop when the combined value is not below the known
// resistor, and the solved field that every answer computes again. The look it shares with every
// window is checked in the window catalogue test.

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <memory>

#include "framework/Colours.h"
#include "framework/NumberInput.h"
#include "resistance/ParallelResistorsWindow.h"
#include "shell/MainWindow.h"
#include "support/DataRow.h"
#include "support/TestSupport.h"
#include "support/WindowDriver.h"

using namespace TestSupport;

class ParallelResistorsTest : public QObject, private WindowDriver<ParallelResistorsWindow> {
  Q_OBJECT

 public:
  // Fields R1, R2 and R.
  ParallelResistorsTest() : WindowDriver(3) {}

 private:
  // Types R1, R2 and R over the fields from the keyboard (no click) and picks their units.
  void enter(const QStringList& texts, const QStringList& units = {"кОм", "кОм", "кОм"}) {
    for (int k = 1; k <= 3; ++k) {
      enter(k, texts[k - 1]);
      Pick(combo(k), units[k - 1]);
    }
  }
  void enter(int k, const QString& text) { WindowDriver::enter(k, text); }

 private Q_SLOTS:
  void init() { start(); }

  void cleanup() { finish(); }

  void captionsAsDesigned() {
    const QStringList captions{"Сопротивление R1", "Сопротивление R2", "(R1*R2)/(R1+R2)"};
    for (int k = 1; k <= 3; ++k) {
      auto* label = control<QLabel>(QString("Label%1").arg(k));
      QCOMPARE(label->text(), captions[k - 1]);
      QCOMPARE(label->buddy(), field(k));
      QVERIFY(label->geometry().bottom() < field(k)->geometry().top());
      QCOMPARE(field(k)->text(), QString("0"));
      QStringList units;
      for (int i = 0; i < combo(k)->count(); ++i) units << combo(k)->itemText(i);
      QCOMPARE(units, QStringList({"Ом", "кОм", "мОм"}));
      QCOMPARE(combo(k)->currentText(), QString("кОм"));
    }
    QCOMPARE(control<QPushButton>("Button1")->text(), QString("Ответ"));
    QCOMPARE(control<QPushButton>("Button2")->text(), QString("Очистить"));
  }

  void opensFromTheMenu() {
    CloseAllWindows();
    MainWindow main;
    main.findChild<QAction*>("R1R21")->trigger();
    QWidget* opened = TopLevel("TForm10");
    QVERIFY(opened && opened->isVisible());
    QVERIFY(qobject_cast<ParallelResistorsWindow*>(opened));
  }

  // One row per sought field and the stops as the window shows them; the values and the other stops
  // are the core test's. Results in the unit of their own field, worked out by hand and with python3;
  // 0 solved: a stop, every field as typed and none yellow.
  void answerSolvesTheZeroField_data() {
    QTest::addColumn<QStringList>("typed");  // R1, R2, R
    QTest::addColumn<QStringList>("units");
    QTest::addColumn<int>("solved");
    QTest::addColumn<QString>("result");
    const QStringList kilo{"кОм", "кОм", "кОм"};

    Row("R of 1k and 1k", QStringList{"1", "1", "0"}, kilo, 3, "0,5");
    Row("R1 in ohms", QStringList{"0", "2", "500"}, QStringList{"Ом", "кОм", "Ом"}, 1, "666,666666666667");
    Row("R2 of 10k and 3,3k", QStringList{"10", "0", "3,3"}, kilo, 2, "4,92537313432836");
    Row("R above R2", QStringList{"0", "500", "2"}, QStringList{"кОм", "Ом", "кОм"}, 0, "");
    Row("two zero fields", QStringList{"0", "", "5"}, kilo, 0, "");
    Row("no zero field", QStringList{"1", "2", "3"}, kilo, 0, "");
  }

  void answerSolvesTheZeroField() {
    QFETCH(QStringList, typed);
    QFETCH(QStringList, units);
    QFETCH(int, solved);
    QFETCH(QString, result);
    enter(typed, units);
    answer();
    QStringList shown = typed.replaceInStrings(QRegularExpression("^$"), "0");
    if (solved) shown[solved - 1] = result;
    QCOMPARE(texts(), shown);
    QCOMPARE(yellowFields(), solved ? QList<int>{solved} : QList<int>{});
    QCOMPARE(resultFields(), solved ? QList<int>{solved} : QList<int>{});
  }

  // The solved field goes back to "0" at every answer, so a change of its unit or of an input (typed
  // without a click) gives it anew.
  void everyAnswerSolvesTheSameFieldAgain() {
    enter({"1", "1", "0"});
    answer();
    QCOMPARE(field(3)->text(), QString("0,5"));
    Pick(combo(3), "Ом");
    answer();
    QCOMPARE(texts(), QStringList({"1", "1", "500"}));
    enter(1, "3");
    answer();
    QCOMPARE(texts(), QStringList({"3", "1", "750"}));
    QCOMPARE(yellowFields(), QList<int>{3});

    // R typed over the result and R1 emptied: R is reset first, two zero fields, a stop that keeps
    // the reset "0".
    Erase(field(1));
    enter(3, "400");
    answer();
    QCOMPARE(texts(), QStringList({"0", "1", "0"}));
    QCOMPARE(resultFields(), QList<int>{3});
  }

  void clickOnAnotherField_data() {
    QTest::addColumn<bool>("autoErase");
    QTest::addColumn<QString>("clickedShows");
    Row("auto-erase off", false, "1");
    Row("auto-erase on", true, "");
  }

  void clickOnAnotherField() {
    QFETCH(bool, autoErase);
    QFETCH(QString, clickedShows);
    enter({"1", "1", "0"});
    answer();
    NumberInput::AutoErase = autoErase;
    clickField(3);
    QCOMPARE(texts(), QStringList({"1", "1", "0,5"}));
    clickField(1);
    QCOMPARE(texts(), QStringList({clickedShows, "1", "0"}));
    QCOMPARE(yellowFields(), QList<int>{3});
  }

  // Closed and opened again, the window has nothing solved: the combined resistance it found last is
  // an input now, and the press finds R1.
  void reopenedWindowStartsWithNothingSolved() {
    enter({"1", "1", "0"});
    answer();
    reopen();
    QVERIFY(resultFields().isEmpty());
    enter({"0", "1", "0,4"});
    answer();
    QCOMPARE(texts(), QStringList({"0,666666666666667", "1", "0,4"}));
    QCOMPARE(yellowFields(), QList<int>{1});
  }

  void clearKeepsTheUnits() {
    enter({"1", "1", "0"}, {"Ом", "мОм", "кОм"});
    answer();
    Click(control<QPushButton>("Button2"));
    QCOMPARE(texts(), QStringList({"0", "0", "0"}));
    QCOMPARE(yellowFields(), QList<int>{});
    QVERIFY(resultFields().isEmpty());
    QCOMPARE(combo(1)->currentText(), QString("Ом"));
    QCOMPARE(combo(2)->currentText(), QString("мОм"));
    QCOMPARE(combo(3)->currentText(), QString("кОм"));
  }

  // 1E308 megaohm twice in parallel is 5E313 ohms: beyond a double, the overflow box.
  void combinedValueBeyondTheDoubleRange() {
    const QString huge = "1" + QString(308, u'0');
    enter({huge, huge, "0"}, {"мОм", "мОм", "Ом"});
    expectedBoxes = QStringList{"Floating point overflow."};
    answer();
    QCOMPARE(boxes->texts(), expectedBoxes);
    QCOMPARE(texts(), QStringList({huge, huge, "0"}));
    QCOMPARE(yellowFields(), QList<int>{});
  }

  void selectorsDiscardTypedCharacters() {
    Type(combo(1), "Ом1");
    QTest::keyClick(combo(1), Qt::Key_Backspace);
    QCOMPARE(combo(1)->currentText(), QString("кОм"));
  }
};

QTEST_MAIN(ParallelResistorsTest)
#include "parallel_resistors_test.moc"
