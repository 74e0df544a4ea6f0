// The printed square spiral window: its captions, the inductance from all four inputs, the rule
// label on the inner side against the band width, the silent stops and the error boxes. The look it
// shares with every window, its sizeable border too, is checked in the window catalogue test.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "coils/PrintedSpiralWindow.h"
#include "framework/Colours.h"
#include "framework/NumberInput.h"
#include "support/DataRow.h"
#include "support/TestSupport.h"
#include "support/WindowDriver.h"

using namespace TestSupport;

namespace {

const QString kRuleKept = "Dв/b < 3.5";
const QString kRuleBroken = "Dв/b > 3.5 - Это не хорошо";

}  // namespace

class PrintedSpiralTest : public QObject, private WindowDriver<PrintedSpiralWindow> {
  Q_OBJECT

 public:
  // Inputs W, Dв, Dн and b; field 5 holds the result.
  PrintedSpiralTest() : WindowDriver(4) {}

 private:
  QLabel* rule() const { return label(7); }
  QLineEdit* result() const { return field(5); }

  bool ruleIsRed() const { return rule()->palette().color(QPalette::WindowText) == Colours::Red; }
  bool ruleIsNormal() const {
    return rule()->palette().color(QPalette::WindowText) == Colours::NormalTextColour(rule());
  }
  bool resultIsYellow() const { return result()->palette().color(QPalette::Base) == Colours::Yellow; }

  // r = 4: the warning and an inductance of 3.854 µH.
  void showWarning() {
    enter({"10", "20", "30", "5"});
    answer();
    QCOMPARE(rule()->text(), kRuleBroken);
    QCOMPARE(result()->text(), QString("3,85400404032536"));
  }

 private Q_SLOTS:
  void init() { start(Boxes::NotCaught); }

  void cleanup() { finish(); }

  void captionsAsDesigned() {
    const QList<QPair<QString, QString>> captions{{"Label1", "W  (витков)"}, {"Label2", "Dв  (мм)"},
                                                  {"Label3", "Dн  (мм)"},    {"Label4", "b  (мм)"},
                                                  {"Label7", kRuleKept},     {"Label5", "Индуктивность L (мкГн)"},
                                                  {"Button1", "Ответ"}};
    for (const auto& [name, caption] : captions) QCOMPARE(control(name)->property("text").toString(), caption);
    QVERIFY(ruleIsNormal());
    // No clear button: "Ответ" is the only one.
    QCOMPARE(window->findChildren<QPushButton*>().size(), 1);

    for (int n = 1; n <= 4; ++n) QCOMPARE(field(n)->text(), QString("0"));
    QCOMPARE(result()->text(), QString());
    QVERIFY(result()->isReadOnly());
  }

  // Inductances worked out apart with 50-digit decimals and rounded to 15 digits.
  void computesTheInductance_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("inductance");
    QTest::addColumn<bool>("warning");

    Row("r = 2", QStringList{"10", "10", "30", "5"}, "2,57173727550683", false);
    Row("r = 4, still computed", QStringList{"10", "20", "30", "5"}, "3,85400404032536", true);
    Row("fractions, r = 3", QStringList{"3", "1,5", "12,5", "0,5"}, "0,145164099411294", false);
    Row("one turn, below 1E-2", QStringList{"1", "1", "1", "1"}, "0,00166258", false);
    // Far beyond 1 / 0.286 the factor of r is negative: shown with its sign.
    Row("r = 8, negative", QStringList{"25", "40", "60", "5"}, "-23,8849440231801", true);
    // Dн is not checked against Dв.
    Row("outer side below the inner", QStringList{"10", "30", "10", "5"}, "1,53439787026038", true);
    // r is stored as a double: 5 / 38 and 99 / 14 rounded to 53 bits show in the last digit (kept
    // extended they would give ...615 and ...675).
    Row("r = 5 / 38 stored", QStringList{"36", "5", "28", "38"}, "1,62203467447614", false);
    Row("r = 99 / 14 stored", QStringList{"33", "99", "40", "14"}, "-3,63012748094673", true);
    // So is Dm: 17 + 1,74345677825294 halved loses its last bits (extended: 4,7483899297261).
    Row("Dm stored", QStringList{"27", "17", "1,74345677825294", "3"}, "4,74838992972611", true);
    // The cube root of 27 is taken in extended precision, exactly 3 (the double root, a little
    // above 3, gives 5,35323599999999).
    Row("cube root extended", QStringList{"27", "20", "53", "3"}, "5,353236", true);
  }

  void computesTheInductance() {
    QFETCH(QStringList, inputs);
    QFETCH(QString, inductance);
    QFETCH(bool, warning);

    // Start from the other state of the rule label, so that each row shows it changing.
    if (warning) {
      enter({"10", "10", "30", "5"});
      answer();
      QVERIFY(ruleIsNormal());
    } else {
      showWarning();
      QVERIFY(ruleIsRed());
    }
    enter(inputs);
    answer();

    QCOMPARE(result()->text(), inductance);
    QVERIFY(resultIsYellow());
    QCOMPARE(rule()->text(), warning ? kRuleBroken : kRuleKept);
    QCOMPARE(ruleIsRed(), warning);
    QCOMPARE(ruleIsNormal(), !warning);
    for (int n = 1; n <= 4; ++n)
      QCOMPARE(field(n)->palette().color(QPalette::Base), QApplication::palette(field(n)).color(QPalette::Base));
  }

  // r = 3.5 exactly: the result is computed, the label keeps whatever it showed.
  void ratioOfExactlyThreeAndAHalfKeepsTheLabel_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("inductance");

    Row("7 / 2", QStringList{"7", "7", "7,5", "2"}, "0,629854166789105");
    // 0,0105 / 0,003 is a hair above 3.5 in extended precision; the stored double is 3.5.
    Row("3.5 once stored", QStringList{"7", "0,0105", "7,5", "0,003"}, "0,326242739287557");
  }

  void ratioOfExactlyThreeAndAHalfKeepsTheLabel() {
    QFETCH(QStringList, inputs);
    QFETCH(QString, inductance);

    showWarning();
    enter(inputs);
    answer();
    QCOMPARE(result()->text(), inductance);
    QCOMPARE(rule()->text(), kRuleBroken);
    QVERIFY(ruleIsRed());

    enter({"10", "10", "30", "5"});
    answer();
    QVERIFY(ruleIsNormal());
    enter(inputs);
    answer();
    QCOMPARE(result()->text(), inductance);
    QCOMPARE(rule()->text(), kRuleKept);
    QVERIFY(ruleIsNormal());
  }

  // Every input is needed: a zero or empty one stops the answer with result and label as they were.
  void stopsSilently_data() {
    QTest::addColumn<QStringList>("inputs");

    Row("no turns", QStringList{"0", "20", "30", "5"});
    Row("no inner side", QStringList{"10", "0", "30", "5"});
    Row("no outer side", QStringList{"10", "20", "0", "5"});
    Row("no band width", QStringList{"10", "20", "30", "0"});
    Row("band width emptied", QStringList{"10", "20", "30", ""});
    Row("all empty", QStringList{"", "", "", ""});
    // With r = 2 the label would turn back if the answer went on.
    Row("r = 2 but no turns", QStringList{"0", "10", "30", "5"});
  }

  void stopsSilently() {
    QFETCH(QStringList, inputs);

    showWarning();
    enter(inputs);
    answer();

    for (int n = 1; n <= 4; ++n) QCOMPARE(field(n)->text(), inputs[n - 1].isEmpty() ? "0" : inputs[n - 1]);
    QCOMPARE(result()->text(), QString("3,85400404032536"));
    QVERIFY(resultIsYellow());
    QCOMPARE(rule()->text(), kRuleBroken);
    QVERIFY(ruleIsRed());
  }

  // What was written before the error stays: the rule label is set before the inductance overflows.
  void errorsEndTheAnswerWithABox_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("ruleAfter");

    // W^2 is far beyond the range of a double; r = 2.
    Row("inductance overflows", QStringList{"1" + QString(200, '0'), "10", "30", "5"}, kRuleKept);
    // r = 1E600 overflows before the label is touched.
    Row("ratio overflows", QStringList{"10", "1" + QString(300, '0'), "30", "0," + QString(299, '0') + "1"},
        kRuleBroken);
    // 1E310 cannot be stored.
    Row("typed value too large", QStringList{"10", "10", "1" + QString(310, '0'), "5"}, kRuleBroken);
    // All four are read before any is tested: the zero turns do not spare the box.
    Row("too large, and no turns", QStringList{"0", "10", "1" + QString(310, '0'), "5"}, kRuleBroken);
  }

  void errorsEndTheAnswerWithABox() {
    QFETCH(QStringList, inputs);
    QFETCH(QString, ruleAfter);

    showWarning();
    enter(inputs);
    BoxCatcher boxes;
    answer();
    QTRY_COMPARE(boxes.texts(), QStringList{"Floating point overflow."});
    QCOMPARE(boxes.boxes().first().caption, QString("Калькулятор ЗОРТЕК"));
    QCOMPARE(boxes.boxes().first().icon, QMessageBox::Critical);

    QCOMPARE(result()->text(), QString("3,85400404032536"));
    QCOMPARE(rule()->text(), ruleAfter);
  }

  // A click only empties the field when auto-erase is on; the result stays.
  void clickOnlyAppliesAutoErase() {
    showWarning();
    clickField(2);
    QCOMPARE(field(2)->text(), QString("20"));
    QCOMPARE(result()->text(), QString("3,85400404032536"));

    NumberInput::AutoErase = true;
    clickField(2);
    QCOMPARE(field(2)->text(), QString());
    QCOMPARE(field(1)->text(), QString("10"));
    QCOMPARE(result()->text(), QString("3,85400404032536"));
    Click(result());
    QCOMPARE(result()->text(), QString("3,85400404032536"));

    // The emptied field reads as zero: nothing changes.
    answer();
    QCOMPARE(field(2)->text(), QString("0"));
    QCOMPARE(result()->text(), QString("3,85400404032536"));
  }

  // Nothing outlives the window: a new one starts empty and in the normal colours.
  void reopenedWindowStartsAfresh() {
    showWarning();
    CloseAllWindows();
    window = new PrintedSpiralWindow;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(result()->text(), QString());
    QVERIFY(!resultIsYellow());
    QCOMPARE(rule()->text(), kRuleKept);
    QVERIFY(ruleIsNormal());
  }
};

QTEST_MAIN(PrintedSpiralTest)
#include "printed_spiral_test.moc"
