// The single-layer coil window: its captions, each of the five quantities computed from the other
// four, the two winding rules, the clicks that give a result back and the clear. The look it shares
// with every window is checked in the window catalogue test.

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cmath>

#include "coils/SingleLayerCoilWindow.h"
#include "core/NumberText.h"
#include "framework/Colours.h"
#include "framework/NumberInput.h"
#include "support/DataRow.h"
#include "support/TestSupport.h"
#include "support/WindowDriver.h"

using namespace TestSupport;

namespace {

// The coil formula, lengths in millimetres, L in microhenries.
long double Inductance(long double W, long double D, long double J) { return 0.001L * W * W * D / (J / D + 0.46L); }

// Texts as the user types them with the "," separator.
QString Text(long double value) { return QString::fromStdU16String(NumberText::Format(double(value), u',')); }

}  // namespace

class SingleLayerCoilTest : public QObject, private WindowDriver<SingleLayerCoilWindow> {
  Q_OBJECT

 public:
  // Fields W, Dк, Dп, J and L.
  SingleLayerCoilTest() : WindowDriver(5) {}

 private:
  // Types the five texts (written with ",") over the fields; an empty text leaves the field empty.
  void enter(const QStringList& texts) {
    const QChar separator = NumberInput::DecimalSeparator();
    for (int n = 1; n <= 5; ++n) enter(n, QString(texts[n - 1]).replace(',', separator));
  }
  void enter(int n, const QString& text) { WindowDriver::enter(n, text); }

  bool isRed(int n) const { return label(n)->palette().color(QPalette::WindowText) == Colours::Red; }
  bool isNormal(int n) const {
    return label(n)->palette().color(QPalette::WindowText) == Colours::NormalTextColour(label(n));
  }

  // A coil that breaks both rules: J / D far below 0.45 and W * Dп above J.
  void breakBothRules() {
    enter({"1", "10", "1", "0,1", "1"});
    answer();
    QVERIFY(isRed(6) && isRed(7));
  }

 private Q_SLOTS:
  void init() { start(Boxes::NotCaught); }

  void cleanup() { finish(); }

  void captionsAsDesigned() {
    const QList<QPair<QString, QString>> captions{{"Label1", "Количество витков W"},
                                                  {"Label2", "Диаметр каркаса Dк (мм)"},
                                                  {"Label3", "Диаметр провода Dп (мм)"},
                                                  {"Label4", "Длинна намотки J (мм)"},
                                                  {"Label5", "Индуктивность L (мкГн)"},
                                                  {"Label6", "0.45 < J/(Dк+Dп) < 2.5"},
                                                  {"Label7", "J >= W*Dп"},
                                                  {"Button1", "Ответ"},
                                                  {"Button2", "Очистить"}};
    for (const auto& [name, caption] : captions) QCOMPARE(control(name)->property("text").toString(), caption);
    for (int n = 1; n <= 5; ++n) QCOMPARE(field(n)->text(), QString("0"));
    QCOMPARE(label(6)->textFormat(), Qt::PlainText);
  }

  void solvesTheZeroField_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<int>("solved");
    QTest::addColumn<double>("about");   // the known value, to three digits
    QTest::addColumn<QString>("shown");  // the result text, worked out apart in 64-bit-mantissa arithmetic
    QTest::addColumn<bool>("proportionRed");
    QTest::addColumn<bool>("fitRed");

    Row("inductance", QStringList{"10", "10", "1", "10", "0"}, QChar(','), 5, 0.803, "0,803452855245684", false, false);
    Row("turns, from an emptied field, with a fraction", QStringList{"", "10", "1", "10", "0,8"}, QChar(','), 1, 9.98,
        "9,97848926109981", false, false);
    Row("former diameter", QStringList{"10", "0", "1", "10", "0,8"}, QChar(','), 2, 9.97, "9,9715716062461", false,
        false);
    Row("wire diameter", QStringList{"10", "10", "0", "10", "0,8"}, QChar(','), 3, 0.972, "0,971571606246101", false,
        false);
    Row("winding length, point separator", QStringList{"10", "10", "1", "0", "0,8"}, QChar('.'), 4, 10.07, "10.065",
        false, false);
    // J / D too small for the inductance: a negative length breaks both rules.
    Row("negative winding length", QStringList{"1", "10", "1", "0", "1"}, QChar(','), 4, -4.939, "-4,939", true, true);
    // The wire alone is thicker than the diameter the coil needs.
    Row("negative former diameter", QStringList{"10", "0", "20", "10", "0,8"}, QChar(','), 2, -9.03, "-9,0284283937539",
        false, true);
  }

  void solvesTheZeroField() {
    QFETCH(QStringList, inputs);
    QFETCH(QChar, separator);
    QFETCH(int, solved);
    QFETCH(double, about);
    QFETCH(QString, shown);
    QFETCH(bool, proportionRed);
    QFETCH(bool, fitRed);

    NumberInput::SetDecimalSeparator(separator.unicode());
    enter(inputs);
    answer();

    QCOMPARE(yellowFields(), QList<int>{solved});
    QCOMPARE(resultFields(), QList<int>{solved});
    for (int n = 1; n <= 5; ++n)
      if (n != solved)
        QCOMPARE(field(n)->text(), inputs[n - 1].isEmpty() ? "0" : QString(inputs[n - 1]).replace(',', separator));

    QCOMPARE(field(solved)->text(), shown);
    const double result = number(solved);
    QVERIFY2(std::fabs(result - about) <= 0.0015 * std::fabs(about), qPrintable(field(solved)->text()));
    // Not rounded to the three digits: the five values satisfy the coil formula.
    const long double L = Inductance(number(1), number(2) + number(3), number(4));
    QVERIFY2(std::fabs(L - number(5)) <= 1e-12L * std::fabs(L), qPrintable(texts().join(" ")));
    if (solved == 5) QCOMPARE(field(5)->text(), NumberInput::NumberToText(double(L)));

    QCOMPARE(isRed(6), proportionRed);
    QCOMPARE(isRed(7), fitRed);
    QVERIFY(isRed(6) || isNormal(6));
    QVERIFY(isRed(7) || isNormal(7));
  }

  // With all five fields given, the window only checks the coil; each row starts from red labels.
  void checksAGivenCoil_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<bool>("proportionRed");
    QTest::addColumn<bool>("fitRed");

    Row("J/D = 0.45 passes", QStringList{"1", "9", "1", "4,5", "1"}, false, false);
    Row("J/D below 0.45", QStringList{"1", "9", "1", "4,49", "1"}, true, false);
    Row("J/D = 2.5 passes", QStringList{"1", "9", "1", "25", "1"}, false, false);
    Row("J/D above 2.5", QStringList{"1", "9", "1", "25,01", "1"}, true, false);
    Row("W*Dп = J passes", QStringList{"10", "10", "1", "10", "1"}, false, false);
    Row("W*Dп above J", QStringList{"10", "10", "1,01", "10", "1"}, false, true);
    Row("short winding", QStringList{"1", "10", "1", "1", "5"}, true, false);
    Row("both broken", QStringList{"20", "1", "1", "10", "1"}, true, true);
  }

  void checksAGivenCoil() {
    QFETCH(QStringList, inputs);
    QFETCH(bool, proportionRed);
    QFETCH(bool, fitRed);

    breakBothRules();
    enter(inputs);
    answer();

    QCOMPARE(texts(), inputs);
    QVERIFY(yellowFields().isEmpty());
    QVERIFY(resultFields().isEmpty());
    QCOMPARE(isRed(6), proportionRed);
    QCOMPARE(isNormal(6), !proportionRed);
    QCOMPARE(isRed(7), fitRed);
    QCOMPARE(isNormal(7), !fitRed);
  }

  // Two zero fields stop the answer before the rules: the labels keep their colours.
  void stopsSilently_data() {
    QTest::addColumn<QStringList>("inputs");

    Row("W and L", QStringList{"0", "10", "1", "10", "0"});
    Row("both diameters", QStringList{"10", "0", "0", "10", "0,8"});
    Row("J and L", QStringList{"10", "10", "1", "0", "0"});
    Row("W and an emptied Dк", QStringList{"0", "", "1", "10", "0,8"});
    Row("all empty", QStringList{"", "", "", "", ""});
  }

  void stopsSilently() {
    QFETCH(QStringList, inputs);

    breakBothRules();
    enter(inputs);
    answer();

    QStringList expected = inputs;
    for (QString& text : expected)
      if (text.isEmpty()) text = "0";
    QCOMPARE(texts(), expected);
    QVERIFY(yellowFields().isEmpty());
    QVERIFY(resultFields().isEmpty());
    QVERIFY(isRed(6) && isRed(7));
  }

  void clickGivesTheResultBack() {
    enter({"10", "10", "1", "10", "0"});
    answer();
    const double first = number(5);
    QVERIFY(isNormal(6) && isNormal(7));

    // A second answer finds no zero field and leaves the result as it is.
    answer();
    QCOMPARE(field(5)->text(), Text(first));
    QCOMPARE(yellowFields(), QList<int>{5});

    clickField(1);
    QCOMPARE(field(5)->text(), QString("0"));
    QCOMPARE(yellowFields(), QList<int>{5});
    QCOMPARE(field(1)->text(), QString("10"));

    enter(1, "20");
    answer();
    QCOMPARE(number(5), 4 * first);
    QVERIFY(isNormal(6));
    QVERIFY(isRed(7));  // 20 turns of 1 mm do not fit on 10 mm

    // Half the wire fits again: the label turns back.
    clickField(3);
    QCOMPARE(field(5)->text(), QString("0"));
    enter(3, "0,5");
    answer();
    QCOMPARE(field(5)->text(), Text(Inductance(20, 10.5L, 10)));
    QVERIFY(isNormal(6) && isNormal(7));
  }

  // The answer does not give the last result back itself: a field zeroed without a click (by Tab)
  // is computed from the other four, the earlier result among them.
  void resultStaysAnInputWithoutAClick() {
    enter({"10", "10", "1", "10", "0"});
    answer();
    const QString L = field(5)->text();

    Erase(field(2));
    answer();
    QCOMPARE(resultFields(), QList<int>{2});
    QCOMPARE(field(5)->text(), L);
    QCOMPARE(yellowFields(), (QList<int>{2, 5}));
    QVERIFY(std::fabs(number(2) - 10) < 1e-12);
  }

  void errorsEndTheAnswerWithABox_data() {
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<int>("sought");
    QTest::addColumn<QString>("message");

    // W^2 is beyond the double range, L with it.
    Row("overflow", QStringList{"1" + QString(200, '0'), "10", "1", "10", "0"}, 5, "Floating point overflow.");
    // T1 = 0.01 W^2 / L underflows to zero when stored, and the diameter divides by it.
    Row("division by zero", QStringList{"0," + QString(199, '0') + "1", "0", "1", "10", "1"}, 2,
        "Floating point division by zero.");
  }

  void errorsEndTheAnswerWithABox() {
    QFETCH(QStringList, inputs);
    QFETCH(int, sought);
    QFETCH(QString, message);

    breakBothRules();
    enter(inputs);
    QCOMPARE(texts(), inputs);
    BoxCatcher boxes;
    answer();
    QTRY_COMPARE(boxes.texts(), QStringList{message});

    QCOMPARE(field(sought)->text(), QString("0"));
    QVERIFY(yellowFields().isEmpty());
    QVERIFY(isRed(6) && isRed(7));
  }

  // A negative winding length left in its field, with more turns typed over W without a click:
  // the diameter's root is of a negative number.
  void negativeRootIsAnError() {
    enter({"1", "10", "1", "0", "1"});
    answer();
    QVERIFY(number(4) < 0);

    Erase(field(2));
    enter(1, "10");
    BoxCatcher boxes;
    answer();
    QTRY_COMPARE(boxes.texts(), QStringList{"Invalid floating point operation."});
    QCOMPARE(field(2)->text(), QString("0"));
    QCOMPARE(yellowFields(), QList<int>{4});
  }

  void clearResetsFieldsAndLabels() {
    enter({"20", "10", "1", "0,1", "0"});
    answer();
    QVERIFY(isRed(6) && isRed(7));
    QCOMPARE(yellowFields(), QList<int>{5});

    Click(button(2));
    QCOMPARE(texts(), QStringList(5, "0"));
    QVERIFY(yellowFields().isEmpty());
    QVERIFY(isNormal(6) && isNormal(7));
    QVERIFY(resultFields().isEmpty());

    // Nothing is solved any more: a click leaves the other fields alone.
    enter(5, "3");
    clickField(1);
    QCOMPARE(field(5)->text(), QString("3"));
  }

  void autoEraseEmptiesTheClickedField() {
    enter({"10", "10", "1", "10", "0"});
    answer();
    NumberInput::AutoErase = true;

    clickField(2);
    QCOMPARE(field(2)->text(), QString());
    QCOMPARE(field(5)->text(), QString("0"));
    QCOMPARE(field(1)->text(), QString("10"));

    // The solved field itself is left alone.
    Type(field(5), "1");
    clickField(5);
    QCOMPARE(field(5)->text(), QString("1"));
  }
};

QTEST_MAIN(SingleLayerCoilTest)
#include "single_layer_coil_test.moc"
