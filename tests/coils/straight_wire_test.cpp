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
#include "support/DataRow.h"
#include "support/TestSupport.h"
#include "support/WindowDriver.h"

using namespace TestSupport;

namespace {

// 1E308 as the user types it.
const QString k1E308 = "1" + QString(308, '0');

}  // namespace

class StraightWireTest : public QObject, private WindowDriver<StraightWireWindow> {
  Q_OBJECT

 public:
  // Fields J, D and L.
  StraightWireTest() : WindowDriver(3, QStringLiteral("LabeledEdit%1")) {}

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

  // One row per sought field, and a negative result in exponent form, each under both decimal
  // separators; the values of the formula are the core test's. Results worked out apart with 90-digit
  // arithmetic from the typed values as doubles, rounded to 15 digits; L = J (ln(4 J / D) - 1) / 5000.
  void solvesTheZeroField_data() {
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("solved");
    QTest::addColumn<QString>("result");

    const struct {
      const char* name;
      QStringList inputs;  // J, D, L as typed with ","
      int solved;
      QString result;
    } rows[] = {
        {"L", {"100", "1", "0"}, 3, "0,0998292909421596"},
        // A wire shorter than e * D / 4: negative, with its sign.
        {"L negative below 1E-4", {"0,5", "1", "0"}, 3, "-3,06852819440055E-5"},
        {"D", {"100", "0", "0,1"}, 2, "0,991500870666543"},
        {"J", {"0", "1", "0,1"}, 1, "100,142443284139"},
    };
    for (const QChar separator : {QChar(u','), QChar(u'.')})
      for (const auto& row : rows) {
        QStringList inputs = row.inputs;
        inputs.replaceInStrings(",", separator);
        QTest::addRow("%s, '%c'", row.name, separator.toLatin1())
            << separator << inputs << row.solved << QString(row.result).replace(',', separator);
      }
  }

  void solvesTheZeroField() {
    QFETCH(QChar, separator);
    QFETCH(QStringList, inputs);
    QFETCH(int, solved);
    QFETCH(QString, result);

    NumberInput::SetDecimalSeparator(separator.unicode());
    enter(inputs);
    answer();

    QCOMPARE(field(solved)->text(), result);
    QCOMPARE(yellowFields(), QList<int>{solved});
    QCOMPARE(resultFields(), QList<int>{solved});
    for (int n = 1; n <= 3; ++n)
      if (n != solved) QCOMPARE(field(n)->text(), inputs[n - 1].isEmpty() ? "0" : inputs[n - 1]);
  }

  // L solved, then the length typed back with L at zero (after a clear) gives the typed L again.
  void lengthRoundTrip_data() {
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("D");
    QTest::addColumn<QString>("L");
    QTest::addColumn<QString>("J");

    for (const QChar separator : {QChar(u','), QChar(u'.')}) {
      const auto row = [separator](const char* name, QString D, QString L, QString J) {
        QTest::addRow("%s, '%c'", name, separator.toLatin1())
            << separator << D.replace(',', separator) << L.replace(',', separator) << J.replace(',', separator);
      };
      row("100 mm", "1", "0,0998292909421596", "100");
      row("0,1 uH", "1", "0,1", "100,142443284139");
      row("long wire", "2", "1000", "397281,1163751");
    }
  }

  void lengthRoundTrip() {
    QFETCH(QChar, separator);
    QFETCH(QString, D);
    QFETCH(QString, L);
    QFETCH(QString, J);

    NumberInput::SetDecimalSeparator(separator.unicode());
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

    Row("J and D", QStringList{"0", "0", "1"});
    Row("J and L", QStringList{"0", "1", "0"});
    Row("D and L", QStringList{"100", "0", "0"});
    Row("all empty", QStringList{"", "", ""});
    Row("J and an emptied D", QStringList{"0", "", "5"});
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
    QVERIFY(resultFields().isEmpty());
  }

  // Every answer first puts the solved field back to "0": a new J typed without any click (the
  // keyboard reaches the field) gives a new L.
  void answerSolvesTheSameFieldAgain() {
    enter({"100", "1", "0"});
    answer();
    enter(1, "1000");
    QCOMPARE(field(3)->text(), QString("0,0998292909421596"));
    answer();
    QCOMPARE(field(3)->text(), QString("1,45880992802041"));
    QCOMPARE(yellowFields(), QList<int>{3});

    // With D zeroed as well the reset L leaves two zero fields: the answer stops, L stays "0".
    Erase(field(2));
    answer();
    QCOMPARE(texts(), (QStringList{"1000", "0", "0"}));
    QCOMPARE(yellowFields(), QList<int>{3});
    QCOMPARE(resultFields(), QList<int>{3});
  }

  // A new window starts with nothing solved: the length the last window solved is an input now, and
  // the answer finds the diameter left at "0".
  void reopenedWindowStartsWithNothingSolved() {
    enter({"0", "1", "0,0998292909421596"});
    answer();
    QCOMPARE(field(1)->text(), QString("100"));
    CloseAllWindows();
    open();
    QCOMPARE(texts(), QStringList(3, "0"));
    QVERIFY(yellowFields().isEmpty());
    QVERIFY(resultFields().isEmpty());

    enter({"100", "0", "0,1"});
    clickField(3);
    QCOMPARE(field(1)->text(), QString("100"));
    answer();
    QCOMPARE(texts(), (QStringList{"100", "0,991500870666543", "0,1"}));
    QCOMPARE(yellowFields(), QList<int>{2});
  }

  void clicksGiveTheResultBack() {
    enter({"100", "1", "0"});
    answer();
    clickField(3);
    QCOMPARE(field(3)->text(), QString("0,0998292909421596"));

    clickField(2);
    QCOMPARE(field(3)->text(), QString("0"));
    QCOMPARE(field(2)->text(), QString("1"));
    QCOMPARE(yellowFields(), QList<int>{3});

    NumberInput::AutoErase = true;
    answer();
    // The solved field is not emptied, auto-erase or not.
    clickField(3);
    QCOMPARE(field(3)->text(), QString("0,0998292909421596"));
    clickField(1);
    QCOMPARE(field(1)->text(), QString());
    QCOMPARE(field(3)->text(), QString("0"));
    Type(field(1), "2");
    answer();
    QCOMPARE(field(3)->text(), QString("0,000431776616671934"));
  }

  void clearResetsEverything() {
    enter({"0", "1", "0,0998292909421596"});
    answer();
    clear();
    QCOMPARE(texts(), QStringList(3, "0"));
    QVERIFY(yellowFields().isEmpty());
    QVERIFY(resultFields().isEmpty());

    // Nothing is solved any more: L can be solved now, J stays an input.
    enter({"100", "1", "0"});
    answer();
    QCOMPARE(field(3)->text(), QString("0,0998292909421596"));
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
    QVERIFY(resultFields().isEmpty());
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
    QCOMPARE(resultFields(), QList<int>{1});

    enter({"100", "1", "0"});
    answer();
    QCOMPARE(texts(), (QStringList{"0", "1", "0"}));
    QVERIFY(yellowFields().isEmpty());
  }
};

QTEST_MAIN(StraightWireTest)
#include "straight_wire_test.moc"
