// The resistance calculators without any window: Ohm's law, two resistors in parallel and the
// dropping resistor. Worked examples, the stop rules and the error kinds.

#include <QTest>

#include "core/CoreSupport.h"
#include "core/DroppingResistor.h"
#include "core/OhmsLaw.h"
#include "core/ParallelResistors.h"
#include "support/DataRow.h"

using TestSupport::Row;

using namespace CoreSupport;
using Kind = Solver::Step::Kind;

namespace {

QList<int> Markers(const OhmsLaw& ohm) { return {ohm.state.SolvedField, ohm.state.SecondSolvedField}; }

// The kinds and targets of the steps, in order, as "Rule 1", "Result 4", ...
QStringList StepNames(const Solver::Outcome& outcome) {
  QStringList names;
  for (const Solver::Step& step : outcome.steps) {
    const char* kind = step.kind == Kind::Zero   ? "Zero"
                     : step.kind == Kind::Result ? "Result"
                     : step.kind == Kind::Value  ? "Value"
                     : step.kind == Kind::Yellow ? "Yellow"
                                                 : "Rule";
    names << QString("%1 %2").arg(kind).arg(step.target);
  }
  return names;
}

}  // namespace

class ResistanceCoreTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // --- Ohm's law. Values worked out apart from the code (mpmath from the typed doubles, 15 digits).

  void ohmsLawSolvesThePair_data() {
    QTest::addColumn<QString>("fields");  // V I R W
    QTest::addColumn<QList<int>>("pair");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    Row("V, W from I, R", "0 0,3 47 0", QList<int>{1, 4}, "14,1", "4,23");
    Row("V, R from I, W", "0 0,7 0 5", QList<int>{1, 3}, "7,14285714285714", "10,2040816326531");
    Row("V, R from 0,3 A", "0 0,3 0 1,5", QList<int>{1, 3}, "5", "16,6666666666667");
    Row("V, I from R, W", "0 0 470 0,25", QList<int>{1, 2}, "10,8397416943394", "0,0230632802007221");
    Row("V, I as roots", "0 0 3 2", QList<int>{1, 2}, "2,44948974278318", "0,816496580927726");
    Row("I, W from V, R", "9 0 330 0", QList<int>{2, 4}, "0,0272727272727273", "0,245454545454545");
    Row("I, W from 230 V", "230 0 47 0", QList<int>{2, 4}, "4,8936170212766", "1125,53191489362");
    Row("I, R from V, W", "230 0 0 2000", QList<int>{2, 3}, "8,69565217391304", "26,45");
    Row("I, R from 60 W", "230 0 0 60", QList<int>{2, 3}, "0,260869565217391", "881,666666666667");
    Row("R, W from V, I", "3,3 0,02 _ _", QList<int>{3, 4}, "165", "0,066");
    Row("R, W from 0,3 A", "5 0,3 0 0", QList<int>{3, 4}, "16,6666666666667", "1,5");
  }
  void ohmsLawSolvesThePair() {
    QFETCH(QString, fields);
    QFETCH(QList<int>, pair);
    QFETCH(QString, first);
    QFETCH(QString, second);
    OhmsLaw ohm;
    const Solver::Outcome outcome = ohm.Answer(MakeEntry(fields));
    QVERIFY(!outcome.failure);
    QVERIFY(!outcome.stop);
    QCOMPARE(Solved(outcome), pair);
    QCOMPARE(Shown(outcome, pair[0]), first);
    QCOMPARE(Shown(outcome, pair[1]), second);
    QCOMPARE(Markers(ohm), pair);
  }

  // Every zero pattern of the four fields, each known typed positive and negative. Which pair is tried
  // depends on the zeros alone, the first matching pair in the order V&W, V&R, V&I, I&W, I&R, R&W; it
  // is solved only when its two knowns are positive, so a result needs exactly two zero fields.
  void ohmsLawChoosesThePairByItsZeros_data() {
    QTest::addColumn<QString>("zeros");    // the fields typed as "0"
    QTest::addColumn<QList<int>>("pair");  // solved when every typed value is positive
    QTest::addColumn<int>("sought");       // the first field of the pair tried; 0: none is
    QTest::addColumn<int>("input");        // typed all positive: the zero known it stops at
    Row("none", "", QList<int>{}, 0, 0);
    Row("V", "V", QList<int>{}, 0, 0);
    Row("I", "I", QList<int>{}, 0, 0);
    Row("R", "R", QList<int>{}, 0, 0);
    Row("W", "W", QList<int>{}, 0, 0);
    Row("V I", "V I", QList<int>{1, 2}, 1, 0);
    Row("V R", "V R", QList<int>{1, 3}, 1, 0);
    Row("V W", "V W", QList<int>{1, 4}, 1, 0);
    Row("I R", "I R", QList<int>{2, 3}, 2, 0);
    Row("I W", "I W", QList<int>{2, 4}, 2, 0);
    Row("R W", "R W", QList<int>{3, 4}, 3, 0);
    // Three or four zeros: the first pair of zeros decides, and one of its knowns is zero.
    Row("V I R: V&R needs W, I", "V I R", QList<int>{}, 1, 2);
    Row("V I W: V&W needs I, R", "V I W", QList<int>{}, 1, 2);
    Row("V R W: V&W needs I, R", "V R W", QList<int>{}, 1, 3);
    Row("I R W: I&W needs V, R", "I R W", QList<int>{}, 2, 3);
    Row("all: V&W needs I, R", "V I R W", QList<int>{}, 1, 2);
  }
  void ohmsLawChoosesThePairByItsZeros() {
    QFETCH(QString, zeros);
    QFETCH(QList<int>, pair);
    QFETCH(int, sought);
    QFETCH(int, input);
    // 12 V, 2 A, 6 Ohm and 24 W agree: a solved field shows the value the others would have typed.
    const QStringList names{"V", "I", "R", "W"};
    const QStringList values{"12", "2", "6", "24"};
    const QStringList zeroFields = zeros.split(u' ', Qt::SkipEmptyParts);
    QList<int> known;
    for (int k = 1; k <= 4; ++k)
      if (!zeroFields.contains(names[k - 1])) known.append(k);

    for (int negative = 0; negative < (1 << known.size()); ++negative) {
      QStringList typed{"0", "0", "0", "0"};
      for (int i = 0; i < known.size(); ++i)
        typed[known[i] - 1] = (negative & (1 << i) ? "-" : "") + values[known[i] - 1];
      OhmsLaw ohm;
      const Solver::Outcome outcome = ohm.Answer(MakeEntry(typed.join(u' ')));
      const QByteArray where = typed.join(u' ').toUtf8();
      QVERIFY2(!outcome.failure, where);
      if (negative == 0 && !pair.isEmpty()) {
        QVERIFY2(!outcome.stop, where);
        QCOMPARE(Solved(outcome), pair);
        for (int k : pair) QCOMPARE(Shown(outcome, k), values[k - 1]);
        QCOMPARE(Markers(ohm), pair);
        continue;
      }
      QVERIFY2(Solved(outcome).isEmpty(), where);
      QCOMPARE(Markers(ohm), (QList<int>{0, 0}));
      QCOMPARE(outcome.stop.has_value(), sought != 0);
      if (!outcome.stop) continue;
      QCOMPARE(outcome.stop->sought, sought);
      if (negative == 0) QCOMPARE(outcome.stop->input, input);
    }
  }

  // The pair is recorded before it is computed: a second result beyond the double range keeps the
  // first one written, a first one beyond it leaves nothing; both keep the pair.
  void ohmsLawErrorsKeepWhatWasWritten() {
    OhmsLaw second;
    const Solver::Outcome power = second.Answer(MakeEntry("0 1E200 1E100 0"));
    QVERIFY(power.failure);
    QCOMPARE(power.failure->kind, Checked::ErrorKind::Overflow);
    QCOMPARE(power.failure->message, std::string("Floating point overflow."));
    QCOMPARE(Solved(power), QList<int>{OhmsLaw::kV});
    QCOMPARE(Shown(power, OhmsLaw::kV), u"1E300"_qs);
    QCOMPARE(Markers(second), (QList<int>{1, 4}));

    OhmsLaw first;
    const Solver::Outcome voltage = first.Answer(MakeEntry("0 1E200 1E200 0"));
    QCOMPARE(voltage.failure->kind, Checked::ErrorKind::Overflow);
    QVERIFY(voltage.steps.empty());
    QCOMPARE(Markers(first), (QList<int>{1, 4}));

    // A text that is no number is met before anything is solved.
    OhmsLaw text;
    const Solver::Outcome notNumber = text.Answer(MakeEntry("0 2 6 2x"));
    QCOMPARE(notNumber.failure->kind, Checked::ErrorKind::NotANumberText);
    QCOMPARE(notNumber.failure->message, std::string("'2x' is not a valid floating point value."));
    QCOMPARE(Markers(text), (QList<int>{0, 0}));
  }

  // --- Two resistors in parallel: a result in the unit of its own field.

  void parallelSolvesTheZeroField_data() {
    QTest::addColumn<QString>("fields");  // R1 R2 R
    QTest::addColumn<QString>("units");
    QTest::addColumn<int>("solved");
    QTest::addColumn<QString>("result");
    Row("R of 10k and 15k in ohms", "10 15 0", u"кОм кОм Ом"_qs, 3, "6000");
    Row("R of 1k and 1k in ohms", "1 1 0", u"кОм кОм Ом"_qs, 3, "500");
    Row("R of 1M and 1M in kiloohms", "1 1 0", u"мОм мОм кОм"_qs, 3, "500");
    Row("R of 1M and 1 Ohm", "1 1 0", u"мОм Ом Ом"_qs, 3, "0,999999000001");
    Row("R of 4,7k and 2,2k", "4,7 2,2 0", u"кОм кОм кОм"_qs, 3, "1,49855072463768");
    Row("R below 1E-4 megaohm", "0,1 0,2 0", u"Ом Ом мОм"_qs, 3, "6,66666666666667E-8");
    Row("R1 from 2k and 500 Ohm", "0 2 500", u"Ом кОм Ом"_qs, 1, "666,666666666667");
    Row("R1 in kiloohms", "0 2 500", u"кОм кОм Ом"_qs, 1, "0,666666666666667");
    Row("R1 of 0,3 Ohm below 1 Ohm", "0 1 0,3", u"Ом Ом Ом"_qs, 1, "0,428571428571429");
    Row("R2 from 3,3k and 1k", "3,3 _ 1", u"кОм кОм кОм"_qs, 2, "1,43478260869565");
    Row("R2 from 1M and 330k", "1 0 330", u"мОм кОм кОм"_qs, 2, "492,537313432836");
  }
  void parallelSolvesTheZeroField() {
    QFETCH(QString, fields);
    QFETCH(QString, units);
    QFETCH(int, solved);
    QFETCH(QString, result);
    ParallelResistors parallel;
    const Solver::Outcome outcome = parallel.Answer(MakeEntry(fields, units));
    QVERIFY(!outcome.failure);
    QCOMPARE(Solved(outcome), QList<int>{solved});
    QCOMPARE(Shown(outcome, solved), result);
    QCOMPARE(parallel.state.SolvedField, solved);
  }

  // The combined value must be below the known resistor, compared in ohms as doubles: 0,1 kOhm is
  // 100 Ohm there (extended it is a hair above, and would give a huge resistor). A stop at the check
  // names no input; a stop at an input names it.
  void parallelStops_data() {
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("units");
    QTest::addColumn<int>("sought");
    QTest::addColumn<int>("input");
    Row("R equal to R2 across units", "0 0,1 100", u"кОм кОм Ом"_qs, 1, 0);
    Row("R of 0,1k equal to R2 of 100 Ohm", "0 100 0,1", u"кОм Ом кОм"_qs, 1, 0);
    Row("R above R2", "0 500 2", u"кОм Ом кОм"_qs, 1, 0);
    Row("R equal to R1", "0,1 0 100", u"кОм кОм Ом"_qs, 2, 0);
    Row("R above R1", "1 0 1,5", u"кОм кОм кОм"_qs, 2, 0);
    Row("R1 and R2 zero", "0 _ 5", u"кОм кОм кОм"_qs, 1, 2);
    Row("all three zero", "0 0 0", u"кОм кОм кОм"_qs, 1, 2);
    Row("R2 negative", "0 -2 1", u"кОм кОм кОм"_qs, 1, 2);
    Row("R and R1 zero", "0 2 0", u"кОм кОм кОм"_qs, 1, 3);
  }
  void parallelStops() {
    QFETCH(QString, fields);
    QFETCH(QString, units);
    QFETCH(int, sought);
    QFETCH(int, input);
    ParallelResistors parallel;
    const Solver::Outcome outcome = parallel.Answer(MakeEntry(fields, units));
    QVERIFY(!outcome.failure);
    QVERIFY(Solved(outcome).isEmpty());
    QCOMPARE(outcome.stop->sought, sought);
    QCOMPARE(outcome.stop->input, input);
    QCOMPARE(parallel.state.SolvedField, 0);
  }

  // The solved field goes back to "0" first, so the next answer solves it again, in its new unit.
  void parallelSolvesTheLastFieldAgain() {
    ParallelResistors parallel;
    parallel.Answer(MakeEntry("1 1 0", u"кОм кОм кОм"_qs));
    const Solver::Outcome again = parallel.Answer(MakeEntry("1 1 0,5", u"кОм кОм Ом"_qs));
    QVERIFY(!again.steps.empty());
    QCOMPARE(again.steps.front(), (Solver::Step{Kind::Zero, ParallelResistors::kR}));
    QCOMPARE(Shown(again, ParallelResistors::kR), u"500"_qs);
  }

  // The check stores the known resistor in ohms before the marker is set: beyond a double it is an
  // overflow with no marker. The combined value of two huge resistors overflows after it is set.
  void parallelOverflowsBeforeOrAfterTheMarker() {
    ParallelResistors check;
    const Solver::Outcome known = check.Answer(MakeEntry("0 1E308 1", u"Ом мОм Ом"_qs));
    QCOMPARE(known.failure->kind, Checked::ErrorKind::Overflow);
    QVERIFY(Solved(known).isEmpty());
    QCOMPARE(check.state.SolvedField, 0);

    ParallelResistors combined;
    const Solver::Outcome sum = combined.Answer(MakeEntry("1E308 1E308 0", u"мОм мОм Ом"_qs));
    QCOMPARE(sum.failure->kind, Checked::ErrorKind::Overflow);
    QCOMPARE(sum.failure->message, std::string("Floating point overflow."));
    QVERIFY(Solved(sum).isEmpty());
    QCOMPARE(combined.state.SolvedField, 3);
  }

  // --- The dropping resistor: the one zero field, then the power from the values as they are then.

  void droppingSolvesTheZeroField_data() {
    QTest::addColumn<QString>("fields");  // Uвх Uвых I Rд
    QTest::addColumn<int>("solved");      // 0: all four typed
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("power");
    Row("Rд for 24 V to 12 V at 0,35 A", "24 12 0,35 0", 4, "34,2857142857143", "4,2");
    Row("Uвых", "15 0 0,5 18", 2, "6", "4,5");
    Row("Uвх", "_ 3,3 0,02 100", 1, "5,3", "0,04");
    Row("I", "9 5 0 220", 3, "0,0181818181818182", "0,0727272727272727");
    Row("all four typed: the power only", "12 5 0,1 70", 0, "", "0,7");
    Row("Rд with fifteen digits", "10 1 0,7 0", 4, "12,8571428571429", "6,3");
    Row("I below 1E-4", "5,00001 5 0 100", 3, "9,99999999962142E-8", "9,99999999924285E-13");
    // No range test: I x Rд above Uвх gives a negative output, equal voltages a zero I or Rд.
    Row("negative Uвых", "12 0 1 20", 2, "-8", "20");
    Row("equal voltages, I", "5 5 0 10", 3, "0", "0");
    Row("equal voltages, Rд", "5 5 2 0", 4, "0", "0");
  }
  void droppingSolvesTheZeroField() {
    QFETCH(QString, fields);
    QFETCH(int, solved);
    QFETCH(QString, result);
    QFETCH(QString, power);
    DroppingResistor dropping;
    const Solver::Outcome outcome = dropping.Answer(MakeEntry(fields));
    QVERIFY(!outcome.failure);
    QVERIFY(!outcome.stop);
    QCOMPARE(Solved(outcome), solved ? QList<int>{solved} : QList<int>{});
    if (solved) QCOMPARE(Shown(outcome, solved), result);
    QCOMPARE(Shown(outcome, DroppingResistor::kPower), power);
    QCOMPARE(dropping.state.SolvedField, solved);
  }

  // The voltage check is written first, kept or broken (the window paints Edit1 from it), then the
  // result, then the power.
  void droppingWritesTheCheckFirst() {
    DroppingResistor dropping;
    QCOMPARE(StepNames(dropping.Answer(MakeEntry("12 5 0,1 0"))), (QStringList{"Rule 1", "Result 4", "Value 5"}));
    const Solver::Outcome below = dropping.Answer(MakeEntry("5 12 0,1 0"));
    QCOMPARE(StepNames(below), QStringList{"Rule 1"});
    QCOMPARE(below.steps.front().value, 0.0);
    QCOMPARE(below.stop->input, int(DroppingResistor::kUin));
    QCOMPARE(dropping.state.SolvedField, 4);  // as the last solve left it
  }

  // A zero input voltage is the one sought and passes the check; a stop at two zero fields comes after
  // the check was kept and writes no power.
  void droppingStops_data() {
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("sought");
    QTest::addColumn<int>("input");
    Row("input below output", "5 12 0,1 0", QStringList{"Rule 1"}, 0, 1);
    Row("I and Rд zero", "15 12 0 0", QStringList{"Rule 1"}, 3, 4);
    Row("Uвх and Uвых zero", "0 _ 0,1 70", QStringList{"Zero 2", "Rule 1"}, 1, 2);
    Row("Uвых negative", "0 -5 0,1 70", QStringList{"Rule 1"}, 1, 2);
  }
  void droppingStops() {
    QFETCH(QString, fields);
    QFETCH(QStringList, steps);
    QFETCH(int, sought);
    QFETCH(int, input);
    DroppingResistor dropping;
    const Solver::Outcome outcome = dropping.Answer(MakeEntry(fields));
    QVERIFY(!outcome.failure);
    QCOMPARE(StepNames(outcome), steps);
    QCOMPARE(outcome.stop->sought, sought);
    QCOMPARE(outcome.stop->input, input);
    QCOMPARE(dropping.state.SolvedField, 0);
  }

  // An overflow in the sought value (its marker already set) or in the power keeps the check's step.
  void droppingErrorsKeepTheCheck() {
    DroppingResistor input;
    const Solver::Outcome uin = input.Answer(MakeEntry("0 1 1E200 1E200"));
    QCOMPARE(uin.failure->kind, Checked::ErrorKind::Overflow);
    QCOMPARE(StepNames(uin), QStringList{"Rule 1"});
    QCOMPARE(input.state.SolvedField, 1);

    DroppingResistor power;
    const Solver::Outcome watts = power.Answer(MakeEntry("2 1 1E200 1"));
    QCOMPARE(watts.failure->kind, Checked::ErrorKind::Overflow);
    QCOMPARE(StepNames(watts), QStringList{"Rule 1"});

    // Every field is read before the check: a bad text is the box, and no colour changes.
    DroppingResistor text;
    const Solver::Outcome notNumber = text.Answer(MakeEntry("5 12 0,1 7,0,"));
    QCOMPARE(notNumber.failure->kind, Checked::ErrorKind::NotANumberText);
    QVERIFY(notNumber.steps.empty());
  }
};

QTEST_APPLESS_MAIN(ResistanceCoreTest)
#include "resistance_core_test.moc"
