// The ferrite ring window: its captions and places, any one of six quantities from the other five,
// the rule label for the two diameters, the clicks that give a result back, the clear and what a
// reopened window keeps. The look it shares with every window is checked in the window catalogue test.

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "coils/FerriteRingCoilWindow.h"
#include "framework/Colours.h"
#include "framework/NumberInput.h"
#include "support/DataRow.h"
#include "support/TestSupport.h"
#include "support/WindowDriver.h"

using namespace TestSupport;

namespace {

// 400/3 in fifteen digits, as the window shows it for W 10, M 2000, Dн 20, Dв 10, H 5.
const QString kL = "133,333333333333";

}  // namespace

class FerriteRingCoilTest : public QObject, private WindowDriver<FerriteRingCoilWindow> {
  Q_OBJECT

 public:
  // Fields W, M, Dн, Dв, H and L.
  FerriteRingCoilTest() : WindowDriver(6) {}

 private:
  QColor openColour;  // the rule label's background as the window opened

  QLabel* rule() const { return label(7); }

  QColor ruleColour() const { return rule()->palette().color(QPalette::Window); }
  void breakTheRule() {
    enter({"10", "2000", "10", "10", "5", "0"});
    answer();
    QCOMPARE(ruleColour(), Colours::Red);
  }

 private Q_SLOTS:
  void init() {
    start(Boxes::NotCaught);
    openColour = window->palette().color(QPalette::Window);
  }

  void cleanup() { finish(); }

  void captionsAndPlacesAsDesigned() {
    const QList<QPair<QString, QString>> captions{{"Label1", "Число витков W"},
                                                  {"Label2", "Магнитная проницаемость M"},
                                                  {"Label3", "Диаметр наружный Dн (мм)"},
                                                  {"Label4", "Диаметра внутренний Dв (мм)"},
                                                  {"Label5", "Высота H (мм)"},
                                                  {"Label6", "Индуктивность L (мкГн)"},
                                                  {"Label7", "Dн > Dв"},
                                                  {"Button1", "Ответ"},
                                                  {"Button2", "Очистить"}};
    for (const auto& [name, caption] : captions) QCOMPARE(control(name)->property("text").toString(), caption);
    QCOMPARE(texts(), QStringList(6, "0"));
    QVERIFY(yellowFields().isEmpty());
    QCOMPARE(ruleColour(), openColour);

    // Each caption above its field; the rule label to the right of the outer-diameter row.
    for (int n = 1; n <= 6; ++n) {
      const int gap = field(n)->geometry().top() - label(n)->geometry().bottom();
      QVERIFY(gap >= 1 && gap <= 3);
      QCOMPARE(label(n)->x(), field(n)->x());
    }
    QVERIFY(rule()->geometry().left() > field(3)->geometry().right());
    QVERIFY(rule()->geometry().top() >= field(3)->geometry().top());
    QVERIFY(rule()->geometry().bottom() <= field(3)->geometry().bottom());
  }

  // One row per sought field; the values of the formula are the core test's. W, M, Dн, Dв, H, L;
  // expected texts worked out by hand from L = M W^2 H (Dн - Dв) / (2500 (Dн + Dв)) and rounded to
  // fifteen digits; the typed-back L is 400/3 cut to fifteen digits, so the round trips land just
  // beside the whole numbers.
  void solvesTheZeroField_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<int>("solved");
    QTest::addColumn<QString>("expected");

    Row("inductance", QStringList{"10", "2000", "20", "10", "5", "0"}, 6, kL);
    Row("turns", QStringList{"0", "2000", "20", "10", "5", kL}, 1, "9,99999999999999");
    Row("permeability", QStringList{"10", "0", "20", "10", "5", "100"}, 2, "1500");
    Row("outer diameter", QStringList{"10", "2000", "0", "10", "5", kL}, 3, "20");
    Row("inner diameter", QStringList{"10", "2000", "20", "0", "5", kL}, 4, "10");
    Row("height", QStringList{"10", "2000", "20", "10", "0", kL}, 5, "4,99999999999999");
  }

  void solvesTheZeroField() {
    QFETCH(QStringList, typed);
    QFETCH(int, solved);
    QFETCH(QString, expected);

    enter(typed);
    answer();
    QStringList shown = typed;
    shown[solved - 1] = expected;
    QCOMPARE(texts(), shown);
    QCOMPARE(yellowFields(), QList<int>{solved});
    QCOMPARE(resultFields(), QList<int>{solved});
    QCOMPARE(ruleColour(), openColour);
  }

  // From a computed L to Dн and back to Dв, zeroing the fields by keyboard only: without a click the
  // result stays as it is and becomes an input.
  void roundTripThroughTheDiameters() {
    enter({"10", "2000", "20", "10", "5", "0"});
    answer();
    QCOMPARE(field(6)->text(), kL);

    Erase(field(3));
    answer();
    QCOMPARE(field(3)->text(), QString("20"));
    Erase(field(4));
    answer();
    QCOMPARE(field(4)->text(), QString("10"));
    QCOMPARE(yellowFields(), (QList<int>{3, 4, 6}));
    QCOMPARE(resultFields(), QList<int>{4});
  }

  // Dн must exceed Dв whenever Dн is typed; a broken rule stops the answer, and a Dн still to be
  // found leaves the label as it was.
  void ruleLabel_data() {
    QTest::addColumn<bool>("brokenBefore");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<bool>("red");
    QTest::addColumn<int>("solved");  // 0: nothing computed

    Row("equal diameters", false, QStringList{"10", "2000", "10", "10", "5", "0"}, true, 0);
    Row("outer below inner", false, QStringList{"10", "2000", "10", "12", "5", "0"}, true, 0);
    Row("outer above inner again", true, QStringList{"10", "2000", "12", "10", "5", "0"}, false, 6);
    Row("just above", true, QStringList{"10", "2000", "10,001", "10", "5", "0"}, false, 6);
    Row("outer sought keeps red", true, QStringList{"10", "2000", "0", "15", "5", kL}, true, 3);
    Row("outer sought keeps normal", false, QStringList{"10", "2000", "0", "15", "5", kL}, false, 3);
    Row("rule kept, nothing zero", true, QStringList{"10", "2000", "20", "10", "5", "1"}, false, 0);
  }

  void ruleLabel() {
    QFETCH(bool, brokenBefore);
    QFETCH(QStringList, typed);
    QFETCH(bool, red);
    QFETCH(int, solved);

    if (brokenBefore) breakTheRule();
    enter(typed);
    answer();
    QCOMPARE(ruleColour(), red ? Colours::Red : openColour);
    QVERIFY(rule()->autoFillBackground());
    QCOMPARE(yellowFields(), solved ? QList<int>{solved} : QList<int>{});
    QCOMPARE(resultFields(), solved ? QList<int>{solved} : QList<int>{});
    if (!solved) QCOMPARE(texts(), typed);
  }

  // Blank fields become "0"; two zeros or a missing input compute nothing.
  void stopsSilently_data() {
    QTest::addColumn<QStringList>("typed");
    Row("W and L", QStringList{"0", "2000", "20", "10", "5", "0"});
    Row("no hole and no height", QStringList{"10", "2000", "20", "0", "0", kL});
    Row("emptied permeability and L", QStringList{"10", "", "20", "10", "5", ""});
    Row("all empty", QStringList(6, ""));
  }

  void stopsSilently() {
    QFETCH(QStringList, typed);

    enter(typed);
    BoxCatcher boxes;
    answer();
    QTest::qWait(20);
    QVERIFY(boxes.boxes().isEmpty());
    QStringList expected = typed;
    for (QString& text : expected)
      if (text.isEmpty()) text = "0";
    QCOMPARE(texts(), expected);
    QVERIFY(yellowFields().isEmpty());
    QVERIFY(resultFields().isEmpty());
  }

  void errorsEndTheAnswerWithABox_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<int>("sought");
    QTest::addColumn<QString>("message");

    // g = 100 * 25 * 10 / (2500 * 10) = 1: Dн = 2 Dв / 0.
    Row("g = 1", QStringList{"10", "25", "0", "5", "10", "10"}, 3, "Floating point division by zero.");
    Row("overflow", QStringList{"1" + QString(200, '0'), "2000", "20", "10", "5", "0"}, 6, "Floating point overflow.");
  }

  void errorsEndTheAnswerWithABox() {
    QFETCH(QStringList, typed);
    QFETCH(int, sought);
    QFETCH(QString, message);

    enter(typed);
    BoxCatcher boxes;
    answer();
    QTRY_COMPARE(boxes.texts(), QStringList{message});
    QCOMPARE(boxes.boxes().first().icon, QMessageBox::Critical);
    QCOMPARE(field(sought)->text(), QString("0"));
    QVERIFY(yellowFields().isEmpty());
  }

  void clickGivesTheResultBack() {
    enter({"10", "2000", "20", "10", "5", "0"});
    answer();
    clickField(1);
    QCOMPARE(field(6)->text(), QString("0"));
    QCOMPARE(yellowFields(), QList<int>{6});
    QCOMPARE(field(1)->text(), QString("10"));

    enter(1, "20");
    answer();
    QCOMPARE(field(6)->text(), QString("533,333333333333"));

    // The solved field itself takes a click without change, auto-erase or not.
    NumberInput::AutoErase = true;
    clickField(6);
    QCOMPARE(field(6)->text(), QString("533,333333333333"));
    clickField(5);
    QCOMPARE(field(5)->text(), QString());
    QCOMPARE(field(6)->text(), QString("0"));
  }

  void clearResetsFieldsAndRule() {
    enter({"10", "2000", "20", "10", "5", "0"});
    answer();
    breakTheRule();
    QCOMPARE(yellowFields(), QList<int>{6});

    Click(button(2));
    QCOMPARE(texts(), QStringList(6, "0"));
    QVERIFY(yellowFields().isEmpty());
    QCOMPARE(ruleColour(), openColour);
    QVERIFY(resultFields().isEmpty());
  }

  // A new window has nothing solved (the working values it keeps are the core test's): it shows its
  // defaults and a rule label in the window colour, and the inductance the last window computed is
  // an input like any other.
  void reopenedWindowStartsWithNothingSolved() {
    enter({"10", "2000", "20", "10", "5", "0"});
    answer();
    breakTheRule();
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    open();

    QCOMPARE(texts(), QStringList(6, "0"));
    QVERIFY(yellowFields().isEmpty());
    QCOMPARE(ruleColour(), openColour);
    QVERIFY(resultFields().isEmpty());

    enter({"10", "0", "20", "10", "5", "100"});
    clickField(1);
    QCOMPARE(field(6)->text(), QString("100"));
    answer();
    QCOMPARE(texts(), QStringList({"10", "1500", "20", "10", "5", "100"}));
    QCOMPARE(yellowFields(), QList<int>{2});
  }
};

QTEST_MAIN(FerriteRingCoilTest)
#include "ferrite_ring_coil_test.moc"
