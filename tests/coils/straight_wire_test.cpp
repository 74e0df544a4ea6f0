// The straight wire window: inductance, diameter or length from the other two, the solved field
// reset at every answer, the labelled fields, the clicks, the clear and the overflow of a length.
// The look it shares with every window is checked in the window catalogue test.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "coils/StraightWireWindow.h"
#include "framework/Colours.h"
#include "framework/NumberInput.h"
#include "support/TestSupport.h"
#include "support/WindowDriver.h"

using namespace TestSupport;

namespace {

// 3E300 and 1E308 as the user types them.
const QString k3E300 = "3" + QString(300, '0');
const QString k1E308 = "1" + QString(308, '0');

}  // namespace

class StraightWireTest : public QObject, private WindowDriver<StraightWireWindow> {
  Q_OBJECT

 public:
  // Fields J, D and L.
  StraightWireTest() : WindowDriver(3, QStringLiteral("LabeledEdit%1")) {}

 private:
  int solvedField() const { return StraightWireWindow::state.SolvedField; }

 private Q_SLOTS:
  void init() { start(Boxes::NotCaught); }

  void cleanup() { finish(); }

  void captionsAsDesigned() {
    QCOMPARE(button(1)->text(), QString("Ответ"));
    QCOMPARE(button(2)->text(), QString("Очистить"));

    // Each labelled field has its caption right above it, with the field as the label's buddy.
    const QStringList captions{"Длинна J (мм)", "Диаметр провода D (мм)", "Индуктивность L (мкГн)"};
    for (int n = 1; n <= 3; ++n) {
      QLabel* caption = nullptr;
      for (QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy() == field(n)) caption = label;
      QVERIFY2(caption, qPrintable(field(n)->objectName()));
      QCOMPARE(caption->text(), captions[n - 1]);
      QCOMPARE(caption->x(), field(n)->x());
      QVERIFY(caption->geometry().bottom() < field(n)->y());
      QVERIFY(field(n)->y() - caption->geometry().bottom() <= 4);
      QCOMPARE(field(n)->text(), QString("0"));
    }
  }

  // Results worked out apart with 50-digit decimals from the typed values as doubles, rounded to 15
  // digits. Close to J = e * D the stored 2.7 (2.70000000000000018) shows in the last digit.
  void solvesTheZeroField_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("solved");
    QTest::addColumn<QString>("result");

    QTest::newRow("L") << QStringList{"100", "1", "0"} << 3 << "0,0721034037197618";
    QTest::newRow("L from an emptied field") << QStringList{"1000", "1", ""} << 3 << "1,18155105579643";
    QTest::newRow("L below 1E-4") << QStringList{"10", "3,6", "0"} << 3 << "4,33024950639627E-5";
    // A wire shorter than e * D: negative, with its sign.
    QTest::newRow("L negative") << QStringList{"2", "1", "0"} << 3 << "-0,000122741127776022";
    QTest::newRow("L negative below 1E-4") << QStringList{"2,7", "1", "0"} << 3 << "-3,64404257444693E-6";
    QTest::newRow("D back from L") << QStringList{"100", "0", "0,0721034037197618"} << 2 << "1";
    QTest::newRow("D") << QStringList{"1000", "0", "1"} << 2 << "2,47875217666636";
    // Worked in doubles the exponent would give 4,4596344376507.
    QTest::newRow("D in extended") << QStringList{"968", "0", "0,848"} << 2 << "4,45963443765071";
    // e^-5001 is below the range of a double: an underflow, no error.
    QTest::newRow("D underflows") << QStringList{"1", "0", "1"} << 2 << "0";
    QTest::newRow("J back from L") << QStringList{"0", "1", "0,0721034037197618"} << 1 << "100";
    QTest::newRow("J") << QStringList{"0", "0,5", "1"} << 1 << "786,130197406358";
    QTest::newRow("J of a long wire") << QStringList{"0", "2", "1000"} << 1 << "442226,248438187";
    QTest::newRow("J just above e * D") << QStringList{"0", "1", "0,000001"} << 1 << "2,72327724120909";
    QTest::newRow("J of 2E301") << QStringList{"0", "1", k3E300} << 1 << "2,16496915083623E301";
  }

  void solvesTheZeroField() {
    QFETCH(QStringList, inputs);
    QFETCH(int, solved);
    QFETCH(QString, result);

    enter(inputs);
    answer();

    QCOMPARE(field(solved)->text(), result);
    QCOMPARE(yellowFields(), QList<int>{solved});
    QCOMPARE(solvedField(), solved);
    for (int n = 1; n <= 3; ++n)
      if (n != solved) QCOMPARE(field(n)->text(), inputs[n - 1].isEmpty() ? "0" : inputs[n - 1]);
  }

  // L solved, then the length typed back with L at zero (after a clear) gives the typed L again.
  void lengthRoundTrip_data() {
    QTest::addColumn<QString>("D");
    QTest::addColumn<QString>("L");
    QTest::addColumn<QString>("J");

    QTest::newRow("100 mm") << "1" << "0,0721034037197618" << "100";
    QTest::newRow("long wire") << "2" << "1000" << "442226,248438187";
    QTest::newRow("thin wire") << "0,1" << "0,25" << "190,738160936969";
  }

  void lengthRoundTrip() {
    QFETCH(QString, D);
    QFETCH(QString, L);
    QFETCH(QString, J);

    enter({"0", D, L});
    answer();
    QCOMPARE(field(1)->text(), J);
    clear();
    enter({J, D, "0"});
    answer();
    QCOMPARE(field(3)->text(), L);
  }

  // Two zero fields, or a needed value zero: nothing turns yellow and nothing is solved.
  void stopsSilently_data() {
    QTest::addColumn<QStringList>("inputs");

    QTest::newRow("J and D") << QStringList{"0", "0", "1"};
    QTest::newRow("J and L") << QStringList{"0", "1", "0"};
    QTest::newRow("D and L") << QStringList{"100", "0", "0"};
    QTest::newRow("all empty") << QStringList{"", "", ""};
    QTest::newRow("J and an emptied D") << QStringList{"0", "", "5"};
  }

  void stopsSilently() {
    QFETCH(QStringList, inputs);

    enter(inputs);
    answer();
    QStringList expected = inputs;
    for (QString& text : expected)
      if (text.isEmpty()) text = "0";
    QCOMPARE(texts(), expected);
    QVERIFY(yellowFields().isEmpty());
    QCOMPARE(solvedField(), 0);
  }

  // Every answer first puts the solved field back to "0": a new J typed without any click (the
  // keyboard reaches the field) gives a new L.
  void answerSolvesTheSameFieldAgain() {
    enter({"100", "1", "0"});
    answer();
    enter(1, "1000");
    QCOMPARE(field(3)->text(), QString("0,0721034037197618"));
    answer();
    QCOMPARE(field(3)->text(), QString("1,18155105579643"));
    QCOMPARE(yellowFields(), QList<int>{3});

    // With D zeroed as well the reset L leaves two zero fields: the answer stops, L stays "0".
    Erase(field(2));
    answer();
    QCOMPARE(texts(), (QStringList{"1000", "0", "0"}));
    QCOMPARE(yellowFields(), QList<int>{3});
    QCOMPARE(solvedField(), 3);
  }

  // The solved field outlives the window: the first answer of a new window puts it back to "0".
  void solvedFieldSurvivesAReopen() {
    enter({"0", "1", "0,0721034037197618"});
    answer();
    QCOMPARE(field(1)->text(), QString("100"));
    CloseAllWindows();
    open();
    QCOMPARE(texts(), QStringList(3, "0"));
    QVERIFY(yellowFields().isEmpty());

    enter({"5", "2", "1000"});
    answer();
    QCOMPARE(field(1)->text(), QString("442226,248438187"));
    QCOMPARE(yellowFields(), QList<int>{1});
  }

  void clicksGiveTheResultBack() {
    enter({"100", "1", "0"});
    answer();
    clickField(3);
    QCOMPARE(field(3)->text(), QString("0,0721034037197618"));

    clickField(2);
    QCOMPARE(field(3)->text(), QString("0"));
    QCOMPARE(field(2)->text(), QString("1"));
    QCOMPARE(yellowFields(), QList<int>{3});

    NumberInput::AutoErase = true;
    answer();
    // The solved field is not emptied, auto-erase or not.
    clickField(3);
    QCOMPARE(field(3)->text(), QString("0,0721034037197618"));
    clickField(1);
    QCOMPARE(field(1)->text(), QString());
    QCOMPARE(field(3)->text(), QString("0"));
    Type(field(1), "2");
    answer();
    QCOMPARE(field(3)->text(), QString("-0,000122741127776022"));
  }

  void clearResetsEverything() {
    enter({"0", "1", "0,0721034037197618"});
    answer();
    clear();
    QCOMPARE(texts(), QStringList(3, "0"));
    QVERIFY(yellowFields().isEmpty());
    QCOMPARE(solvedField(), 0);

    // Nothing is solved any more: L can be solved now, J stays an input.
    enter({"100", "1", "0"});
    answer();
    QCOMPARE(field(3)->text(), QString("0,0721034037197618"));
    QCOMPARE(field(1)->text(), QString("100"));
  }

  // All three texts are read before any test: a value too large for a double is the overflow box
  // even where two zero fields would stop the answer, and nothing is marked as solved.
  void typedValueTooLargeIsAnOverflow() {
    enter({"0", "0", "1" + QString(310, '0')});
    BoxCatcher boxes;
    answer();
    QTRY_COMPARE(boxes.texts(), QStringList{"Floating point overflow."});
    QVERIFY(yellowFields().isEmpty());
    QCOMPARE(solvedField(), 0);
  }

  // A length beyond the range of a double is the overflow box; the field keeps its "0". The length
  // was already marked as sought, so the next answer puts a typed length back to "0" and stops.
  void lengthBeyondTheRangeIsAnOverflow() {
    enter({"0", "1", k1E308});
    {
      BoxCatcher boxes;
      answer();
      QTRY_COMPARE(boxes.texts(), QStringList{"Floating point overflow."});
      QCOMPARE(boxes.boxes().first().caption, QString("Калькулятор ЗОРТЕК"));
      QCOMPARE(boxes.boxes().first().icon, QMessageBox::Critical);
    }
    QCOMPARE(field(1)->text(), QString("0"));
    QVERIFY(yellowFields().isEmpty());
    QCOMPARE(solvedField(), 1);

    enter({"100", "1", "0"});
    answer();
    QCOMPARE(texts(), (QStringList{"0", "1", "0"}));
    QVERIFY(yellowFields().isEmpty());
  }
};

QTEST_MAIN(StraightWireTest)
#include "straight_wire_test.moc"
