// The resistor colour-code window through its widgets: band counts and swatch clicks on the first
// tab, typed values, lists and the automatic band switch on the second, balloons, Clear, a fresh window.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "colourcode/ColourCodeDriver.h"
#include "colourcode/ResistorColourCodeWindow.h"
#include "framework/NumberInput.h"
#include "framework/PictureBox.h"
#include "shell/MainWindow.h"
#include "support/CaretKeystrokes.h"
#include "support/DataRow.h"
#include "support/TestSupport.h"

using namespace TestSupport;

// Drives the window through real widgets and reads back what the strips and labels show. On the
// first tab a band count is chosen, swatch presses build a value, and Label10 to Label12 give the
// reading; on the second a count, unit, tolerance and coefficient are chosen, a value is typed,
// and E1's text becomes painted strips. Both tabs paint the same six strips, but each keeps its
// own band count. Input is dead until a count is chosen, so the tests click a radio button before
// they press or type. A second-tab test calls showTab(1) first, because that tab's widgets are
// made when it is first shown.
class ResistorColourCodeTest : public QObject, private ColourCodeDriver<ResistorColourCodeWindow> {
  Q_OBJECT

 public:
  ResistorColourCodeTest() : ColourCodeDriver(QStringLiteral("E%1")) {}

 private:
  // The second tab's labels in the order value, tolerance, coefficient. It can be used only after
  // showTab(1), as the labels are made with that tab.
  QStringList answer() const { return {text("L10"), text("L11"), text("L12")}; }

 private Q_SLOTS:
  // Qt Test runs init() and cleanup() around each data row as well as around each plain test, so a
  // row does not inherit the clicks of the row before it.
  void init() { start(); }
  void cleanup() { finish(); }

  void opensAsDrawn() {
    auto* pages = control<QTabWidget>("PageControl1");
    QCOMPARE(pages->currentWidget()->objectName(), QString("TabSheet1"));
    QCOMPARE(pages->tabText(0), QString("Цвето маркировка -> Номинал"));
    QCOMPARE(pages->tabText(1), QString("Номинал -> Цвето маркировка"));
    QCOMPARE(pages->widget(1)->objectName(), QString("TabSheet2"));
    // PIC29 is the plain strip. PIC17 to PIC28 run from black to silver, so a painted strip is 17
    // plus the colour number: yellow, 4, is PIC21 and gold, 10, is PIC27.
    QCOMPARE(strips(), QString("PIC29 PIC29 PIC29 PIC29 PIC29 PIC29"));
    QCOMPARE(text("L1"), QString(" 1 Полоса "));
    QCOMPARE(control<QPushButton>("Button1")->text(), QString("Очистить"));
    // No count is preselected, and that is the state in which swatch presses are ignored.
    for (const char* radio : {"RadioButton1", "RadioButton2", "RadioButton3"})
      QVERIFY(!control<QRadioButton>(radio)->isChecked());
    // isHidden() looks at the widget's own state. A test for not visible would also pass for a
    // balloon whose tab merely lies in the background.
    for (int n = 1; n <= 3; ++n) QVERIFY(control(QStringLiteral("CoolHint2KControl%1").arg(n))->isHidden());

    // The second tab is made when it is first shown, and shows all of it but the balloons.
    QVERIFY(!window->findChild<QWidget*>("E1"));
    showTab(1);
    for (const char* shown : {"Label1", "E1", "CB2", "CB3", "CB4", "GroupBox3", "RB1", "RB3", "GroupBox4", "L7", "L12"})
      QVERIFY2(control(shown)->isVisible(), shown);
    for (const char* radio : {"RB1", "RB2", "RB3"}) QVERIFY(!control<QRadioButton>(radio)->isChecked());
    auto* field = control<QLineEdit>("E1");
    QVERIFY(!field->isEnabled());
    // Four characters hold the longest accepted form, two digits, the separator and one decimal,
    // as in 12,5.
    QCOMPARE(field->maxLength(), 4);
    for (const char* list : {"CB2", "CB3", "CB4"}) QVERIFY(!control<QComboBox>(list)->isEnabled());
    QCOMPARE(control<QComboBox>("CB2")->currentText(), QString("Ом"));
    QCOMPARE(control<QComboBox>("CB3")->currentText(), QString("10%"));
    QCOMPARE(control<QComboBox>("CB4")->currentText(), QString());
    // The index tells an unpicked list apart from one standing on an entry with an empty text; the
    // text check alone would accept both.
    QCOMPARE(control<QComboBox>("CB4")->currentIndex(), -1);
    for (int n = 1; n <= 6; ++n) QVERIFY(control(QStringLiteral("CoolHint2KControl%1").arg(n))->isHidden());
    showTab(0);
    // The fourth row's orange is the lighter one; every row starts shown.
    QCOMPARE(swatch(43)->property("brushColor").value<QColor>(), QColor(255, 168, 23));
    QCOMPARE(swatch(33)->property("brushColor").value<QColor>(), QColor(253, 151, 42));
    QCOMPARE(swatch(36)->property("brushColor").value<QColor>(), QColor(5, 97, 209));
    QCOMPARE(swatch(39)->property("brushColor").value<QColor>(), QColor(255, 255, 255));
    QCOMPARE(swatch(62)->property("brushColor").value<QColor>(), QColor(255, 168, 23));
    for (int tag : {310, 311, 40, 49, 57, 66}) QVERIFY(!swatch(tag)->isHidden());
    // Row 4 opens in its wide layout: 347 is also the silver swatch's place with five bands, while
    // four bands move it to 259.
    QCOMPARE(swatch(411)->x(), 347);
    QCOMPARE(swatch(66)->pos(), QPoint(237, 164));
  }

  // The body's nine pictures at their places in the window, listed bottom to top as they overlap.
  void bodyPicturesAtTheirPlaces() {
    // The strips are 21 wide but mostly stand 20 apart, so neighbours share a column of pixels: I2
    // covers 262 to 282 and I3 begins at 282. The stacking order decides which of the two is seen
    // there, so it is checked along with the places.
    const struct {
      const char* name;
      QRect place;
    } pictures[] = {{"Image1", {100, 5, 127, 182}}, {"I6", {342, 5, 21, 182}}, {"I4", {302, 5, 21, 182}},
                    {"I5", {322, 5, 21, 182}},      {"I3", {282, 5, 21, 182}}, {"I2", {262, 5, 21, 182}},
                    {"Image7", {247, 5, 17, 182}},  {"I1", {227, 5, 21, 182}}, {"Image9", {360, 5, 127, 182}}};
    QWidgetList stacked;
    for (const auto& p : pictures) {
      QWidget* picture = control(p.name);
      QCOMPARE(picture->geometry(), p.place);
      // geometry() is relative to the parent. Mapping to the window as well shows that no
      // container in between shifts the picture.
      QCOMPARE(QRect(picture->mapTo(window, QPoint(0, 0)), picture->size()), p.place);
      stacked.append(picture);
    }
    QWidgetList siblings;
    // Qt keeps child widgets in stacking order, the lowest first, so filtering the parent's
    // children gives the real order to compare. The cast holds because only objects already found
    // in stacked, which are widgets, reach it.
    for (QObject* object : control("I1")->parentWidget()->children())
      if (stacked.contains(object)) siblings.append(static_cast<QWidget*>(object));
    QCOMPARE(siblings, stacked);
  }

  void swatchesDoNothingBeforeABandCount() {
    // A tag in the first four rows is the row number followed by the colour number: 14, 27 and 32
    // are yellow, violet and red in rows 1 to 3. With four bands chosen they would read 4,7 кОм.
    press({14, 27, 32});
    QCOMPARE(strips(), QString("PIC29 PIC29 PIC29 PIC29 PIC29 PIC29"));
    QCOMPARE(text("Label10"), QString());
  }

  void bandsToValue_data() {
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QList<int>>("tags");
    QTest::addColumn<QStringList>("labels");  // Label10, Label11, Label12
    QTest::addColumn<QString>("strips");
    Row("4: yellow violet red", "RadioButton1", QList<int>{14, 27, 32}, QStringList{"4,7 кОм", "", ""},
        "PIC21 PIC24 PIC19 PIC29 PIC29 PIC29");
    Row("4: gold tolerance", "RadioButton1", QList<int>{14, 27, 32, 410}, QStringList{"4,7 кОм", "5%", ""},
        "PIC21 PIC24 PIC19 PIC27 PIC29 PIC29");
    // A tolerance alone is enough to fill the value label. Digits not yet picked count as 0, and
    // without a multiplier there is no unit, so the text is a zero and the space before the
    // missing unit.
    Row("4: blue tolerance first", "RadioButton1", QList<int>{46}, QStringList{"0 ", "0.25%", ""},
        "PIC29 PIC29 PIC29 PIC23 PIC29 PIC29");
    // Digits 1 and 0 make 10, and silver multiplies by 0.01, which gives 0,1 Ом.
    Row("4: brown black silver", "RadioButton1", QList<int>{11, 20, 311}, QStringList{"0,1 Ом", "", ""},
        "PIC18 PIC17 PIC28 PIC29 PIC29 PIC29");
    Row("4: no multiplier yet", "RadioButton1", QList<int>{14, 27}, QStringList{"47 ", "", ""},
        "PIC21 PIC24 PIC29 PIC29 PIC29 PIC29");
    Row("5: brown black black brown", "RadioButton2", QList<int>{11, 20, 30, 41}, QStringList{"1 кОм", "", ""},
        "PIC18 PIC17 PIC17 PIC18 PIC29 PIC29");
    // Bands 2 and 3 count as 0 in the value, 100 times 1, yet their strips stay plain because
    // nothing was picked for them.
    Row("5: band 1 and black", "RadioButton2", QList<int>{11, 40}, QStringList{"100 Ом", "", ""},
        "PIC18 PIC29 PIC29 PIC17 PIC29 PIC29");
    // The unit follows the multiplier even when the digits are all zero, so orange gives 0 кОм and
    // not 0 Ом.
    Row("5: zeros and orange", "RadioButton2", QList<int>{10, 20, 30, 43}, QStringList{"0 кОм", "", ""},
        "PIC17 PIC17 PIC17 PIC20 PIC29 PIC29");
    // In rows 5 and 6 the second digit of a tag is the swatch's place in the row, not its colour
    // number: 55 is grey and paints PIC25. The value is 475 times 0.1.
    Row("5: gold multiplier, grey tolerance", "RadioButton2", QList<int>{14, 27, 35, 410, 55},
        QStringList{"47,5 Ом", "0.05%", ""}, "PIC21 PIC24 PIC22 PIC27 PIC25 PIC29");
    // With six bands the third strip is a digit and the fourth the multiplier: 220 times 10 is 2,2
    // кОм. Tag 50 then gives the tolerance and 60 the coefficient, both brown.
    Row("6: coefficient", "RadioButton3", QList<int>{12, 22, 30, 41, 50, 60}, QStringList{"2,2 кОм", "1%", "100"},
        "PIC19 PIC19 PIC17 PIC18 PIC18 PIC18");
    Row("6: blue coefficient, silver tolerance", "RadioButton3", QList<int>{64, 57}, QStringList{"0 ", "10%", "10"},
        "PIC29 PIC29 PIC29 PIC29 PIC28 PIC23");
    // With 4 bands the gold and silver of row 4 are tolerances, the moved swatches too.
    Row("4: row 4 moved", "RadioButton1", QList<int>{12, 22, 31, 48}, QStringList{"220 Ом", "0.05%", ""},
        "PIC19 PIC19 PIC18 PIC25 PIC29 PIC29");
  }
  void bandsToValue() {
    QFETCH(QString, radio);
    QFETCH(QList<int>, tags);
    QFETCH(QStringList, labels);
    QFETCH(QString, strips);
    // The count has to come first: without it the presses are ignored, and choosing it afterwards
    // would wipe them.
    Click(control(radio));
    for (int tag : tags) press({tag});
    QCOMPARE((QStringList{text("Label10"), text("Label11"), text("Label12")}), labels);
    // this-> is needed because the fetched column strips hides the inherited method of the same
    // name.
    QCOMPARE(this->strips(), strips);
  }

  void anyMouseButtonPicks() {
    Click(control("RadioButton1"));
    // The press picks, before any release.
    QTest::mousePress(swatch(14), Qt::RightButton, Qt::NoModifier, QPoint(10, 7));
    QCOMPARE(strips(), QString("PIC21 PIC29 PIC29 PIC29 PIC29 PIC29"));
    // The release must neither pick again nor undo the pick; the next check still expects PIC21 on
    // the first strip.
    QTest::mouseRelease(swatch(14), Qt::RightButton, Qt::NoModifier, QPoint(10, 7));
    QTest::mouseClick(swatch(27), Qt::MiddleButton, Qt::NoModifier, QPoint(10, 7));
    QCOMPARE(strips(), QString("PIC21 PIC24 PIC29 PIC29 PIC29 PIC29"));
    QCOMPARE(swatch(14)->cursor().shape(), Qt::PointingHandCursor);
  }

  void swatchesRearrangePerBandCount() {
    // With four bands row 3 is the multiplier and keeps gold and silver, while row 4 becomes the
    // tolerance. Row 4 then loses the colours that stand for no tolerance here, and rows 5 and 6
    // have no band to set.
    Click(control("RadioButton1"));
    for (int tag : {310, 311}) QVERIFY(!swatch(tag)->isHidden());
    for (int tag : {40, 43, 44, 49, 50, 57, 60, 66}) QVERIFY(swatch(tag)->isHidden());
    QList<int> lefts;
    for (int tag : {41, 42, 45, 46, 47, 48, 410, 411}) lefts.append(swatch(tag)->x());
    // The swatches left in row 4 close up at a step of 22 from 105, by their order in the row:
    // silver is the eighth, so 105 plus 7 times 22 is 259.
    QCOMPARE(lefts, (QList<int>{105, 127, 149, 171, 193, 215, 237, 259}));

    Click(control("RadioButton2"));
    // Row 3 now picks the third digit, and gold and silver are not digits. They move their role to
    // row 4, which is the multiplier from five bands on.
    for (int tag : {310, 311, 60, 66}) QVERIFY(swatch(tag)->isHidden());
    for (int tag : {40, 43, 44, 49, 50, 57}) QVERIFY(!swatch(tag)->isHidden());
    lefts.clear();
    for (int tag : {41, 42, 45, 46, 47, 48, 410, 411}) lefts.append(swatch(tag)->x());
    // Row 4 is complete again and each swatch stands by its colour number: 45 is at 105 plus 5
    // times 22, or 215, and 411 at 105 plus 11 times 22, or 347.
    QCOMPARE(lefts, (QList<int>{127, 149, 215, 237, 259, 281, 325, 347}));

    Click(control("RadioButton3"));
    for (int tag : {60, 66, 50}) QVERIFY(!swatch(tag)->isHidden());
    for (int tag : {310, 311}) QVERIFY(swatch(tag)->isHidden());
  }

  // A press that reaches a swatch hidden by the band count changes nothing.
  void hiddenSwatchesTakeNoPress_data() {
    QTest::addColumn<QString>("radio");
    QTest::addColumn<int>("tag");
    Row("5: coefficient row", "RadioButton2", 60);
    Row("5: gold of row 3", "RadioButton2", 310);
    Row("4: tolerance row 5", "RadioButton1", 57);
    Row("4: black of row 4", "RadioButton1", 40);
  }
  void hiddenSwatchesTakeNoPress() {
    QFETCH(QString, radio);
    QFETCH(int, tag);
    Click(control(radio));
    // Guards the row itself: if the swatch were shown with this count, the press below would test
    // something else.
    QVERIFY(swatch(tag)->isHidden());
    press({tag});
    QCOMPARE(strips(), QString("PIC29 PIC29 PIC29 PIC29 PIC29 PIC29"));
    // Empty labels matter as much as plain strips, since a press that was taken would put at least
    // a zero in Label10.
    QCOMPARE((QStringList{text("Label10"), text("Label11"), text("Label12")}), (QStringList{"", "", ""}));
  }

  void newBandCountForgetsTheReading() {
    Click(control("RadioButton1"));
    press({14, 27, 32, 410});
    Click(control("RadioButton2"));
    QCOMPARE(strips(), QString("PIC29 PIC29 PIC29 PIC29 PIC29 PIC29"));
    QCOMPARE((QStringList{text("Label10"), text("Label11"), text("Label12")}), (QStringList{"", "", ""}));
    // Black is the multiplier here. If the digits 4 and 7 had been kept, the value would be 470 Ом
    // or more instead of 0 Ом.
    press({40});
    QCOMPARE(text("Label10"), QString("0 Ом"));
  }

  void chosenBandCountClickedAgainChangesNothing() {
    Click(control("RadioButton1"));
    press({14, 27, 32});
    // A checked radio button stays checked when clicked again, but it still emits clicked(). A
    // reset tied to that signal would lose the reading here.
    Click(control("RadioButton1"));
    QCOMPARE(text("Label10"), QString("4,7 кОм"));
    QCOMPARE(strips(), QString("PIC21 PIC24 PIC19 PIC29 PIC29 PIC29"));
  }

  // Clear keeps the band count; the tolerance label then shows the empty tolerance.
  void clearKeepsTheBandCount() {
    Click(control("RadioButton1"));
    press({14, 27, 32, 410});
    Click(control("Button1"));
    QCOMPARE(strips(), QString("PIC29 PIC29 PIC29 PIC29 PIC29 PIC29"));
    QCOMPARE((QStringList{text("Label10"), text("Label11"), text("Label12")}), (QStringList{"", "", ""}));
    QVERIFY(control<QRadioButton>("RadioButton1")->isChecked());
    // One digit shows that nothing was kept: a remembered violet would read 17, and a remembered
    // red multiplier would add a unit. The missing band 2 counts as 0, hence 10.
    press({11});
    QCOMPARE(text("Label10"), QString("10 "));
    QCOMPARE(text("Label11"), QString());
    QCOMPARE(strips(), QString("PIC18 PIC29 PIC29 PIC29 PIC29 PIC29"));
  }

  void balloonsFollowTheMouse_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("balloon");
    QTest::addColumn<QString>("text");
    Row("Label7", 0, "Label7", "CoolHint2KControl3", "Номинал сопротивления");
    Row("Label8", 0, "Label8", "CoolHint2KControl2", "Процентный разброс относительно номинала");
    Row("Label9", 0, "Label9", "CoolHint2KControl1", "ТКС- температурный коэффициен сопротивления");
    Row("L7", 1, "L7", "CoolHint2KControl6", "Номинал сопротивления");
    Row("L8", 1, "L8", "CoolHint2KControl5", "Процентный разброс относительно номинала");
    Row("L9", 1, "L9", "CoolHint2KControl4", "ТКС- температурный коэффициен сопротивления");
  }
  void balloonsFollowTheMouse() {
    QFETCH(int, tab);
    QFETCH(QString, caption);
    QFETCH(QString, balloon);
    QFETCH(QString, text);
    showTab(tab);
    QWidget* hint = control(balloon);
    QCOMPARE(hint->property("text").toString(), text);
    // If the balloon took the mouse, it could pull the pointer away from its caption when it
    // appears on top of it, and so cause its own hiding.
    QVERIFY(hint->testAttribute(Qt::WA_TransparentForMouseEvents));
    // The pointer is first put where no caption is, so that the next move really enters the
    // caption wherever the pointer was left before.
    QTest::mouseMove(window, QPoint(5, 200));
    QTest::mouseMove(control(caption), QPoint(3, 3));
    // QTRY_VERIFY keeps the event loop running until the balloon shows or the time runs out, as
    // the mouse events need not be handled when mouseMove() returns.
    QTRY_VERIFY(hint->isVisible());
    // The mouse moving on over the caption keeps it.
    QTest::mouseMove(control(caption), QPoint(6, 4));
    QVERIFY(hint->isVisible());
    QTest::mouseMove(window, QPoint(5, 200));
    QTRY_VERIFY(!hint->isVisible());
  }

  // A window opened under a resting mouse keeps its balloons hidden until the mouse moves.
  void balloonsHiddenUnderAStillMouse() {
    QTest::mouseMove(control("Label7"), QPoint(3, 3));
    QTRY_VERIFY(control("CoolHint2KControl3")->isVisible());
    delete window;
    // The new window goes into the shared pointer, since control() and the mouse moves below work
    // on that window.
    window = new ResistorColourCodeWindow;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QWidget* caption = control("Label7");
    // The test rests on the new window opening under the pointer. Were the caption elsewhere, the
    // balloon would stay hidden for the wrong reason.
    QVERIFY(QRect(caption->mapToGlobal(QPoint(0, 0)), caption->size()).contains(QCursor::pos()));
    // Gives the enter event that comes with showing the window time to arrive. Waiting for the
    // hidden state with QTRY_VERIFY would pass at once and prove nothing.
    QTest::qWait(50);
    // The balloons of the first tab; the second is not made before it is shown.
    for (int n = 1; n <= 3; ++n) QVERIFY(control(QStringLiteral("CoolHint2KControl%1").arg(n))->isHidden());
    QTest::mouseMove(caption, QPoint(6, 4));
    QTRY_VERIFY(control("CoolHint2KControl3")->isVisible());
    // Leaves the pointer off the caption, so that a later test does not begin with it there.
    QTest::mouseMove(window, QPoint(5, 200));
  }

  // Value to bands: the band count, unit, tolerance and coefficient chosen, then the value typed.
  void valueToBands_data() {
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("tolerance");
    QTest::addColumn<QString>("coefficient");  // empty: none picked
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("radioAfter");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QString>("strips");
    // 47 times 1000 makes the third strip orange, and the fourth carries the 10% tolerance as
    // silver.
    Row("4: 47 kOhm", "RB1", "кОм", "10%", "", "47", "RB1", QStringList{"47 кОм", "10%", ""},
        "PIC21 PIC24 PIC20 PIC28 PIC29 PIC29");
    Row("4: 4,7 kOhm", "RB1", "кОм", "5%", "", "4,7", "RB1", QStringList{"4,7 кОм", "5%", ""},
        "PIC21 PIC24 PIC19 PIC27 PIC29 PIC29");
    Row("4: 0,5 Ohm", "RB1", "Ом", "1%", "", "0,5", "RB1", QStringList{"0,5 Ом", "1%", ""},
        "PIC22 PIC17 PIC28 PIC18 PIC29 PIC29");
    Row("5: 4,7 kOhm", "RB2", "кОм", "2%", "", "4,7", "RB2", QStringList{"4,7 кОм", "2%", ""},
        "PIC21 PIC24 PIC17 PIC18 PIC19 PIC29");
    Row("5: 0,5 kOhm", "RB2", "кОм", "0.5%", "", "0,5", "RB2", QStringList{"0,5 кОм", "0.5%", ""},
        "PIC22 PIC17 PIC17 PIC17 PIC22 PIC29");
    // Three digit bands hold 680, so 68 кОм needs red, times 100. The same value with four bands
    // would be 68 and orange.
    Row("6: 68 kOhm", "RB3", "кОм", "1%", "100", "68", "RB3", QStringList{"68 кОм", "1%", "100"},
        "PIC23 PIC25 PIC17 PIC19 PIC18 PIC18");
    // Two digit bands cannot hold 472, so the count goes to five and black multiplies by 1. The
    // silver tolerance moves from the fourth strip to the fifth with it.
    Row("4 to 5: 472 Ohm", "RB1", "Ом", "10%", "", "472", "RB2", QStringList{"472 Ом", "10%", ""},
        "PIC21 PIC24 PIC19 PIC17 PIC28 PIC29");
    // With four bands this would be 47 times ten to the tenth, one step beyond white. Five bands
    // write it as 470 times ten to the ninth.
    Row("4 to 5: 470 GOhm", "RB1", "гОм", "0.1%", "", "470", "RB2", QStringList{"470 гОм", "0.1%", ""},
        "PIC21 PIC24 PIC17 PIC26 PIC24 PIC29");
    Row("4 to 5: 12,5 Ohm", "RB1", "Ом", "0.25%", "", "12,5", "RB2", QStringList{"12,5 Ом", "0.25%", ""},
        "PIC18 PIC19 PIC22 PIC27 PIC23 PIC29");
    // With three digits this would be 500 times 0.001, below silver, while four bands manage 50
    // times 0.01. A four-band code has no coefficient, so the 50 picked before vanishes from both
    // the label and the sixth strip.
    Row("6 to 4: 0,5 Ohm", "RB3", "Ом", "5%", "50", "0,5", "RB1", QStringList{"0,5 Ом", "5%", ""},
        "PIC22 PIC17 PIC28 PIC27 PIC29 PIC29");
  }
  void valueToBands() {
    QFETCH(QString, radio);
    QFETCH(QString, unit);
    QFETCH(QString, tolerance);
    QFETCH(QString, coefficient);
    QFETCH(QString, value);
    QFETCH(QString, radioAfter);
    QFETCH(QStringList, labels);
    QFETCH(QString, strips);
    showTab(1);
    // The count comes before the rest because it enables the field and the lists; CB4 opens only
    // for six bands, so rows that name a coefficient start from RB3.
    Click(control(radio));
    Pick(control<QComboBox>("CB2"), unit);
    Pick(control<QComboBox>("CB3"), tolerance);
    if (!coefficient.isEmpty()) Pick(control<QComboBox>("CB4"), coefficient);
    typeValue(value);
    QCOMPARE(control("E1")->property("text").toString(), value);
    QVERIFY(control<QRadioButton>(radioAfter)->isChecked());
    // The list must follow the count that the value ended up with, not the one clicked at the
    // start: the last row begins with CB4 enabled and ends with it disabled.
    QCOMPARE(control<QComboBox>("CB4")->isEnabled(), radioAfter == "RB3");
    QCOMPARE(answer(), labels);
    QCOMPARE(this->strips(), strips);
  }

  // Each text is typed key by key after an accepted one; the rejected one changes nothing. Where no
  // further typing can make it a value the field turns red; a text on its way stays uncoloured.
  void rejectedTextsChangeNothing_data() {
    QTest::addColumn<QString>("accepted");
    QTest::addColumn<QString>("more");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("strips");
    QTest::addColumn<bool>("red");
    Row("four digits", "123", "4", "123 Ом", "PIC18 PIC19 PIC20 PIC17 PIC28 PIC29", true);
    Row("two decimals", "1,2", "5", "1,2 Ом", "PIC18 PIC19 PIC17 PIC28 PIC28 PIC29", true);
    Row("three digits and a comma", "123", ",", "123 Ом", "PIC18 PIC19 PIC20 PIC17 PIC28 PIC29", true);
    // A comma after two digits leaves room for one decimal, as in 12,5, so the text is not yet
    // lost. After three digits the comma already fills the fourth place.
    Row("two digits and a comma", "12", ",", "12 Ом", "PIC18 PIC19 PIC17 PIC27 PIC28 PIC29", false);
  }
  void rejectedTextsChangeNothing() {
    QFETCH(QString, accepted);
    QFETCH(QString, more);
    QFETCH(QString, value);
    QFETCH(QString, strips);
    QFETCH(bool, red);
    showTab(1);
    Click(control("RB2"));
    typeValue(accepted);
    QVERIFY(!valueFieldRed());
    Type(control("E1"), more);
    // The field keeps the rejected text as typed; only the labels and strips stay with the value
    // accepted before.
    QCOMPARE(control<QLineEdit>("E1")->text(), accepted + more);
    QCOMPARE(answer(), (QStringList{value, "10%", ""}));
    QCOMPARE(this->strips(), strips);
    QCOMPARE(valueFieldRed(), red);
    // Another unit or band count leaves a dead end as it is.
    Pick(control<QComboBox>("CB2"), "гОм");
    Click(control("RB1"));
    QCOMPARE(valueFieldRed(), red);
  }

  // The red stands only while the dead end does: gone at the first accepted text, at the emptied
  // field and at Clear; the text on it stays black.
  void deadEndRedComesAndGoes() {
    showTab(1);
    Click(control("RB1"));
    auto* field = control<QLineEdit>("E1");
    const QString typed = "9999";
    // 9, 99 and 999 are accepted one after the other, the third by going from four bands to five.
    // The fourth digit makes a text that no form matches.
    const bool redAfter[] = {false, false, false, true};
    for (int i = 0; i < typed.size(); ++i) {
      Type(field, typed.at(i));
      QCOMPARE(valueFieldRed(), redAfter[i]);
    }
    QCOMPARE(field->palette().color(QPalette::Text), Colours::Black);
    QCOMPARE(text("L10"), QString("999 Ом"));
    QTest::keyClick(field, Qt::Key_Backspace);
    QVERIFY(!valueFieldRed());
    // Compared with the palette the application gives this field, not with a fixed white, so the
    // check also holds under a style with another background.
    QCOMPARE(field->palette().color(QPalette::Base), QApplication::palette(field).color(QPalette::Base));
    Type(field, "9");
    QVERIFY(valueFieldRed());
    Erase(field);
    QVERIFY(!valueFieldRed());
    typeValue("1,25");
    QVERIFY(valueFieldRed());
    Click(control("Button1"));
    QCOMPARE(field->text(), QString());
    QVERIFY(!valueFieldRed());
  }

  // The empty field keeps the last value's bands; another unit moves its multiplier.
  void emptyFieldRepaintsTheLastValue() {
    showTab(1);
    Click(control("RB1"));
    Pick(control<QComboBox>("CB2"), "кОм");
    typeValue("47");
    // Emptying the field clears the value label but not the kept digits and form, which the next
    // unit is applied to.
    Erase(control("E1"));
    QCOMPARE(answer(), (QStringList{"", "10%", ""}));
    QCOMPARE(strips(), QString("PIC21 PIC24 PIC20 PIC28 PIC29 PIC29"));
    Pick(control<QComboBox>("CB2"), "мОм");
    // The digits stay 4 and 7 and only the power changes: 47 times ten to the sixth is blue,
    // PIC23, where кОм had orange.
    QCOMPARE(strips(), QString("PIC21 PIC24 PIC23 PIC28 PIC29 PIC29"));
    Pick(control<QComboBox>("CB3"), "2%");
    QCOMPARE(answer(), (QStringList{"", "10%", ""}));
    QCOMPARE(strips(), QString("PIC21 PIC24 PIC23 PIC19 PIC29 PIC29"));
  }

  // With the field empty, a unit that the last value cannot be written in with this band count
  // switches the count as the typed value would, and paints that value with the new count.
  void emptyFieldSwitchesForTheUnit_data() {
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("coefficient");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("unitAfter");
    QTest::addColumn<QString>("radioAfter");
    QTest::addColumn<QString>("strips");
    QTest::addColumn<QString>("stripsBack");  // after the first unit is picked again
    // 0,5 кОм is 500 times 1 with five bands. In Ом that would need 0.001, so the count drops to
    // four and 50 times 0.01 ends in silver. Back in кОм the four bands stay, and 50 times 10 ends
    // in brown, PIC18.
    Row("5 to 4: 0,5 in Ohm", "RB2", "", "кОм", "0,5", "Ом", "RB1", "PIC22 PIC17 PIC28 PIC28 PIC29 PIC29",
        "PIC22 PIC17 PIC18 PIC28 PIC29 PIC29");
    Row("6 to 4: 0,5 in Ohm", "RB3", "50", "кОм", "0,5", "Ом", "RB1", "PIC22 PIC17 PIC28 PIC28 PIC29 PIC29",
        "PIC22 PIC17 PIC18 PIC28 PIC29 PIC29");
    // 470 Ом starts as 47 times 10. In гОм it needs three digits and white, and back in Ом the
    // five bands remain, so it is 470 times 1 with black third and fourth strips.
    Row("4 to 5: 470 in GOhm", "RB1", "", "Ом", "470", "гОм", "RB2", "PIC21 PIC24 PIC17 PIC26 PIC28 PIC29",
        "PIC21 PIC24 PIC17 PIC17 PIC28 PIC29");
  }
  void emptyFieldSwitchesForTheUnit() {
    QFETCH(QString, radio);
    QFETCH(QString, coefficient);
    QFETCH(QString, unit);
    QFETCH(QString, value);
    QFETCH(QString, unitAfter);
    QFETCH(QString, radioAfter);
    QFETCH(QString, strips);
    QFETCH(QString, stripsBack);
    showTab(1);
    Click(control(radio));
    if (!coefficient.isEmpty()) Pick(control<QComboBox>("CB4"), coefficient);
    Pick(control<QComboBox>("CB2"), unit);
    typeValue(value);
    Erase(control("E1"));
    // This pick alone must switch the count, as there is no text in the field to read a value
    // from.
    Pick(control<QComboBox>("CB2"), unitAfter);
    QVERIFY(control<QRadioButton>(radioAfter)->isChecked());
    QCOMPARE(control<QComboBox>("CB4")->isEnabled(), false);
    QCOMPARE(answer(), (QStringList{"", "10%", ""}));
    QCOMPARE(this->strips(), strips);
    // The value is still kept: back in the first unit it is painted with the new count.
    Pick(control<QComboBox>("CB2"), unit);
    // Going back to the first unit does not bring back the first count; the switch holds until
    // another one is needed or clicked.
    QVERIFY(control<QRadioButton>(radioAfter)->isChecked());
    QCOMPARE(this->strips(), stripsBack);
  }

  // Codes worked out for 4 bands are not painted as 5-band codes.
  void newBandCountForgetsTheValue() {
    showTab(1);
    Click(control("RB1"));
    Pick(control<QComboBox>("CB2"), "кОм");
    typeValue("47");
    Erase(control("E1"));
    Click(control("RB2"));
    // The pick paints the tolerance on the fifth strip only. Strips 1 to 4 keep their old
    // pictures; 47 кОм worked out for five bands would have put black and red on strips 3 and 4.
    Pick(control<QComboBox>("CB3"), "5%");
    QCOMPARE(strips(), QString("PIC21 PIC24 PIC20 PIC28 PIC27 PIC29"));
  }

  // Each tab has its own band count: choosing one leaves the other tab's as it was.
  void tabsKeepTheirOwnBandCounts() {
    Click(control("RadioButton2"));
    showTab(1);
    Click(control("RB1"));
    QVERIFY(control<QRadioButton>("RadioButton2")->isChecked());
    QVERIFY(control<QRadioButton>("RB1")->isChecked());
    showTab(0);
    // Read with five bands this is 100 times 1. Had the second tab's four bands taken over, black
    // in row 3 would be the multiplier and the value 10 Ом.
    press({11, 20, 30, 40});
    QCOMPARE(text("Label10"), QString("100 Ом"));
  }

  void coefficientStripGoesPlainWithTheList() {
    showTab(1);
    Click(control("RB3"));
    QVERIFY(control<QComboBox>("CB4")->isEnabled());
    Pick(control<QComboBox>("CB4"), "50");
    QCOMPARE(control<PictureBox>("I6")->resourceName(), QString("PIC19"));
    // The coefficient shows at once, without a value typed; the other two labels stay empty until
    // there is one.
    QCOMPARE(answer(), (QStringList{"", "", "50"}));
    Click(control("RB2"));
    QVERIFY(!control<QComboBox>("CB4")->isEnabled());
    QCOMPARE(control<PictureBox>("I6")->resourceName(), QString("PIC29"));
  }

  void sixBandsWithoutCoefficient() {
    showTab(1);
    Click(control("RB3"));
    typeValue("47");
    QCOMPARE(answer(), (QStringList{"47 Ом", "10%", ""}));
    // 470 times 0.1 gives gold on the fourth strip. The sixth stays plain because no coefficient
    // was picked, and that does not keep the value from being coded.
    QCOMPARE(strips(), QString("PIC21 PIC24 PIC17 PIC27 PIC28 PIC29"));
  }

  // The second tab, made only when first shown after the first tab was used and cleared, starts as
  // it would have with the window and leaves the bands of the first tab as they are.
  void secondTabMadeLateStartsAsNew() {
    Click(control("RadioButton2"));
    press({14, 27});
    Click(control("Button1"));
    press({32});
    // Taken after Clear and one more press, so the strips are not all plain and a repaint caused
    // by making the second tab would show.
    const QString bands = strips();
    showTab(1);
    QCOMPARE(strips(), bands);
    QVERIFY(!control("E1")->isEnabled());
    QCOMPARE(control<QLineEdit>("E1")->text(), QString());
    QCOMPARE(control<QComboBox>("CB3")->currentText(), QString("10%"));
    QCOMPARE(control<QComboBox>("CB4")->currentIndex(), -1);
    QCOMPARE(answer(), (QStringList{"", "", ""}));
    // The late tab must also work, not only look new: it takes its own count and codes the value
    // with the default 10%.
    Click(control("RB2"));
    typeValue("47");
    QCOMPARE(answer(), (QStringList{"47 Ом", "10%", ""}));
  }

  void clearResetsTheSecondTab() {
    showTab(1);
    Click(control("RB3"));
    Pick(control<QComboBox>("CB2"), "кОм");
    Pick(control<QComboBox>("CB3"), "1%");
    Pick(control<QComboBox>("CB4"), "25");
    typeValue("33");
    Click(control("Button1"));
    QCOMPARE(control<QLineEdit>("E1")->text(), QString());
    QCOMPARE(control<QComboBox>("CB3")->currentText(), QString("10%"));
    QCOMPARE(control<QComboBox>("CB4")->currentText(), QString());
    // Clear empties the value and puts tolerance and coefficient back to their start, but the unit
    // and the band count are kept.
    QCOMPARE(control<QComboBox>("CB2")->currentText(), QString("кОм"));
    QVERIFY(control<QRadioButton>("RB3")->isChecked());
    QCOMPARE(answer(), (QStringList{"", "", ""}));
    QCOMPARE(strips(), QString("PIC29 PIC29 PIC29 PIC29 PIC29 PIC29"));
    // No digit band comes back: only the tolerance is painted.
    Pick(control<QComboBox>("CB3"), "5%");
    QCOMPARE(strips(), QString("PIC29 PIC29 PIC29 PIC29 PIC27 PIC29"));
    // The coefficient list stays without text when it loses the focus.
    control("CB4")->setFocus();
    control("E1")->setFocus();
    QCOMPARE(control<QComboBox>("CB4")->currentText(), QString());
  }

  // Lists change by pick or arrow key only; a typed character neither types nor searches.
  void listsTakeArrowsNotCharacters() {
    showTab(1);
    Click(control("RB1"));
    typeValue("47");
    auto* units = control<QComboBox>("CB2");
    units->setFocus();
    // The step from Ом to кОм has to recode the typed 47 at once, which turns the multiplier on I3
    // from black to orange.
    QTest::keyClick(units, Qt::Key_Down);
    QCOMPARE(units->currentText(), QString("кОм"));
    QCOMPARE(text("L10"), QString("47 кОм"));
    QCOMPARE(control<PictureBox>("I3")->resourceName(), QString("PIC20"));
    auto* tolerances = control<QComboBox>("CB3");
    tolerances->setFocus();
    // A combo box normally jumps to the entry that begins with the typed character, which here
    // would be 5%.
    QTest::keyClicks(tolerances, "5");
    QCOMPARE(tolerances->currentText(), QString("10%"));
  }

  void typingIsFiltered_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("value");
    Row("a point", "4.7", "4,7", "4,7 Ом");
    Row("letters", "4a7", "47", "47 Ом");
    // The fifth character is dropped and the first four are read as a value; the text is not
    // refused as a whole.
    Row("cut to four characters", "12,34", "12,3", "12,3 Ом");
  }
  void typingIsFiltered() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, value);
    showTab(1);
    Click(control("RB2"));
    typeValue(typed);
    QCOMPARE(control<QLineEdit>("E1")->text(), shown);
    QCOMPARE(text("L10"), value);
  }

  // The caret after the filter, key by key, as in every filtered field.
  void caretAfterTheFilter_data() { AddCaretRows(); }
  void caretAfterTheFilter() {
    showTab(1);
    Click(control("RB2"));
    CheckCaretRow(control<QLineEdit>("E1"));
  }

  // The field cut to its limit: a separator typed in front of three digits.
  void filteredTextNeverPassesTheLimit() {
    showTab(1);
    Click(control("RB2"));
    typeValue("123");
    auto* field = control<QLineEdit>("E1");
    field->setCursorPosition(0);
    // The filter puts a zero before a leading separator, which makes 0,123, and the limit of four
    // characters then cuts off the last digit.
    Type(field, ",");
    QCOMPARE(field->text(), QString("0,12"));
    QCOMPARE(field->cursorPosition(), 2);      // after the separator typed
    QCOMPARE(text("L10"), QString("123 Ом"));  // 0,12 is no accepted form
  }

  // Under a point locale the point is the decimal mark, and the value is read with it.
  void pointSeparator() {
    NumberInput::SetDecimalSeparator(u'.');
    showTab(1);
    Click(control("RB1"));
    Pick(control<QComboBox>("CB2"), "кОм");
    // The comma is typed on purpose: the filter turns either mark into the one in use, here the
    // point, just as a typed point becomes a comma in the other tests.
    typeValue("4,7");
    QCOMPARE(control<QLineEdit>("E1")->text(), QString("4.7"));
    QCOMPARE(text("L10"), QString("4.7 кОм"));
    QCOMPARE(strips(), QString("PIC21 PIC24 PIC19 PIC28 PIC29 PIC29"));
    // Its dead ends and texts on the way, with the point.
    typeValue("1,25");
    QCOMPARE(control<QLineEdit>("E1")->text(), QString("1.25"));
    QVERIFY(valueFieldRed());
    // Typed over a dead end, this also shows that the red goes when the new text can still become
    // a value such as 12.5.
    typeValue("12,");
    QVERIFY(!valueFieldRed());
  }

  void pasteConverts() {
    showTab(1);
    Click(control("RB1"));
    QApplication::clipboard()->setText("33");
    auto* field = control<QLineEdit>("E1");
    field->setFocus();
    // paste() changes the text without key events, so the value is read only if the field reacts
    // to its text and not to keystrokes.
    field->paste();
    QCOMPARE(text("L10"), QString("33 Ом"));
    QCOMPARE(strips(), QString("PIC20 PIC20 PIC17 PIC28 PIC29 PIC29"));
  }

  void opensFromTheMenuAndStartsAfresh() {
    // The test's own window has to go first, or the search for TForm12 and the count below could
    // find it instead of the one opened from the menu. The pointer is set to null so that it does
    // not dangle if a check returns early.
    delete window;
    window = nullptr;
    MainWindow main;
    main.show();
    main.findChild<QAction*>("N25")->trigger();
    auto* first = qobject_cast<ResistorColourCodeWindow*>(TopLevel("TForm12"));
    QVERIFY(first);
    // control() and press() work on the shared window pointer, which is null here, so this
    // window's widgets are looked up directly.
    first->findChild<QRadioButton*>("RadioButton1")->click();
    QTest::mouseClick(first->findChild<QWidget*>("S14"), Qt::LeftButton, Qt::NoModifier, QPoint(10, 7));
    first->close();
    // A deferred delete normally waits for the event loop, which does not come round inside a test
    // function. Sending it here removes the closed window before the count.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(CountTopLevel("TForm12"), 0);
    main.findChild<QAction*>("N25")->trigger();
    // From here the shared pointer holds the second window, so that control(), strips() and
    // press() act on it.
    window = qobject_cast<ResistorColourCodeWindow*>(TopLevel("TForm12"));
    QVERIFY(window);
    QVERIFY(!control<QRadioButton>("RadioButton1")->isChecked());
    QCOMPARE(strips(), QString("PIC29 PIC29 PIC29 PIC29 PIC29 PIC29"));
    // A press that is ignored shows that the band count of the closed window was not carried over.
    press({14});
    QCOMPARE(strips(), QString("PIC29 PIC29 PIC29 PIC29 PIC29 PIC29"));
  }
};

// Widgets need a QApplication, which QTEST_MAIN creates before it runs the tests.
QTEST_MAIN(ResistorColourCodeTest)
#include "resistor_colour_code_test.moc"
