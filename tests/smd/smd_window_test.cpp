// The SMD window through its widgets: its look, the reading of each keystroke, the resistor and
// capacitor switch, the markings of a typed value, both decimal separators, and never a box.

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "framework/NumberInput.h"
#include "smd/SmdWindow.h"
#include "support/CaretKeystrokes.h"
#include "support/DataRow.h"
#include "support/TestSupport.h"

using namespace TestSupport;

class SmdWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<SmdWindow> window;
  std::unique_ptr<BoxCatcher> boxes;

  // Finds a control by type and object name; without a template argument any widget fits, which is
  // enough for Click and Type. A missing name ends the whole run through qFatal: QVERIFY returns
  // without a value and cannot be used in a function that returns a pointer.
  template <class W = QWidget>
  W* control(const char* name) {
    W* found = window->findChild<W*>(name);
    if (!found) qFatal("no control %s", name);
    return found;
  }
  QString label(const char* name) { return control<QLabel>(name)->text(); }
  // The four marking lines: three digits, four digits, R form, EIA-96.
  QString markings() {
    // Single blanks join the four texts, so four empty labels give three blanks, the text that
    // stands for an empty value field below.
    return QStringList({label("Label6"), label("Label8"), label("Label10"), label("Label12")}).join(' ');
  }
  void chooseCapacitor() {
    Click(control("RadioButton2"));
    QVERIFY(control<QRadioButton>("RadioButton2")->isChecked());
  }

 private Q_SLOTS:
  void init() {
    // These settings belong to NumberInput, not to the window, and outlive it. codeRead and
    // valueWrittenAsCodes change the separator, so a row that left it at a point would spoil the
    // next test without this.
    NumberInput::SetDecimalSeparator(u',');
    NumberInput::AutoErase = false;
    // The catcher is set up before the window and, in cleanup, taken down after it, so a box
    // raised while the window is built or destroyed is noted as well.
    boxes = std::make_unique<BoxCatcher>();
    window = std::make_unique<SmdWindow>();
    // The unique_ptr owns the window; if closing deleted it too, it would be freed twice.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  }

  void cleanup() {
    window.reset();
    QVERIFY2(boxes->boxes().isEmpty(), qPrintable(boxes->texts().join(" | ")));
    boxes.reset();
  }

  void look() {
    QCOMPARE(control<QRadioButton>("RadioButton1")->text(), QString("Резистор"));
    QCOMPARE(control<QRadioButton>("RadioButton2")->text(), QString("Конденсатор"));
    QVERIFY(control<QRadioButton>("RadioButton1")->isChecked());
    QCOMPARE(label("Label4"), QString("Сопротивление"));
    QComboBox* units = control<QComboBox>("ComboBox1");
    QStringList names;
    for (int i = 0; i < units->count(); ++i) names << units->itemText(i);
    QCOMPARE(names, QStringList({"Ом", "кОм", "МОм", "ГОм"}));
    // An empty code shows nothing at all, unlike an unfinished one, which shows "Не распознано".
    QCOMPARE(label("Label2"), QString());
    QCOMPARE(markings(), QString("   "));
  }

  // The result follows every keystroke; an unfinished or foreign code is said to be unrecognised.
  void readingFollowsEachKey() {
    QLineEdit* code = control<QLineEdit>("Edit1");
    const QString expected[] = {"Не распознано", "Не распознано", "4,7 кОм"};
    for (int i = 0; i < 3; ++i) {
      Type(code, QString("472").at(i));
      QCOMPARE(label("Label2"), expected[i]);
    }
    QCOMPARE(label("Label3"), QString("Схема: три цифры"));
    // Type adds to what the field holds, making "4721": 472 × 10^1 = 4720, so one more digit
    // changes the scheme and the value together. The two Backspaces then go through "472" to "47",
    // which no scheme reads.
    Type(code, "1");
    QCOMPARE(label("Label2"), QString("4,72 кОм"));
    QCOMPARE(label("Label3"), QString("Схема: четыре цифры"));
    QTest::keyClick(code, Qt::Key_Backspace);
    QTest::keyClick(code, Qt::Key_Backspace);
    QCOMPARE(label("Label2"), QString("Не распознано"));
    QCOMPARE(label("Label3"), QString());
    Erase(code);
    QCOMPARE(label("Label2"), QString());
  }

  void codeRead_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("scheme");
    Row("R form", "4R7", QChar(','), "4,7 Ом", "Схема: R вместо запятой");
    Row("R form, point", "4R7", QChar('.'), "4.7 Ом", "Схема: R вместо запятой");
    // The Cyrillic letter counts as an R here, which makes two of them in one code, and that is
    // refused; in the next row it is the one R and marks the point.
    Row("Cyrillic r", "R0р1", QChar(','), "Не распознано", "");
    Row("Cyrillic er", "0р1", QChar(','), "0,1 Ом", "Схема: R вместо запятой");
    Row("EIA-96", "68X", QChar(','), "49,9 Ом", "Схема: EIA-96");
    Row("EIA-96, point", "68X", QChar('.'), "49.9 Ом", "Схема: EIA-96");
    Row("jumper", "000", QChar(','), "0 Ом", "Схема: три цифры");
    Row("megaohm", "105", QChar(','), "1 МОм", "Схема: три цифры");
    Row("gigaohm", "108", QChar(','), "1 ГОм", "Схема: три цифры");
    Row("one-zero jumper", "0", QChar(','), "0 Ом", "Схема: перемычка");
    Row("two-zero jumper", "00", QChar(','), "0 Ом", "Схема: перемычка");
    // Read by two schemes: both readings, the schemes in the same order.
    Row("R notation and EIA-96", "10R", QChar(','), "10 Ом или 1,24 Ом", "Схема: R вместо запятой или EIA-96");
    Row("both, point", "47R", QChar('.'), "47 Ом или 3.01 Ом", "Схема: R вместо запятой или EIA-96");
    Row("zero before the R: EIA-96 only", "02R", QChar(','), "1,02 Ом", "Схема: EIA-96");
    Row("zero before other digits", "01R5", QChar(','), "Не распознано", "");
    Row("K notation", "4К7", QChar(','), "Не распознано", "");
  }

  void codeRead() {
    QFETCH(QString, code);
    QFETCH(QChar, separator);
    QFETCH(QString, value);
    QFETCH(QString, scheme);
    // The window already exists with a comma set, so the new separator has to take effect at the
    // next keystroke.
    NumberInput::SetDecimalSeparator(separator.unicode());
    Type(control("Edit1"), code);
    QCOMPARE(label("Label2"), value);
    QCOMPARE(label("Label3"), scheme);
  }

  // The switch reads the same digits again at once, and swaps the value's units.
  void capacitorSwitch() {
    // 10 × 10^4 is 100000: 100 кОм in ohms, 100 нФ in picofarads. The code is typed once, so the
    // second text can come from the switch alone.
    Type(control("Edit1"), "104");
    QCOMPARE(label("Label2"), QString("100 кОм"));
    chooseCapacitor();
    QCOMPARE(label("Label2"), QString("100 нФ"));
    QCOMPARE(label("Label4"), QString("Ёмкость"));
    QComboBox* units = control<QComboBox>("ComboBox1");
    QStringList names;
    for (int i = 0; i < units->count(); ++i) names << units->itemText(i);
    QCOMPARE(names, QStringList({"пФ", "нФ", "мкФ"}));
    QCOMPARE(units->currentText(), QString("пФ"));
    Erase(control("Edit1"));
    // Four digits are a resistor code, 470 × 10^2 = 47 кОм, so the same text goes from
    // unrecognised to read when the switch goes back, and the unit returns to the first in its
    // list.
    Type(control("Edit1"), "4702");
    QCOMPARE(label("Label2"), QString("Не распознано"));
    Click(control("RadioButton1"));
    QCOMPARE(label("Label2"), QString("47 кОм"));
    QCOMPARE(units->currentText(), QString("Ом"));
  }

  void valueWrittenAsCodes_data() {
    QTest::addColumn<bool>("capacitor");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("expected");
    Row("4,7 kOhm", false, QChar(','), "4,7", "кОм", "4,7", "472 4701 нет нет");
    Row("point typed, comma shown", false, QChar(','), "4.7", "кОм", "4,7", "472 4701 нет нет");
    Row("comma typed, point shown", false, QChar('.'), "4,7", "кОм", "4.7", "472 4701 нет нет");
    Row("49,9 Ohm", false, QChar(','), "49,9", "Ом", "49,9", "нет нет 49R9 68X");
    Row("10 kOhm", false, QChar(','), "10", "кОм", "10", "103 1002 нет 01C");
    Row("97,6 MOhm", false, QChar(','), "97,6", "МОм", "97,6", "нет 9765 нет 96F");
    Row("1 GOhm", false, QChar(','), "1", "ГОм", "1", "108 1007 нет нет");
    Row("letters dropped", false, QChar(','), "-1a00", "Ом", "100", "101 1000 100R 01A");
    Row("100 nF", true, QChar(','), "100", "нФ", "100", "104 нет нет нет");
    Row("4,7 pF", true, QChar(','), "4,7", "пФ", "4,7", "479 нет 4R7 нет");
  }

  void valueWrittenAsCodes() {
    QFETCH(bool, capacitor);
    QFETCH(QChar, separator);
    QFETCH(QString, typed);
    QFETCH(QString, unit);
    QFETCH(QString, shown);
    QFETCH(QString, expected);
    NumberInput::SetDecimalSeparator(separator.unicode());
    // The part comes first, as choosing it replaces the units in the list: "нФ" is not there to
    // pick while the resistor is set.
    if (capacitor) chooseCapacitor();
    Pick(control<QComboBox>("ComboBox1"), unit);
    Type(control("Edit2"), typed);
    QCOMPARE(control<QLineEdit>("Edit2")->text(), shown);
    QCOMPARE(markings(), expected);
  }

  // The caret after the filter, key by key, as in every filtered field.
  void caretAfterTheFilter_data() { AddCaretRows(); }
  void caretAfterTheFilter() { CheckCaretRow(control<QLineEdit>("Edit2")); }

  // A new unit writes the typed value again; an emptied field shows no markings.
  void unitChangeAndEmptyField() {
    Type(control("Edit2"), "4,7");
    QCOMPARE(markings(), QString("нет нет 4R7 нет"));
    // 4,7 Ом has no digit code, as the power of ten cannot go below 0 for a resistor; 4,7 кОм is
    // 47 × 10^2 and gets both.
    Pick(control<QComboBox>("ComboBox1"), "кОм");
    QCOMPARE(markings(), QString("472 4701 нет нет"));
    Erase(control("Edit2"));
    // An empty field clears the labels; "нет" is kept for a number that a scheme cannot express.
    QCOMPARE(markings(), QString("   "));
  }
};

QTEST_MAIN(SmdWindowTest)
#include "smd_window_test.moc"
