// The LC circuit window: its captions and units, the Thomson formula for each of C, L and F, the
// quarter wave, and how the solved field, clicks, clearing and the unit selectors behave. The look it
// shares with every window is checked in the window catalogue test.

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "circuits/LcCircuitWindow.h"
#include "framework/NumberInput.h"
#include "support/DataRow.h"
#include "support/TestSupport.h"
#include "support/WindowDriver.h"

using namespace TestSupport;

namespace {

// A table text in the separator of the run.
QString withSeparator(QString text, QChar separator) { return text.replace(u',', separator); }

}  // namespace

class LcCircuitTest : public QObject, private WindowDriver<LcCircuitWindow> {
  Q_OBJECT

 public:
  // Fields C, L, F and the quarter wave.
  LcCircuitTest() : WindowDriver(4, QStringLiteral("Edit%1"), Shown::Active) {}

 private:
  // 100 pF and 10 uH: the frequency field is solved, in MHz.
  void solveFrequency() {
    enter(1, "100");
    enter(2, "10");
    answer();
    QCOMPARE(resultFields(), QList<int>{3});
  }

 private Q_SLOTS:
  void init() { start(); }

  void cleanup() { finish(); }

  void quarterWaveFieldIsReadOnly() { QVERIFY(control<QLineEdit>("Edit4")->isReadOnly()); }

  void captionsAndDefaults_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("items");  // a selector's units; empty for other controls
    const QStringList none;
    Row("Label1", "Label1", "Ёмкость  С", none);
    Row("Label2", "Label2", "Индуктивность  L", none);
    Row("Label3", "Label3", "Частота  F", none);
    Row("Label4", "Label4", "Четверь волны (Метр)", none);
    Row("Button1", "Button1", "Ответ", none);
    Row("Button2", "Button2", "Очистить", none);
    for (const char* field : {"Edit1", "Edit2", "Edit3", "Edit4"}) Row(field, field, "0", none);
    Row("ComboBox1", "ComboBox1", "пФ", QStringList{"пФ", "нФ", "мкФ"});
    Row("ComboBox2", "ComboBox2", "мкГн", QStringList{"мкГн", "мГн", "Гн"});
    Row("ComboBox3", "ComboBox3", "мГц", QStringList{"гГц", "мГц", "кГц"});
  }

  void captionsAndDefaults() {
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QFETCH(QStringList, items);
    QWidget* widget = control(qPrintable(name));
    if (auto* selector = qobject_cast<QComboBox*>(widget)) {
      QCOMPARE(selector->currentText(), shown);
      QStringList texts;
      for (int i = 0; i < selector->count(); ++i) texts << selector->itemText(i);
      QCOMPARE(texts, items);
    } else {
      QCOMPARE(widget->property("text").toString(), shown);
    }
  }

  // One press with C, L and F typed (the sought one "0") and their units picked: one row per sought
  // field in the default units and in another unit of each selector, and the quarter wave alone; the
  // values of the formulas in other units are the core test's. Results worked out apart (mpmath from
  // the typed doubles, 15 digits).
  void answerSolvesTheZeroField_data() {
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QStringList>("typed");  // C, L, F
    QTest::addColumn<QStringList>("units");
    QTest::addColumn<int>("solved");  // 0: no field is zero
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("quarter");

    // 100 pF and 10 uH resonate at 159 / sqrt(1000) MHz.
    struct Row {
      const char* name;
      QStringList typed, units;
      int solved;
      QString result, quarter;
    };
    const Row rows[] = {
        {"F in MHz", {"100", "10", "0"}, {"пФ", "мкГн", "мГц"}, 3, "5,02802147966772", "14,916404057398"},
        {"F in kHz", {"100", "10", "0"}, {"пФ", "мкГн", "кГц"}, 3, "5028,02147966772", "14,916404057398"},
        {"C from F in MHz", {"0", "10", "5"}, {"пФ", "мкГн", "мГц"}, 1, "101,124", "15"},
        {"C in nF", {"0", "10", "5"}, {"нФ", "мкГн", "мГц"}, 1, "0,101124", "15"},
        {"L from C and F", {"100", "0", "5"}, {"пФ", "мкГн", "мГц"}, 2, "10,1124", "15"},
        {"L in mH", {"100", "0", "5"}, {"пФ", "мГн", "мГц"}, 2, "0,0101124", "15"},
        {"no zero field", {"100", "10", "7"}, {"пФ", "мкГн", "кГц"}, 0, "", "10714,2857142857"},
    };
    for (const QChar separator : {QChar(u','), QChar(u'.')})
      for (const Row& row : rows) {
        QStringList typed = row.typed;
        typed.replaceInStrings(",", separator);
        QTest::addRow("%s, '%c'", row.name, separator.toLatin1())
            << separator << typed << row.units << row.solved << withSeparator(row.result, separator)
            << withSeparator(row.quarter, separator);
      }
  }

  void answerSolvesTheZeroField() {
    QFETCH(QChar, separator);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, units);
    QFETCH(int, solved);
    QFETCH(QString, result);
    QFETCH(QString, quarter);
    NumberInput::SetDecimalSeparator(separator.unicode());
    for (int k = 1; k <= 3; ++k) {
      enter(k, typed[k - 1]);
      Pick(combo(k), units[k - 1]);
    }
    answer();

    for (int k = 1; k <= 3; ++k) {
      QCOMPARE(field(k)->text(), k == solved ? result : typed[k - 1]);
      QCOMPARE(yellow(k), k == solved);
    }
    QCOMPARE(resultFields(), solved ? QList<int>{solved} : QList<int>{});
    QCOMPARE(field(4)->text(), quarter);
    QVERIFY(!yellow(4));
  }

  void twoZeroFieldsComputeNothing() {
    solveFrequency();
    const QString quarter = field(4)->text();
    clear();
    Erase(field(1));  // blank counts as zero
    enter(3, "5");
    answer();
    QCOMPARE(field(1)->text(), QString("0"));
    QCOMPARE(field(2)->text(), QString("0"));
    QCOMPARE(field(3)->text(), QString("5"));
    for (int k = 1; k <= 3; ++k) QVERIFY(!yellow(k));
    QCOMPARE(field(4)->text(), quarter);
    QVERIFY(resultFields().isEmpty());
  }

  void answerAgainRecomputesTheSolvedField() {
    solveFrequency();
    const QString first = field(3)->text();
    answer();
    QCOMPARE(field(3)->text(), first);

    clickField(1);
    enter(1, "400");
    answer();
    // 159 / sqrt(4000) MHz, and its quarter wave.
    QCOMPARE(field(3)->text(), QString("2,51401073983386"));
    QVERIFY(yellow(3));
    QCOMPARE(field(4)->text(), QString("29,832808114796"));
  }

  // Until "Очистить" the computed field is put back to "0" at every press, so it is the one sought.
  void solvedFieldStaysUntilClear() {
    solveFrequency();
    // Tabbing in and typing is no click: C emptied and F given still leave F the sought field.
    Erase(field(1));
    enter(3, "5");
    answer();
    QCOMPARE(field(1)->text(), QString("0"));
    QCOMPARE(field(3)->text(), QString("0"));
    QVERIFY(!yellow(1));

    clear();
    enter(2, "10");
    enter(3, "5");
    answer();
    QCOMPARE(field(1)->text(), QString("101,124"));
    QVERIFY(yellow(1));
  }

  // A window opened anew has nothing solved: the frequency the last window found is typed over and
  // kept, and the press finds the capacitance.
  void newWindowStartsWithNothingSolved() {
    solveFrequency();
    reopen();
    QVERIFY(!yellow(3));
    QVERIFY(resultFields().isEmpty());
    enter(2, "10");
    enter(3, "5");
    answer();
    QCOMPARE(texts().mid(0, 3), (QStringList{"101,124", "10", "5"}));
    QVERIFY(yellow(1) && !yellow(3));
    QCOMPARE(resultFields(), QList<int>{1});
  }

  void clearKeepsQuarterWaveAndUnits() {
    Pick(combo(1), "нФ");
    Pick(combo(3), "кГц");
    solveFrequency();
    const QString quarter = field(4)->text();
    clear();
    for (int k = 1; k <= 3; ++k) {
      QCOMPARE(field(k)->text(), QString("0"));
      QCOMPARE(field(k)->palette().color(QPalette::Base), QApplication::palette(field(k)).color(QPalette::Base));
    }
    QCOMPARE(field(4)->text(), quarter);
    QCOMPARE(combo(1)->currentText(), QString("нФ"));
    QCOMPARE(combo(2)->currentText(), QString("мкГн"));
    QCOMPARE(combo(3)->currentText(), QString("кГц"));
    QVERIFY(resultFields().isEmpty());
  }

  void clickOnAnotherField_data() {
    QTest::addColumn<bool>("autoErase");
    QTest::addColumn<QString>("clickedShows");
    Row("auto-erase off", false, "10");
    Row("auto-erase on", true, "");
  }

  void clickOnAnotherField() {
    QFETCH(bool, autoErase);
    QFETCH(QString, clickedShows);
    solveFrequency();
    const QString result = field(3)->text();
    const QString quarter = field(4)->text();
    NumberInput::AutoErase = autoErase;

    // The solved field and the output take no clicks.
    clickField(3);
    clickField(4);
    QCOMPARE(field(3)->text(), result);
    QCOMPARE(field(4)->text(), quarter);

    clickField(2);
    QCOMPARE(field(2)->text(), clickedShows);
    QCOMPARE(field(3)->text(), QString("0"));
    QVERIFY(yellow(3));
    QCOMPARE(field(1)->text(), QString("100"));
    QCOMPARE(resultFields(), QList<int>{3});
  }

  void selectorsDiscardTypedCharacters() {
    QComboBox* selector = combo(1);
    QTest::keyClicks(selector, "x1,");
    Type(selector, "мкФ");
    QTest::keyClick(selector, Qt::Key_Backspace);
    QCOMPARE(selector->currentText(), QString("пФ"));
    QTest::keyClick(selector, Qt::Key_Down);
    QCOMPARE(selector->currentText(), QString("нФ"));
  }

  // A selector emptied with Delete reads as its current unit, even before the first press fixed any
  // multiplier: no division by a zero multiplier.
  void unmatchedSelectorTextReadsAsCurrentUnit_data() {
    QTest::addColumn<int>("selector");
    QTest::addColumn<QString>("unit");
    Row("ComboBox1", 1, "пФ");
    Row("ComboBox2", 2, "мкГн");
    Row("ComboBox3", 3, "мГц");
  }

  void unmatchedSelectorTextReadsAsCurrentUnit() {
    QFETCH(int, selector);
    QFETCH(QString, unit);
    enter(2, "10");
    enter(3, "5");
    Erase(combo(selector)->lineEdit());
    QCOMPARE(combo(selector)->currentText(), QString());
    answer();
    QCOMPARE(combo(selector)->currentText(), unit);
    QCOMPARE(field(1)->text(), QString("101,124"));
  }

  // 1E308 uF and 1E308 H give a frequency that still fits a double, but a quarter wave that does not.
  void quarterWaveBeyondDoubleIsAnOverflow() {
    Pick(combo(1), "мкФ");
    Pick(combo(2), "Гн");
    const QString huge = "1" + QString(308, u'0');
    enter(1, huge);
    enter(2, huge);
    const QString quarter = field(4)->text();
    expectedBoxes = QStringList{"Floating point overflow."};
    answer();
    QCOMPARE(boxes->texts(), expectedBoxes);
    // 159 / 1E314 MHz: below the normal doubles, still a number.
    QCOMPARE(field(3)->text(), QString("1,59000000000186E-312"));
    QVERIFY(yellow(3));
    QCOMPARE(field(4)->text(), quarter);
  }
};

QTEST_MAIN(LcCircuitTest)
#include "lc_circuit_test.moc"
