// The mains transformer without any window: worked examples, the inputs it requires, the errors and
// what they leave.

#include <QTest>

#include "core/CoreSupport.h"
#include "core/MainsTransformer.h"
#include "support/DataRow.h"

using TestSupport::Row;

using namespace CoreSupport;
using Kind = Solver::Step::Kind;
using M = MainsTransformer;

namespace {

// The targets of the Value steps, in order.
QList<int> Written(const Solver::Outcome& outcome) {
  QList<int> targets;
  for (const Solver::Step& step : outcome.steps)
    if (step.kind == Kind::Value) targets.append(step.target);
  return targets;
}

}  // namespace

class TransformerCoreTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // S = L T, n = 50 / S, P = U2 I2, I1 = P / U1, d = sqrt(I / 2.5), each stored as a double before the
  // next; worked out apart with mpmath, 15 digits.
  void answerGivesEveryResult_data() {
    QTest::addColumn<QString>("fields");       // L T U1 U2 I2
    QTest::addColumn<QStringList>("results");  // W1 W2 d1 d2 P
    Row("S = 5, 12 V at 1 A", "2,5 2 220 12 1",
        QStringList{"2200", "120", "0,147709789175199", "0,632455532033676", "12"});
    // The primary current follows U1: half the voltage, twice the current, d1 times sqrt(2).
    Row("S = 5, 12 V at 1 A from 110 V", "2,5 2 110 12 1",
        QStringList{"1100", "120", "0,208893187146837", "0,632455532033676", "12"});
    Row("S = 3, the turns keep their fraction", "1,5 2 220 12 1",
        QStringList{"3666,66666666667", "200", "0,147709789175199", "0,632455532033676", "12"});
    Row("S = 20, a whole diameter", "4 5 220 24 2,5", QStringList{"550", "60", "0,330289129537908", "1", "60"});
    Row("S = 12, 9 V at 2 A from 230 V", "3 4 230 9 2",
        QStringList{"958,333333333333", "37,5", "0,176930347385877", "0,894427190999916", "18"});
    Row("S = 3,96, 6,3 V at 0,3 A from 127 V", "1,8 2,2 127 6,3 0,3",
        QStringList{"1603,53535353535", "79,5454545454545", "0,077154104916795", "0,346410161513775", "1,89"});
    Row("S = 45, 36 V at 4 A from 380 V", "6 7,5 380 36 4",
        QStringList{"422,222222222222", "40", "0,38933141071383", "1,26491106406735", "144"});
  }
  void answerGivesEveryResult() {
    QFETCH(QString, fields);
    QFETCH(QStringList, results);
    MainsTransformer transformer;
    const Solver::Outcome outcome = transformer.Answer(MakeEntry(fields));
    QVERIFY(!outcome.failure);
    QVERIFY(!outcome.stop);
    // Only the five results, after everything was computed, and no field is touched.
    QCOMPARE(Written(outcome), (QList<int>{M::kW1, M::kW2, M::kD1, M::kD2, M::kPower}));
    QCOMPARE(outcome.steps.size(), std::size_t(5));
    QStringList shown;
    for (int target : Written(outcome)) shown << Shown(outcome, target);
    QCOMPARE(shown, results);
  }

  // Each input must be positive, tested in field order; the first that is not stops silently. A blank
  // field becomes "0", the primary voltage too.
  void everyInputIsRequired_data() {
    QTest::addColumn<QString>("fields");
    QTest::addColumn<int>("input");
    Row("L zero", "0 2 220 12 1", int(M::kL));
    Row("T negative", "2,5 -2 220 12 1", int(M::kT));
    Row("U1 blank", "2,5 2 _ 12 1", int(M::kU1));
    Row("U2 zero, I2 negative", "2,5 2 220 0 -1", int(M::kU2));
    Row("I2 zero", "2,5 2 220 12 0", int(M::kI2));
  }
  void everyInputIsRequired() {
    QFETCH(QString, fields);
    QFETCH(int, input);
    MainsTransformer transformer;
    const Solver::Outcome outcome = transformer.Answer(MakeEntry(fields));
    QVERIFY(!outcome.failure);
    QVERIFY(Written(outcome).isEmpty());
    QCOMPARE(outcome.stop->input, input);
    QCOMPARE(outcome.stop->sought, 0);
  }

  // An error writes no result, even one computed before it; what was stored before it stays in the
  // state, in the order S, P, n, I1, W1, W2.
  void errorsWriteNoResult_data() {
    QTest::addColumn<QString>("fields");
    QTest::addColumn<Checked::ErrorKind>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<double>("S");
    QTest::addColumn<double>("P");
    QTest::addColumn<double>("W1");
    Row("cross-section beyond a double", "1E200 1E200 220 12 1", Checked::ErrorKind::Overflow,
        "Floating point overflow.", 0.0, 0.0, 0.0);
    // 1E-400 stores as 0: the turns per volt divide by it.
    Row("cross-section underflows", "1E-200 1E-200 220 12 1", Checked::ErrorKind::DivisionByZero,
        "Floating point division by zero.", 0.0, 12.0, 0.0);
    Row("power beyond a double", "2,5 2 220 1E200 1E200", Checked::ErrorKind::Overflow, "Floating point overflow.", 5.0,
        0.0, 0.0);
    // 1E-320 is a denormal double; 50 divided by it is not a double.
    Row("turns per volt beyond a double", "1E-160 1E-160 220 12 1", Checked::ErrorKind::Overflow,
        "Floating point overflow.", 1e-320, 12.0, 0.0);
    // 5E21 turns per volt: 1,1E24 primary turns are stored, the secondary ones are beyond a double.
    Row("secondary turns beyond a double", "1E-10 1E-10 220 1E300 1E-300", Checked::ErrorKind::Overflow,
        "Floating point overflow.", 1e-20, 1.0, 1.1e24);
    Row("not a number", "2,5 2 220 12 1x", Checked::ErrorKind::NotANumberText,
        "'1x' is not a valid floating point value.", 0.0, 0.0, 0.0);
  }
  void errorsWriteNoResult() {
    QFETCH(QString, fields);
    QFETCH(Checked::ErrorKind, kind);
    QFETCH(QString, message);
    QFETCH(double, S);
    QFETCH(double, P);
    QFETCH(double, W1);
    MainsTransformer transformer;
    const Solver::Outcome outcome = transformer.Answer(MakeEntry(fields));
    QVERIFY(outcome.failure);
    QCOMPARE(outcome.failure->kind, kind);
    QCOMPARE(QString::fromStdString(outcome.failure->message), message);
    QVERIFY(Written(outcome).isEmpty());
    QCOMPARE(transformer.state.S, S);
    QCOMPARE(transformer.state.P, P);
    QCOMPARE(transformer.state.W1, W1);
  }
};

QTEST_APPLESS_MAIN(TransformerCoreTest)
#include "transformer_core_test.moc"
