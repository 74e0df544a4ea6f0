// The low-pass filter window: its look, the six formulas in both modes and three shapes with their
// round trips, the RC corner under both separators, the silent stops, the mode and shape switches
// with their pictures, the click rule, and a new window that starts in LC, Г with nothing solved.
//
// Expected numbers were worked out apart from the program, with 40-digit arithmetic on the typed
// doubles, then stored as a double and written with fifteen significant digits.

#include <QTest>

#include "circuits/LowPassFilterWindow.h"
#include "circuits/FilterSectionDriver.h"
#include "framework/FormWindow.h"

using namespace TestSupport;

class LowPassFilterTest : public QObject {
  Q_OBJECT

 private:
  FilterSectionDriver<LowPassFilterWindow> d{"Label4", "Label5"};
  int solved() const { return LowPassFilterWindow::state.SolvedField; }

 private Q_SLOTS:
  void init() { d.Start(); }
  void cleanup() { d.Finish(); }

  void looksAsDesigned() {
    LowPassFilterWindow* window = d.window;
    QCOMPARE(window->objectName(), QString("TForm6"));
    QCOMPARE(window->windowTitle(), QString("Фильтр НЧ (LC)."));
    QCOMPARE(window->size(), QSize(530, 195));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(d.Schematic()->size(), QSize(163, 100));
    QCOMPARE(d.Schematic()->property("resourceName").toString(), QString("PIC1"));
    auto* response = d.Control<PictureBox>("Image2");
    QCOMPARE(response->size(), QSize(150, 100));
    QCOMPARE(response->parentWidget()->objectName(), QString("Panel2"));
    QCOMPARE(d.Schematic()->parentWidget()->objectName(), QString("Panel1"));
    for (const char* name : {"PIC1", "PIC2", "PIC3", "PIC4", "PIC5", "PIC6"}) QVERIFY2(PictureBox::PictureExists(name), name);
    QVERIFY(PictureBox::PictureExists(response->resourceName()));
    for (const char* mode : {"LC", "RC"}) {
      QCOMPARE(d.ModeLabel(mode)->cursor().shape(), Qt::PointingHandCursor);
      QCOMPARE(d.ModeLabel(mode)->font().pixelSize(), 16);
    }
    QCOMPARE(d.ModeLabel("LC")->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
    QCOMPARE(d.ModeLabel("RC")->palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::WindowText));
    QVERIFY(d.Control<QRadioButton>("RadioButton1")->isChecked());
    QVERIFY(d.Edit("L")->isEnabled() && d.Combo("L")->isEnabled());
    QVERIFY(!d.Edit("R")->isEnabled() && !d.Combo("R")->isEnabled());
    d.CheckLayout();
  }

  void captionsAndDefaults_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("items");  // a selector's units; empty for other controls
    const QStringList none;
    const char* captions[][2] = {
        {"Label1", "Ёмкость С"}, {"Label6", "Сопротивление R"}, {"Label2", "Индуктивность L"},
        {"Label3", "Частота среза Fс"}, {"Label4", " LC "}, {"Label5", " RC "}, {"RadioButton1", "Г - образный"},
        {"RadioButton2", "Т - образный"}, {"RadioButton3", "П - образный"}, {"Button1", "Ответ"},
        {"Button2", "Очистить"}, {"Edit1", "0"}, {"Edit2", "0"}, {"Edit3", "0"}, {"Edit4", "0"}};
    for (const auto& [name, shown] : captions) QTest::newRow(name) << name << shown << none;
    QTest::newRow("ComboBox1") << "ComboBox1" << "пФ" << QStringList{"пФ", "нФ", "мкФ"};
    QTest::newRow("ComboBox2") << "ComboBox2" << "мкГн" << QStringList{"мкГн", "мГн", "Гн"};
    QTest::newRow("ComboBox3") << "ComboBox3" << "мГц" << QStringList{"кГц", "мГц", "гГц"};
    QTest::newRow("ComboBox4") << "ComboBox4" << "кОм" << QStringList{"Ом", "кОм", "мОм"};
  }

  void captionsAndDefaults() {
    QFETCH(QString, name);
    QFETCH(QString, shown);
    QFETCH(QStringList, items);
    QWidget* widget = d.Control(name);
    if (auto* selector = qobject_cast<QComboBox*>(widget)) {
      QCOMPARE(selector->currentText(), shown);
      QStringList texts;
      for (int i = 0; i < selector->count(); ++i) texts << selector->itemText(i);
      QCOMPARE(texts, items);
    } else {
      QCOMPARE(widget->property("text").toString(), shown);
    }
  }

  // One press; the other fields keep what was typed, only the sought one turns yellow.
  void answerSolvesTheZeroField_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("shape");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("units");
    QTest::addColumn<QString>("sought");  // empty: nothing computed
    QTest::addColumn<int>("solvedField");
    QTest::addColumn<QString>("result");
    QTest::newRow("LC Т L") << "LC" << 1 << QStringList{"C", "101321,183642338", "L", "0", "F", "1"} << QStringList{}
                            << "L" << 2 << "0,499999999999999";
    QTest::newRow("LC Г C in nF, mH, kHz")
        << "LC" << 0 << QStringList{"L", "2,2", "F", "15"} << QStringList{"C", "нФ", "L", "мГн", "F", "кГц"} << "C"
        << 1 << "204,689259883511";
    QTest::newRow("LC Т F in GHz") << "LC" << 1 << QStringList{"C", "10", "L", "0,5"} << QStringList{"F", "гГц"}
                                   << "F" << 3 << "0,100658424208974";
    QTest::newRow("LC C below 1E-4") << "LC" << 0 << QStringList{"L", "1", "F", "1"}
                                     << QStringList{"L", "Гн", "F", "гГц"} << "C" << 1 << "1,01321183642338E-7";
    QTest::newRow("RC Г F") << "RC" << 0 << QStringList{"C", "1", "R", "1"} << QStringList{} << "F" << 6
                            << "0,159154943091895";
    QTest::newRow("RC П F in Ohm, nF") << "RC" << 2 << QStringList{"C", "10", "R", "470"}
                                       << QStringList{"C", "нФ", "R", "Ом"} << "F" << 6 << "33,8627538493394";
    QTest::newRow("RC Г R in MOhm, pF") << "RC" << 0 << QStringList{"C", "47", "F", "3,3"}
                                        << QStringList{"C", "пФ", "R", "мОм"} << "R" << 5 << "1,02614405604059";
    QTest::newRow("RC Г C with F in MHz") << "RC" << 0 << QStringList{"R", "2,7", "F", "0,5"}
                                          << QStringList{"F", "мГц"} << "C" << 4 << "0,000117892550438441";
    QTest::newRow("no zero field") << "LC" << 0 << QStringList{"C", "1", "L", "1", "F", "1"} << QStringList{} << ""
                                   << 0 << "";
  }

  void answerSolvesTheZeroField() {
    QFETCH(QString, mode);
    QFETCH(int, shape);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, units);
    QFETCH(QString, sought);
    QFETCH(int, solvedField);
    QFETCH(QString, result);
    d.Solve(mode, shape, typed, units);
    QCOMPARE(d.YellowFields(), sought.isEmpty() ? QStringList{} : QStringList{sought});
    for (int i = 0; i + 1 < typed.size(); i += 2)
      QCOMPARE(d.Edit(typed[i])->text(), typed[i] == sought ? result : typed[i + 1]);
    if (!sought.isEmpty()) QCOMPARE(d.Edit(sought)->text(), result);
    QCOMPARE(solved(), solvedField);
  }

  // A section is one relation in every shape: the capacitance computed for a cut-off frequency, typed
  // back, gives that frequency, and with the frequency the inductance or resistance. In LC, Т and П
  // split the element they have twice, so their C is half the Г value; RC has one corner in every
  // shape.
  void roundTripsReturnTheFirstInput_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("shape");
    QTest::addColumn<QString>("capacitance");  // from L or R = 1 and F = 1 in the default units
    QTest::addColumn<QString>("frequency");    // from that C and L or R = 1
    QTest::addColumn<QString>("element");      // L or R from that C and F = 1
    QTest::newRow("LC Г") << "LC" << 0 << "101321,183642338" << "0,999999999999999" << "0,999999999999998";
    QTest::newRow("LC Т") << "LC" << 1 << "50660,5918211689" << "1" << "1";
    QTest::newRow("LC П") << "LC" << 2 << "50660,5918211689" << "1" << "1";
    QTest::newRow("RC Г") << "RC" << 0 << "0,159154943091895" << "1" << "1";
    QTest::newRow("RC Т") << "RC" << 1 << "0,159154943091895" << "1" << "1";
    QTest::newRow("RC П") << "RC" << 2 << "0,159154943091895" << "1" << "1";
  }

  void roundTripsReturnTheFirstInput() {
    QFETCH(QString, mode);
    QFETCH(int, shape);
    QFETCH(QString, capacitance);
    QFETCH(QString, frequency);
    QFETCH(QString, element);
    const QString other = mode == "LC" ? "L" : "R";
    d.Solve(mode, shape, {other, "1", "F", "1"});
    QCOMPARE(d.Edit("C")->text(), capacitance);

    d.Clear();
    d.Solve(mode, shape, {"C", capacitance, other, "1"});
    QCOMPARE(d.Edit("F")->text(), frequency);
    QVERIFY(d.Yellow("F"));

    d.Clear();
    d.Solve(mode, shape, {"C", capacitance, "F", "1"});
    QCOMPARE(d.Edit(other)->text(), element);
    QCOMPARE(d.YellowFields(), QStringList{other});
  }

  void rcCornerIsOneOverTwoPiRC_data() { d.RcCornerData(); }
  void rcCornerIsOneOverTwoPiRC() { d.CheckRcCorner(); }

  // A sought field whose inputs are not both positive stops the press: nothing turns yellow, blanks
  // and the reset field keep their "0".
  void silentStops_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("texts");  // C, L, F, R afterwards
    QTest::newRow("LC: C and L zero") << "LC" << QStringList{"F", "5"} << QStringList{"0", "0", "5", "0"};
    QTest::newRow("LC: C and F zero") << "LC" << QStringList{"L", "5"} << QStringList{"0", "5", "0", "0"};
    QTest::newRow("LC: blank F counts as zero") << "LC" << QStringList{"C", "5", "F", ""}
                                                << QStringList{"5", "0", "0", "0"};
    QTest::newRow("RC: C and R zero") << "RC" << QStringList{"F", "5"} << QStringList{"0", "0", "5", "0"};
  }

  void silentStops() {
    QFETCH(QString, mode);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, texts);
    d.Solve(mode, 0, typed);
    QCOMPARE(d.Texts(), texts);
    QCOMPARE(d.YellowFields(), QStringList{});
    QCOMPARE(solved(), 0);
  }

  // RC mode reads L too, but a blank or zero L blocks nothing.
  void theOtherModesFieldIsIgnored() {
    Erase(d.Edit("L"));
    d.Solve("RC", 0, {"R", "1", "F", "1"});
    QCOMPARE(d.Texts(), QStringList({"0,159154943091895", "0", "1", "1"}));
    QCOMPARE(solved(), 4);
  }

  void modeSwitch() {
    d.Solve("LC", 0, {"L", "1", "F", "1"});
    Pick(d.Combo("C"), "нФ");
    Pick(d.Combo("F"), "гГц");
    Pick(d.Combo("L"), "мГн");
    Pick(d.Combo("R"), "мОм");
    const QStringList texts = d.Texts();

    d.ClickMode("RC");
    QCOMPARE(d.window->windowTitle(), QString("Фильтр НЧ (RC)."));
    QCOMPARE(d.ModeLabel("RC")->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
    QCOMPARE(d.ModeLabel("LC")->palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::WindowText));
    QVERIFY(!d.Edit("L")->isEnabled() && !d.Combo("L")->isEnabled());
    QVERIFY(d.Edit("R")->isEnabled() && d.Combo("R")->isEnabled());
    QCOMPARE(d.Combo("C")->currentText(), QString("мкФ"));
    QCOMPARE(d.Combo("F")->currentText(), QString("кГц"));
    QCOMPARE(d.Combo("L")->currentText(), QString("мГн"));
    QCOMPARE(d.Combo("R")->currentText(), QString("мОм"));
    QCOMPARE(d.Texts(), texts);
    QCOMPARE(d.YellowFields(), QStringList{"C"});
    QCOMPARE(solved(), 1);

    // The chosen label clicked again sets its units again.
    Pick(d.Combo("C"), "пФ");
    d.ClickMode("RC");
    QCOMPARE(d.Combo("C")->currentText(), QString("мкФ"));

    d.ClickMode("LC");
    QCOMPARE(d.window->windowTitle(), QString("Фильтр НЧ (LC)."));
    QCOMPARE(d.ModeLabel("LC")->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
    QVERIFY(d.Edit("L")->isEnabled() && !d.Edit("R")->isEnabled());
    QCOMPARE(d.Combo("C")->currentText(), QString("пФ"));
    QCOMPARE(d.Combo("F")->currentText(), QString("мГц"));
    QCOMPARE(d.Combo("R")->currentText(), QString("мОм"));
  }

  void picturesFollowModeAndShape_data() {
    QTest::addColumn<QStringList>("clicks");  // mode labels and shapes (Г, Т, П), in order
    QTest::addColumn<QString>("picture");
    QTest::newRow("start") << QStringList{} << "PIC1";
    QTest::newRow("Т") << QStringList{"Т"} << "PIC2";
    QTest::newRow("П") << QStringList{"П"} << "PIC3";
    QTest::newRow("RC") << QStringList{"RC"} << "PIC4";
    QTest::newRow("RC Т") << QStringList{"RC", "Т"} << "PIC5";
    QTest::newRow("П, then RC") << QStringList{"П", "RC"} << "PIC6";
    QTest::newRow("RC Т, then LC") << QStringList{"RC", "Т", "LC"} << "PIC2";
    QTest::newRow("П, then Г") << QStringList{"П", "Г"} << "PIC1";
  }

  void picturesFollowModeAndShape() {
    QFETCH(QStringList, clicks);
    QFETCH(QString, picture);
    const QString shapes = "ГТП";
    for (const QString& click : clicks)
      if (click.size() == 1)
        d.ClickShape(shapes.indexOf(click));
      else
        d.ClickMode(click);
    QCOMPARE(d.Schematic()->resourceName(), picture);
  }

  // Clicking a field puts back the recorded result listed for it; the field holding the result ignores
  // clicks. Solved in one mode, clicked in the one given.
  void clickRule_data() {
    QTest::addColumn<QString>("solveMode");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("clickMode");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<bool>("autoErase");
    QTest::addColumn<QStringList>("texts");  // C, L, F, R after the click
    const QString pi2 = "101321,183642338", inverseTwoPi = "0,159154943091895";
    QTest::newRow("C solved, C clicked") << "LC" << QStringList{"L", "1", "F", "1"} << "LC" << "C" << true
                                         << QStringList{pi2, "1", "1", "0"};
    QTest::newRow("C solved, L clicked") << "LC" << QStringList{"L", "1", "F", "1"} << "LC" << "L" << false
                                         << QStringList{"0", "1", "1", "0"};
    QTest::newRow("C solved, F clicked, auto-erase") << "LC" << QStringList{"L", "1", "F", "1"} << "LC" << "F" << true
                                                     << QStringList{"0", "1", "", "0"};
    QTest::newRow("L solved, R clicked in RC") << "LC" << QStringList{"C", "1", "F", "1"} << "RC" << "R" << true
                                               << QStringList{"1", pi2, "1", ""};
    QTest::newRow("L solved, C clicked in RC") << "LC" << QStringList{"C", "1", "F", "1"} << "RC" << "C" << false
                                               << QStringList{"1", "0", "1", "0"};
    QTest::newRow("RC C solved, L clicked in LC") << "RC" << QStringList{"R", "1", "F", "1"} << "LC" << "L" << true
                                                  << QStringList{inverseTwoPi, "", "1", "1"};
    QTest::newRow("RC C solved, C clicked") << "RC" << QStringList{"R", "1", "F", "1"} << "RC" << "C" << true
                                            << QStringList{inverseTwoPi, "0", "1", "1"};
    QTest::newRow("R solved, L clicked in LC") << "RC" << QStringList{"C", "1", "F", "1"} << "LC" << "L" << false
                                               << QStringList{"1", "0", "1", inverseTwoPi};
    QTest::newRow("R solved, F clicked") << "RC" << QStringList{"C", "1", "F", "1"} << "RC" << "F" << false
                                         << QStringList{"1", "0", "1", "0"};
    QTest::newRow("RC F solved, F clicked") << "RC" << QStringList{"C", "1", "R", "1"} << "RC" << "F" << true
                                            << QStringList{"1", "0", inverseTwoPi, "1"};
    QTest::newRow("RC F solved, R clicked") << "RC" << QStringList{"C", "1", "R", "1"} << "RC" << "R" << false
                                            << QStringList{"1", "0", "0", "1"};
  }

  void clickRule() {
    QFETCH(QString, solveMode);
    QFETCH(QStringList, typed);
    QFETCH(QString, clickMode);
    QFETCH(QString, clicked);
    QFETCH(bool, autoErase);
    QFETCH(QStringList, texts);
    d.Solve(solveMode, 0, typed);
    const int marker = solved();
    QVERIFY(marker != 0);
    const QStringList yellow = d.YellowFields();
    d.ClickMode(clickMode);
    NumberInput::AutoErase = autoErase;
    Click(d.Edit(clicked));
    QCOMPARE(d.Texts(), texts);
    QCOMPARE(d.YellowFields(), yellow);
    QCOMPARE(solved(), marker);
  }

  // Mode and shape are the window's and a new window has nothing solved: it starts in LC, Г, and the
  // field that the last window computed is an input like any other.
  void newWindowStartsAfresh() {
    d.Solve("RC", 1, {"C", "1", "R", "1"});
    QCOMPARE(solved(), 6);
    d.Reopen();
    QCOMPARE(d.window->windowTitle(), QString("Фильтр НЧ (LC)."));
    QCOMPARE(d.Schematic()->resourceName(), QString("PIC1"));
    QVERIFY(d.Control<QRadioButton>("RadioButton1")->isChecked());
    QVERIFY(d.Edit("L")->isEnabled() && !d.Edit("R")->isEnabled());
    QCOMPARE(d.Combo("C")->currentText(), QString("пФ"));
    QCOMPARE(d.Texts(), QStringList({"0", "0", "0", "0"}));
    QCOMPARE(d.YellowFields(), QStringList{});
    QCOMPARE(solved(), 0);

    d.Enter("L", "1");
    d.Enter("F", "1");
    d.Answer();
    QCOMPARE(d.Texts(), QStringList({"101321,183642338", "1", "1", "0"}));
    QCOMPARE(d.YellowFields(), QStringList{"C"});
    QCOMPARE(solved(), 1);

    // A click in the next window puts back nothing of what this one computed.
    d.Reopen();
    d.Enter("C", "1");
    d.Enter("L", "1");
    d.Enter("F", "7");
    Click(d.Edit("L"));
    QCOMPARE(d.Texts(), QStringList({"1", "1", "7", "0"}));
  }

  // The old result is put back first, so a new unit shows the same capacitance in it.
  void unitChangeRecomputesTheSolvedField() {
    d.Solve("LC", 0, {"L", "1", "F", "1"});
    QCOMPARE(d.Edit("C")->text(), QString("101321,183642338"));
    Pick(d.Combo("C"), "нФ");
    d.Answer();
    QCOMPARE(d.Edit("C")->text(), QString("101,321183642338"));
    QVERIFY(d.Yellow("C"));
  }

  void clearKeepsModeShapeAndUnits() {
    d.Solve("RC", 2, {"R", "1", "F", "1"}, {"R", "Ом"});
    QVERIFY(d.Yellow("C"));
    d.Clear();
    QCOMPARE(d.Texts(), QStringList({"0", "0", "0", "0"}));
    for (const char* quantity : {"C", "L", "F", "R"}) QVERIFY(d.White(quantity));
    QCOMPARE(solved(), 0);
    QCOMPARE(d.window->windowTitle(), QString("Фильтр НЧ (RC)."));
    QCOMPARE(d.Schematic()->resourceName(), QString("PIC6"));
    QVERIFY(d.Edit("R")->isEnabled() && !d.Edit("L")->isEnabled());
    QCOMPARE(d.Combo("C")->currentText(), QString("мкФ"));
    QCOMPARE(d.Combo("R")->currentText(), QString("Ом"));
  }

  // Every field is clWindow at start and after Clear, the disabled one of the other mode too; a
  // disabled field keeps the style's greyed text.
  void fieldsAreWhiteInBothModes_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("LC at start") << "" << false;
    QTest::newRow("RC") << "RC" << false;
    QTest::newRow("RC, solved and cleared") << "RC" << true;
    QTest::newRow("LC, solved and cleared") << "LC" << true;
  }

  void fieldsAreWhiteInBothModes() {
    QFETCH(QString, mode);
    QFETCH(bool, cleared);
    if (!mode.isEmpty()) d.ClickMode(mode);
    if (cleared) {
      d.Solve(mode, 0, {mode == "LC" ? "L" : "R", "1", "F", "1"});
      QCOMPARE(d.YellowFields(), QStringList{"C"});
      d.Clear();
    }
    const QPalette normal = QApplication::palette();
    for (const char* quantity : {"C", "L", "F", "R"}) {
      QLineEdit* field = d.Edit(quantity);
      QCOMPARE(field->palette().color(QPalette::Base), normal.color(QPalette::Active, QPalette::Base));
      const QPalette::ColorGroup group = field->isEnabled() ? QPalette::Active : QPalette::Disabled;
      QCOMPARE(field->palette().color(QPalette::Text), normal.color(group, QPalette::Text));
    }
  }

  // 1E-300 uH at 1E-300 MHz wants a capacitance beyond a double: an error box, the field stays "0".
  void resultBeyondDoubleIsAnOverflow() {
    const QString tiny = "0," + QString(299, u'0') + "1";
    d.expectedBoxes = QStringList{"Floating point overflow."};
    d.Solve("LC", 0, {"L", tiny, "F", tiny});
    QCOMPARE(d.boxes->texts(), d.expectedBoxes);
    QCOMPARE(d.Edit("C")->text(), QString("0"));
    QCOMPARE(d.YellowFields(), QStringList{});
  }
};

QTEST_MAIN(LowPassFilterTest)
#include "low_pass_filter_test.moc"
