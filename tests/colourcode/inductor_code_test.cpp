// The inductor code as plain functions: bands read as a value text, typed value texts written as
// bands or answered with "Слишком много", and the texts that no further typing can make a value.

#include <QTest>

#include "BandNames.h"
#include "core/ColourBands.h"
#include "core/InductorCode.h"
#include "support/DataRow.h"

using TestSupport::Row;

using namespace ColourBands;
using InductorCode::Bands;

// Runs the inductor code in both directions without a window. ValueText turns two digits and a
// multiplier into a number with a unit, while CodeValue takes a typed text, the exponent of its
// unit and the decimal separator, and returns bands with a status. IsDeadEnd takes the same three
// inputs and tells whether more typing could still help. Digits and band colours share one
// numbering, so 4 is both the digit and yellow. Nothing is kept between calls.
class InductorCodeTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void bandsToValue_data() {
    QTest::addColumn<int>("digit1");  // -1: not clicked
    QTest::addColumn<int>("digit2");
    QTest::addColumn<int>("multiplier");
    QTest::addColumn<QString>("text");
    // The value is the digits times the multiplier in microhenries, written in the unit that suits
    // its size. 47 * 10 stays 470 мкГн, and 47 * 100 = 4700 becomes 4,7 мГн, but 9 * 100 remains
    // 900 мкГн although the multiplier is the same red.
    Row("yellow violet brown", 4, 7, int(Brown), "470 мкГн");
    Row("yellow violet red", 4, 7, int(Red), "4,7 мГн");
    Row("red below 10", 0, 9, int(Red), "900 мкГн");
    Row("only a multiplier", -1, -1, int(Red), "0 мкГн");
    Row("only digit 2 with black", -1, 1, int(Black), "1 мкГн");
    // A digit not clicked is left out, not read as zero: 4 alone is 4, not 40, so yellow gives 4 *
    // 10^4 microhenries, which is 40 мГн.
    Row("only digit 1 with yellow", 4, -1, int(Yellow), "40 мГн");
    Row("orange", 1, 5, int(Orange), "15 мГн");
    Row("green", 1, 0, int(Green), "1 Гн");
    Row("green below 10", 0, 2, int(Green), "200 мГн");
    Row("blue", 6, 8, int(Blue), "68 Гн");
    Row("violet", 3, 3, int(Violet), "330 Гн");
    Row("grey", 5, 6, int(Grey), "5,6 кГн");
    Row("grey below 10", 0, 9, int(Grey), "900 Гн");
    Row("white", 2, 2, int(White), "22 кГн");
    Row("gold", 1, 5, int(Gold), "1,5 мкГн");
    Row("silver", 4, 7, int(Silver), "0,47 мкГн");
    // Without a multiplier there is no unit to choose, so the text ends after the number and its
    // space.
    Row("no multiplier", 4, 7, -1, "47 ");
    Row("nothing", -1, -1, -1, "0 ");
  }
  void bandsToValue() {
    QFETCH(int, digit1);
    QFETCH(int, digit2);
    QFETCH(int, multiplier);
    QFETCH(QString, text);
    const auto band = [](int colour) { return colour < 0 ? std::nullopt : std::optional<int>(colour); };
    QCOMPARE(QString::fromStdU16String(InductorCode::ValueText(band(digit1), band(digit2), band(multiplier), u',')),
             text);
  }

  void valueToBands_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("unitExponent");
    QTest::addColumn<QString>("bands");
    // A value is brought to two digits and the exponent makes up the difference. "5" becomes 50
    // with 0 - 1 = -1, gold; "4,7" in мГн becomes 47 with 3 - 1 = 2, red; "0,1" in кГн becomes 10
    // with 9 - 2 = 7, violet.
    Row("5 uH", "5", 0, "green black gold");
    Row("0,5 uH", "0,5", 0, "green black silver");
    Row("4,7 mH", "4,7", 3, "yellow violet red");
    Row("47 H", "47", 6, "yellow violet blue");
    Row("470 uH", "470", 0, "yellow violet brown");
    Row("100 H", "100", 6, "brown black violet");
    Row("5 kH", "5", 9, "green black grey");
    Row("0,1 kH", "0,1", 9, "brown black violet");
    Row("22 kH", "22", 9, "red red white");
    Row("3,3 H", "3,3", 6, "orange orange green");
  }
  void valueToBands() {
    QFETCH(QString, text);
    QFETCH(int, unitExponent);
    QFETCH(QString, bands);
    const Bands coded = InductorCode::CodeValue(text.toStdU16String(), unitExponent, u',');
    QCOMPARE(int(coded.status), int(Bands::Status::Coded));
    QCOMPARE(BandNames::Names({coded.digit1, coded.digit2, coded.multiplier}), bands);
  }

  void tooMany() {
    // 470 кГн is 47 * 10^10 microhenries, one power beyond white, the highest multiplier. Two
    // digits still fit there, as 22 кГн does above.
    QCOMPARE(int(InductorCode::CodeValue(u"470", 9, u',').status), int(Bands::Status::TooMany));
    QCOMPARE(int(InductorCode::CodeValue(u"100", 9, u',').status), int(Bands::Status::TooMany));
    QCOMPARE(QString::fromStdU16String(InductorCode::kTooMany), QString("Слишком много"));
  }

  void rejectedForms_data() {
    QTest::addColumn<QString>("text");
    // The forms are strict, so not everything ValueText writes can be read back: yellow violet
    // silver gives 0,47, which is refused here. "472" has a third digit that two bands cannot
    // hold, and "4.7" uses a separator other than the one passed.
    for (const char* text : {"472", "47,", "4,", "0,47", "050", "4,7,", ",5", "1000", "a", "4.7", "5 "})
      Row(text, text);
  }
  void rejectedForms() {
    QFETCH(QString, text);
    // The form is judged whatever the unit: "472" in кГн is Rejected, not TooMany.
    for (int e : {0, 3, 6, 9})
      QCOMPARE(int(InductorCode::CodeValue(text.toStdU16String(), e, u',').status), int(Bands::Status::Rejected));
  }

  // A dead end codes to nothing and stays so whatever is typed after it within the three characters;
  // "Слишком много" is one in kilohenries only, where no multiplier colour is left for ND0.
  void deadEnds_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("deadInUnits");  // of мкГн, мГн, Гн, кГн: "-" alive, "x" a dead end
    // Rejected and dead are different things. "4," has no bands yet but can become "4,7", so it is
    // alive, whereas "47," already fills the three characters. "470" codes well in the first three
    // units and is dead in the last.
    const struct {
      const char* text;
      char separator;
      const char* dead;
    } rows[] = {
        {"", ',', "----"},    {"4", ',', "----"},    {"47", ',', "----"},  {"4,", ',', "----"},  {"0,", ',', "----"},
        {"4,7", ',', "----"}, {"0,5", ',', "----"},  {"470", ',', "---x"}, {"100", ',', "---x"}, {"472", ',', "xxxx"},
        {"47,", ',', "xxxx"}, {"4,70", ',', "xxxx"}, {"4.", '.', "----"},  {"47.", '.', "xxxx"}, {"4.", ',', "xxxx"},
    };
    for (const auto& row : rows)
      QTest::addRow("'%s' %c", row.text, row.separator) << row.text << QChar(row.separator) << row.dead;
  }
  void deadEnds() {
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    QFETCH(QString, deadInUnits);
    QString found;
    // The units run in the order of the expected string, so a mismatch shows by its position which
    // unit went wrong.
    for (int unitExponent : {0, 3, 6, 9})
      found += InductorCode::IsDeadEnd(text.toStdU16String(), unitExponent, separator.unicode()) ? 'x' : '-';
    QCOMPARE(found, deadInUnits);
  }

  // Empty is kept apart from Rejected, so that a caller can tell a cleared field from a text it
  // cannot read.
  void emptyTextIsNoValue() { QCOMPARE(int(InductorCode::CodeValue(u"", 3, u',').status), int(Bands::Status::Empty)); }

  void pointSeparator() {
    // The separator passed in decides alone: 2.2 is 22 * 10^-1, red red gold, and the comma is
    // then refused.
    const Bands coded = InductorCode::CodeValue(u"2.2", 0, u'.');
    QCOMPARE(int(coded.status), int(Bands::Status::Coded));
    QCOMPARE(BandNames::Names({coded.digit1, coded.digit2, coded.multiplier}), QString("red red gold"));
    QCOMPARE(int(InductorCode::CodeValue(u"2,2", 0, u'.').status), int(Bands::Status::Rejected));
  }
};

QTEST_APPLESS_MAIN(InductorCodeTest)
#include "inductor_code_test.moc"
