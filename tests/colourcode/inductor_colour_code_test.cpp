// The inductor colour-code window through its widgets: swatch clicks on the first tab, typed values
// and lists on the second, "Слишком много", balloons, Clear and a fresh window.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include "colourcode/ColourCodeDriver.h"
#include "colourcode/InductorColourCodeWindow.h"
#include "framework/NumberInput.h"
#include "framework/PictureBox.h"
#include "shell/MainWindow.h"
#include "support/DataRow.h"
#include "support/TestSupport.h"

using namespace TestSupport;

class InductorColourCodeTest : public QObject, private ColourCodeDriver<InductorColourCodeWindow> {
  Q_OBJECT

 public:
  InductorColourCodeTest() : ColourCodeDriver(QStringLiteral("Edit%1")) {}

 private Q_SLOTS:
  void init() { start(); }
  void cleanup() { finish(); }

  void opensAsDrawn() {
    auto* pages = control<QTabWidget>("PageControl1");
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(pages->tabText(0), QString("Цвето маркировка -> Наминал"));
    QCOMPARE(pages->tabText(1), QString("Наминал -> Цвето маркировка"));
    QCOMPARE(strips(), QString("PIC29 PIC29 PIC29 PIC29 PIC29 PIC29"));
    QCOMPARE(text("Label11"), QString("20%"));
    QCOMPARE(text("Label10"), QString());
    QCOMPARE(text("L4"), QString(" 4 Полоса "));
    QCOMPARE(control("S36")->property("brushColor").value<QColor>(), QColor(151, 196, 255));
    QCOMPARE(control("S23")->property("brushColor").value<QColor>(), QColor(253, 151, 42));
    QCOMPARE(control("S412")->property("brushColor").value<QColor>(), QApplication::palette().color(QPalette::Button));
    QCOMPARE(control("S412")->pos(), QPoint(148, 122));
    for (int n : {2, 3}) QVERIFY(control(QStringLiteral("CoolHint2KControl%1").arg(n))->isHidden());

    // The second tab is made when it is first shown, and shows all of it but the balloons.
    QVERIFY(!window->findChild<QWidget*>("Edit1"));
    showTab(1);
    for (const char* shown : {"Label5", "Label6", "Edit1", "CB1", "CB2", "GroupBox1", "Label1", "Label4"})
      QVERIFY2(control(shown)->isVisible(), shown);
    // The focus leaves the hidden tab for the first field of the shown one.
    QCOMPARE(QApplication::focusWidget(), control("Edit1"));
    QCOMPARE(text("Label4"), QString("20%"));
    auto* field = control<QLineEdit>("Edit1");
    QVERIFY(field->isEnabled());
    QCOMPARE(field->maxLength(), 3);
    QCOMPARE(control<QComboBox>("CB1")->currentText(), QString("мкГн"));
    QCOMPARE(control<QComboBox>("CB2")->currentText(), QString("20%"));
    for (int n = 1; n <= 4; ++n) QVERIFY(control(QStringLiteral("CoolHint2KControl%1").arg(n))->isHidden());
  }

  // The second tab made current before the window is shown is made then, and shown with the window
  // with the focus in its field.
  void secondTabChosenBeforeTheWindowShows() {
    InductorColourCodeWindow early;
    early.findChild<QTabWidget*>("PageControl1")->setCurrentIndex(1);
    auto* field = early.findChild<QLineEdit*>("Edit1");
    QVERIFY(field);
    early.show();
    QVERIFY(QTest::qWaitForWindowExposed(&early));
    QVERIFY(field->isVisible());
    QVERIFY(early.findChild<QWidget*>("CB2")->isVisible());
    QVERIFY(early.findChild<QWidget*>("CoolHint2KControl4")->isHidden());
    QCOMPARE(early.focusWidget(), field);
  }

  // Each picture of the body at its place in the window, and in its parent as well.
  void bodyPicturesAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    Row("Image1", "Image1", QRect(100, 5, 127, 182));
    Row("I1", "I1", QRect(227, 5, 21, 182));
    Row("Image7", "Image7", QRect(247, 5, 17, 182));
    Row("I2", "I2", QRect(262, 5, 21, 182));
    Row("I3", "I3", QRect(282, 5, 21, 182));
    Row("I4", "I4", QRect(302, 5, 21, 182));
    Row("I5", "I5", QRect(322, 5, 21, 182));
    Row("I6", "I6", QRect(342, 5, 21, 182));
    Row("Image9", "Image9", QRect(360, 5, 127, 182));
  }
  void bodyPicturesAtTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    auto* picture = control<PictureBox>(name);
    QCOMPARE(QRect(picture->mapTo(window, QPoint(0, 0)), picture->size()), place);
    QCOMPARE(picture->geometry(), place);
  }

  // Where neighbours overlap, the later one of Image1, I6, I4, I5, I3, I2, Image7, I1, Image9 is on top.
  void bodyPicturesStackInOrder_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("top");
    Row("I1 over Image7", 247, "I1");
    Row("Image7 over I2", 263, "Image7");
    Row("I2 over I3", 282, "I2");
    Row("I3 over I4", 302, "I3");
    Row("I5 over I4", 322, "I5");
    Row("I5 over I6", 342, "I5");
    Row("Image9 over I6", 361, "Image9");
  }
  void bodyPicturesStackInOrder() {
    QFETCH(int, column);
    QFETCH(QString, top);
    QWidget* shown = window->childAt(column, 90);
    QVERIFY(shown);
    QCOMPARE(shown->objectName(), top);
  }

  // Every swatch of the first tab: tag, place and brush, rows at tops 32, 62, 92, 122, places 22 apart
  // from 104; the inductor's blue is the light one and every orange the same.
  void swatchRows_data() {
    QTest::addColumn<int>("top");
    QTest::addColumn<QList<int>>("tags");
    QTest::addColumn<QStringList>("brushes");
    const QStringList digits = {"#000000", "#683917", "#ff0000", "#fd972a", "#ffff2b",
                                "#00d700", "#97c4ff", "#ac4bc0", "#cdc7be", "#ffffff"};
    Row("digit 1", 32, QList<int>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, digits);
    Row("digit 2", 62, QList<int>{20, 21, 22, 23, 24, 25, 26, 27, 28, 29}, digits);
    Row("multiplier", 92, QList<int>{30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 310, 311},
        digits + QStringList{"#e9da86", "#7c7369"});
    Row("tolerance", 122, QList<int>{410, 411, 412},
        QStringList{"#e9da86", "#7c7369", QApplication::palette().color(QPalette::Button).name()});
  }
  void swatchRows() {
    QFETCH(int, top);
    QFETCH(QList<int>, tags);
    QFETCH(QStringList, brushes);
    for (int place = 0; place < tags.size(); ++place) {
      QWidget* swatch = control(QStringLiteral("S%1").arg(tags[place]));
      QCOMPARE(swatch->parentWidget()->objectName(), QString("TabSheet1"));
      QCOMPARE(swatch->geometry(), QRect(104 + 22 * place, top, 20, 15));
      QCOMPARE(swatch->property("brushColor").value<QColor>().name(), brushes[place]);
      QCOMPARE(swatch->cursor().shape(), Qt::PointingHandCursor);
    }
  }

  void bandsToValue_data() {
    QTest::addColumn<QList<int>>("tags");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("tolerance");
    QTest::addColumn<QString>("strips");
    Row("yellow violet brown", QList<int>{14, 27, 31}, "470 мкГн", "20%", "PIC21 PIC24 PIC18 PIC29 PIC29 PIC29");
    Row("yellow violet red", QList<int>{14, 27, 32}, "4,7 мГн", "20%", "PIC21 PIC24 PIC19 PIC29 PIC29 PIC29");
    Row("only a multiplier", QList<int>{35}, "0 мГн", "20%", "PIC29 PIC29 PIC22 PIC29 PIC29 PIC29");
    Row("only digit 2, black", QList<int>{21, 30}, "1 мкГн", "20%", "PIC29 PIC18 PIC17 PIC29 PIC29 PIC29");
    Row("digits, no multiplier", QList<int>{14, 27}, "47 ", "20%", "PIC21 PIC24 PIC29 PIC29 PIC29 PIC29");
    Row("light blue", QList<int>{16, 36}, "6 Гн", "20%", "PIC30 PIC29 PIC30 PIC29 PIC29 PIC29");
    Row("gold tolerance", QList<int>{11, 25, 310, 410}, "1,5 мкГн", "5%", "PIC18 PIC22 PIC27 PIC27 PIC29 PIC29");
    Row("silver, then no band", QList<int>{411, 412}, "0 ", "20%", "PIC29 PIC29 PIC29 PIC29 PIC29 PIC29");
    Row("silver multiplier and tolerance", QList<int>{14, 27, 311, 411}, "0,47 мкГн", "10%",
        "PIC21 PIC24 PIC28 PIC28 PIC29 PIC29");
  }
  void bandsToValue() {
    QFETCH(QList<int>, tags);
    QFETCH(QString, value);
    QFETCH(QString, tolerance);
    QFETCH(QString, strips);
    press(tags);
    QCOMPARE(text("Label10"), value);
    QCOMPARE(text("Label11"), tolerance);
    QCOMPARE(this->strips(), strips);
  }

  void valueToBands_data() {
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("tolerance");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("strips");
    Row("5 uH", "мкГн", "20%", "5", "5 мкГн", "PIC22 PIC17 PIC27 PIC29 PIC29 PIC29");
    Row("0,5 uH", "мкГн", "10%", "0,5", "0,5 мкГн", "PIC22 PIC17 PIC28 PIC28 PIC29 PIC29");
    Row("4,7 mH", "мГн", "5%", "4,7", "4,7 мГн", "PIC21 PIC24 PIC19 PIC27 PIC29 PIC29");
    Row("68 H", "Гн", "20%", "68", "68 Гн", "PIC30 PIC25 PIC30 PIC29 PIC29 PIC29");
    Row("220 H", "Гн", "10%", "220", "220 Гн", "PIC19 PIC19 PIC24 PIC28 PIC29 PIC29");
    Row("0,1 kH", "кГн", "20%", "0,1", "0,1 кГн", "PIC18 PIC17 PIC24 PIC29 PIC29 PIC29");
  }
  void valueToBands() {
    QFETCH(QString, unit);
    QFETCH(QString, tolerance);
    QFETCH(QString, value);
    QFETCH(QString, label);
    QFETCH(QString, strips);
    showTab(1);
    Pick(control<QComboBox>("CB1"), unit);
    Pick(control<QComboBox>("CB2"), tolerance);
    typeValue(value);
    QCOMPARE(text("Label3"), label);
    QCOMPARE(text("Label4"), tolerance);
    QCOMPARE(this->strips(), strips);
  }

  // Rejected texts change nothing; the field turns red where no further typing can make a value of
  // them, and a text on its way stays uncoloured.
  void rejectedTextsChangeNothing_data() {
    QTest::addColumn<QString>("accepted");
    QTest::addColumn<QString>("more");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("strips");
    QTest::addColumn<bool>("red");
    Row("three digits not ending in 0", "47", "2", "47 мкГн", "PIC21 PIC24 PIC17 PIC29 PIC29 PIC29", true);
    Row("two digits and a comma", "47", ",", "47 мкГн", "PIC21 PIC24 PIC17 PIC29 PIC29 PIC29", true);
    Row("one digit and a comma", "4", ",", "4 мкГн", "PIC21 PIC17 PIC27 PIC29 PIC29 PIC29", false);
  }
  void rejectedTextsChangeNothing() {
    QFETCH(QString, accepted);
    QFETCH(QString, more);
    QFETCH(QString, label);
    QFETCH(QString, strips);
    QFETCH(bool, red);
    showTab(1);
    typeValue(accepted);
    QVERIFY(!valueFieldRed());
    Type(control("Edit1"), more);
    QCOMPARE(control<QLineEdit>("Edit1")->text(), accepted + more);
    QCOMPARE(text("Label3"), label);
    QCOMPARE(this->strips(), strips);
    QCOMPARE(valueFieldRed(), red);
    // A list change converts the rejected text again: the tolerance label and band stay as well.
    Pick(control<QComboBox>("CB2"), "5%");
    QCOMPARE(text("Label3"), label);
    QCOMPARE(text("Label4"), QString("20%"));
    QCOMPARE(this->strips(), strips);
    QCOMPARE(valueFieldRed(), red);
  }

  // A separator typed in front of two digits: the field keeps three characters, which it reads.
  void fieldKeepsItsLimit() {
    showTab(1);
    typeValue("47");
    auto* field = control<QLineEdit>("Edit1");
    field->setCursorPosition(0);
    Type(field, ",");
    QCOMPARE(field->text(), QString("0,4"));
    QCOMPARE(field->cursorPosition(), 2);  // after the separator typed
    QCOMPARE(text("Label3"), QString("0,4 мкГн"));
    QCOMPARE(strips(), QString("PIC21 PIC17 PIC28 PIC29 PIC29 PIC29"));
  }

  // Typed characters never reach a list; an arrow key picks the next item and converts in its unit,
  // and so does an item set from outside.
  void listsPickByArrowKeysOnly() {
    showTab(1);
    typeValue("5");
    auto* units = control<QComboBox>("CB1");
    auto* tolerances = control<QComboBox>("CB2");
    Type(units, "к");
    Type(tolerances, "1");
    QCOMPARE(units->currentText(), QString("мкГн"));
    QCOMPARE(tolerances->currentText(), QString("20%"));
    QCOMPARE(text("Label3"), QString("5 мкГн"));
    units->setFocus();
    QTest::keyClick(units, Qt::Key_Down);
    QCOMPARE(units->currentText(), QString("мГн"));
    QCOMPARE(text("Label3"), QString("5 мГн"));
    QCOMPARE(strips(), QString("PIC22 PIC17 PIC19 PIC29 PIC29 PIC29"));
    tolerances->setCurrentIndex(2);
    QCOMPARE(text("Label4"), QString("5%"));
    QCOMPARE(strips(), QString("PIC22 PIC17 PIC19 PIC27 PIC29 PIC29"));
  }

  // Any mouse button picks a swatch.
  void rightButtonPicksToo() {
    QTest::mouseClick(control("S14"), Qt::RightButton, Qt::NoModifier, QPoint(10, 7));
    QTest::mouseClick(control("S411"), Qt::MiddleButton, Qt::NoModifier, QPoint(10, 7));
    QCOMPARE(text("Label10"), QString("4 "));
    QCOMPARE(text("Label11"), QString("10%"));
    QCOMPARE(strips(), QString("PIC21 PIC29 PIC29 PIC28 PIC29 PIC29"));
  }

  void toleranceListAloneWithAnEmptyField() {
    showTab(1);
    Pick(control<QComboBox>("CB2"), "5%");
    QCOMPARE(text("Label4"), QString("5%"));
    QCOMPARE(text("Label3"), QString());
    QCOMPARE(strips(), QString("PIC29 PIC29 PIC29 PIC27 PIC29 PIC29"));
    Pick(control<QComboBox>("CB2"), "20%");
    QCOMPARE(strips(), QString("PIC29 PIC29 PIC29 PIC29 PIC29 PIC29"));
  }

  // "Слишком много" is no value: the bands keep the one accepted before it, the field is red while
  // it stands, and the tolerance band follows the list as the tolerance label does.
  void tooManyIsNotAccepted() {
    showTab(1);
    Pick(control<QComboBox>("CB1"), "кГн");
    typeValue("47");
    QCOMPARE(strips(), QString("PIC21 PIC24 PIC26 PIC29 PIC29 PIC29"));
    Type(control("Edit1"), "0");
    QCOMPARE(text("Label3"), QString("Слишком много"));
    QCOMPARE(strips(), QString("PIC21 PIC24 PIC26 PIC29 PIC29 PIC29"));
    QVERIFY(valueFieldRed());
    Pick(control<QComboBox>("CB2"), "10%");
    QCOMPARE(text("Label3"), QString("Слишком много"));
    QCOMPARE(text("Label4"), QString("10%"));
    QCOMPARE(strips(), QString("PIC21 PIC24 PIC26 PIC28 PIC29 PIC29"));
    QVERIFY(valueFieldRed());
    Erase(control("Edit1"));
    QCOMPARE(text("Label3"), QString());
    QCOMPARE(strips(), QString("PIC21 PIC24 PIC26 PIC28 PIC29 PIC29"));
    QVERIFY(!valueFieldRed());
    // The kept 47 follows another unit.
    Pick(control<QComboBox>("CB1"), "мГн");
    QCOMPARE(strips(), QString("PIC21 PIC24 PIC20 PIC28 PIC29 PIC29"));
  }

  // 470 reached by a unit change: red in kilohenries, gone with a unit that codes it; the tolerance
  // band follows the list meanwhile, the other bands keep 470 microhenries.
  void tooManyComesAndGoesWithTheUnit() {
    showTab(1);
    typeValue("470");
    QCOMPARE(strips(), QString("PIC21 PIC24 PIC18 PIC29 PIC29 PIC29"));
    Pick(control<QComboBox>("CB1"), "кГн");
    QCOMPARE(text("Label3"), QString("Слишком много"));
    QVERIFY(valueFieldRed());
    QCOMPARE(control<QLineEdit>("Edit1")->palette().color(QPalette::Text), Colours::Black);
    Pick(control<QComboBox>("CB2"), "5%");
    QCOMPARE(text("Label4"), QString("5%"));
    QCOMPARE(strips(), QString("PIC21 PIC24 PIC18 PIC27 PIC29 PIC29"));
    Pick(control<QComboBox>("CB1"), "Гн");
    QCOMPARE(text("Label3"), QString("470 Гн"));
    QCOMPARE(strips(), QString("PIC21 PIC24 PIC24 PIC27 PIC29 PIC29"));
    QVERIFY(!valueFieldRed());
    // Clear empties the field and takes the red with it.
    Pick(control<QComboBox>("CB1"), "кГн");
    QVERIFY(valueFieldRed());
    Click(control("Button1"));
    QVERIFY(!valueFieldRed());
  }

  void bothTabsPaintTheSameStrips() {
    press({14, 27, 32});
    showTab(1);
    typeValue("5");
    QCOMPARE(strips(), QString("PIC22 PIC17 PIC27 PIC29 PIC29 PIC29"));
    QCOMPARE(text("Label10"), QString("4,7 мГн"));
  }

  void clearResetsBothTabsAndTheUnit() {
    press({14, 27, 32, 410});
    showTab(1);
    Pick(control<QComboBox>("CB1"), "Гн");
    Pick(control<QComboBox>("CB2"), "5%");
    typeValue("33");
    Click(control("Button1"));
    QCOMPARE(strips(), QString("PIC29 PIC29 PIC29 PIC29 PIC29 PIC29"));
    QCOMPARE(text("Label10"), QString());
    QCOMPARE(text("Label11"), QString("20%"));
    QCOMPARE(text("Label3"), QString());
    QCOMPARE(text("Label4"), QString("20%"));
    QCOMPARE(control<QLineEdit>("Edit1")->text(), QString());
    QCOMPARE(control<QComboBox>("CB1")->currentText(), QString("мкГн"));
    QCOMPARE(control<QComboBox>("CB2")->currentText(), QString("20%"));
    // Read in microhenries again; the digits clicked before are forgotten.
    typeValue("5");
    QCOMPARE(strips(), QString("PIC22 PIC17 PIC27 PIC29 PIC29 PIC29"));
    showTab(0);
    press({30});
    QCOMPARE(text("Label10"), QString("0 мкГн"));
  }

  void balloonsFollowTheMouse_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("balloon");
    QTest::addColumn<QString>("text");
    Row("Label7", 0, "Label7", "CoolHint2KControl3", "Номинал индуктивности");
    Row("Label8", 0, "Label8", "CoolHint2KControl2", "Процентный разброс относительно номинала");
    Row("Label1", 1, "Label1", "CoolHint2KControl4", "Номинал индуктивности");
    Row("Label2", 1, "Label2", "CoolHint2KControl1", "Процентный разброс относительно номинала");
  }
  void balloonsFollowTheMouse() {
    QFETCH(int, tab);
    QFETCH(QString, caption);
    QFETCH(QString, balloon);
    QFETCH(QString, text);
    showTab(tab);
    QWidget* hint = control(balloon);
    QCOMPARE(hint->property("text").toString(), text);
    QTest::mouseMove(window, QPoint(5, 200));
    QTest::mouseMove(control(caption), QPoint(3, 3));
    QTRY_VERIFY(hint->isVisible());
    QTest::mouseMove(window, QPoint(5, 200));
    QTRY_VERIFY(!hint->isVisible());
  }

  void opensFromTheMenuAndStartsAfresh() {
    delete window;
    window = nullptr;
    MainWindow main;
    main.show();
    main.findChild<QAction*>("N26")->trigger();
    auto* first = qobject_cast<InductorColourCodeWindow*>(TopLevel("TForm13"));
    QVERIFY(first);
    QTest::mouseClick(first->findChild<QWidget*>("S14"), Qt::LeftButton, Qt::NoModifier, QPoint(10, 7));
    first->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(CountTopLevel("TForm13"), 0);
    main.findChild<QAction*>("N26")->trigger();
    window = qobject_cast<InductorColourCodeWindow*>(TopLevel("TForm13"));
    QVERIFY(window);
    QCOMPARE(strips(), QString("PIC29 PIC29 PIC29 PIC29 PIC29 PIC29"));
    press({32});
    QCOMPARE(text("Label10"), QString("0 мкГн"));
  }
};

QTEST_MAIN(InductorColourCodeTest)
#include "inductor_colour_code_test.moc"
