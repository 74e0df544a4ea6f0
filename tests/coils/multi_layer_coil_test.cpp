// The multi-layer coil window: its captions, the two modes chosen by radio button, the inductance or
// the turns in the result field, its own click rule, the silent stops, the error boxes and what a
// reopened window keeps of the class. The look it shares with every window is checked in the window
// catalogue test.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "coils/MultiLayerCoilWindow.h"
#include "framework/Colours.h"
#include "framework/NumberInput.h"
#include "support/DataRow.h"
#include "support/TestSupport.h"
#include "support/WindowDriver.h"

using namespace TestSupport;

namespace {

const QString kTurns = "Колличество витков W";
const QString kInductance = "Индуктивность L (мкГн)";

}  // namespace

class MultiLayerCoilTest : public QObject, private WindowDriver<MultiLayerCoilWindow> {
  Q_OBJECT

 public:
  // Inputs W or L, Dн, Dв and J; field 5 holds the result.
  MultiLayerCoilTest() : WindowDriver(4) {}

 private:
  QRadioButton* radio(int n) const { return window->findChild<QRadioButton*>(QString("RadioButton%1").arg(n)); }
  QLineEdit* result() const { return field(5); }

  bool resultYellow() const { return result()->palette().color(QPalette::Base) == Colours::Yellow; }

 private Q_SLOTS:
  void init() { start(Boxes::NotCaught); }

  void cleanup() { finish(); }

  void opensWithoutAMode() {
    const QList<QPair<QString, QString>> captions{{"Label2", "Наружный диаметр Dн (мм)"},
                                                  {"Label3", "Внутренний диаметр Dв (мм)"},
                                                  {"Label4", "Длинна намотки J (мм)"},
                                                  {"RadioButton1", "Индуктивность"},
                                                  {"RadioButton2", "Колличество витков"},
                                                  {"Button1", "Ответ"},
                                                  {"Button2", "Очистить"}};
    for (const auto& [name, caption] : captions) QCOMPARE(control(name)->property("text").toString(), caption);

    // No mode: empty captions, the inputs disabled at "0" in the normal field colour, the result
    // empty and read-only.
    QCOMPARE(label(1)->text(), QString());
    QCOMPARE(label(5)->text(), QString());
    for (int n = 1; n <= 4; ++n) {
      QCOMPARE(field(n)->text(), QString("0"));
      QVERIFY(!field(n)->isEnabled());
      QCOMPARE(field(n)->palette().color(QPalette::Base), QApplication::palette(field(n)).color(QPalette::Base));
    }
    QCOMPARE(result()->text(), QString());
    QVERIFY(result()->isReadOnly());
    QVERIFY(!resultYellow());
    QVERIFY(!radio(1)->isChecked() && !radio(2)->isChecked());

    // The radio buttons belong to the window and are drawn over the frame "Найти".
    auto* frame = control<QGroupBox>("RadioGroup1");
    QCOMPARE(frame->title(), QString("Найти"));
    for (int n = 1; n <= 2; ++n) {
      QCOMPARE(radio(n)->parentWidget(), window);
      QVERIFY(frame->geometry().contains(radio(n)->geometry()));
      QCOMPARE(window->childAt(radio(n)->geometry().center()), radio(n));
    }
  }

  // Each mode names Edit1 and the result, enables the inputs and starts afresh; a yellow result
  // stays yellow. The next answer computes what the mode seeks.
  void modeSetsCaptionsAndStartsAfresh_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("inputCaption");
    QTest::addColumn<QString>("resultCaption");
    QTest::addColumn<QString>("found");  // for 50, 30, 10, 20
    Row("inductance", 1, kTurns, kInductance, "23,5294117647059");
    Row("turns", 2, kInductance, kTurns, "72,8868986855663");
  }

  void modeSetsCaptionsAndStartsAfresh() {
    QFETCH(int, mode);
    QFETCH(QString, inputCaption);
    QFETCH(QString, resultCaption);
    QFETCH(QString, found);

    const int other = 3 - mode;
    Click(radio(other));
    enter({"50", "30", "10", "20"});
    answer();
    QVERIFY(!result()->text().isEmpty() && resultYellow());

    Click(radio(mode));
    QVERIFY(radio(mode)->isChecked() && !radio(other)->isChecked());
    QCOMPARE(label(1)->text(), inputCaption);
    QCOMPARE(label(5)->text(), resultCaption);
    QCOMPARE(texts(), QStringList(4, "0"));
    for (int n = 1; n <= 4; ++n) QVERIFY(field(n)->isEnabled());
    QCOMPARE(result()->text(), QString());
    QVERIFY(resultYellow());

    enter({"50", "30", "10", "20"});
    answer();
    QCOMPARE(result()->text(), found);
  }

  // One row per mode; the values of Wheeler's formula are the core test's. Inputs: W or L, Dн, Dв, J.
  // Expected texts worked out by hand from L = D^2 W^2 / (125 (3D + 9J + 10t)) and rounded to
  // fifteen digits.
  void computes_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("expected");

    // t = 10, D = 20, k = 2.125.
    Row("inductance", 1, QStringList{"100", "30", "10", "20"}, "94,1176470588235");
    Row("turns, with a fraction", 2, QStringList{"50", "30", "10", "20"}, "72,8868986855663");
  }

  void computes() {
    QFETCH(int, mode);
    QFETCH(QStringList, typed);
    QFETCH(QString, expected);

    Click(radio(mode));
    enter(typed);
    answer();
    QCOMPARE(result()->text(), expected);
    QVERIFY(resultYellow());
    QCOMPARE(texts(), typed);
  }

  // The inductance found for 100 turns, typed back in the other mode, gives the 100 turns.
  void roundTrip() {
    Click(radio(1));
    enter({"100", "30", "10", "20"});
    answer();
    const QString L = result()->text();

    Click(radio(2));
    enter({L, "30", "10", "20"});
    answer();
    QCOMPARE(result()->text(), QString("100"));
  }

  // A missing value stops the answer without a word: the last result keeps its text and colour.
  // Edit1 is read only after the three dimensions passed, so an empty Edit1 is no error then.
  void stopsSilently_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("typed");

    Row("no outer diameter", 1, QStringList{"100", "0", "10", "20"});
    Row("no inner diameter", 1, QStringList{"100", "30", "0", "20"});
    Row("no length", 2, QStringList{"50", "30", "10", "0"});
    Row("no turns", 1, QStringList{"0", "30", "10", "20"});
    Row("no inductance", 2, QStringList{"0", "30", "10", "20"});
    Row("empty Edit1 not read", 1, QStringList{"", "0", "10", "20"});
  }

  void stopsSilently() {
    QFETCH(int, mode);
    QFETCH(QStringList, typed);

    Click(radio(mode));
    enter({"50", "30", "10", "20"});
    answer();
    const QString last = result()->text();

    enter(typed);
    BoxCatcher boxes;
    answer();
    QTest::qWait(20);
    QVERIFY(boxes.boxes().isEmpty());
    QCOMPARE(result()->text(), last);
    QVERIFY(resultYellow());
    QCOMPARE(texts(), typed);  // no blank turns into "0"
  }

  // An emptied field is no "0": its conversion fails, and the answer ends before the result.
  void blankFieldIsAConversionError_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("blank");
    Row("Edit1, inductance", 1, 1);
    Row("Edit1, turns", 2, 1);
    Row("outer diameter", 1, 2);
    Row("length", 2, 4);
  }

  void blankFieldIsAConversionError() {
    QFETCH(int, mode);
    QFETCH(int, blank);

    Click(radio(mode));
    enter({"50", "30", "10", "20"});
    NumberInput::AutoErase = true;
    clickField(blank);
    QCOMPARE(field(blank)->text(), QString());

    BoxCatcher boxes;
    answer();
    QTRY_COMPARE(boxes.texts(), QStringList{"'' is not a valid floating point value."});
    const Box& box = boxes.boxes().first();
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.caption, QString("Калькулятор ЗОРТЕК"));
    QCOMPARE(field(blank)->text(), QString());
    QCOMPARE(result()->text(), QString());
    QVERIFY(!resultYellow());
  }

  // With Dв far above Dн the form factor reaches zero or below; huge turns overflow.
  void errorsEndTheAnswerWithABox_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("message");

    // t = -3, D = 4: k = 0.5625 - 0.9375 + 0.375 = 0.
    Row("zero form factor", 1, QStringList{"1", "1", "7", "2"}, "Floating point division by zero.");
    // k = -0.4 under the square root.
    Row("negative form factor", 2, QStringList{"1", "1", "9", "1"}, "Invalid floating point operation.");
    Row("overflow", 1, QStringList{"1" + QString(200, '0'), "30", "10", "20"}, "Floating point overflow.");
  }

  void errorsEndTheAnswerWithABox() {
    QFETCH(int, mode);
    QFETCH(QStringList, typed);
    QFETCH(QString, message);

    Click(radio(mode));
    enter(typed);
    BoxCatcher boxes;
    answer();
    QTRY_COMPARE(boxes.texts(), QStringList{message});
    QCOMPARE(result()->text(), QString());
    QVERIFY(!resultYellow());
    QCOMPARE(texts(), typed);
  }

  // Before any mode the answer computes nothing, yet paints the empty result yellow.
  void answerWithoutAModeOnlyPaints() {
    answer();
    QCOMPARE(result()->text(), QString());
    QVERIFY(resultYellow());
    QCOMPARE(texts(), QStringList(4, "0"));
    for (int n = 1; n <= 4; ++n) QVERIFY(!field(n)->isEnabled());
  }

  // Clear before any mode takes the yellow off the result; the fields stay disabled and look it:
  // the normal field colour with the greyed text.
  void clearBeforeAMode() {
    answer();
    QVERIFY(resultYellow());
    Click(button(2));
    QVERIFY(!resultYellow());
    QCOMPARE(result()->text(), QString());
    const QPalette normal = QApplication::palette(field(1));
    for (int n = 1; n <= 4; ++n) {
      QCOMPARE(field(n)->text(), QString("0"));
      QVERIFY(!field(n)->isEnabled());
      QCOMPARE(field(n)->palette().color(QPalette::Base), normal.color(QPalette::Active, QPalette::Base));
      QCOMPARE(field(n)->palette().color(QPalette::Text), normal.color(QPalette::Disabled, QPalette::Text));
    }
  }

  // A disabled field takes no click: auto-erase leaves its "0", so the answer still only paints,
  // at program start and in a reopened window that keeps a mode.
  void disabledFieldsTakeNoClicks_data() {
    QTest::addColumn<bool>("reopened");
    Row("program start", false);
    Row("reopened with a mode", true);
  }

  void disabledFieldsTakeNoClicks() {
    QFETCH(bool, reopened);

    if (reopened) {
      Click(radio(1));
      window->close();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      open();
    }
    NumberInput::AutoErase = true;
    for (int n = 1; n <= 4; ++n) clickField(n);
    QCOMPARE(texts(), QStringList(4, "0"));

    BoxCatcher boxes;
    answer();
    QTest::qWait(20);
    QVERIFY(boxes.boxes().isEmpty());
    QCOMPARE(texts(), QStringList(4, "0"));
    QCOMPARE(resultYellow(), !reopened);
  }

  // A click empties the result (its colour stays); auto-erase empties the clicked field as well.
  void clickEmptiesTheResult_data() {
    QTest::addColumn<bool>("autoErase");
    QTest::addColumn<int>("clicked");
    Row("Edit1", false, 1);
    Row("Edit3", false, 3);
    Row("Edit4, auto-erase", true, 4);
    Row("Edit1, auto-erase", true, 1);
  }

  void clickEmptiesTheResult() {
    QFETCH(bool, autoErase);
    QFETCH(int, clicked);

    Click(radio(1));
    const QStringList typed{"100", "30", "10", "20"};
    enter(typed);
    answer();
    NumberInput::AutoErase = autoErase;

    clickField(clicked);
    QCOMPARE(result()->text(), QString());
    QVERIFY(resultYellow());
    QStringList expected = typed;
    if (autoErase) expected[clicked - 1].clear();
    QCOMPARE(texts(), expected);
  }

  // Clear keeps the mode with its captions and enabled fields.
  void clearKeepsTheMode() {
    Click(radio(2));
    enter({"50", "30", "10", "20"});
    answer();

    Click(button(2));
    QCOMPARE(texts(), QStringList(4, "0"));
    QCOMPARE(result()->text(), QString());
    QVERIFY(!resultYellow());
    QCOMPARE(label(1)->text(), kInductance);
    QCOMPARE(label(5)->text(), kTurns);
    for (int n = 1; n <= 4; ++n) QVERIFY(field(n)->isEnabled());

    // Still the turns.
    enter({"50", "30", "10", "20"});
    answer();
    QCOMPARE(result()->text(), QString("72,8868986855663"));
  }

  // The mode outlives the window; the new window still waits for a radio button. The kept mode
  // shows in the answer: it needs the dimensions, so nothing is painted, unlike at program start,
  // and given them it finds the inductance.
  void reopenedWindowKeepsOnlyTheMode() {
    Click(radio(1));
    enter({"100", "30", "10", "20"});
    answer();
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    open();

    QVERIFY(!radio(1)->isChecked() && !radio(2)->isChecked());
    QCOMPARE(label(1)->text(), QString());
    QCOMPARE(label(5)->text(), QString());
    QCOMPARE(texts(), QStringList(4, "0"));
    for (int n = 1; n <= 4; ++n) QVERIFY(!field(n)->isEnabled());
    QCOMPARE(result()->text(), QString());
    QVERIFY(!resultYellow());

    answer();
    QVERIFY(!resultYellow());
    // The disabled fields take no typing: the test writes the dimensions into them.
    const QStringList given{"100", "30", "10", "20"};
    for (int n = 1; n <= 4; ++n) field(n)->setText(given[n - 1]);
    answer();
    QCOMPARE(result()->text(), QString("94,1176470588235"));

    Click(radio(2));
    enter({"50", "30", "10", "20"});
    answer();
    QCOMPARE(result()->text(), QString("72,8868986855663"));
  }
};

QTEST_MAIN(MultiLayerCoilTest)
#include "multi_layer_coil_test.moc"
