// The high-pass filter window: its look, the six formulas in both modes and three shapes with their
// round trips, the RC corner under both separators, the mode switch with its units and pictures, and
// a new window that starts in LC, Г with nothing solved. The switches, click rule and clear that it
// shares with the low-pass window are tested there.
//
// Expected numbers were worked out apart from the program, with 40-digit arithmetic on the typed
// doubles, then stored as a double and written with fifteen significant digits.

#include <QTest>

#include "circuits/FilterSectionDriver.h"
#include "circuits/HighPassFilterWindow.h"

using namespace TestSupport;

class HighPassFilterTest : public QObject {
  Q_OBJECT

 private:
  FilterSectionDriver<HighPassFilterWindow> d{"Label5", "Label6"};
  int solved() const { return HighPassFilterWindow::state.SolvedField; }

 private Q_SLOTS:
  void init() { d.Start(); }
  void cleanup() { d.Finish(); }

  void looksAsDesigned() {
    HighPassFilterWindow* window = d.window;
    QCOMPARE(window->objectName(), QString("TForm7"));
    QCOMPARE(window->windowTitle(), QString("Фильтр ВЧ (LC)."));
    QCOMPARE(window->size(), QSize(530, 195));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(d.Schematic()->size(), QSize(163, 110));
    QCOMPARE(d.Schematic()->resourceName(), QString("PIC7"));
    auto* response = d.Control<PictureBox>("Image2");
    QCOMPARE(response->size(), QSize(150, 100));
    for (const char* name : {"PIC7", "PIC8", "PIC9", "PIC10", "PIC11", "PIC12"})
      QVERIFY2(PictureBox::PictureExists(name), name);
    QVERIFY(PictureBox::PictureExists(response->resourceName()));
    for (const char* mode : {"LC", "RC"}) {
      QCOMPARE(d.ModeLabel(mode)->cursor().shape(), Qt::PointingHandCursor);
      QCOMPARE(d.ModeLabel(mode)->font().pixelSize(), 16);
    }
    QCOMPARE(d.ModeLabel("LC")->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
    QVERIFY(d.Control<QRadioButton>("RadioButton1")->isChecked());
    QVERIFY(!d.Edit("R")->isEnabled() && !d.Combo("R")->isEnabled());
    for (const char* quantity : {"C", "L", "F", "R"}) QVERIFY2(d.White(quantity), quantity);  // disabled R too
    d.CheckLayout();
  }

  void captionsAndDefaults_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("items");  // a selector's units; empty for other controls
    const QStringList none;
    const char* captions[][2] = {
        {"Label1", "Ёмкость С"}, {"Label2", "Сопротивление R"}, {"Label4", "Индуктивность L"},
        {"Label3", "Частота среза Fс"}, {"Label5", " LC "}, {"Label6", " RC "}, {"RadioButton1", "Г - образный"},
        {"RadioButton2", "Т - образный"}, {"RadioButton3", "П - образный"}, {"Button1", "Ответ"},
        {"Button2", "Очистить"}};
    for (const auto& [name, shown] : captions) QTest::newRow(name) << name << shown << none;
    QTest::newRow("ComboBox1") << "ComboBox1" << "пФ" << QStringList{"пФ", "нФ", "мкФ"};
    QTest::newRow("ComboBox2") << "ComboBox2" << "мкГн" << QStringList{"мкГн", "мГн", "Гн"};
    QTest::newRow("ComboBox3") << "ComboBox3" << "мГц" << QStringList{"мГц", "кГц", "гГц"};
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

  void answerSolvesTheZeroField_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("shape");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("units");
    QTest::addColumn<QString>("sought");
    QTest::addColumn<int>("solvedField");
    QTest::addColumn<QString>("result");
    QTest::newRow("LC Г F") << "LC" << 0 << QStringList{"C", "1", "L", "1"} << QStringList{} << "F" << 3
                            << "79,5774715459477";
    QTest::newRow("LC П L") << "LC" << 2 << QStringList{"C", "6332,57397764611", "F", "1"} << QStringList{} << "L"
                            << 2 << "2";
    QTest::newRow("LC Г C in nF, mH, kHz")
        << "LC" << 0 << QStringList{"L", "2,2", "F", "15"} << QStringList{"C", "нФ", "L", "мГн", "F", "кГц"} << "C"
        << 1 << "12,7930787427194";
    QTest::newRow("LC Т F in GHz") << "LC" << 1 << QStringList{"C", "10", "L", "0,5"} << QStringList{"F", "гГц"}
                                   << "F" << 3 << "0,050329212104487";
    QTest::newRow("LC C below 1E-4") << "LC" << 0 << QStringList{"L", "1", "F", "1"}
                                     << QStringList{"L", "Гн", "F", "гГц"} << "C" << 1 << "6,33257397764611E-9";
    QTest::newRow("RC П F in Ohm, nF") << "RC" << 2 << QStringList{"C", "10", "R", "470"}
                                       << QStringList{"C", "нФ", "R", "Ом"} << "F" << 6 << "33,8627538493394";
    QTest::newRow("RC Г R in MOhm, pF") << "RC" << 0 << QStringList{"C", "47", "F", "3,3"}
                                        << QStringList{"C", "пФ", "R", "мОм"} << "R" << 5 << "1,02614405604059";
    QTest::newRow("RC Т C with F in MHz") << "RC" << 1 << QStringList{"R", "2,7", "F", "0,5"}
                                          << QStringList{"F", "мГц"} << "C" << 4 << "0,000117892550438441";
    QTest::newRow("LC: C and L zero") << "LC" << 0 << QStringList{"F", "5"} << QStringList{} << "" << 0 << "";
    QTest::newRow("RC: blank F") << "RC" << 0 << QStringList{"C", "5", "F", ""} << QStringList{} << "" << 0 << "";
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
    for (int i = 0; i + 1 < typed.size(); i += 2) {
      const QString shown = typed[i + 1].isEmpty() ? "0" : typed[i + 1];
      QCOMPARE(d.Edit(typed[i])->text(), typed[i] == sought ? result : shown);
    }
    if (!sought.isEmpty()) QCOMPARE(d.Edit(sought)->text(), result);
    QCOMPARE(solved(), solvedField);
  }

  // A section is one relation in every shape: the capacitance computed for a cut-off frequency, typed
  // back, gives that frequency, and with the frequency the inductance or resistance. In LC, Т and П
  // split the element they have twice, so their C is twice the Г value; RC has one corner in every
  // shape.
  void roundTripsReturnTheFirstInput_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("shape");
    QTest::addColumn<QString>("capacitance");  // from L or R = 1 and F = 1 in the default units
    QTest::addColumn<QString>("frequency");    // from that C and L or R = 1
    QTest::addColumn<QString>("element");      // L or R from that C and F = 1
    QTest::newRow("LC Г") << "LC" << 0 << "6332,57397764611" << "1" << "1";
    QTest::newRow("LC Т") << "LC" << 1 << "12665,1479552922" << "1" << "1";
    QTest::newRow("LC П") << "LC" << 2 << "12665,1479552922" << "1" << "1";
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

  void modeSwitchSetsCaptionUnitsAndFields() {
    Pick(d.Combo("C"), "нФ");
    Pick(d.Combo("F"), "гГц");
    d.ClickMode("RC");
    QCOMPARE(d.window->windowTitle(), QString("Фильтр ВЧ (RC)."));
    QCOMPARE(d.ModeLabel("RC")->palette().color(QPalette::WindowText), QColor(0xFF, 0, 0));
    QCOMPARE(d.ModeLabel("LC")->palette().color(QPalette::WindowText), QApplication::palette().color(QPalette::WindowText));
    QVERIFY(d.Edit("R")->isEnabled() && !d.Edit("L")->isEnabled() && !d.Combo("L")->isEnabled());
    QCOMPARE(d.Combo("C")->currentText(), QString("мкФ"));
    QCOMPARE(d.Combo("F")->currentText(), QString("кГц"));
    d.ClickMode("LC");
    QCOMPARE(d.window->windowTitle(), QString("Фильтр ВЧ (LC)."));
    QVERIFY(!d.Edit("R")->isEnabled() && d.Edit("L")->isEnabled());
    QCOMPARE(d.Combo("C")->currentText(), QString("пФ"));
    QCOMPARE(d.Combo("F")->currentText(), QString("мГц"));
  }

  // Т and П are PIC9 and PIC8 in LC, PIC12 and PIC11 in RC.
  void picturesFollowModeAndShape_data() {
    QTest::addColumn<QStringList>("clicks");  // mode labels and shapes (Г, Т, П), in order
    QTest::addColumn<QString>("picture");
    QTest::newRow("start") << QStringList{} << "PIC7";
    QTest::newRow("Т") << QStringList{"Т"} << "PIC9";
    QTest::newRow("П") << QStringList{"П"} << "PIC8";
    QTest::newRow("RC") << QStringList{"RC"} << "PIC10";
    QTest::newRow("RC Т") << QStringList{"RC", "Т"} << "PIC12";
    QTest::newRow("П, then RC") << QStringList{"П", "RC"} << "PIC11";
    QTest::newRow("RC Т, then LC") << QStringList{"RC", "Т", "LC"} << "PIC9";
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

  // A new window starts in LC, Г with nothing solved: the capacitance that the last window computed
  // in RC is an input now, and the press computes the frequency.
  void newWindowStartsAfresh() {
    d.Solve("RC", 1, {"R", "1", "F", "1"});
    QCOMPARE(solved(), 4);
    d.Reopen();
    QCOMPARE(d.Schematic()->resourceName(), QString("PIC7"));
    QCOMPARE(d.window->windowTitle(), QString("Фильтр ВЧ (LC)."));
    QVERIFY(d.Control<QRadioButton>("RadioButton1")->isChecked());
    QCOMPARE(solved(), 0);
    d.Enter("C", "1");
    d.Enter("L", "1");
    d.Answer();
    QCOMPARE(d.Texts(), QStringList({"1", "1", "79,5774715459477", "0"}));
    QCOMPARE(d.YellowFields(), QStringList{"F"});
    QCOMPARE(solved(), 3);
  }
};

QTEST_MAIN(HighPassFilterTest)
#include "high_pass_filter_test.moc"
