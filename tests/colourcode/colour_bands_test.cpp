// The colour tables: strip pictures, swatch colours, tolerance and coefficient texts both ways, the
// multiplier exponents and the unit ladders.

#include <QTest>

#include "core/ColourBands.h"
#include "support/DataRow.h"

using TestSupport::Row;

using namespace ColourBands;

// Calls the ColourBands lookups directly, with no window involved. Each slot ending in _data fills
// a table, and Qt Test then runs the slot of the same name once per row. Where a lookup has an
// inverse, the row is checked in both directions, so a colour and its text or exponent must lead
// back to each other. Missing answers come as an empty string or an empty optional, and separate
// slots check these. Component is declared as a metatype for the table columns that hold it.
Q_DECLARE_METATYPE(ColourBands::Component)

namespace {

// Turns the core's UTF-16 strings into QString for QCOMPARE. An empty string compares equal to
// QString(), which the checks for missing texts below rely on.
QString Q(const std::u16string& text) { return QString::fromStdU16String(text); }

}  // namespace

class ColourBandsTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void stripPictures_data() {
    QTest::addColumn<int>("colour");
    QTest::addColumn<QString>("resistor");
    QTest::addColumn<QString>("inductor");
    const char* names[] = {"PIC17", "PIC18", "PIC19", "PIC20", "PIC21", "PIC22",
                           "PIC23", "PIC24", "PIC25", "PIC26", "PIC27", "PIC28"};
    // The names stand in colour order, so colour n has picture PIC(17 + n): colour 4 has PIC21.
    // Blue alone differs between the components, with PIC30 on an inductor.
    for (int colour = 0; colour < 12; ++colour)
      QTest::addRow("colour %d", colour) << colour << names[colour] << (colour == Blue ? "PIC30" : names[colour]);
    Row("no band", int(NoBand), "PIC29", "PIC29");
    // The colours end at 11, so 12 is the first index past them. It must give the plain strip, as
    // no band does, and not read beyond the table.
    Row("off the table", 12, "PIC29", "PIC29");
  }
  void stripPictures() {
    QFETCH(int, colour);
    QFETCH(QString, resistor);
    QFETCH(QString, inductor);
    QCOMPARE(Q(StripPicture(colour, Component::Resistor)), resistor);
    QCOMPARE(Q(StripPicture(colour, Component::Inductor)), inductor);
  }

  void swatchColours_data() {
    QTest::addColumn<int>("colour");
    QTest::addColumn<Component>("component");
    QTest::addColumn<bool>("secondOrange");
    QTest::addColumn<uint>("rgb");
    const Component R = Component::Resistor, L = Component::Inductor;
    // Colours are packed as 0xRRGGBB. The int casts and the u suffixes give the values the exact
    // types of their columns, which Qt Test insists on.
    Row("black", int(Black), R, false, 0x000000u);
    Row("brown", int(Brown), R, false, 0x683917u);
    Row("red", int(Red), L, false, 0xFF0000u);
    Row("orange", int(Orange), R, false, 0xFD972Au);
    Row("orange, rows 4 and 6", int(Orange), R, true, 0xFFA817u);
    // The flag is true here, yet the colour is the ordinary orange: the second shade belongs to
    // resistors, and an inductor ignores the flag.
    Row("orange, inductor", int(Orange), L, true, 0xFD972Au);
    Row("yellow", int(Yellow), R, false, 0xFFFF2Bu);
    Row("green", int(Green), R, false, 0x00D700u);
    Row("blue, resistor", int(Blue), R, false, 0x0561D1u);
    Row("blue, inductor", int(Blue), L, false, 0x97C4FFu);
    Row("violet", int(Violet), R, false, 0xAC4BC0u);
    Row("grey", int(Grey), L, false, 0xCDC7BEu);
    Row("white", int(White), R, false, 0xFFFFFFu);
    Row("gold", int(Gold), R, false, 0xE9DA86u);
    Row("silver", int(Silver), L, false, 0x7C7369u);
  }
  void swatchColours() {
    QFETCH(int, colour);
    QFETCH(Component, component);
    QFETCH(bool, secondOrange);
    QFETCH(uint, rgb);
    QCOMPARE(SwatchRgb(colour, component, secondOrange), std::optional<std::uint32_t>(rgb));
  }

  // Absence has to be an empty optional, since 0 is already a real answer: black is 0x000000.
  void noBandHasNoSwatchColour() { QVERIFY(!SwatchRgb(NoBand, Component::Inductor)); }

  // Both ways: the colour's text, and the text's colour.
  void tolerances_data() {
    QTest::addColumn<int>("colour");
    QTest::addColumn<Component>("component");
    QTest::addColumn<QString>("text");
    const Component R = Component::Resistor, L = Component::Inductor;
    Row("brown", int(Brown), R, "1%");
    Row("red", int(Red), R, "2%");
    Row("green", int(Green), R, "0.5%");
    Row("blue", int(Blue), R, "0.25%");
    Row("violet", int(Violet), R, "0.1%");
    Row("grey", int(Grey), R, "0.05%");
    Row("gold", int(Gold), R, "5%");
    Row("silver", int(Silver), R, "10%");
    // On an inductor a missing tolerance band has a meaning of its own, 20%. The inverse of "20%"
    // is therefore an optional holding NoBand, which is not the same as an empty optional.
    Row("inductor gold", int(Gold), L, "5%");
    Row("inductor silver", int(Silver), L, "10%");
    Row("inductor no band", int(NoBand), L, "20%");
  }
  void tolerances() {
    QFETCH(int, colour);
    QFETCH(Component, component);
    QFETCH(QString, text);
    QCOMPARE(Q(Tolerance(colour, component)), text);
    // The inverse needs the component as well as the text, because the two components accept
    // different sets of tolerances.
    QCOMPARE(ToleranceColour(text.toStdU16String(), component), std::optional<int>(colour));
  }

  void tolerancesNotOffered_data() {
    QTest::addColumn<Component>("component");
    QTest::addColumn<QString>("text");
    // 20% exists for inductors and 1% for resistors, so swapping the component must find nothing.
    Row("20% on a resistor", Component::Resistor, "20%");
    Row("1% on an inductor", Component::Inductor, "1%");
    // Tolerance texts are written with a point whatever separator the user types with: "0.5%" is
    // green, "0,5%" is no tolerance.
    Row("a comma", Component::Resistor, "0,5%");
    Row("empty", Component::Inductor, "");
  }
  void tolerancesNotOffered() {
    QFETCH(Component, component);
    QFETCH(QString, text);
    QVERIFY(!ToleranceColour(text.toStdU16String(), component));
  }

  void noToleranceForOtherColours() {
    // A colour without a tolerance gives an empty text. Brown shows that this depends on the
    // component: 1% on a resistor, nothing on an inductor.
    QCOMPARE(Q(Tolerance(Orange, Component::Resistor)), QString());
    QCOMPARE(Q(Tolerance(NoBand, Component::Resistor)), QString());
    QCOMPARE(Q(Tolerance(Brown, Component::Inductor)), QString());
  }

  void coefficients_data() {
    QTest::addColumn<int>("colour");
    QTest::addColumn<QString>("text");
    // The numbers do not follow the colour order (orange 15, yellow 25), so they can only come
    // from a table, not from a calculation on the index.
    Row("brown", int(Brown), "100");
    Row("red", int(Red), "50");
    Row("orange", int(Orange), "15");
    Row("yellow", int(Yellow), "25");
    Row("blue", int(Blue), "10");
    Row("violet", int(Violet), "5");
    Row("white", int(White), "1");
  }
  void coefficients() {
    QFETCH(int, colour);
    QFETCH(QString, text);
    QCOMPARE(Q(Coefficient(colour)), text);
    QCOMPARE(CoefficientColour(text.toStdU16String()), std::optional<int>(colour));
  }

  void coefficientsNotOffered() {
    // These five and the seven rows above make up the twelve colours.
    for (int colour : {int(Black), int(Green), int(Grey), int(Gold), int(Silver)})
      QCOMPARE(Q(Coefficient(colour)), QString());
    // Several colours have an empty coefficient text, so a plain search for "" could stop at
    // black. The inverse must refuse it.
    QVERIFY(!CoefficientColour(u""));
    QVERIFY(!CoefficientColour(u"20"));
  }

  void digitsAndMultipliers_data() {
    QTest::addColumn<int>("colour");
    QTest::addColumn<int>("digit");  // -1: none
    QTest::addColumn<int>("exponent");
    QTest::addColumn<double>("multiplier");
    Row("black", int(Black), 0, 0, 1.0);
    Row("red", int(Red), 2, 2, 100.0);
    Row("blue", int(Blue), 6, 6, 1e6);
    Row("white", int(White), 9, 9, 1e9);
    // Gold and silver are multipliers only: they have no digit, and their exponents continue below
    // black's 0 as -1 and -2.
    Row("gold", int(Gold), -1, -1, 0.1);
    Row("silver", int(Silver), -1, -2, 0.01);
  }
  void digitsAndMultipliers() {
    QFETCH(int, colour);
    QFETCH(int, digit);
    QFETCH(int, exponent);
    QFETCH(double, multiplier);
    QCOMPARE(Digit(colour), digit < 0 ? std::nullopt : std::optional<int>(digit));
    QCOMPARE(MultiplierExponent(colour), std::optional<int>(exponent));
    // Optionals are compared with ==, without the tolerance QCOMPARE grants to bare doubles, so
    // the multiplier must be the very double of the literal, for example 0.1.
    QCOMPARE(Multiplier(colour), std::optional<double>(multiplier));
    QCOMPARE(ColourOfExponent(exponent), std::optional<int>(colour));
  }

  void exponentsWithoutColour() {
    // Exponents with a colour run from -2 (silver) to 9 (white). These two calls test the first
    // value beyond each end.
    QVERIFY(!ColourOfExponent(-3));
    QVERIFY(!ColourOfExponent(10));
    QVERIFY(!MultiplierExponent(NoBand));
  }

  void unitLadders_data() {
    QTest::addColumn<Component>("component");
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("exponent");
    const Component R = Component::Resistor, L = Component::Inductor;
    // Exponents count from the smallest unit of the component, ohms or microhenries, in steps of
    // three. Гн is therefore 6, and мОм stands for 10^6 ohms here.
    Row("Ом", R, "Ом", 0);
    Row("кОм", R, "кОм", 3);
    Row("мОм", R, "мОм", 6);
    Row("гОм", R, "гОм", 9);
    Row("мкГн", L, "мкГн", 0);
    Row("мГн", L, "мГн", 3);
    Row("Гн", L, "Гн", 6);
    Row("кГн", L, "кГн", 9);
  }
  void unitLadders() {
    QFETCH(Component, component);
    QFETCH(QString, word);
    QFETCH(int, exponent);
    QCOMPARE(UnitExponent(word.toStdU16String(), component), std::optional<int>(exponent));
    QCOMPARE(Q(UnitWord(exponent, component)), word);
  }

  void unitWordsAreExact() {
    // Neither letter case nor blanks are forgiven, and a word of the other component is unknown.
    // In the other direction, an exponent between two steps, such as 1, gives an empty word.
    QVERIFY(!UnitExponent(u"МОм", Component::Resistor));
    QVERIFY(!UnitExponent(u"Гн", Component::Resistor));
    QVERIFY(!UnitExponent(u"Ом ", Component::Resistor));
    QCOMPARE(Q(UnitWord(1, Component::Resistor)), QString());
  }
};

QTEST_APPLESS_MAIN(ColourBandsTest)
#include "colour_bands_test.moc"
