// The SMD codes without a window: every scheme read, codes that two schemes read differently, every
// multiplier letter, every E96 index through code -> value -> code, the rejected forms, and values
// written back as codes.

#include <QTest>

#include "core/SmdCode.h"
#include "support/DataRow.h"

using TestSupport::Row;

using SmdCode::Decimal;
using SmdCode::Part;

namespace {

// The E96 series as IEC 60063 lists it, typed apart from the program's own table.
constexpr int kE96[96] = {100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143,
                          147, 150, 154, 158, 162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210,
                          215, 221, 226, 232, 237, 243, 249, 255, 261, 267, 274, 280, 287, 294, 301, 309,
                          316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412, 422, 432, 442, 453,
                          464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
                          681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

// "value / scheme", readings joined by "; ".
QString Read(const QString& code, Part part, char16_t separator = u',') {
  // Decode gives back a list because one code can fit two schemes. Its order is kept here, so the
  // rows pin the order as well: "10R" gives the R reading first, then EIA-96.
  const auto readings = SmdCode::Decode(code.toStdU16String(), part);
  if (readings.empty()) return QStringLiteral("rejected");
  QStringList texts;
  for (const SmdCode::Reading& reading : readings)
    texts << QString::fromStdU16String(SmdCode::ValueText(reading.value, part, separator)) + " / " +
                 QString::fromStdU16String(std::u16string(SmdCode::SchemeName(reading.scheme)));
  return texts.join("; ");
}

// A marking that cannot be written becomes a word instead of an empty string, so four markings
// joined by blanks stay four words and each keeps its position in an expected text such as "нет
// нет 4R7 нет".
QString Text(const std::optional<std::u16string>& marking) {
  return marking ? QString::fromStdU16String(*marking) : QStringLiteral("нет");
}

}  // namespace

// The data columns hold a Part inside Qt's meta type system, which this registers for addColumn
// and QFETCH. The macro specialises a Qt template, so it has to stand at global scope, outside the
// unnamed namespace above.
Q_DECLARE_METATYPE(Part)

class SmdCodeTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void decode_data() {
    QTest::addColumn<Part>("part");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    const Part r = Part::Resistor, c = Part::Capacitor;
    // Three digits are two figures and a power of ten, four digits are three figures and a power:
    // "472" is 47 × 10^2 = 4700, "4702" is 470 × 10^2 = 47000. EIA-96 is a two-digit index and a
    // factor letter: "68X" is entry 68, 499, times 0,1 = 49,9. The texts are plain char literals
    // and are turned from UTF-8 below, which the Cyrillic ones need.
    const struct {
      const char* code;
      Part part;
      const char* expected;
    } rows[] = {
        {"472", r, "4,7 кОм / три цифры"},
        {"100", r, "10 Ом / три цифры"},
        {"000", r, "0 Ом / три цифры"},
        {"101", r, "100 Ом / три цифры"},
        {"220", r, "22 Ом / три цифры"},
        {"105", r, "1 МОм / три цифры"},
        {"999", r, "99 ГОм / три цифры"},
        {"4702", r, "47 кОм / четыре цифры"},
        {"1000", r, "100 Ом / четыре цифры"},
        {"0000", r, "0 Ом / четыре цифры"},
        {"4990", r, "499 Ом / четыре цифры"},
        {"1005", r, "10 МОм / четыре цифры"},
        // A jumper printed with one or two zeros.
        {"0", r, "0 Ом / перемычка"},
        {"00", r, "0 Ом / перемычка"},
        {"4R7", r, "4,7 Ом / R вместо запятой"},
        {"R47", r, "0,47 Ом / R вместо запятой"},
        {"0R1", r, "0,1 Ом / R вместо запятой"},
        {"0R22", r, "0,22 Ом / R вместо запятой"},
        {"R010", r, "0,01 Ом / R вместо запятой"},
        {"0R0", r, "0 Ом / R вместо запятой"},
        {"47R0", r, "47 Ом / R вместо запятой"},
        {"4R75", r, "4,75 Ом / R вместо запятой"},
        {"01C", r, "10 кОм / EIA-96"},
        {"68X", r, "49,9 Ом / EIA-96"},
        {"96F", r, "97,6 МОм / EIA-96"},
        {"24D", r, "174 кОм / EIA-96"},
        // An R after two digits is a point and the EIA-96 letter of 0,01: both readings, nothing
        // guessed; with a zero in front only EIA-96, with an index beyond 96 only the point.
        {"10R", r, "10 Ом / R вместо запятой; 1,24 Ом / EIA-96"},
        {"47R", r, "47 Ом / R вместо запятой; 3,01 Ом / EIA-96"},
        {"96R", r, "96 Ом / R вместо запятой; 9,76 Ом / EIA-96"},
        {"02R", r, "1,02 Ом / EIA-96"},
        {"09R", r, "1,21 Ом / EIA-96"},
        {"97R", r, "97 Ом / R вместо запятой"},
        {"100R", r, "100 Ом / R вместо запятой"},
        {"470R", r, "470 Ом / R вместо запятой"},
        // Typed in lower case, in Cyrillic look-alikes, with blanks around.
        {"4r7", r, "4,7 Ом / R вместо запятой"},
        {"4Р7", r, "4,7 Ом / R вместо запятой"},
        {"68x", r, "49,9 Ом / EIA-96"},
        {"01С", r, "10 кОм / EIA-96"},
        {" 472 ", r, "4,7 кОм / три цифры"},
        // Ceramic capacitors in picofarads; 8 and 9 as the last digit are 0,01 and 0,1.
        {"104", c, "100 нФ / три цифры"},
        {"101", c, "100 пФ / три цифры"},
        {"220", c, "22 пФ / три цифры"},
        {"475", c, "4,7 мкФ / три цифры"},
        {"106", c, "10 мкФ / три цифры"},
        {"109", c, "1 пФ / три цифры"},
        {"478", c, "0,47 пФ / три цифры"},
        {"4R7", c, "4,7 пФ / R вместо запятой"},
        {"R47", c, "0,47 пФ / R вместо запятой"},
        {"47R", c, "47 пФ / R вместо запятой"},
    };
    // The part letter belongs in the row name because codes such as "101", "4R7" and "47R" stand
    // in the table for both parts, and without it two rows would share a name.
    for (const auto& row : rows)
      QTest::addRow("%s %s", row.part == r ? "R" : "C", row.code)
          << row.part << QString::fromUtf8(row.code) << QString::fromUtf8(row.expected);
  }

  void decode() {
    QFETCH(Part, part);
    QFETCH(QString, code);
    QFETCH(QString, expected);
    QCOMPARE(Read(code, part), expected);
  }

  // Every multiplier letter, the second names R, S and H as well, on index 01 (100).
  void multiplierLetters_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    // Index 01 stands for 100, so each expected value is the letter's factor times 100: Z gives
    // 100 × 0,001 = 0,1 Ом, C gives 100 × 100 = 10 кОм. The leading zero also keeps "01R" to a
    // single reading; with index 10 the R would read as a point too.
    const char* rows[][2] = {
        {"01Z", "0,1 Ом"}, {"01Y", "1 Ом"},  {"01R", "1 Ом"},   {"01X", "10 Ом"},   {"01S", "10 Ом"}, {"01A", "100 Ом"},
        {"01B", "1 кОм"},  {"01H", "1 кОм"}, {"01C", "10 кОм"}, {"01D", "100 кОм"}, {"01E", "1 МОм"}, {"01F", "10 МОм"},
    };
    for (const auto& row : rows) Row(row[0], row[0], QString::fromUtf8(row[1]));
  }

  void multiplierLetters() {
    QFETCH(QString, code);
    QFETCH(QString, expected);
    QCOMPARE(Read(code, Part::Resistor), expected + " / EIA-96");
  }

  // Spot checks of the hand-typed table at both ends and two places between. An array with too few
  // initialisers still compiles and ends in zeros, and an entry left out shifts the ones after it,
  // which kE96[95] would show. Indices here start at 0, those in the codes at 1: code 68 is
  // kE96[67].
  void e96TableKnownPoints() {
    QCOMPARE(kE96[0], 100);
    QCOMPARE(kE96[23], 174);
    QCOMPARE(kE96[67], 499);
    QCOMPARE(kE96[95], 976);
  }

  // Index nn with letter A is kE96[nn - 1] ohms, and that value is written back as nnA.
  void everyE96IndexRoundTrip() {
    for (int index = 1; index <= 96; ++index) {
      const QString code = QString::asprintf("%02dA", index);
      const auto readings = SmdCode::Decode(code.toStdU16String(), Part::Resistor);
      // Checked before front() is taken, which is undefined on an empty list; a failure here
      // leaves the test at once and names the code.
      QVERIFY2(readings.size() == 1, qPrintable(code));
      const SmdCode::Reading* reading = &readings.front();
      // Letter A multiplies by 1, so the values run from 100 to 976: whole and below a kilo, which
      // lets the expected text be the table entry with a plain "Ом".
      QCOMPARE(QString::fromStdU16String(SmdCode::ValueText(reading->value, Part::Resistor, u',')),
               QString("%1 Ом").arg(kE96[index - 1]));
      QCOMPARE(Text(SmdCode::Encode(reading->value, Part::Resistor).eia96), code);
    }
  }

  void rejected_data() {
    QTest::addColumn<Part>("part");
    QTest::addColumn<QString>("code");
    const Part r = Part::Resistor, c = Part::Capacitor;
    // Many rows are near misses of a code that reads: "97A" and "00A" lie just outside indices 1
    // to 96, "1R" lacks the second digit that "47R" has, "047" begins with a zero. Others depend
    // on the part: "000" is a resistor's jumper but no capacitor, and a capacitor's "107", 10 ×
    // 10^7 пФ, is refused where "106" reads.
    const struct {
      const char* code;
      Part part;
    } rows[] = {
        {"", r},     {"4", r},    {"47", r},   {"47021", r}, {"047", r},  {"0472", r}, {"00R", r}, {"R", r},
        {"R4", r},   {"RR1", r},  {"4R7R", r}, {"R4705", r}, {"00A", r},  {"97A", r},  {"01G", r}, {"01Q", r},
        {"A01", r},  {"4K7", r},  {"47 2", r}, {"4,7", r},   {"-472", r}, {"+47", r},  {"1R", r},  {"4RR", r},
        {"01R5", r}, {"00R1", r}, {"000R", r}, {"047R", r},  {"01R", c},  {"0", c},    {"000", c}, {"047", c},
        {"107", c},  {"4702", c}, {"01C", c},  {"00", c},    {"0R0", c},  {"R00", c},
    };
    for (const auto& row : rows)
      QTest::addRow("%s '%s'", row.part == r ? "R" : "C", row.code) << row.part << QString::fromUtf8(row.code);
  }

  void rejected() {
    QFETCH(Part, part);
    QFETCH(QString, code);
    QCOMPARE(Read(code, part), QStringLiteral("rejected"));
  }

  void separatorOfTheResult() {
    QCOMPARE(Read("4R7", Part::Resistor, u'.'), QStringLiteral("4.7 Ом / R вместо запятой"));
    QCOMPARE(Read("68X", Part::Resistor, u'.'), QStringLiteral("49.9 Ом / EIA-96"));
    QCOMPARE(Read("478", Part::Capacitor, u'.'), QStringLiteral("0.47 пФ / три цифры"));
  }

  void readDecimal_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");  // digits and power of ten
    // The result is in lowest form: trailing zeros move into the exponent, so "007,50" is 75e-1
    // and zero is 0e0. The length limit applies after that: eighteen digits pass and nineteen
    // fail, yet a 1 with 21 zeros passes because a single digit is left.
    const char* rows[][2] = {
        {"4,7", "47e-1"},
        {"4.7", "47e-1"},
        {"0,", "0e0"},
        {",5", "5e-1"},
        {"12,", "12e0"},
        {"1200", "12e2"},
        {"007,50", "75e-1"},
        {"0,0047", "47e-4"},
        {"1000000000000000000000", "1e21"},
        {"123456789012345678", "123456789012345678e0"},
        {"", "none"},
        {",", "none"},
        {"1,2,3", "none"},
        {"1.2,3", "none"},
        {"-1", "none"},
        {"1e3", "none"},
        {" 1", "none"},
        {"1234567890123456789", "none"},
    };
    for (const auto& row : rows) QTest::addRow("'%s'", row[0]) << row[0] << row[1];
  }

  void readDecimal() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const auto value = SmdCode::ReadDecimal(text.toStdU16String());
    QCOMPARE(value ? QString("%1e%2").arg(value->digits).arg(value->exponent) : QString("none"), expected);
  }

  // A value in a unit (its power of ten) as the four markings: three digits, four digits, R form, EIA-96.
  void encode_data() {
    QTest::addColumn<Part>("part");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("unitPower");
    QTest::addColumn<QString>("expected");
    const Part r = Part::Resistor, c = Part::Capacitor;
    // power is the unit's power of ten over ohms or picofarads, 3 for кОм and нФ. Traced for 97,6
    // МОм: 976 × 10^5 needs three figures, so there is no three-digit code, the four-digit one is
    // "9765", the R form does not reach so high, and entry 96 with F gives "96F". The capacitor
    // rows expect neither a four-digit nor an EIA-96 marking.
    const struct {
      const char* name;
      Part part;
      const char* value;
      int power;
      const char* expected;
    } rows[] = {
        {"4,7 kOhm", r, "4,7", 3, "472 4701 нет нет"},   {"10 kOhm", r, "10", 3, "103 1002 нет 01C"},
        {"49,9 Ohm", r, "49,9", 0, "нет нет 49R9 68X"},  {"zero", r, "0", 0, "000 0000 0R0 нет"},
        {"4,7 Ohm", r, "4,7", 0, "нет нет 4R7 нет"},     {"4.7 Ohm", r, "4.7", 0, "нет нет 4R7 нет"},
        {"1 Ohm", r, "1", 0, "нет нет 1R0 01Y"},         {"0,1 Ohm", r, "0,1", 0, "нет нет R10 01Z"},
        {"0,01 Ohm", r, "0,01", 0, "нет нет R01 нет"},   {"0,0047 Ohm", r, "0,0047", 0, "нет нет нет нет"},
        {"4,75 Ohm", r, "4,75", 0, "нет нет 4R75 66Y"},  {"12,5 Ohm", r, "12,5", 0, "нет нет 12R5 нет"},
        {"47 Ohm", r, "47", 0, "470 нет 47R0 нет"},      {"100 Ohm", r, "100", 0, "101 1000 100R 01A"},
        {"470 Ohm", r, "470", 0, "471 4700 470R нет"},   {"1000 Ohm", r, "1000", 0, "102 1001 нет 01B"},
        {"97,6 MOhm", r, "97,6", 6, "нет 9765 нет 96F"}, {"12,4 Ohm", r, "12,4", 0, "нет нет 12R4 10X"},
        {"99 GOhm", r, "99", 9, "999 9908 нет нет"},     {"1 GOhm", r, "1", 9, "108 1007 нет нет"},
        {"100 GOhm", r, "100", 9, "нет 1009 нет нет"},   {"123456 Ohm", r, "123456", 0, "нет нет нет нет"},
        {"100 nF", c, "100", 3, "104 нет нет нет"},      {"10 uF", c, "10", 6, "106 нет нет нет"},
        {"100 uF", c, "100", 6, "нет нет нет нет"},      {"4,7 pF", c, "4,7", 0, "479 нет 4R7 нет"},
        {"0,47 pF", c, "0,47", 0, "478 нет R47 нет"},    {"0,047 pF", c, "0,047", 0, "нет нет R047 нет"},
        {"zero pF", c, "0", 0, "нет нет нет нет"},
    };
    for (const auto& row : rows)
      Row(row.name, row.part, QString::fromUtf8(row.value), row.power, QString::fromUtf8(row.expected));
  }

  void encode() {
    QFETCH(Part, part);
    QFETCH(QString, value);
    QFETCH(int, unitPower);
    QFETCH(QString, expected);
    const auto typed = SmdCode::ReadDecimal(value.toStdU16String());
    QVERIFY(typed);
    // Scaled brings the typed number to ohms or picofarads before encoding: "4,7" with power 3
    // becomes 4700, written "472" and "4701".
    const SmdCode::Markings markings = SmdCode::Encode(SmdCode::Scaled(*typed, unitPower), part);
    QCOMPARE(QStringList({Text(markings.threeDigits), Text(markings.fourDigits), Text(markings.rNotation),
                          Text(markings.eia96)})
                 .join(' '),
             expected);
  }

  // What the encoder writes reads back as the same value alone, in every scheme.
  void encodedMarkingsReadBack_data() {
    QTest::addColumn<QString>("value");
    for (const char* value : {"4,7", "0,1", "0,47", "4,75", "1", "10", "47", "100", "470", "4990", "12100", "97600000"})
      Row(value, value);
  }

  void encodedMarkingsReadBack() {
    QFETCH(QString, value);
    const Decimal typed = *SmdCode::ReadDecimal(value.toStdU16String());
    const SmdCode::Markings markings = SmdCode::Encode(typed, Part::Resistor);
    for (const auto& marking : {markings.threeDigits, markings.fourDigits, markings.rNotation, markings.eia96}) {
      if (!marking) continue;
      const auto readings = SmdCode::Decode(*marking, Part::Resistor);
      // A single reading is a demand on the encoder: 47 Ом has to be written "47R0", because "47R"
      // also reads as 3,01 Ом, and 4,75 Ом as "66Y", because "66R" would also read as 66 Ом.
      QVERIFY2(readings.size() == 1, qPrintable(QString::fromStdU16String(*marking)));
      // Equality must hold across different ways to the same value: "4700" carries 470 × 10^0,
      // while ReadDecimal turns "470" into 47e1.
      QCOMPARE(readings.front().value, typed);
    }
  }
};

// No application object is created, which is enough because these tests handle strings and numbers
// and no widgets.
QTEST_APPLESS_MAIN(SmdCodeTest)
#include "smd_code_test.moc"
