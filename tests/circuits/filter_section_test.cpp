// The low-pass and high-pass filter windows, one suite over both: how they open, the six formulas of
// each in both modes and three shapes with their round trips, the RC corner under both separators,
// the silent stops, the mode and shape switches with their units and pictures, the click rule, and
// a new window that starts in LC, Г with nothing solved. Each row names its filter; what the two
// windows share in code the low-pass rows test once. The look they share with every window is
// checked in the window catalogue test.
//
// Expected numbers were worked out apart from the program, with 40-digit arithmetic on the typed
// doubles, then stored as a double and written with fifteen significant digits.

#include <QTest>

#include "circuits/FilterSectionDriver.h"
#include "circuits/HighPassFilterWindow.h"
#include "circuits/LowPassFilterWindow.h"
#include "framework/NumberInput.h"
#include "support/DataRow.h"

using namespace TestSupport;

namespace {

template <class W>
FilterSectionWindow* Make() {
  return new W();
}

const FilterWindowKind kLowPass{"low-pass",
                                Make<LowPassFilterWindow>,
                                LowPassFilterWindow::ResetState,
                                "Label4",
                                "Label5",
                                {"Фильтр НЧ (LC).", "Фильтр НЧ (RC)."}};
const FilterWindowKind kHighPass{"high-pass",
                                 Make<HighPassFilterWindow>,
                                 HighPassFilterWindow::ResetState,
                                 "Label5",
                                 "Label6",
                                 {"Фильтр ВЧ (LC).", "Фильтр ВЧ (RC)."}};

const FilterWindowKind& Named(const QString& name) {
  return name == QLatin1String(kLowPass.name) ? kLowPass : kHighPass;
}

// The filter column, first in every table.
void FilterColumn() { QTest::addColumn<QString>("filter"); }
// A row of the filter; its tag begins with the filter's name.
QTestData& Row(const FilterWindowKind& filter, const char* tag) {
  return QTest::addRow("%s: %s", filter.name, tag) << QString::fromLatin1(filter.name);
}
// A table with the filter column only.
void Filters(std::initializer_list<const FilterWindowKind*> filters) {
  FilterColumn();
  for (const FilterWindowKind* filter : filters) TestSupport::Row(filter->name, QString::fromLatin1(filter->name));
}

}  // namespace

class FilterSectionTest : public QObject {
  Q_OBJECT

 private:
  FilterSectionDriver d;

 private Q_SLOTS:
  // Every row opens the window of its filter.
  void init() {
    QFETCH(QString, filter);
    d.start(Named(filter));
  }
  void cleanup() { d.finish(); }

  // LC mode with the Г shape: LC chosen, L in use and R greyed, every field clWindow (the disabled R
  // too), the mode labels clickable.
  void opensInLcModeWithTheGShape_data() { Filters({&kLowPass, &kHighPass}); }
  void opensInLcModeWithTheGShape() {
    for (const char* mode : {"LC", "RC"}) {
      QCOMPARE(d.modeLabel(mode)->cursor().shape(), Qt::PointingHandCursor);
      QCOMPARE(d.modeLabel(mode)->font().pixelSize(), 16);
    }
    QCOMPARE(d.modeLabel("LC")->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
    QCOMPARE(d.modeLabel("RC")->palette().color(QPalette::WindowText),
             QApplication::palette().color(QPalette::WindowText));
    QVERIFY(d.control<QRadioButton>("RadioButton1")->isChecked());
    QVERIFY(d.field("L")->isEnabled() && d.combo("L")->isEnabled());
    QVERIFY(!d.field("R")->isEnabled() && !d.combo("R")->isEnabled());
    for (const char* quantity : {"C", "L", "F", "R"}) QVERIFY2(d.white(quantity), quantity);
  }

  void captionsAndDefaults_data() {
    FilterColumn();
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("items");  // a selector's units; empty for other controls
    const QStringList none;
    const char* lowPass[][2] = {{"Label1", "Ёмкость С"},
                                {"Label6", "Сопротивление R"},
                                {"Label2", "Индуктивность L"},
                                {"Label3", "Частота среза Fс"},
                                {"Label4", " LC "},
                                {"Label5", " RC "},
                                {"RadioButton1", "Г - образный"},
                                {"RadioButton2", "Т - образный"},
                                {"RadioButton3", "П - образный"},
                                {"Button1", "Ответ"},
                                {"Button2", "Очистить"},
                                {"Edit1", "0"},
                                {"Edit2", "0"},
                                {"Edit3", "0"},
                                {"Edit4", "0"}};
    for (const auto& [name, shown] : lowPass) Row(kLowPass, name) << name << shown << none;
    Row(kLowPass, "ComboBox1") << "ComboBox1"
                               << "пФ" << QStringList{"пФ", "нФ", "мкФ"};
    Row(kLowPass, "ComboBox2") << "ComboBox2"
                               << "мкГн" << QStringList{"мкГн", "мГн", "Гн"};
    Row(kLowPass, "ComboBox3") << "ComboBox3"
                               << "мГц" << QStringList{"кГц", "мГц", "гГц"};
    Row(kLowPass, "ComboBox4") << "ComboBox4"
                               << "кОм" << QStringList{"Ом", "кОм", "мОм"};

    const char* highPass[][2] = {{"Label1", "Ёмкость С"},
                                 {"Label2", "Сопротивление R"},
                                 {"Label4", "Индуктивность L"},
                                 {"Label3", "Частота среза Fс"},
                                 {"Label5", " LC "},
                                 {"Label6", " RC "},
                                 {"RadioButton1", "Г - образный"},
                                 {"RadioButton2", "Т - образный"},
                                 {"RadioButton3", "П - образный"},
                                 {"Button1", "Ответ"},
                                 {"Button2", "Очистить"}};
    for (const auto& [name, shown] : highPass) Row(kHighPass, name) << name << shown << none;
    Row(kHighPass, "ComboBox1") << "ComboBox1"
                                << "пФ" << QStringList{"пФ", "нФ", "мкФ"};
    Row(kHighPass, "ComboBox2") << "ComboBox2"
                                << "мкГн" << QStringList{"мкГн", "мГн", "Гн"};
    Row(kHighPass, "ComboBox3") << "ComboBox3"
                                << "мГц" << QStringList{"мГц", "кГц", "гГц"};
    Row(kHighPass, "ComboBox4") << "ComboBox4"
                                << "кОм" << QStringList{"Ом", "кОм", "мОм"};
  }

  void captionsAndDefaults() {
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QFETCH(QStringList, items);
    QWidget* widget = d.control(name);
    if (auto* selector = qobject_cast<QComboBox*>(widget)) {
      QCOMPARE(selector->currentText(), shown);
      QStringList texts;
      for (int i = 0; i < selector->count(); ++i) texts << selector->itemText(i);
      QCOMPARE(texts, items);
    } else {
      QCOMPARE(widget->property("text").toString(), shown);
    }
  }

  // One press; the other fields keep what was typed (a blank one shows "0"), only the sought one
  // turns yellow and holds the result that a click elsewhere gives back. Each window's six directions;
  // the values in further shapes and units, and the marker that names the row, are the core test's.
  void answerSolvesTheZeroField_data() {
    FilterColumn();
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("shape");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("units");
    QTest::addColumn<QString>("sought");  // empty: nothing computed
    QTest::addColumn<QString>("result");
    Row(kLowPass, "LC Т L") << "LC" << 1 << QStringList{"C", "101321,183642338", "L", "0", "F", "1"} << QStringList{}
                            << "L"
                            << "0,499999999999999";
    Row(kLowPass, "LC Г C in nF, mH, kHz")
        << "LC" << 0 << QStringList{"L", "2,2", "F", "15"} << QStringList{"C", "нФ", "L", "мГн", "F", "кГц"} << "C"
        << "204,689259883511";
    Row(kLowPass, "LC Т F in GHz") << "LC" << 1 << QStringList{"C", "10", "L", "0,5"} << QStringList{"F", "гГц"} << "F"
                                   << "0,100658424208974";
    Row(kLowPass, "RC Г F") << "RC" << 0 << QStringList{"C", "1", "R", "1"} << QStringList{} << "F"
                            << "0,159154943091895";
    Row(kLowPass, "RC Г R in MOhm, pF") << "RC" << 0 << QStringList{"C", "47", "F", "3,3"}
                                        << QStringList{"C", "пФ", "R", "мОм"} << "R"
                                        << "1,02614405604059";
    Row(kLowPass, "RC Г C with F in MHz")
        << "RC" << 0 << QStringList{"R", "2,7", "F", "0,5"} << QStringList{"F", "мГц"} << "C"
        << "0,000117892550438441";
    Row(kLowPass, "no zero field") << "LC" << 0 << QStringList{"C", "1", "L", "1", "F", "1"} << QStringList{} << ""
                                   << "";

    Row(kHighPass, "LC Г F") << "LC" << 0 << QStringList{"C", "1", "L", "1"} << QStringList{} << "F"
                             << "79,5774715459477";
    Row(kHighPass, "LC П L") << "LC" << 2 << QStringList{"C", "6332,57397764611", "F", "1"} << QStringList{} << "L"
                             << "2";
    Row(kHighPass, "LC Г C in nF, mH, kHz")
        << "LC" << 0 << QStringList{"L", "2,2", "F", "15"} << QStringList{"C", "нФ", "L", "мГн", "F", "кГц"} << "C"
        << "12,7930787427194";
    Row(kHighPass, "RC П F in Ohm, nF") << "RC" << 2 << QStringList{"C", "10", "R", "470"}
                                        << QStringList{"C", "нФ", "R", "Ом"} << "F"
                                        << "33,8627538493394";
    Row(kHighPass, "RC Г R in MOhm, pF") << "RC" << 0 << QStringList{"C", "47", "F", "3,3"}
                                         << QStringList{"C", "пФ", "R", "мОм"} << "R"
                                         << "1,02614405604059";
    Row(kHighPass, "RC Т C with F in MHz")
        << "RC" << 1 << QStringList{"R", "2,7", "F", "0,5"} << QStringList{"F", "мГц"} << "C"
        << "0,000117892550438441";
    Row(kHighPass, "LC: C and L zero") << "LC" << 0 << QStringList{"F", "5"} << QStringList{} << ""
                                       << "";
    Row(kHighPass, "RC: blank F") << "RC" << 0 << QStringList{"C", "5", "F", ""} << QStringList{} << ""
                                  << "";
  }

  void answerSolvesTheZeroField() {
    QFETCH(QString, mode);
    QFETCH(int, shape);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, units);
    QFETCH(QString, sought);
    QFETCH(QString, result);
    d.solve(mode, shape, typed, units);
    QCOMPARE(d.yellowQuantities(), sought.isEmpty() ? QStringList{} : QStringList{sought});
    for (int i = 0; i + 1 < typed.size(); i += 2) {
      const QString shown = typed[i + 1].isEmpty() ? "0" : typed[i + 1];
      QCOMPARE(d.field(typed[i])->text(), typed[i] == sought ? result : shown);
    }
    if (!sought.isEmpty()) QCOMPARE(d.field(sought)->text(), result);
    QCOMPARE(d.resultFields(), sought.isEmpty() ? QList<int>{} : QList<int>{d.number(sought)});
  }

  // A section is one relation in every shape: the capacitance computed for a cut-off frequency, typed
  // back, gives that frequency, and with the frequency the inductance or resistance. In LC, Т and П
  // split the element they have twice, so their C is half the Г value in a low-pass section and twice
  // the Г value in a high-pass one; RC has one corner in every shape.
  void roundTripsReturnTheFirstInput_data() {
    FilterColumn();
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("shape");
    QTest::addColumn<QString>("capacitance");  // from L or R = 1 and F = 1 in the default units
    QTest::addColumn<QString>("frequency");    // from that C and L or R = 1
    QTest::addColumn<QString>("element");      // L or R from that C and F = 1
    Row(kLowPass, "LC Г") << "LC" << 0 << "101321,183642338"
                          << "0,999999999999999"
                          << "0,999999999999998";
    Row(kLowPass, "LC Т") << "LC" << 1 << "50660,5918211689"
                          << "1"
                          << "1";
    Row(kLowPass, "LC П") << "LC" << 2 << "50660,5918211689"
                          << "1"
                          << "1";
    Row(kLowPass, "RC Г") << "RC" << 0 << "0,159154943091895"
                          << "1"
                          << "1";
    Row(kLowPass, "RC Т") << "RC" << 1 << "0,159154943091895"
                          << "1"
                          << "1";
    Row(kLowPass, "RC П") << "RC" << 2 << "0,159154943091895"
                          << "1"
                          << "1";
    Row(kHighPass, "LC Г") << "LC" << 0 << "6332,57397764611"
                           << "1"
                           << "1";
    Row(kHighPass, "LC Т") << "LC" << 1 << "12665,1479552922"
                           << "1"
                           << "1";
    Row(kHighPass, "LC П") << "LC" << 2 << "12665,1479552922"
                           << "1"
                           << "1";
    Row(kHighPass, "RC Г") << "RC" << 0 << "0,159154943091895"
                           << "1"
                           << "1";
    Row(kHighPass, "RC Т") << "RC" << 1 << "0,159154943091895"
                           << "1"
                           << "1";
    Row(kHighPass, "RC П") << "RC" << 2 << "0,159154943091895"
                           << "1"
                           << "1";
  }

  void roundTripsReturnTheFirstInput() {
    QFETCH(QString, mode);
    QFETCH(int, shape);
    QFETCH(QString, capacitance);
    QFETCH(QString, frequency);
    QFETCH(QString, element);
    const QString other = mode == "LC" ? "L" : "R";
    d.solve(mode, shape, {other, "1", "F", "1"});
    QCOMPARE(d.field("C")->text(), capacitance);

    d.clear();
    d.solve(mode, shape, {"C", capacitance, other, "1"});
    QCOMPARE(d.field("F")->text(), frequency);
    QVERIFY(d.yellow("F"));

    d.clear();
    d.solve(mode, shape, {"C", capacitance, "F", "1"});
    QCOMPARE(d.field(other)->text(), element);
    QCOMPARE(d.yellowQuantities(), QStringList{other});
  }

  // The RC corner f = 1 / (2 pi R C), the same in both windows and every shape: R in кОм, C in мкФ
  // and F in кГц, each of the three solved from the other two of one row (worked out with python3).
  void rcCornerIsOneOverTwoPiRC_data() {
    FilterColumn();
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<int>("shape");
    QTest::addColumn<QStringList>("corner");  // R, C and F as written with ","
    const QStringList corners[] = {{"1", "0,1", "1,59154943091895"},
                                   {"1", "0,159154943091895", "1"},
                                   {"0,159154943091895", "1", "1"}};
    const char* shapes[] = {"Г", "Т", "П"};
    for (const FilterWindowKind* filter : {&kLowPass, &kHighPass})
      for (const QChar separator : {QChar(u','), QChar(u'.')})
        for (int shape = 0; shape < 3; ++shape)
          for (const QStringList& corner : corners) {
            const QString tag =
                QStringLiteral("%1 %2, '%3'").arg(QString::fromUtf8(shapes[shape]), corner.join(" / "), separator);
            Row(*filter, qPrintable(tag)) << separator << shape << corner;
          }
  }

  void rcCornerIsOneOverTwoPiRC() {
    QFETCH(QChar, separator);
    QFETCH(int, shape);
    QFETCH(QStringList, corner);
    NumberInput::SetDecimalSeparator(separator.unicode());
    corner.replaceInStrings(",", separator);
    const QStringList quantities{"R", "C", "F"};
    for (int sought = 0; sought < 3; ++sought) {
      QStringList typed;
      for (int k = 0; k < 3; ++k)
        if (k != sought) typed << quantities[k] << corner[k];
      d.clear();
      d.solve("RC", shape, typed);
      QCOMPARE(d.yellowQuantities(), QStringList{quantities[sought]});
      for (int k = 0; k < 3; ++k) QCOMPARE(d.field(quantities[k])->text(), corner[k]);
    }
  }

  // A sought field whose inputs are not both positive stops the press: nothing turns yellow, blanks
  // and the reset field keep their "0".
  void silentStops_data() {
    FilterColumn();
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("texts");  // C, L, F, R afterwards
    Row(kLowPass, "LC: C and L zero") << "LC" << QStringList{"F", "5"} << QStringList{"0", "0", "5", "0"};
    Row(kLowPass, "LC: C and F zero") << "LC" << QStringList{"L", "5"} << QStringList{"0", "5", "0", "0"};
    Row(kLowPass, "LC: blank F counts as zero")
        << "LC" << QStringList{"C", "5", "F", ""} << QStringList{"5", "0", "0", "0"};
    Row(kLowPass, "RC: C and R zero") << "RC" << QStringList{"F", "5"} << QStringList{"0", "0", "5", "0"};
  }

  void silentStops() {
    QFETCH(QString, mode);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, texts);
    d.solve(mode, 0, typed);
    QCOMPARE(d.texts(), texts);
    QCOMPARE(d.yellowQuantities(), QStringList{});
    QVERIFY(d.resultFields().isEmpty());
  }

  // RC mode reads L too, but a blank or zero L blocks nothing.
  void theOtherModesFieldIsIgnored_data() { Filters({&kLowPass}); }
  void theOtherModesFieldIsIgnored() {
    Erase(d.field("L"));
    d.solve("RC", 0, {"R", "1", "F", "1"});
    QCOMPARE(d.texts(), QStringList({"0,159154943091895", "0", "1", "1"}));
    QCOMPARE(d.resultFields(), QList<int>{1});
  }

  // The mode switch sets the title, the chosen label's colour, the fields in use and the units of C
  // and F; the other units, the texts and the solved field stay.
  void modeSwitch_data() { Filters({&kLowPass, &kHighPass}); }
  void modeSwitch() {
    d.solve("LC", 0, {"L", "1", "F", "1"});
    Pick(d.combo("C"), "нФ");
    Pick(d.combo("F"), "гГц");
    Pick(d.combo("L"), "мГн");
    Pick(d.combo("R"), "мОм");
    const QStringList texts = d.texts();

    d.clickMode("RC");
    QCOMPARE(d.window->windowTitle(), d.title("RC"));
    QCOMPARE(d.modeLabel("RC")->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
    QCOMPARE(d.modeLabel("LC")->palette().color(QPalette::WindowText),
             QApplication::palette().color(QPalette::WindowText));
    QVERIFY(!d.field("L")->isEnabled() && !d.combo("L")->isEnabled());
    QVERIFY(d.field("R")->isEnabled() && d.combo("R")->isEnabled());
    QCOMPARE(d.combo("C")->currentText(), QString("мкФ"));
    QCOMPARE(d.combo("F")->currentText(), QString("кГц"));
    QCOMPARE(d.combo("L")->currentText(), QString("мГн"));
    QCOMPARE(d.combo("R")->currentText(), QString("мОм"));
    QCOMPARE(d.texts(), texts);
    QCOMPARE(d.yellowQuantities(), QStringList{"C"});
    QCOMPARE(d.resultFields(), QList<int>{1});

    // The chosen label clicked again sets its units again.
    Pick(d.combo("C"), "пФ");
    d.clickMode("RC");
    QCOMPARE(d.combo("C")->currentText(), QString("мкФ"));

    d.clickMode("LC");
    QCOMPARE(d.window->windowTitle(), d.title("LC"));
    QCOMPARE(d.modeLabel("LC")->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
    QVERIFY(d.field("L")->isEnabled() && !d.field("R")->isEnabled());
    QCOMPARE(d.combo("C")->currentText(), QString("пФ"));
    QCOMPARE(d.combo("F")->currentText(), QString("мГц"));
    QCOMPARE(d.combo("R")->currentText(), QString("мОм"));
  }

  // In the high-pass window Т and П are PIC9 and PIC8 in LC, PIC12 and PIC11 in RC.
  void picturesFollowModeAndShape_data() {
    FilterColumn();
    QTest::addColumn<QStringList>("clicks");  // mode labels and shapes (Г, Т, П), in order
    QTest::addColumn<QString>("picture");
    Row(kLowPass, "start") << QStringList{} << "PIC1";
    Row(kLowPass, "Т") << QStringList{"Т"} << "PIC2";
    Row(kLowPass, "П") << QStringList{"П"} << "PIC3";
    Row(kLowPass, "RC") << QStringList{"RC"} << "PIC4";
    Row(kLowPass, "RC Т") << QStringList{"RC", "Т"} << "PIC5";
    Row(kLowPass, "П, then RC") << QStringList{"П", "RC"} << "PIC6";
    Row(kLowPass, "RC Т, then LC") << QStringList{"RC", "Т", "LC"} << "PIC2";
    Row(kLowPass, "П, then Г") << QStringList{"П", "Г"} << "PIC1";
    Row(kHighPass, "start") << QStringList{} << "PIC7";
    Row(kHighPass, "Т") << QStringList{"Т"} << "PIC9";
    Row(kHighPass, "П") << QStringList{"П"} << "PIC8";
    Row(kHighPass, "RC") << QStringList{"RC"} << "PIC10";
    Row(kHighPass, "RC Т") << QStringList{"RC", "Т"} << "PIC12";
    Row(kHighPass, "П, then RC") << QStringList{"П", "RC"} << "PIC11";
    Row(kHighPass, "RC Т, then LC") << QStringList{"RC", "Т", "LC"} << "PIC9";
  }

  void picturesFollowModeAndShape() {
    QFETCH(QStringList, clicks);
    QFETCH(QString, picture);
    const QString shapes = "ГТП";
    for (const QString& click : clicks)
      if (click.size() == 1)
        d.clickShape(int(shapes.indexOf(click)));
      else
        d.clickMode(click);
    QCOMPARE(d.schematic()->resourceName(), picture);
  }

  // Clicking a field puts back the recorded result listed for it; the field holding the result ignores
  // clicks. Solved in one mode, clicked in the one given.
  void clickRule_data() {
    FilterColumn();
    QTest::addColumn<QString>("solveMode");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("clickMode");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<bool>("autoErase");
    QTest::addColumn<QStringList>("texts");  // C, L, F, R after the click
    const QString pi2 = "101321,183642338", inverseTwoPi = "0,159154943091895";
    Row(kLowPass, "C solved, C clicked") << "LC" << QStringList{"L", "1", "F", "1"} << "LC"
                                         << "C" << true << QStringList{pi2, "1", "1", "0"};
    Row(kLowPass, "C solved, L clicked") << "LC" << QStringList{"L", "1", "F", "1"} << "LC"
                                         << "L" << false << QStringList{"0", "1", "1", "0"};
    Row(kLowPass, "C solved, F clicked, auto-erase") << "LC" << QStringList{"L", "1", "F", "1"} << "LC"
                                                     << "F" << true << QStringList{"0", "1", "", "0"};
    Row(kLowPass, "L solved, R clicked in RC") << "LC" << QStringList{"C", "1", "F", "1"} << "RC"
                                               << "R" << true << QStringList{"1", pi2, "1", ""};
    Row(kLowPass, "L solved, C clicked in RC") << "LC" << QStringList{"C", "1", "F", "1"} << "RC"
                                               << "C" << false << QStringList{"1", "0", "1", "0"};
    Row(kLowPass, "RC C solved, L clicked in LC") << "RC" << QStringList{"R", "1", "F", "1"} << "LC"
                                                  << "L" << true << QStringList{inverseTwoPi, "", "1", "1"};
    Row(kLowPass, "RC C solved, C clicked") << "RC" << QStringList{"R", "1", "F", "1"} << "RC"
                                            << "C" << true << QStringList{inverseTwoPi, "0", "1", "1"};
    Row(kLowPass, "R solved, L clicked in LC") << "RC" << QStringList{"C", "1", "F", "1"} << "LC"
                                               << "L" << false << QStringList{"1", "0", "1", inverseTwoPi};
    Row(kLowPass, "R solved, F clicked") << "RC" << QStringList{"C", "1", "F", "1"} << "RC"
                                         << "F" << false << QStringList{"1", "0", "1", "0"};
    Row(kLowPass, "RC F solved, F clicked") << "RC" << QStringList{"C", "1", "R", "1"} << "RC"
                                            << "F" << true << QStringList{"1", "0", inverseTwoPi, "1"};
    Row(kLowPass, "RC F solved, R clicked") << "RC" << QStringList{"C", "1", "R", "1"} << "RC"
                                            << "R" << false << QStringList{"1", "0", "0", "1"};
  }

  void clickRule() {
    QFETCH(QString, solveMode);
    QFETCH(QStringList, typed);
    QFETCH(QString, clickMode);
    QFETCH(QString, clicked);
    QFETCH(bool, autoErase);
    QFETCH(QStringList, texts);
    d.solve(solveMode, 0, typed);
    const QList<int> holding = d.resultFields();
    QVERIFY(!holding.isEmpty());
    const QStringList yellow = d.yellowQuantities();
    d.clickMode(clickMode);
    NumberInput::AutoErase = autoErase;
    Click(d.field(clicked));
    QCOMPARE(d.texts(), texts);
    QCOMPARE(d.yellowQuantities(), yellow);
    // The click changed no marker: the same field still holds the result.
    QCOMPARE(d.resultFields(), holding);
  }

  // Mode and shape are the window's and a new window has nothing solved: it starts in LC, Г, and the
  // field that the last window computed is an input like any other.
  void newWindowStartsAfresh_data() { Filters({&kLowPass}); }
  void newWindowStartsAfresh() {
    d.solve("RC", 1, {"C", "1", "R", "1"});
    QCOMPARE(d.resultFields(), QList<int>{3});
    d.reopen();
    QCOMPARE(d.window->windowTitle(), QString("Фильтр НЧ (LC)."));
    QCOMPARE(d.schematic()->resourceName(), QString("PIC1"));
    QVERIFY(d.control<QRadioButton>("RadioButton1")->isChecked());
    QVERIFY(d.field("L")->isEnabled() && !d.field("R")->isEnabled());
    QCOMPARE(d.combo("C")->currentText(), QString("пФ"));
    QCOMPARE(d.texts(), QStringList({"0", "0", "0", "0"}));
    QCOMPARE(d.yellowQuantities(), QStringList{});
    QVERIFY(d.resultFields().isEmpty());

    d.enter("L", "1");
    d.enter("F", "1");
    d.answer();
    QCOMPARE(d.texts(), QStringList({"101321,183642338", "1", "1", "0"}));
    QCOMPARE(d.yellowQuantities(), QStringList{"C"});
    QCOMPARE(d.resultFields(), QList<int>{1});

    // A click in the next window puts back nothing of what this one computed.
    d.reopen();
    d.enter("C", "1");
    d.enter("L", "1");
    d.enter("F", "7");
    Click(d.field("L"));
    QCOMPARE(d.texts(), QStringList({"1", "1", "7", "0"}));
  }

  // A new window starts in LC, Г with nothing solved: the capacitance that the last window computed
  // in RC is an input now, and the press computes the frequency.
  void oldRcResultIsAnInputInANewWindow_data() { Filters({&kHighPass}); }
  void oldRcResultIsAnInputInANewWindow() {
    d.solve("RC", 1, {"R", "1", "F", "1"});
    QCOMPARE(d.resultFields(), QList<int>{1});
    d.reopen();
    QCOMPARE(d.schematic()->resourceName(), QString("PIC7"));
    QCOMPARE(d.window->windowTitle(), QString("Фильтр ВЧ (LC)."));
    QVERIFY(d.control<QRadioButton>("RadioButton1")->isChecked());
    QVERIFY(d.resultFields().isEmpty());
    d.enter("C", "1");
    d.enter("L", "1");
    d.answer();
    QCOMPARE(d.texts(), QStringList({"1", "1", "79,5774715459477", "0"}));
    QCOMPARE(d.yellowQuantities(), QStringList{"F"});
    QCOMPARE(d.resultFields(), QList<int>{3});
  }

  // The old result is put back first, so a new unit shows the same capacitance in it.
  void unitChangeRecomputesTheSolvedField_data() { Filters({&kLowPass}); }
  void unitChangeRecomputesTheSolvedField() {
    d.solve("LC", 0, {"L", "1", "F", "1"});
    QCOMPARE(d.field("C")->text(), QString("101321,183642338"));
    Pick(d.combo("C"), "нФ");
    d.answer();
    QCOMPARE(d.field("C")->text(), QString("101,321183642338"));
    QVERIFY(d.yellow("C"));
  }

  void clearKeepsModeShapeAndUnits_data() { Filters({&kLowPass}); }
  void clearKeepsModeShapeAndUnits() {
    d.solve("RC", 2, {"R", "1", "F", "1"}, {"R", "Ом"});
    QVERIFY(d.yellow("C"));
    d.clear();
    QCOMPARE(d.texts(), QStringList({"0", "0", "0", "0"}));
    for (const char* quantity : {"C", "L", "F", "R"}) QVERIFY(d.white(quantity));
    QVERIFY(d.resultFields().isEmpty());
    QCOMPARE(d.window->windowTitle(), QString("Фильтр НЧ (RC)."));
    QCOMPARE(d.schematic()->resourceName(), QString("PIC6"));
    QVERIFY(d.field("R")->isEnabled() && !d.field("L")->isEnabled());
    QCOMPARE(d.combo("C")->currentText(), QString("мкФ"));
    QCOMPARE(d.combo("R")->currentText(), QString("Ом"));
  }

  // Every field is clWindow at start and after Clear, the disabled one of the other mode too; a
  // disabled field keeps the style's greyed text.
  void fieldsAreWhiteInBothModes_data() {
    FilterColumn();
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("cleared");
    Row(kLowPass, "LC at start") << "" << false;
    Row(kLowPass, "RC") << "RC" << false;
    Row(kLowPass, "RC, solved and cleared") << "RC" << true;
    Row(kLowPass, "LC, solved and cleared") << "LC" << true;
  }

  void fieldsAreWhiteInBothModes() {
    QFETCH(QString, mode);
    QFETCH(bool, cleared);
    if (!mode.isEmpty()) d.clickMode(mode);
    if (cleared) {
      d.solve(mode, 0, {mode == "LC" ? "L" : "R", "1", "F", "1"});
      QCOMPARE(d.yellowQuantities(), QStringList{"C"});
      d.clear();
    }
    const QPalette normal = QApplication::palette();
    for (const char* quantity : {"C", "L", "F", "R"}) {
      QLineEdit* field = d.field(quantity);
      QCOMPARE(field->palette().color(QPalette::Base), normal.color(QPalette::Active, QPalette::Base));
      const QPalette::ColorGroup group = field->isEnabled() ? QPalette::Active : QPalette::Disabled;
      QCOMPARE(field->palette().color(QPalette::Text), normal.color(group, QPalette::Text));
    }
  }

  // 1E-300 uH at 1E-300 MHz wants a capacitance beyond a double: an error box, the field stays "0".
  void resultBeyondDoubleIsAnOverflow_data() { Filters({&kLowPass}); }
  void resultBeyondDoubleIsAnOverflow() {
    const QString tiny = "0," + QString(299, u'0') + "1";
    d.expectedBoxes = QStringList{"Floating point overflow."};
    d.solve("LC", 0, {"L", tiny, "F", tiny});
    QCOMPARE(d.boxes->texts(), d.expectedBoxes);
    QCOMPARE(d.field("C")->text(), QString("0"));
    QCOMPARE(d.yellowQuantities(), QStringList{});
  }
};

QTEST_MAIN(FilterSectionTest)
#include "filter_section_test.moc"
