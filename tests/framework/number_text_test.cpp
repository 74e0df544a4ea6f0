// Number texts without any window: the typing filter, reading texts as numbers, the result format and
// the checked arithmetic whose errors end an answer, and the field-facing wrappers with the separator
// in use.

#include <QLineEdit>
#include <QTest>
#include <cfloat>
#include <functional>

#include "core/CheckedMath.h"
#include "core/NumberText.h"
#include "core/Solver.h"
#include "framework/NumberInput.h"
#include "support/DataRow.h"

using TestSupport::Row;

// Checks how number texts are cleaned, read, computed with and written, comparing exact texts,
// values and error messages row by row. The path under test is the one a field's text takes: the
// filter tidies it, Parse reads it as a long double, Checked::Store narrows that to a double, and
// Format writes the double back. The NumberText functions take the separator as an argument, while
// the NumberInput wrappers use one shared setting. The two metatype declarations let long double
// and the parse status serve as test data columns.
Q_DECLARE_METATYPE(long double)
Q_DECLARE_METATYPE(NumberText::Parsed::Status)

namespace {

// NumberText works on UTF-16 standard strings, the data columns on QString; these two convert
// between them so that QCOMPARE can print both sides.
std::u16string u16(const QString& text) { return text.toStdU16String(); }
QString q(const std::u16string& text) { return QString::fromStdU16String(text); }

// Used in failure messages. The narrowing to double means that two values differing only in
// extended precision, such as 0.1L and 0.1, print alike, and that 1e400L prints as inf.
QString describe(long double x) { return QString::number(double(x), 'g', 17); }

// The error text a checked computation ends with, or empty when it returns.
QString errorOf(const std::function<void()>& computation) {
  // Only CalcError is turned into text; an exception of another type goes on to the caller. Since
  // success is the empty text, a row that expects an error has to name a message that isn't empty.
  try {
    computation();
  } catch (const Checked::CalcError& error) {
    return QString::fromUtf8(error.what());
  }
  return {};
}

}  // namespace

class NumberTextTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Qt Test calls this before each data row as well, so a separator set by one test can't leak
  // into the next.
  void init() { NumberInput::SetDecimalSeparator(u','); }

  // `once` is a single pass, `shown` what the field ends up with (the pass repeated until stable).
  void filter_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("once");
    QTest::addColumn<QString>("shown");
    const QChar comma(u','), point(u'.');
    Row("leading zero", "05", comma, "5", "5");
    Row("zeros", "000", comma, "0", "0");
    Row("zeros before separator", "00,5", comma, "0,5", "0,5");
    Row("point becomes comma", "1.5", comma, "1,5", "1,5");
    Row("later separators go", "1,2,3", comma, "1,23", "1,23");
    Row("double point", "3..4", comma, "3,4", "3,4");
    Row("letter inside", "12a3", comma, "123", "123");
    Row("blank inside", "1 000", comma, "1000", "1000");
    Row("minus", "-5", comma, "5", "5");
    Row("lone comma", ",", comma, "0,", "0,");
    Row("lone point", ".", comma, "0,", "0,");
    Row("point first", ".5", comma, "0,5", "0,5");
    // A pass puts a zero in front of a separator only when the text it was given starts with one.
    // Here the letter comes first, so pass one merely drops it and leaves ",5"; pass two sees the
    // leading separator and gives "0,5".
    Row("letter before separator", "a,5", comma, ",5", "0,5");
    Row("sign before separator", "-,5", comma, ",5", "0,5");
    Row("two letters before separator", "ab,5", comma, ",5", "0,5");
    Row("trailing separator", "5,", comma, "5,", "5,");
    Row("two separators first", ",,5", comma, "0,5", "0,5");
    Row("sign and zero", "-05", comma, "5", "5");
    Row("negative fraction", "-0,5", comma, "0,5", "0,5");
    Row("lone minus", "-", comma, "", "");
    Row("letters only", "abc", comma, "", "");
    Row("empty", "", comma, "", "");
    // The E and the minus are dropped and the digits close up, so 2,5281E-7 turns into 2,52817, a
    // quite different number. That is why pasted results with an exponent have a check of their
    // own, tested in resultWithExponent.
    Row("exponent result edited", "2,5281E-7", comma, "2,52817", "2,52817");
    Row("cyrillic letter first", "б5", comma, "5", "5");
    // U+0663 is a digit to Unicode, but the filter keeps just the ASCII ones.
    Row("non-ASCII digit", "1\u0663", comma, "1", "1");
    Row("comma becomes point", "1,5", point, "1.5", "1.5");
    Row("comma first, point in use", ",5", point, "0.5", "0.5");
    Row("mixed, point in use", "1.2,3", point, "1.23", "1.23");
    Row("letter before point", "a.5", point, ".5", "0.5");
  }

  void filter() {
    QFETCH(QString, typed);
    QFETCH(QChar, separator);
    QFETCH(QString, once);
    QFETCH(QString, shown);
    QCOMPARE(q(NumberText::FilterOnce(u16(typed), separator.unicode())), once);
    QCOMPARE(q(NumberText::Filter(u16(typed), separator.unicode())), shown);
    // What a field shows is stable: filtering it again changes nothing.
    QCOMPARE(q(NumberText::FilterOnce(u16(shown), separator.unicode())), shown);
  }

  // The caret through the filter where no key sequence puts it: in front of the inserted zero, past
  // the end, through two passes.
  void filterEdit_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("caretAfter");
    Row("in front of a leading separator", ",5", 0, "0,5", 1);
    Row("after a leading separator", ",5", 1, "0,5", 2);
    Row("past the end", "12", 7, "12", 2);
    // The caret moves with the characters around it: at 2 it stands after the comma, dropping the
    // letter takes it to 1 in ",5", and the zero put in front brings it back to 2 in "0,5".
    Row("letter dropped, zero put in", "a,5", 2, "0,5", 2);
    Row("two letters and a minus in front", "-ab5", 4, "5", 1);
    // The caret stands after "1,2". Both separators that are dropped lie behind it, so it stays at
    // 3.
    Row("separators behind the caret", "1,2,3,4", 3, "1,234", 3);
    Row("zeros before the caret", "0005", 3, "5", 0);
    Row("unchanged text", "1,5", 1, "1,5", 1);
  }

  void filterEdit() {
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, shown);
    QFETCH(int, caretAfter);
    const NumberText::Edited edited = NumberText::FilterEdit(u16(text), std::size_t(caret), u',');
    QCOMPARE(q(edited.text), shown);
    QCOMPARE(int(edited.caret), caretAfter);
  }

  // A pasted result with an exponent: kept with the separator in use, or nothing (then filtered).
  void resultWithExponent_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("kept");  // empty: not a result with an exponent
    const QChar comma(u','), point(u'.');
    // What is accepted: an optional minus, which is dropped, one to fifteen mantissa digits with
    // at most one separator between them, a capital E, an optional minus and exponent digits.
    // Fifteen is also the number of significant digits that Format writes.
    Row("negative exponent", "1,59E-36", comma, "1,59E-36");
    Row("point to comma", "1.59E-36", comma, "1,59E-36");
    Row("comma to point", "2,5281E-7", point, "2.5281E-7");
    Row("no separator", "1E15", comma, "1E15");
    Row("minus dropped", "-1,5E3", comma, "1,5E3");
    Row("fifteen digits", "1,23456789012345E308", point, "1.23456789012345E308");
    Row("integer mantissa", "12345E-3", comma, "12345E-3");
    Row("sixteen digits", "1,234567890123456E15", comma, "");
    Row("sixteen digits, no separator", "1234567890123456E1", comma, "");
    Row("two separators", "1,2,3E4", comma, "");
    Row("both separators", "1.2,3E4", comma, "");
    Row("separator first", ",5E3", comma, "");
    Row("separator last", "5,E3", comma, "");
    Row("no exponent", "1,59", comma, "");
    Row("no exponent digits", "1E", comma, "");
    Row("minus only", "1E-", comma, "");
    Row("plus in the exponent", "1E+5", comma, "");
    Row("small e", "1e5", comma, "");
    Row("two minus", "--1E5", comma, "");
    Row("minus after the E twice", "1E--5", comma, "");
    Row("blank", " 1E5", comma, "");
    Row("exponent only", "E5", comma, "");
    Row("empty", "", comma, "");
  }

  void resultWithExponent() {
    QFETCH(QString, pasted);
    QFETCH(QChar, separator);
    QFETCH(QString, kept);
    const auto result = NumberText::ResultWithExponent(u16(pasted), separator.unicode());
    // No result becomes the empty text that `kept` uses for a refusal, so both kinds of row share
    // one comparison.
    QCOMPARE(result ? q(*result) : QString(), kept);
  }

  void parse_data() {
    using Status = NumberText::Parsed::Status;
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<Status>("status");
    QTest::addColumn<long double>("value");
    const QChar comma(u','), point(u'.');
    const QString zeros400(400, u'0'), zeros5000(5000, u'0');
    Row("integer", "42", comma, Status::Ok, 42.0L);
    // Read in extended precision: 0,1 is the extended 0.1, not the double one.
    Row("fraction", "0,1", comma, Status::Ok, 0.1L);
    Row("blanks around", "  12,5 ", comma, Status::Ok, 12.5L);
    Row("plus", "+3", comma, Status::Ok, 3.0L);
    Row("minus", "-3", comma, Status::Ok, -3.0L);
    Row("trailing separator", "5,", comma, Status::Ok, 5.0L);
    Row("separator only", ",", comma, Status::Ok, 0.0L);
    Row("separator first", ",5", comma, Status::Ok, 0.5L);
    Row("exponent", "1E3", comma, Status::Ok, 1000.0L);
    Row("small e", "1e3", comma, Status::Ok, 1000.0L);
    Row("negative exponent", "1,25E-5", comma, Status::Ok, 1.25e-5L);
    Row("plus exponent", "2E+2", comma, Status::Ok, 200.0L);
    Row("point in use", "1.5", point, Status::Ok, 1.5L);
    // Too large for a double but not for a long double: the range is judged in extended precision
    // here, and narrowing is left to Checked::Store.
    Row("400 digits", "1" + zeros400, comma, Status::Ok, 1e400L);
    // The largest 80-bit extended value is about 1.19E4932, so this still fits and 1E4933 below
    // doesn't. The row needs a platform whose long double has that range.
    Row("top of the extended range", "1E4932", comma, Status::Ok, 1e4932L);
    // Too small is no error: the value becomes zero and the status stays Ok, unlike a value that
    // is too large.
    Row("tiny", "1E-5000", comma, Status::Ok, 0.0L);
    Row("tiny as digits", "0," + zeros5000 + "1", comma, Status::Ok, 0.0L);
    // The exponent itself, about 1E20, exceeds a 64-bit integer, so its digits can't simply be
    // summed up in one without a limit.
    Row("huge negative exponent", "1E-99999999999999999999", comma, Status::Ok, 0.0L);
    // A zero mantissa wins over the exponent: the result is 0, not OutOfRange.
    Row("zero, huge exponent", "0E99999", comma, Status::Ok, 0.0L);

    Row("beyond extended", "1E4933", comma, Status::OutOfRange, 0.0L);
    Row("5000 digits", "1" + zeros5000, comma, Status::OutOfRange, 0.0L);
    Row("huge exponent", "1E99999999999999999999", comma, Status::OutOfRange, 0.0L);

    // Parse is stricter than the typing filter: it doesn't convert the other separator or drop
    // stray characters. Hex, inf and nan are listed because the C library's strtold would accept
    // them.
    const char* malformed[][2] = {
        {"empty", ""},
        {"blanks", "   "},
        {"sign only", "-"},
        {"exponent no digits", "1E"},
        {"exponent sign only", "1E+"},
        {"exponent only", "e5"},
        {"two separators", "1,2,3"},
        {"other separator", "1.5"},
        {"letter", "12a"},
        {"blank inside", "1 2"},
        {"two signs", "--1"},
        {"hex", "0x10"},
        {"inf", "inf"},
        {"nan", "nan"},
        {"separator, exponent sign", ",E-"},
    };
    for (const auto& [name, text] : malformed) Row(name, QString(text), comma, Status::Malformed, 0.0L);
  }

  void parse() {
    QFETCH(QString, text);
    QFETCH(QChar, separator);
    QFETCH(NumberText::Parsed::Status, status);
    QFETCH(long double, value);
    const NumberText::Parsed parsed = NumberText::Parse(u16(text), separator.unicode());
    QCOMPARE(parsed.status, status);
    // The value counts only for Ok; the 0.0L in the other rows is a filler. The comparison is
    // exact, because a value that went through double would differ in its last bits, as 0.1 does
    // from 0.1L.
    if (status == NumberText::Parsed::Status::Ok)
      QVERIFY2(parsed.value == value, qPrintable(describe(parsed.value) + " != " + describe(value)));
  }

  void format_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("text");
    const QChar comma(u','), point(u'.');
    Row("2.5", 2.5, comma, "2,5");
    Row("1500", 1500.0, comma, "1500");
    // Fifteen significant digits, with trailing zeros after the separator dropped. That also hides
    // binary noise: 0.1 + 0.2 is stored as 0.30000000000000004 and shows as 0,3.
    Row("1/3", 1.0 / 3, comma, "0," + QString(15, u'3'));
    Row("2/3", 2.0 / 3, comma, "0," + QString(14, u'6') + "7");
    Row("1E-4", 1e-4, comma, "0,0001");
    Row("1E-5", 1e-5, comma, "1E-5");
    Row("1.25E-5", 1.25e-5, comma, "1,25E-5");
    Row("1E15", 1e15, comma, "1E15");
    Row("2.5E20", 2.5e20, comma, "2,5E20");
    Row("zero", 0.0, comma, "0");
    Row("negative zero", -0.0, comma, "0");
    Row("negative", -2.5, comma, "-2,5");
    Row("negative small", -1.25e-5, comma, "-1,25E-5");
    Row("negative large", -1e15, comma, "-1E15");
    Row("0.1 + 0.2", 0.1 + 0.2, comma, "0,3");
    Row("fifteen digits", 123456789012345.6, comma, "123456789012346");
    Row("integer zeros kept", 1.5e14, comma, "150000000000000");
    Row("largest fixed", 999999999999999.0, comma, "999999999999999");
    Row("rounds down, stays fixed", 999999999999999.4, comma, "999999999999999");
    // The choice between fixed and exponent form is made on the rounded value. This one is below
    // 1E15 but rounds to it, so it gets an exponent; 999999999999999.4 rounds down and stays
    // fixed. The same holds at the lower limit of 1E-4.
    Row("rounds up to 1E15", 999999999999999.5, comma, "1E15");
    Row("rounds up a digit, stays fixed", 99999999999999.95, comma, "100000000000000");
    Row("just below 1E-4", 9.99999999999999e-5, comma, "9,99999999999999E-5");
    Row("rounds up to 1E-4", 9.9999999999999995e-5, comma, "0,0001");
    Row("small fixed", 0.00012345, comma, "0,00012345");
    Row("long exponent form", 123456789012345678.0, comma, "1,23456789012346E17");
    Row("1E100", 1e100, comma, "1E100");
    // Exactly halfway the magnitude rounds up, whichever neighbour is even.
    Row("halfway, fixed", 100000000000000.5, comma, "100000000000001");
    // The .5 is exact in binary, so this is a true tie. Rounding to even would end in 000;
    // rounding the magnitude up gives 001, with the sign kept.
    Row("halfway, negative", -100000000000000.5, comma, "-100000000000001");
    Row("halfway, exponent form", 1234567890123445.0, comma, "1,23456789012345E15");
    Row("halfway, fraction", 12345678901234.25, comma, "12345678901234,3");
    Row("halfway, small", 1.239776611328125e-05, comma, "1,23977661132813E-5");
    // Halfway only as written: the stored double lies below or above, and decides.
    Row("written halfway, stored below", 0.1234567890123445, comma, "0,123456789012344");
    Row("written halfway, stored above", 0.2234567890123445, comma, "0,223456789012345");
    // Rounding up would write a number beyond the double range: these round towards zero.
    Row("largest double", DBL_MAX, comma, "1,79769313486231E308");
    // DBL_MAX is about 1.7976931348623157E308. Rounded to fifteen digits it would read
    // 1,79769313486232E308, which overflows a double when read back, so the last digit stays at 1.
    Row("negative largest double", -DBL_MAX, comma, "-1,79769313486231E308");
    Row("first value that would round up", 1.7976931348623151e308, comma, "1,79769313486231E308");
    Row("last value that rounds down", 1.797693134862315e308, comma, "1,79769313486231E308");
    // The fifteenth digit is a zero and is dropped, which leaves fourteen digits.
    Row("below the largest texts", 1.79769313486230e308, comma, "1,7976931348623E308");
    Row("smallest double", 5e-324, comma, "4,94065645841247E-324");
    Row("point in use", 2.5, point, "2.5");
    Row("point in use, exponent", 1.25e-5, point, "1.25E-5");
  }

  void format() {
    QFETCH(double, value);
    QFETCH(QChar, separator);
    QFETCH(QString, text);
    QCOMPARE(q(NumberText::Format(value, separator.unicode())), text);
  }

  // A result written into a field reads back, on the next answer, as the number it shows.
  void resultsReadBack_data() {
    QTest::addColumn<double>("value");
    Row("third", 1.0 / 3);
    Row("exponent form", 2.5281e-7);
    Row("fraction", 12345.678);
    Row("largest fixed", 999999999999999.0);
    Row("large", 6.02214076e23);
    Row("negative small", -1.25e-5);
    Row("smallest double", 5e-324);
    Row("largest double", DBL_MAX);
    Row("negative largest double", -DBL_MAX);
  }

  void resultsReadBack() {
    QFETCH(double, value);
    const std::u16string shown = NumberText::Format(value, u',');
    const NumberText::Parsed parsed = NumberText::Parse(shown, u',');
    QCOMPARE(parsed.status, NumberText::Parsed::Status::Ok);
    // Format takes a double, so the parsed value is narrowed first, as for a field's text. Store
    // would throw here if the shown text had been rounded up past DBL_MAX.
    const double stored = Checked::Store(parsed.value);
    QCOMPARE(q(NumberText::Format(stored, u',')), q(shown));
    // Rounding to fifteen digits shifts a value by at most 5E-15 of itself, so 1E-14 leaves some
    // room. For the smallest double the product underflows to 0, and the value has to come back
    // exactly.
    QVERIFY(std::abs(stored - value) <= std::abs(value) * 1e-14);
  }

  void checked_data() {
    QTest::addColumn<int>("row");
    // The column carries an index instead of the row itself, since the rows hold std::function
    // objects that have no metatype declared. The table can stand further down because member
    // function bodies see the whole class.
    for (int row = 0; row < int(std::size(checkedRows)); ++row) Row(checkedRows[row].name, row);
  }

  void checked() {
    QFETCH(int, row);
    const CheckedRow& c = checkedRows[row];
    // No row expects -1, so a computation that left the result unset would not pass for a correct
    // one.
    long double result = -1;
    QCOMPARE(errorOf([&] { result = c.computation(); }), QString(c.error));
    if (!*c.error) QVERIFY2(result == c.value, qPrintable(describe(result)));
  }

  // The field-facing wrappers follow the separator in use: one filter pass, the filter after a user
  // edit and the result format.
  void fieldsFollowTheCurrentSeparator() {
    QLineEdit field;
    NumberInput::SetDecimalSeparator(u'.');
    // A single pass leaves ".5", while FilterFieldEdit below repeats until the text is stable and
    // gives "0.5". It is called by hand because nothing connects this bare field to the filter.
    QCOMPARE(NumberInput::FilterNumberText("a,5"), QString(".5"));
    field.setText("a,5");
    NumberInput::FilterFieldEdit(&field);
    QCOMPARE(field.text(), QString("0.5"));
    QCOMPARE(NumberInput::NumberToText(1.25e-5), QString("1.25E-5"));

    NumberInput::SetDecimalSeparator(u',');
    field.setText("1.5");
    NumberInput::FilterFieldEdit(&field);
    QCOMPARE(field.text(), QString("1,5"));
    QCOMPARE(NumberInput::NumberToText(2.5), QString("2,5"));
  }

  // A calculator reads a field's text with the entry's separator, as a stored double; a text that is
  // no number is the error that the box shows.
  void entryReadsWithItsSeparator() {
    // The shared separator is a comma here, set by init(), so reading "1.5" shows that the one in
    // the entry decides. Both 1.5 and 2.5 are exact in binary, so == is fitting.
    QVERIFY(Solver::Read(entry(u"1.5", u'.'), 1) == 1.5);
    QCOMPARE(errorOf([] { Solver::Read(entry(u"1,5", u'.'), 1); }),
             QString("'1,5' is not a valid floating point value."));
    QVERIFY(Solver::Read(entry(u"2,5", u','), 1) == 2.5);
    QCOMPARE(errorOf([] { Solver::Read(entry(u"1.5", u','), 1); }),
             QString("'1.5' is not a valid floating point value."));
  }

  void entryReadErrors_data() {
    QTest::addColumn<QString>("text");
    // Parse reports this text as OutOfRange, yet Read gives the same message as for malformed
    // text, not the overflow message of the checked arithmetic.
    Row("beyond extended", "1E5000");
    Row("empty", "");
    Row("cyrillic", "пять");
  }

  void entryReadErrors() {
    QFETCH(QString, text);
    QCOMPARE(errorOf([&] { Solver::Read(entry(u16(text), u','), 1); }),
             "'" + text + "' is not a valid floating point value.");
  }

 private:
  // One field's text, written with `separator`.
  static Solver::Entry entry(const std::u16string& text, char16_t separator) { return {{text}, {}, separator}; }

  struct CheckedRow {
    const char* name;
    // Kept as a function so that it runs inside errorOf, where its exception is caught. A plain
    // value would be computed while the static table is built, and a throw there would end the
    // program.
    std::function<long double()> computation;
    const char* error;  // empty: no error, and the result is `value`
    long double value;
  };
  // The limits in play: 1e4000L fits a long double but not a double, so Store overflows, and
  // dividing it by 1e-4000L gives 1E8000, beyond extended as well. Small values raise no error:
  // 1e-4000L is stored as 0, and 1e-310L, below the smallest normal double, is kept with reduced
  // precision. A zero divided by zero is an invalid operation, while another number divided by
  // zero is a division by zero.
  static inline const CheckedRow checkedRows[] = {
      {"division", [] { return Checked::Div(1, 4); }, "", 0.25L},
      {"division by zero", [] { return Checked::Div(1, 0); }, "Floating point division by zero.", 0},
      {"negative by zero", [] { return Checked::Div(-1, 0); }, "Floating point division by zero.", 0},
      {"zero by zero", [] { return Checked::Div(0, 0); }, "Invalid floating point operation.", 0},
      {"quotient beyond extended", [] { return Checked::Div(1e4000L, 1e-4000L); }, "Floating point overflow.", 0},
      {"square root", [] { return Checked::Sqrt(6.25L); }, "", 2.5L},
      {"square root of zero", [] { return Checked::Sqrt(0); }, "", 0},
      {"square root of -1", [] { return Checked::Sqrt(-1); }, "Invalid floating point operation.", 0},
      {"infinite intermediate", [] { return Checked::Finite(HUGE_VALL); }, "Floating point overflow.", 0},
      {"NaN intermediate", [] { return Checked::Finite(std::nanl("")); }, "Invalid floating point operation.", 0},
      {"store beyond double", [] { return Checked::Store(1e4000L); }, "Floating point overflow.", 0},
      {"store just beyond double", [] { return Checked::Store(DBL_MAX * 1.000001L); }, "Floating point overflow.", 0},
      {"store largest double", [] { return Checked::Store(DBL_MAX); }, "", DBL_MAX},
      {"store tiny", [] { return Checked::Store(1e-4000L); }, "", 0},
      {"store below normal", [] { return Checked::Store(1e-310L); }, "", static_cast<double>(1e-310L)},
      {"store rounds", [] { return Checked::Store(0.1L); }, "", 0.1},
  };
};

QTEST_MAIN(NumberTextTest)
#include "number_text_test.moc"
