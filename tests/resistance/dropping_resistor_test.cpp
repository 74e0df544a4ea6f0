// The dropping resistor window: its captions, each of Uвх, Uвых, I and Rд from the other three, the
// power panel, the red input voltage below the output, the errors, clicks and clear. The look it
// shares with every window is checked in the window catalogue test.

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "framework/Colours.h"
#include "framework/NumberInput.h"
#include "resistance/DroppingResistorWindow.h"
#include "support/DataRow.h"
#include "support/TestSupport.h"
#include "support/WindowDriver.h"

using namespace TestSupport;

class DroppingResistorTest : public QObject, private WindowDriver<DroppingResistorWindow> {
  Q_OBJECT

 public:
  // Fields Uвх, Uвых, I and Rд.
  DroppingResistorTest() : WindowDriver(4) {}

 private:
  QString panel() const { return control<QLabel>("Panel1")->text(); }

  Colours::Field colour(int k) const { return Colours::FieldColourOf(field(k)); }

 private Q_SLOTS:
  void init() { start(); }

  void cleanup() { finish(); }

  void captionsAsDesigned() {
    const QList<QPair<QString, QString>> captions{{"Label1", "Входное Uвх. (В)"},
                                                  {"Label2", "Выходное Uвых. (В)"},
                                                  {"Label3", "Ток потребления I (А)"},
                                                  {"Label4", "Сопротивление Rд (Ом)"},
                                                  {"Label5", "Рассеемаемая мощность сопротивления Rд (Вт)"},
                                                  {"Panel1", "W ="},
                                                  {"Button1", "Ответ"},
                                                  {"Button2", "Очистить"},
                                                  {"Edit1", "0"},
                                                  {"Edit2", "0"},
                                                  {"Edit3", "0"},
                                                  {"Edit4", "0"}};
    for (const auto& [name, caption] : captions) QCOMPARE(control(name)->property("text").toString(), caption);

    // The power shows as the caption of a sunken panel.
    auto* power = control<QLabel>("Panel1");
    QCOMPARE(power->frameShape(), QFrame::Panel);
    QCOMPARE(power->frameShadow(), QFrame::Sunken);
  }

  // One row per sought field, the power alone, a blank and a point typed; the values of the formulas
  // are the core test's. Expected texts worked out by hand from the typed doubles, rounded to 15
  // digits.
  void answerSolvesTheZeroField_data() {
    QTest::addColumn<QStringList>("typed");  // Uвх, Uвых, I, Rд
    QTest::addColumn<int>("solved");         // 0: all four typed
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("power");

    Row("Rд", QStringList{"12", "5", "0,1", "0"}, 4, "70", "W = 0,7");
    Row("Uвх", QStringList{"0", "5", "0,1", "70"}, 1, "12", "W = 0,7");
    Row("Uвых", QStringList{"12", "0", "0,1", "70"}, 2, "5", "W = 0,7");
    Row("I", QStringList{"12", "5", "0", "70"}, 3, "0,1", "W = 0,7");
    Row("all four typed: the power only", QStringList{"12", "5", "0,1", "70"}, 0, "", "W = 0,7");
    Row("Uвх from an emptied field", QStringList{"", "3,3", "0,015", "120"}, 1, "5,1", "W = 0,027");
    Row("Rд typed with a point", QStringList{"9", "3.3", "0.02", "0"}, 4, "285", "W = 0,114");
  }

  void answerSolvesTheZeroField() {
    QFETCH(QStringList, typed);
    QFETCH(int, solved);
    QFETCH(QString, result);
    QFETCH(QString, power);
    enter(typed);
    answer();
    QStringList shown = typed;
    shown.replaceInStrings(".", ",");
    if (solved) shown[solved - 1] = result;
    QCOMPARE(texts(), shown);
    QCOMPARE(yellowFields(), solved ? QList<int>{solved} : QList<int>{});
    QCOMPARE(resultFields(), solved ? QList<int>{solved} : QList<int>{});
    QCOMPARE(panel(), power);
  }

  // More than one zero field: nothing computed, the panel keeps the power of the last answer.
  void stopsLeaveThePanel_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("shown");
    Row("I and Rд zero", QStringList{"12", "5", "0", "0"}, QStringList{"12", "5", "0", "0"});
    Row("Uвх and Uвых zero", QStringList{"0", "0", "0,1", "70"}, QStringList{"0", "0", "0,1", "70"});
    Row("blanks become 0", QStringList{"", "5", "", ""}, QStringList{"0", "5", "0", "0"});
  }

  void stopsLeaveThePanel() {
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);
    enter({"12", "5", "0,1", "0"});
    answer();
    clear();
    QCOMPARE(panel(), QString("W = 0,7"));  // clear keeps it

    enter(typed);
    answer();
    QCOMPARE(texts(), shown);
    QVERIFY(yellowFields().isEmpty());
    QVERIFY(resultFields().isEmpty());
    QCOMPARE(panel(), QString("W = 0,7"));
  }

  void inputBelowOutputTurnsRed() {
    enter({"5", "12", "0,1", "0"});
    answer();
    QCOMPARE(colour(1), Colours::Field::Red);
    QCOMPARE(texts(), (QStringList{"5", "12", "0,1", "0"}));
    QVERIFY(yellowFields().isEmpty());
    QCOMPARE(panel(), QString("W ="));

    // The next answer that passes the check takes the red off.
    enter({"15", "12", "0,1", "0"});
    answer();
    QCOMPARE(colour(1), Colours::Field::Window);
    QCOMPARE(field(4)->text(), QString("30"));
    QCOMPARE(yellowFields(), QList<int>{4});
    QCOMPARE(panel(), QString("W = 0,3"));

    // Clear takes it off too.
    enter({"5", "12", "0,1", "30"});
    answer();
    QCOMPARE(colour(1), Colours::Field::Red);
    clear();
    QCOMPARE(colour(1), Colours::Field::Window);
    QCOMPARE(texts(), (QStringList{"0", "0", "0", "0"}));
    QCOMPARE(panel(), QString("W = 0,3"));
  }

  // The voltage check comes before the zero tests: an answer that passes it takes the red off even
  // when it then stops at two zero fields, and the panel stays as it was.
  void passingTheCheckTakesTheRedOffBeforeAStop() {
    enter({"5", "12", "0,1", "0"});
    answer();
    QCOMPARE(colour(1), Colours::Field::Red);
    enter({"15", "12", "0", "0"});
    answer();
    QCOMPARE(colour(1), Colours::Field::Window);
    QCOMPARE(texts(), (QStringList{"15", "12", "0", "0"}));
    QVERIFY(yellowFields().isEmpty());
    QVERIFY(resultFields().isEmpty());
    QCOMPARE(panel(), QString("W ="));
  }

  // The working values belong to the class, but a window opened again has nothing solved: it starts
  // with "0" fields and "W =", and Rд, the last window's result, is an input like any other.
  void reopenedWindowStartsWithNothingSolved() {
    enter({"12", "5", "0,1", "0"});
    answer();
    QCOMPARE(resultFields(), QList<int>{4});
    reopen();
    QCOMPARE(texts(), (QStringList{"0", "0", "0", "0"}));
    QVERIFY(yellowFields().isEmpty());
    QCOMPARE(panel(), QString("W ="));
    QVERIFY(resultFields().isEmpty());

    NumberInput::AutoErase = true;
    Type(field(4), "70");  // reached with the keyboard, no click
    clickField(2);
    QCOMPARE(texts(), (QStringList{"0", "", "0", "70"}));
    enter(2, "5");
    enter(3, "0,1");
    answer();
    QCOMPARE(texts(), (QStringList{"12", "5", "0,1", "70"}));
    QCOMPARE(yellowFields(), QList<int>{1});
    QCOMPARE(panel(), QString("W = 0,7"));
  }

  // A solved Uвх loses its yellow at the next answer, which finds all four typed.
  void solvedInputVoltageLosesItsYellow() {
    enter({"0", "5", "0,1", "70"});
    answer();
    QCOMPARE(yellowFields(), QList<int>{1});
    answer();
    QVERIFY(yellowFields().isEmpty());
    QCOMPARE(texts(), (QStringList{"12", "5", "0,1", "70"}));
    QCOMPARE(panel(), QString("W = 0,7"));
  }

  void clickOnAnotherFieldGivesTheResultBack() {
    enter({"12", "5", "0,1", "0"});
    answer();
    NumberInput::AutoErase = true;
    clickField(4);
    QCOMPARE(field(4)->text(), QString("70"));
    clickField(2);
    QCOMPARE(field(2)->text(), QString());
    QCOMPARE(field(4)->text(), QString("0"));
    QCOMPARE(colour(4), Colours::Field::Yellow);
    QCOMPARE(resultFields(), QList<int>{4});
  }

  // A result beyond the double range ends the answer with the box; what was written before stays.
  void overflowShowsTheBox_data() {
    const QString huge = "1" + QString(200, u'0');
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("shown");
    Row("Uвх", QStringList{"0", "1", huge, huge}, QStringList{"0", "1", huge, huge});
    Row("the power", QStringList{"2", "1", huge, "1"}, QStringList{"2", "1", huge, "1"});
  }

  void overflowShowsTheBox() {
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);
    enter(typed);
    expectedBoxes = QStringList{"Floating point overflow."};
    answer();
    QCOMPARE(boxes->texts(), expectedBoxes);
    QCOMPARE(texts(), shown);
    QVERIFY(yellowFields().isEmpty());
    QCOMPARE(panel(), QString("W ="));
  }
};

QTEST_MAIN(DroppingResistorTest)
#include "dropping_resistor_test.moc"
