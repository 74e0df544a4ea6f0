// The band-pass / band-stop filter window: its fonts and places, the two columns with their own
// solved markers, the silent stops that end the whole press, the column-wise click rule, the linked
// frequency units and the band switch with its pictures. The look it shares with every window is
// checked in the window catalogue test.
//
// Expected numbers: column 1 is f1 = 1 / (pi sqrt(2 L1 C1)), column 2 f2 = 1 / (2 pi sqrt(2 L2 C2)),
// worked out apart in 64-bit-mantissa and in exact arithmetic (both agree to 15 digits).

#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "circuits/BandFilterWindow.h"
#include "framework/NumberInput.h"
#include "support/DataRow.h"
#include "support/TestSupport.h"
#include "support/WindowDriver.h"

using namespace TestSupport;

namespace {

const QColor kRed(0xFF, 0x00, 0x00);

// L = 1 uH with F = 1 MHz: C1 = 10^6 / (2 pi^2) pF and C2 = 10^6 / (8 pi^2) pF.
const QString kC1 = "50660,5918211689";
const QString kC2 = "12665,1479552922";

using Markers = QPair<int, int>;  // column 1, column 2

}  // namespace

class BandFilterTest : public QObject, private WindowDriver<BandFilterWindow> {
  Q_OBJECT

 public:
  // Fields C1, L1, F1 in column 1 and C2, L2, F2 in column 2.
  BandFilterTest() : WindowDriver(6, QStringLiteral("Edit%1"), Shown::Active) {}

 private:
  QLabel* label(const char* name) { return control<QLabel>(name); }
  QString picture(const char* name) { return control(name)->property("resourceName").toString(); }

  // Each column's solved field (1 its C, 2 its L, 3 its F; 0: none), as a click elsewhere gives it back.
  Markers markers() {
    Markers marked;
    for (int n : resultFields()) (n <= 3 ? marked.first : marked.second) = n <= 3 ? n : n - 3;
    return marked;
  }

  // C1 solved in column 1 and F2 in column 2 by one press.
  void solveC1AndF2() {
    enter({"0", "1", "1", kC2, "1", "0"});
    answer();
    QCOMPARE(texts(), QStringList({kC1, "1", "1", kC2, "1", "1"}));
    QCOMPARE(markers(), Markers(1, 3));
  }

  void checkBand(bool bandStop) {
    QCOMPARE(window->windowTitle(), QString(bandStop ? "ЗФ" : "ПФ"));
    QCOMPARE(picture("Image2"), QString(bandStop ? "PIC15" : "PIC13"));
    QCOMPARE(picture("Image1"), QString(bandStop ? "PIC16" : "PIC14"));
    const QColor normal = QApplication::palette(label("Label10")).color(QPalette::WindowText);
    QCOMPARE(label("Label10")->palette().color(QPalette::WindowText), bandStop ? normal : kRed);
    QCOMPARE(label("Label11")->palette().color(QPalette::WindowText), bandStop ? kRed : normal);
    QCOMPARE(label("Label7")->text(), QString(bandStop ? "Fc1  <  Fc2" : "Fc1  >  Fc2"));
    QCOMPARE(label("Label7")->palette().color(QPalette::WindowText), normal);
  }

 private Q_SLOTS:
  void init() { start(); }

  void cleanup() { finish(); }

  void fontsAndPlacesAsDesigned() {
    for (const char* name : {"Label10", "Label11"}) {
      QCOMPARE(label(name)->cursor().shape(), Qt::PointingHandCursor);
      QCOMPARE(label(name)->font().pixelSize(), 21);
    }
    // "Arial Black", or where it is missing the face the platform gives in its place, asked for by
    // that face, as heavy as it comes.
    const QFontInfo reminder(label("Label7")->font());
    QVERIFY2(QFontDatabase::hasFamily(reminder.family()), qPrintable(reminder.family()));
    QCOMPARE(label("Label7")->font().family(), reminder.family());
    QCOMPARE(label("Label7")->font().weight(), QFont::Black);
    QVERIFY(reminder.bold());
    QCOMPARE(label("Label7")->font().pixelSize(), 27);

    // Places: the pictures on top with the switch between them, the reminder over column 1, the
    // buttons right of column 2 level with its first and last rows.
    const auto box = [this](const char* name) { return control(name)->geometry(); };
    QVERIFY(box("Panel2").right() < box("Label10").left() && box("Label10").right() < box("Panel1").left());
    QCOMPARE(box("Label11").left(), box("Label10").left());
    QVERIFY(box("Label10").bottom() < box("Label11").top());
    QVERIFY(box("Panel2").bottom() < box("Label7").top() && box("Label7").bottom() < box("Label1").top());
    QVERIFY(box("ComboBox1").right() < box("Edit4").left() && box("ComboBox4").right() < box("Button1").left());
    QCOMPARE(box("Button1").center().y(), box("Edit4").center().y());
    QCOMPARE(box("Button2").center().y(), box("Edit6").center().y());
    for (int k = 1; k <= 6; ++k) {
      const QRect field = box(qPrintable(QString("Edit%1").arg(k)));
      QCOMPARE(box(qPrintable(QString("Label%1").arg(k))).left(), field.left());
      QVERIFY(box(qPrintable(QString("Label%1").arg(k))).bottom() < field.top());
      QCOMPARE(box(qPrintable(QString("ComboBox%1").arg(k))).top(), field.top());
      QCOMPARE(field.left(), k <= 3 ? box("Edit1").left() : box("Edit4").left());
    }

    checkBand(false);
  }

  void captionsAndDefaults_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("items");  // a selector's units; empty for other controls
    const QStringList none;
    const char* captions[][2] = {{"Label1", "C1"},     {"Label2", "L1"},       {"Label3", "Fc1"},
                                 {"Label4", "C2"},     {"Label5", "L2"},       {"Label6", "Fc2"},
                                 {"Label10", "ПФ"},    {"Label11", "ЗФ"},      {"Label7", "Fc1  >  Fc2"},
                                 {"Button1", "Ответ"}, {"Button2", "Очистить"}};
    for (const auto& [name, caption] : captions) Row(name, name, caption, none);
    for (int k = 1; k <= 6; ++k) QTest::addRow("Edit%d", k) << QString("Edit%1").arg(k) << "0" << none;
    for (int column = 0; column < 2; ++column) {
      QTest::addRow("ComboBox%d", 1 + 3 * column)
          << QString("ComboBox%1").arg(1 + 3 * column) << "пФ" << QStringList{"пФ", "нФ", "мкФ"};
      QTest::addRow("ComboBox%d", 2 + 3 * column)
          << QString("ComboBox%1").arg(2 + 3 * column) << "мкГн" << QStringList{"мкГн", "мГн", "Гн"};
      QTest::addRow("ComboBox%d", 3 + 3 * column)
          << QString("ComboBox%1").arg(3 + 3 * column) << "мГц" << QStringList{"Гц", "кГц", "мГц"};
    }
  }

  void captionsAndDefaults() {
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QFETCH(QStringList, items);
    QWidget* widget = control(name);
    if (auto* selector = qobject_cast<QComboBox*>(widget)) {
      QCOMPARE(selector->currentText(), shown);
      QStringList texts;
      for (int i = 0; i < selector->count(); ++i) texts << selector->itemText(i);
      QCOMPARE(texts, items);
    } else {
      QCOMPARE(widget->property("text").toString(), shown);
    }
    QVERIFY(widget->isEnabled());
  }

  // One press on six typed fields ("" is a field emptied by the user), in either band: one row per
  // sought field and the rules of the press; the values in further units are the core test's.
  void answerSolvesEachColumn_data() {
    QTest::addColumn<bool>("bandStop");
    QTest::addColumn<QStringList>("typed");  // C1 L1 F1 C2 L2 F2
    QTest::addColumn<QStringList>("units");  // their selectors; both frequency units alike
    QTest::addColumn<QStringList>("shown");  // the fields after the press
    QTest::addColumn<QList<int>>("solved");  // the fields painted yellow
    QTest::addColumn<Markers>("marked");

    const QStringList base{"пФ", "мкГн", "мГц", "пФ", "мкГн", "мГц"};
    struct Row {
      const char* name;
      QStringList typed, units, shown;
      QList<int> solved;
      Markers marked;
    };
    const Row rows[] = {
        {"C1 from L1 and F1", {"0", "1", "1", "1", "1", "1"}, base, {kC1, "1", "1", "1", "1", "1"}, {1}, {1, 0}},
        {"L1 from C1 and F1",
         {"150", "0", "7", "1", "1", "1"},
         base,
         {"150", "6,89259752668964", "7", "1", "1", "1"},
         {2},
         {2, 0}},
        {"F1 from C1 and L1",
         {"150", "2,5", "0", "1", "1", "1"},
         base,
         {"150", "2,5", "11,6230336626509", "1", "1", "1"},
         {3},
         {3, 0}},
        {"C2 from L2 and F2", {"1", "1", "1", "0", "1", "1"}, base, {"1", "1", "1", kC2, "1", "1"}, {4}, {0, 1}},
        {"F2 in kHz",
         {"1", "1", "1", "4,7", "0,33", "0"},
         {"пФ", "мкГн", "кГц", "нФ", "мГн", "кГц"},
         {"1", "1", "1", "4,7", "0,33", "90,3647881763761"},
         {6},
         {0, 3}},
        {"L2 from C2 and F2",
         {"1", "1", "1", "820", "0", "3,5"},
         base,
         {"1", "1", "1", "820", "1,26084101097981", "3,5"},
         {5},
         {0, 2}},
        {"one press fills both columns",
         {"0", "1", "1", kC2, "1", "0"},
         base,
         {kC1, "1", "1", kC2, "1", "1"},
         {1, 6},
         {1, 3}},
        // Two zeros in column 1 end the press at test 1: column 2 is not reached.
        {"two zeros stop both columns",
         {"0", "0", "1", "0", "1", "1"},
         base,
         {"0", "0", "1", "0", "1", "1"},
         {},
         {0, 0}},
        // C2 (test 2) comes before the stop at L1 (test 3).
        {"C2, then the stop at L1",
         {"150", "0", "0", "0", "1", "1"},
         base,
         {"150", "0", "0", kC2, "1", "1"},
         {4},
         {0, 1}},
        {"blank fields count as zero", {"", "1", "1", "1", "", ""}, base, {kC1, "1", "1", "1", "0", "0"}, {1}, {1, 0}},
        {"no zero field", {"1", "2", "3", "4", "5", "6"}, base, {"1", "2", "3", "4", "5", "6"}, {}, {0, 0}},
    };
    for (const bool bandStop : {false, true})
      for (const Row& row : rows)
        QTest::addRow("%s, %s", row.name, bandStop ? "ЗФ" : "ПФ")
            << bandStop << row.typed << row.units << row.shown << row.solved << row.marked;
  }

  void answerSolvesEachColumn() {
    QFETCH(bool, bandStop);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, units);
    QFETCH(QStringList, shown);
    QFETCH(QList<int>, solved);
    QFETCH(Markers, marked);
    if (bandStop) Click(label("Label11"));
    for (int k = 1; k <= 6; ++k) Pick(combo(k), units[k - 1]);
    enter(typed);
    answer();
    QCOMPARE(texts(), shown);
    for (int k = 1; k <= 6; ++k) QCOMPARE(yellow(k), solved.contains(k));
    QCOMPARE(markers(), marked);
    checkBand(bandStop);
  }

  // Until "Очистить" each column's solved field is put back to "0" at every press and computed
  // again, from changed inputs or units. A window opened anew has nothing solved in either column.
  void solvedFieldsAreRecomputedUntilClear() {
    solveC1AndF2();
    clickField(2);  // puts C1 back to "0"
    enter(2, "2");
    clickField(5);  // puts F2 back to "0"
    enter(5, "4");
    answer();
    QCOMPARE(texts(), QStringList({"25330,2959105844", "2", "1", kC2, "4", "0,5"}));

    // Tabbing in and typing is no click, yet the press still computes the marked fields.
    enter(1, "5");
    enter(6, "7");
    Pick(combo(1), "нФ");
    answer();
    QCOMPARE(texts(), QStringList({"25,3302959105844", "2", "1", kC2, "4", "0,5"}));

    reopen();
    QCOMPARE(texts(), QStringList({"0", "0", "0", "0", "0", "0"}));
    for (int k = 1; k <= 6; ++k) QVERIFY(!yellow(k));
    QCOMPARE(markers(), Markers(0, 0));
    enter({kC1, "1", "0", kC2, "0", "1"});
    answer();
    QCOMPARE(texts(), QStringList({kC1, "1", "1", kC2, "1", "1"}));
    QCOMPARE(yellowFields(), (QList<int>{3, 5}));
    QCOMPARE(markers(), Markers(3, 2));

    clear();
    enter({"5", "1", "0", kC2, "1", "7"});
    answer();
    QCOMPARE(texts(), QStringList({"5", "1", "100,658424208974", kC2, "1", "7"}));
    QCOMPARE(markers(), Markers(3, 0));
  }

  // A click reads only its own column's marker; the solved field itself takes no click.
  void clickResetsOnlyItsColumn_data() {
    QTest::addColumn<bool>("autoErase");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<QStringList>("shown");
    const QStringList solved{kC1, "1", "1", kC2, "1", "1"};
    for (const bool autoErase : {false, true}) {
      const QString erased = autoErase ? "" : "1";
      const char* mode = autoErase ? "auto-erase" : "plain";
      QTest::addRow("C1 solved, %s", mode) << autoErase << 1 << solved;
      QTest::addRow("L1, %s", mode) << autoErase << 2 << QStringList({"0", erased, "1", kC2, "1", "1"});
      QTest::addRow("F1, %s", mode) << autoErase << 3 << QStringList({"0", "1", erased, kC2, "1", "1"});
      QTest::addRow("C2, %s", mode) << autoErase << 4 << QStringList({kC1, "1", "1", autoErase ? "" : kC2, "1", "0"});
      QTest::addRow("L2, %s", mode) << autoErase << 5 << QStringList({kC1, "1", "1", kC2, erased, "0"});
      QTest::addRow("F2 solved, %s", mode) << autoErase << 6 << solved;
    }
  }

  void clickResetsOnlyItsColumn() {
    QFETCH(bool, autoErase);
    QFETCH(int, clicked);
    QFETCH(QStringList, shown);
    solveC1AndF2();
    NumberInput::AutoErase = autoErase;
    clickField(clicked);
    QCOMPARE(texts(), shown);
    QVERIFY(yellow(1) && yellow(6));
    QCOMPARE(markers(), Markers(1, 3));
  }

  void clearKeepsSelectorsAndBand() {
    Click(label("Label11"));
    solveC1AndF2();
    Pick(combo(1), "нФ");
    Pick(combo(6), "кГц");
    clear();
    QCOMPARE(texts(), QStringList({"0", "0", "0", "0", "0", "0"}));
    for (int k = 1; k <= 6; ++k)
      QCOMPARE(field(k)->palette().color(QPalette::Base), QApplication::palette(field(k)).color(QPalette::Base));
    QCOMPARE(markers(), Markers(0, 0));
    const QStringList units{"нФ", "мкГн", "кГц", "пФ", "мкГн", "кГц"};
    for (int k = 1; k <= 6; ++k) QCOMPARE(combo(k)->currentText(), units[k - 1]);
    checkBand(true);
  }

  // The switch shows the band's pictures and reminder and leaves fields, colours, units and markers.
  void bandSwitch() {
    solveC1AndF2();
    const QStringList before = texts();
    const struct {
      const char* label;
      bool bandStop;
    } clicks[] = {{"Label11", true}, {"Label11", true}, {"Label10", false}, {"Label10", false}, {"Label11", true}};
    for (const auto& click : clicks) {
      Click(label(click.label));
      checkBand(click.bandStop);
      QCOMPARE(texts(), before);
      QVERIFY(yellow(1) && yellow(6) && !yellow(2));
      QCOMPARE(markers(), Markers(1, 3));
      QCOMPARE(combo(3)->currentText(), QString("мГц"));
    }
    // A new window starts on band-pass.
    reopen();
    checkBand(false);
  }

  // Picking a frequency unit in one column, by mouse or by keys, puts the other on it; a unit that
  // the program sets, and the other selectors, stay apart.
  void frequencyUnitsGoTogether() {
    Pick(combo(3), "кГц");
    QCOMPARE(combo(6)->currentText(), QString("кГц"));
    Pick(combo(6), "Гц");
    QCOMPARE(combo(3)->currentText(), QString("Гц"));

    combo(6)->setFocus();
    QTest::keyClick(combo(6), Qt::Key_Down);
    QCOMPARE(combo(6)->currentText(), QString("кГц"));
    QCOMPARE(combo(3)->currentText(), QString("кГц"));

    combo(3)->setCurrentIndex(2);
    QCOMPARE(combo(6)->currentText(), QString("кГц"));
    Pick(combo(1), "мкФ");
    Pick(combo(2), "Гн");
    QCOMPARE(combo(4)->currentText(), QString("пФ"));
    QCOMPARE(combo(5)->currentText(), QString("мкГн"));

    // The one picked later in column 2 sets column 1's unit too.
    Pick(combo(3), "кГц");
    Pick(combo(6), "мГц");
    QCOMPARE(combo(3)->currentText(), QString("мГц"));
    QCOMPARE(combo(3)->currentIndex(), 2);
  }

  // A result beyond the double range ends the press with the error box: the marker was already set,
  // the field keeps its "0", and column 2 is not reached.
  void resultBeyondDoubleIsAnOverflow() {
    Pick(combo(3), "Гц");
    enter({"0", "1", "0," + QString(200, u'0') + "1", "0", "1", "1"});
    expectedBoxes = QStringList{"Floating point overflow."};
    answer();
    QCOMPARE(boxes->texts(), expectedBoxes);
    QCOMPARE(field(1)->text(), QString("0"));
    QVERIFY(!yellow(1));
    QCOMPARE(field(4)->text(), QString("0"));
    QCOMPARE(markers(), Markers(1, 0));
  }
};

QTEST_MAIN(BandFilterTest)
#include "band_filter_test.moc"
