// The resistor code as plain functions: bands read as a value text, typed value texts written as
// bands with the band-count switches, and the texts that no further typing can make a value.

#include <QTest>

#include "BandNames.h"
#include "core/ColourBands.h"
#include "core/ResistorCode.h"
#include "support/DataRow.h"

using TestSupport::Row;

using namespace ColourBands;
using ResistorCode::Bands;

class ResistorCodeTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Worked by hand from the multiplier table: v from the digit bands, then v >= 100 (or 10) one unit up.
  void bandsToValue_data() {
    QTest::addColumn<int>("bandCount");
    QTest::addColumn<QList<int>>("digits");
    QTest::addColumn<int>("multiplier");  // -1: none chosen yet
    QTest::addColumn<QString>("text");
    Row("4: yellow violet red", 4, QList<int>{4, 7, 0}, int(Red), "4,7 кОм");
    Row("4: red below 10", 4, QList<int>{0, 5, 0}, int(Red), "500 Ом");
    Row("5: brown black black brown", 5, QList<int>{1, 0, 0}, int(Brown), "1 кОм");
    Row("5: brown below 100", 5, QList<int>{0, 9, 9}, int(Brown), "990 Ом");
    Row("4: brown black silver", 4, QList<int>{1, 0, 0}, int(Silver), "0,1 Ом");
    Row("5: silver", 5, QList<int>{1, 2, 5}, int(Silver), "1,25 Ом");
    Row("4: gold", 4, QList<int>{9, 9, 0}, int(Gold), "9,9 Ом");
    Row("5: zeros, orange", 5, QList<int>{0, 0, 0}, int(Orange), "0 кОм");
    Row("5: band 1 only, black", 5, QList<int>{1, 0, 0}, int(Black), "100 Ом");
    Row("4: green", 4, QList<int>{3, 3, 0}, int(Green), "3,3 мОм");
    Row("4: green below 10", 4, QList<int>{0, 1, 0}, int(Green), "100 кОм");
    Row("5: yellow", 5, QList<int>{4, 7, 0}, int(Yellow), "4,7 мОм");
    Row("5: yellow below 100", 5, QList<int>{0, 9, 9}, int(Yellow), "990 кОм");
    Row("4: blue", 4, QList<int>{6, 8, 0}, int(Blue), "68 мОм");
    Row("5: violet", 5, QList<int>{1, 0, 0}, int(Violet), "1 гОм");
    Row("5: violet below 100", 5, QList<int>{0, 5, 6}, int(Violet), "560 мОм");
    Row("5: grey", 5, QList<int>{1, 2, 3}, int(Grey), "12,3 гОм");
    Row("4: white", 4, QList<int>{2, 2, 0}, int(White), "22 гОм");
    Row("4: third digit ignored", 4, QList<int>{4, 7, 9}, int(Black), "47 Ом");
    Row("4: no multiplier", 4, QList<int>{4, 7, 0}, -1, "47 ");
    Row("6: no multiplier", 6, QList<int>{4, 7, 5}, -1, "475 ");
  }
  void bandsToValue() {
    QFETCH(int, bandCount);
    QFETCH(QList<int>, digits);
    QFETCH(int, multiplier);
    QFETCH(QString, text);
    const std::optional<int> chosen = multiplier < 0 ? std::nullopt : std::optional<int>(multiplier);
    const std::u16string value = ResistorCode::ValueText(bandCount, {digits[0], digits[1], digits[2]}, chosen, u',');
    QCOMPARE(QString::fromStdU16String(value), text);
  }

  void valueTextUsesTheSeparator() {
    QCOMPARE(QString::fromStdU16String(ResistorCode::ValueText(4, {4, 7, 0}, int(Red), u'.')), QString("4.7 кОм"));
  }

  // Every accepted form with each band count, and every switch of band count.
  void valueToBands_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bandCount");
    QTest::addColumn<int>("unitExponent");
    QTest::addColumn<int>("codedBandCount");
    QTest::addColumn<QString>("bands");  // digit bands, then the multiplier
    Row("47 kOhm, 4", "47", 4, 3, 4, "yellow violet orange");
    Row("4,7 kOhm, 4", "4,7", 4, 3, 4, "yellow violet red");
    Row("0,5 Ohm, 4", "0,5", 4, 0, 4, "green black silver");
    Row("5 Ohm, 4", "5", 4, 0, 4, "green black gold");
    Row("5 GOhm, 4", "5", 4, 9, 4, "green black grey");
    Row("47 GOhm, 4", "47", 4, 9, 4, "yellow violet white");
    Row("470 Ohm, 4", "470", 4, 0, 4, "yellow violet brown");
    Row("470 MOhm, 4", "470", 4, 6, 4, "yellow violet violet");
    Row("0,1 GOhm, 4", "0,1", 4, 9, 4, "brown black violet");
    Row("4,7 kOhm, 5", "4,7", 5, 3, 5, "yellow violet black brown");
    Row("0,5 kOhm, 5", "0,5", 5, 3, 5, "green black black black");
    Row("0,5 GOhm, 6", "0,5", 6, 9, 6, "green black black blue");
    Row("5 Ohm, 5", "5", 5, 0, 5, "green black black silver");
    Row("47 MOhm, 6", "47", 6, 6, 6, "yellow violet black green");
    Row("100 GOhm, 5", "100", 5, 9, 5, "brown black black white");
    Row("99,9 MOhm, 6", "99,9", 6, 6, 6, "white white white green");
    Row("12,5 Ohm, 5", "12,5", 5, 0, 5, "brown red green gold");
    // The switches.
    Row("472 Ohm: 4 to 5", "472", 4, 0, 5, "yellow violet red black");
    Row("470 GOhm: 4 to 5", "470", 4, 9, 5, "yellow violet black white");
    Row("12,5 Ohm: 4 to 5", "12,5", 4, 0, 5, "brown red green gold");
    Row("0,5 Ohm: 5 to 4", "0,5", 5, 0, 4, "green black silver");
    Row("0,5 Ohm: 6 to 4", "0,5", 6, 0, 4, "green black silver");
  }
  void valueToBands() {
    QFETCH(QString, text);
    QFETCH(int, bandCount);
    QFETCH(int, unitExponent);
    QFETCH(int, codedBandCount);
    QFETCH(QString, bands);
    const Bands coded = ResistorCode::CodeValue(text.toStdU16String(), bandCount, unitExponent, u',');
    QCOMPARE(int(coded.status), int(Bands::Status::Coded));
    QCOMPARE(coded.bandCount, codedBandCount);
    const QString painted = codedBandCount == 4
                              ? BandNames::Names({coded.digits[0], coded.digits[1], coded.multiplier})
                              : BandNames::Names({coded.digits[0], coded.digits[1], coded.digits[2], coded.multiplier});
    QCOMPARE(painted, bands);
  }

  void rejectedForms_data() {
    QTest::addColumn<QString>("text");
    for (const char* text : {"1234", "1,25", "12,", "5,", ",5", "0,", "1,2,", "a", "4.7", "-5", "5 ", "12,34", "0,05"})
      Row(text, text);
  }
  void rejectedForms() {
    QFETCH(QString, text);
    for (int bandCount : {4, 5, 6})
      QCOMPARE(int(ResistorCode::CodeValue(text.toStdU16String(), bandCount, 3, u',').status),
               int(Bands::Status::Rejected));
  }

  void emptyTextIsNoValue() {
    const Bands coded = ResistorCode::CodeValue(u"", 5, 3, u',');
    QCOMPARE(int(coded.status), int(Bands::Status::Empty));
  }

  // A dead end codes to nothing and stays so whatever is typed after it within the four characters;
  // a text on its way, an accepted one and the empty text are none. The band count and unit do not
  // matter: every accepted form codes with one of the counts in every unit.
  void deadEnds_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<bool>("deadEnd");
    const struct {
      const char* text;
      char separator;
      bool deadEnd;
    } rows[] = {
        {"", ',', false},    {"4", ',', false},   {"47", ',', false},   {"472", ',', false}, {"4,", ',', false},
        {"0,", ',', false},  {"12,", ',', false}, {"12,5", ',', false}, {"1234", ',', true}, {"1000", ',', true},
        {"1,25", ',', true}, {"0,05", ',', true}, {"123,", ',', true},  {"4.", '.', false},  {"12.", '.', false},
        {"1.25", '.', true}, {"4.", ',', true},   {"12345", ',', true},
    };
    for (const auto& row : rows)
      QTest::addRow("'%s' %c", row.text, row.separator) << row.text << QChar(row.separator) << row.deadEnd;
  }
  void deadEnds() {
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    QFETCH(bool, deadEnd);
    for (int bandCount : {4, 5, 6})
      for (int unitExponent : {0, 3, 6, 9})
        QCOMPARE(ResistorCode::IsDeadEnd(text.toStdU16String(), bandCount, unitExponent, separator.unicode()), deadEnd);
  }

  // With a point as decimal separator the point is the decimal mark and the comma is none.
  void pointSeparator() {
    const Bands coded = ResistorCode::CodeValue(u"4.7", 4, 3, u'.');
    QCOMPARE(int(coded.status), int(Bands::Status::Coded));
    QCOMPARE(BandNames::Names({coded.digits[0], coded.digits[1], coded.multiplier}), QString("yellow violet red"));
    QCOMPARE(int(ResistorCode::CodeValue(u"4,7", 4, 3, u'.').status), int(Bands::Status::Rejected));
  }

  // The whole multiplier table: per form and band count, the colour in Ом, кОм, мОм and гОм ("switch":
  // no colour, the value takes the other band count).
  void multiplierTable_data() {
    using ResistorCode::Form;
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("bandCount");
    QTest::addColumn<QString>("colours");
    const struct {
      const char* name;
      Form form;
      int bandCount;
      const char* colours;
    } rows[] = {
        {"D, 4", Form::D, 4, "gold red green grey"},
        {"DD, 4", Form::DD, 4, "black orange blue white"},
        {"DD0, 4", Form::DDD, 4, "brown yellow violet switch"},
        {"0,D, 4", Form::ZeroCommaD, 4, "silver brown yellow violet"},
        {"N,D, 4", Form::NCommaD, 4, "gold red green grey"},
        {"DD,D, 4", Form::DDCommaD, 4, "switch switch switch switch"},
        {"D, 5", Form::D, 5, "silver brown yellow violet"},
        {"DD, 5", Form::DD, 5, "gold red green grey"},
        {"DDD, 5", Form::DDD, 5, "black orange blue white"},
        {"0,D, 5", Form::ZeroCommaD, 5, "switch black orange blue"},
        {"N,D, 6", Form::NCommaD, 6, "silver brown yellow violet"},
        {"DD,D, 6", Form::DDCommaD, 6, "gold red green grey"},
        {"0,D, 6", Form::ZeroCommaD, 6, "switch black orange blue"},
    };
    for (const auto& row : rows) Row(row.name, int(row.form), row.bandCount, row.colours);
  }
  void multiplierTable() {
    QFETCH(int, form);
    QFETCH(int, bandCount);
    QFETCH(QString, colours);
    QStringList found;
    for (int unitExponent : {0, 3, 6, 9}) {
      const std::optional<int> colour =
          ResistorCode::MultiplierColour(ResistorCode::Form(form), bandCount, unitExponent);
      found.append(colour ? BandNames::Name(*colour) : QString("switch"));
    }
    QCOMPARE(found.join(' '), colours);
  }

  // The kept value's multiplier after another unit; no colour below silver or beyond white.
  void multiplierAfterTheUnit() {
    using ResistorCode::Form;
    QCOMPARE(ResistorCode::MultiplierColour(Form::DD, 4, 6), std::optional<int>(Blue));
    QCOMPARE(ResistorCode::MultiplierColour(Form::ZeroCommaD, 5, 3), std::optional<int>(Black));
    QCOMPARE(ResistorCode::MultiplierColour(Form::ZeroCommaD, 5, 0), std::nullopt);
    QCOMPARE(ResistorCode::MultiplierColour(Form::DDD, 4, 9), std::nullopt);
  }
};

QTEST_APPLESS_MAIN(ResistorCodeTest)
#include "resistor_code_test.moc"
