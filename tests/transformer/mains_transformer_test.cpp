// The mains transformer window: its captions, turns, wire diameters and power in the answer labels,
// the inputs it requires, the errors that leave the labels alone, clear, and fields that take no
// clicks. The look it shares with every window is checked in the window catalogue test.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "framework/Colours.h"
#include "framework/NumberInput.h"
#include "support/DataRow.h"
#include "support/TestSupport.h"
#include "support/WindowDriver.h"
#include "transformer/MainsTransformerWindow.h"

using namespace TestSupport;

namespace {

// The fields in the order the window reads them: L, T, U1, U2, I2.
const QStringList kFields{"LabeledEdit3", "LabeledEdit4", "LabeledEdit5", "LabeledEdit7", "LabeledEdit8"};
// W1, W2, d1, d2, P.
const QStringList kValues{"Label7", "Label8", "Label9", "Label10", "Label12"};
const QStringList kUnknown{"??", "??", "??", "??", "??"};

}  // namespace

class MainsTransformerTest : public QObject, private WindowDriver<MainsTransformerWindow> {
  Q_OBJECT

 public:
  // Its fields are not numbered in order: they keep their own lookup below.
  MainsTransformerTest() : WindowDriver(0) {}

 private:
  QLineEdit* field(int i) const { return control<QLineEdit>(kFields[i]); }

  void enter(const QStringList& texts) {
    for (int i = 0; i < 5; ++i) {
      Erase(field(i));
      Type(field(i), texts[i]);
    }
  }
  QStringList fieldTexts() const {
    QStringList result;
    for (int i = 0; i < 5; ++i) result << field(i)->text();
    return result;
  }
  QStringList values() const {
    QStringList result;
    for (const QString& name : kValues) result << control<QLabel>(name)->text();
    return result;
  }

  // The worked example: S = 5 cm2, 12 V at 1 A from 220 V.
  void answerTheExample() {
    enter({"2,5", "2", "220", "12", "1"});
    answer();
    QCOMPARE(values().first(), QString("2200"));
  }

 private Q_SLOTS:
  void init() { start(); }

  void cleanup() { finish(); }

  void captionsAsDesigned() {
    // Each field's caption is a label above it with the field as buddy.
    const QStringList captions{"L (См)", "Т (См)", "U1 - первичная обмотка (Вольт)", "U2 - вторичная обмотка (Вольт)",
                               "I2 - вторичная обмотка (Ампер)"};
    QCOMPARE(fieldTexts(), (QStringList{"0", "0", "220", "0", "0"}));
    for (int i = 0; i < 5; ++i) {
      QLabel* caption = nullptr;
      for (QLabel* label : window->findChildren<QLabel*>())
        if (label->buddy() == field(i)) caption = label;
      QVERIFY2(caption, qPrintable(kFields[i]));
      QCOMPARE(caption->text(), captions[i]);
      QVERIFY(caption->geometry().bottom() < field(i)->y());
    }

    auto* group = control<QGroupBox>("GroupBox1");
    QCOMPARE(group->title(), QString("Ответ"));
    const QList<QPair<QString, QString>> labels{{"Label1", "Число витков первичной обмотки"},
                                                {"Label2", "Число витков вторичной обмотки"},
                                                {"Label3", "Диаметр провода первичной обмотки"},
                                                {"Label4", "Диаметр провода вторичной обмотки"},
                                                {"Label6", "Мощность транссформатора"},
                                                {"Button1", "Ответ"},
                                                {"Button2", "Очистить"}};
    for (const auto& [name, text] : labels) QCOMPARE(control(name)->property("text").toString(), text);
    QCOMPARE(values(), kUnknown);
    for (const QString& name : kValues + QStringList{"Label1", "Label2", "Label3", "Label4", "Label6"})
      QCOMPARE(control(name)->parentWidget(), group);
  }

  // The labels with their units, from typed commas and points; the values of the rules of thumb are
  // the core test's. Worked out apart: S = L T, n = 50 / S, I1 = P / U1, d = sqrt(I / 2.5), fifteen
  // digits.
  void answerFillsTheLabels_data() {
    QTest::addColumn<QStringList>("typed");  // L, T, U1, U2, I2
    QTest::addColumn<QStringList>("shown");  // W1, W2, d1, d2, P

    Row("the worked example", QStringList{"2,5", "2", "220", "12", "1"},
        QStringList{"2200", "120", "0,147709789175199 мм", "0,632455532033676 мм", "12 Ват"});
    Row("typed with points", QStringList{"3.2", "2.8", "230", "6.3", "0.45"},
        QStringList{"1283,48214285714", "35,15625", "0,0702170547844945 мм", "0,424264068711929 мм", "2,835 Ват"});
  }

  void answerFillsTheLabels() {
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);
    enter(typed);
    answer();
    QCOMPARE(values(), shown);
    // The fields keep what was typed, in their normal colour.
    QCOMPARE(fieldTexts(), typed.replaceInStrings(".", ","));
    for (int i = 0; i < 5; ++i) QCOMPARE(Colours::FieldColourOf(field(i)), Colours::Field::Window);
  }

  // Every input is required; a blank one becomes "0", the primary voltage too.
  void anyInputZeroStopsSilently_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("shown");
    Row("L", QStringList{"0", "2", "220", "12", "1"}, QStringList{"0", "2", "220", "12", "1"});
    Row("T", QStringList{"2,5", "0", "220", "12", "1"}, QStringList{"2,5", "0", "220", "12", "1"});
    Row("U1 blank", QStringList{"2,5", "2", "", "12", "1"}, QStringList{"2,5", "2", "0", "12", "1"});
    Row("U2", QStringList{"2,5", "2", "220", "0", "1"}, QStringList{"2,5", "2", "220", "0", "1"});
    Row("I2 blank", QStringList{"2,5", "2", "220", "12", ""}, QStringList{"2,5", "2", "220", "12", "0"});
  }

  void anyInputZeroStopsSilently() {
    QFETCH(QStringList, typed);
    QFETCH(QStringList, shown);
    enter(typed);
    answer();
    QCOMPARE(values(), kUnknown);
    QCOMPARE(fieldTexts(), shown);

    answerTheExample();
    const QStringList before = values();
    enter(typed);
    answer();
    QCOMPARE(values(), before);
  }

  // The labels keep the last results; the box names the error.
  void errorsLeaveTheLabels_data() {
    // 1E-200 cm: typable only as a long fraction.
    const QString tiny = "0," + QString(199, u'0') + "1";
    const QString huge = "1" + QString(200, u'0');
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("box");
    // The cross-section underflows to 0 when stored: turns per volt divide by it.
    Row("cross-section underflows", QStringList{tiny, tiny, "220", "12", "1"}, "Floating point division by zero.");
    Row("power beyond a double", QStringList{"2,5", "2", "220", huge, huge}, "Floating point overflow.");
    // 1E-160 squared still is a (denormal) double; 50 divided by it is not.
    Row("turns per volt beyond a double",
        QStringList{"0," + QString(159, u'0') + "1", "0," + QString(159, u'0') + "1", "220", "12", "1"},
        "Floating point overflow.");
  }

  void errorsLeaveTheLabels() {
    QFETCH(QStringList, typed);
    QFETCH(QString, box);
    answerTheExample();
    const QStringList before = values();
    enter(typed);
    expectedBoxes = QStringList{box};
    answer();
    QCOMPARE(boxes->texts(), expectedBoxes);
    QCOMPARE(values(), before);
  }

  void clearRestoresTheStart() {
    answerTheExample();
    enter({"3", "4", "127", "6", "2"});
    clear();
    QCOMPARE(fieldTexts(), (QStringList{"0", "0", "220", "0", "0"}));
    QCOMPARE(values(), kUnknown);
  }

  // Editing an input blanks no result, and a click in a field changes nothing, auto-erase or not.
  void fieldsTakeNoClicks() {
    answerTheExample();
    const QStringList results = values();
    NumberInput::AutoErase = true;
    for (int i = 0; i < 5; ++i) Click(field(i));
    QCOMPARE(fieldTexts(), (QStringList{"2,5", "2", "220", "12", "1"}));
    Type(field(1), "a.5");
    QCOMPARE(field(1)->text(), QString("2,5"));
    QCOMPARE(values(), results);
  }
};

QTEST_MAIN(MainsTransformerTest)
#include "mains_transformer_test.moc"
