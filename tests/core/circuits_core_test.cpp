// The circuit calculators without any window: worked examples, the stop rules and the error kinds.

#include <QTest>

#include "core/LcCircuit.h"
#include "core/CoreSupport.h"

using namespace CoreSupport;
using Kind = Solver::Step::Kind;

class CircuitsCoreTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Values worked out apart from the code (mpmath, 200 bits, rounded to 15 digits).
  void lcSolvesTheZeroField_data() {
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("units");
    QTest::addColumn<int>("solved");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("quarterWave");
    QTest::newRow("F of 100 pF, 10 uH") << "100 10 0" << u"пФ мкГн мГц"_qs << 3 << "5,02802147966772" << "14,916404057398";
    QTest::newRow("C for 5 MHz, 10 uH") << "0 10 5" << u"пФ мкГн мГц"_qs << 1 << "101,124" << "15";
    QTest::newRow("L for 5 MHz, 100 pF") << "100 0 5" << u"пФ мкГн мГц"_qs << 2 << "10,1124" << "15";
    QTest::newRow("blank C is zero") << "_ 10 5" << u"пФ мкГн мГц"_qs << 1 << "101,124" << "15";
  }
  void lcSolvesTheZeroField() {
    QFETCH(QString, fields);
    QFETCH(QString, units);
    QFETCH(int, solved);
    QFETCH(QString, result);
    QFETCH(QString, quarterWave);
    LcCircuit lc;
    const Solver::Outcome outcome = lc.Answer(MakeEntry(fields, units));
    QVERIFY(!outcome.failure);
    QCOMPARE(Solved(outcome), QList<int>{solved});
    QCOMPARE(Shown(outcome, solved), result);
    QCOMPARE(Shown(outcome, LcCircuit::kQuarterWave), quarterWave);
    QCOMPARE(lc.state.SolvedField, solved);
  }

  // The next answer puts the solved field back to "0" first and solves it again, in the new units.
  void lcSolvesTheLastFieldAgain() {
    LcCircuit lc;
    lc.Answer(MakeEntry("100 10 0", u"пФ мкГн мГц"_qs));
    const Solver::Outcome again = lc.Answer(MakeEntry("100 10 5,02802147966772", u"пФ мкГн кГц"_qs));
    QCOMPARE(again.steps.front(), (Solver::Step{Kind::Zero, LcCircuit::kF}));
    QCOMPARE(Shown(again, LcCircuit::kF), u"5028,02147966772"_qs);
  }

  // A zero field whose inputs are not both positive stops silently: nothing is written, no marker.
  void lcStopsAtAnUnusableInput() {
    LcCircuit lc;
    const Solver::Outcome outcome = lc.Answer(MakeEntry("0 0 5", u"пФ мкГн мГц"_qs));
    QVERIFY(!outcome.failure);
    QVERIFY(outcome.steps.empty());
    QCOMPARE(outcome.stop->sought, int(LcCircuit::kC));
    QCOMPARE(outcome.stop->input, int(LcCircuit::kL));
    QCOMPARE(lc.state.SolvedField, 0);
  }

  // Errors are values: the kind, the box text, and what was written before them.
  void lcErrorsKeepWhatWasWritten() {
    LcCircuit lc;
    // 159 kHz / sqrt(1E-610) is beyond the double range.
    const Solver::Outcome tooBig = lc.Answer(MakeEntry("1E-300 1E-310 0", u"пФ мкГн кГц"_qs));
    QVERIFY(tooBig.failure);
    QVERIFY(tooBig.steps.empty());
    QCOMPARE(tooBig.failure->kind, Checked::ErrorKind::Overflow);
    QCOMPARE(tooBig.failure->message, std::string("Floating point overflow."));
    QCOMPARE(lc.state.SolvedField, 3);

    LcCircuit fresh;
    const Solver::Outcome notNumber = fresh.Answer(MakeEntry("1x 10 0", u"пФ мкГн мГц"_qs));
    QVERIFY(notNumber.failure);
    QCOMPARE(notNumber.failure->kind, Checked::ErrorKind::NotANumberText);
    QCOMPARE(notNumber.failure->message, std::string("'1x' is not a valid floating point value."));
  }
};

QTEST_APPLESS_MAIN(CircuitsCoreTest)
#include "circuits_core_test.moc"
