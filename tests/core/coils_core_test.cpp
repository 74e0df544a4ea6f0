// The coil calculators without any window: worked examples, the rule verdicts, the stop rules and the
// error kinds of the single-layer and multi-layer coils, the ferrite ring, the printed spiral and the
// straight wire.

#include <QTest>

#include "core/CoreSupport.h"
#include "core/FerriteRingCoil.h"
#include "core/MultiLayerCoil.h"
#include "core/PrintedSpiral.h"
#include "core/SingleLayerCoil.h"
#include "core/StraightWire.h"
#include "support/DataRow.h"

using TestSupport::Row;

using namespace CoreSupport;
using Kind = Solver::Step::Kind;
using Error = Checked::ErrorKind;

namespace {

// A rule's last verdict in the answer: 1 kept, 0 broken, -1 when the answer gave none.
int Verdict(const Solver::Outcome& outcome, int target) {
  int verdict = -1;
  for (const Solver::Step& step : outcome.steps)
    if (step.kind == Kind::Rule && step.target == target) verdict = int(step.value);
  return verdict;
}

QList<Solver::Step> Steps(const Solver::Outcome& outcome) { return {outcome.steps.begin(), outcome.steps.end()}; }

}  // namespace

namespace Solver {
// A step as a failed comparison prints it.
inline char* toString(const Step& step) {
  return QTest::toString(QByteArray::number(int(step.kind)) + " @" + QByteArray::number(step.target) + " = " +
                         QByteArray::number(step.value, 'g', 17));
}
}  // namespace Solver

Q_DECLARE_METATYPE(Checked::ErrorKind)
Q_DECLARE_METATYPE(Solver::Step)

class CoilsCoreTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // --- Single-layer coil. Fields W, Dк, Dп, J, L; values worked out apart from the code (mpmath,
  // 60 digits, rounded to 15) from L = 0.001 W^2 D / (J / D + 0.46), D = Dк + Dп, the diameters from
  // the positive root of the quadratic in D.
  void singleLayerSolvesTheZeroField_data() {
    QTest::addColumn<QString>("fields");
    QTest::addColumn<int>("solved");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("proportionKept");
    QTest::addColumn<int>("fitKept");
    Row("L", "10 10 1 10 0", 5, "0,803452855245684", 1, 1);
    Row("W, blank", "_ 10 1 10 0,8", 1, "9,97848926109981", 1, 1);
    Row("Dк", "10 0 1 10 0,8", 2, "9,9715716062461", 1, 1);
    Row("Dп", "10 10 0 10 0,8", 3, "0,971571606246101", 1, 1);
    Row("J", "10 10 1 0 0,8", 4, "10,065", 1, 1);
    Row("L, fractions", "25 20 0,5 15 0", 5, "10,751381498158", 1, 1);
    Row("W, fractions", "0 18 0,35 12 4,7", 1, "16,8913332214894", 1, 1);
    Row("Dк, fractions", "40 0 0,6 30 12", 2, "16,2238617120629", 1, 1);
    // 20 turns of 1 mm do not fit on 10 mm; four times the inductance of 10 turns.
    Row("L, turns do not fit", "20 10 1 10 0", 5, "3,21381142098274", 1, 0);
    // J / D too small for the inductance: the negative length breaks both rules.
    Row("negative J", "1 10 1 0 1", 4, "-4,939", 0, 0);
  }
  void singleLayerSolvesTheZeroField() {
    QFETCH(QString, fields);
    QFETCH(int, solved);
    QFETCH(QString, result);
    QFETCH(int, proportionKept);
    QFETCH(int, fitKept);
    SingleLayerCoil coil;
    const Solver::Outcome outcome = coil.Answer(MakeEntry(fields));
    QVERIFY(!outcome.failure);
    QCOMPARE(Solved(outcome), QList<int>{solved});
    QCOMPARE(Shown(outcome, solved), result);
    QCOMPARE(coil.state.SolvedField, solved);
    QCOMPARE(Verdict(outcome, SingleLayerCoil::kProportionRule), proportionKept);
    QCOMPARE(Verdict(outcome, SingleLayerCoil::kFitRule), fitKept);
  }

  // With all five given the answer only checks the coil; the bounds themselves pass.
  void singleLayerChecksAGivenCoil_data() {
    QTest::addColumn<QString>("fields");
    QTest::addColumn<int>("proportionKept");
    QTest::addColumn<int>("fitKept");
    Row("J/D = 0.45", "1 9 1 4,5 1", 1, 1);
    Row("J/D below 0.45", "1 9 1 4,49 1", 0, 1);
    Row("J/D = 2.5", "1 9 1 25 1", 1, 1);
    Row("J/D above 2.5", "1 9 1 25,01 1", 0, 1);
    Row("W Dп = J", "10 10 1 10 1", 1, 1);
    Row("W Dп above J", "10 10 1,01 10 1", 1, 0);
    Row("both broken", "20 1 1 10 1", 0, 0);
  }
  void singleLayerChecksAGivenCoil() {
    QFETCH(QString, fields);
    QFETCH(int, proportionKept);
    QFETCH(int, fitKept);
    SingleLayerCoil coil;
    const Solver::Outcome outcome = coil.Answer(MakeEntry(fields));
    QVERIFY(!outcome.failure && !outcome.stop);
    QVERIFY(Solved(outcome).isEmpty());
    QCOMPARE(coil.state.SolvedField, 0);
    QCOMPARE(Verdict(outcome, SingleLayerCoil::kProportionRule), proportionKept);
    QCOMPARE(Verdict(outcome, SingleLayerCoil::kFitRule), fitKept);
  }

  // Two zero fields stop before the rules: no verdict, no marker; the blanks became "0" first.
  void singleLayerStopsBeforeTheRules_data() {
    QTest::addColumn<QString>("fields");
    QTest::addColumn<int>("sought");
    QTest::addColumn<int>("input");
    Row("W and L", "0 10 1 10 0", 1, 5);
    Row("both diameters", "10 0 0 10 0,8", 2, 3);
    Row("J and L", "10 10 1 0 0", 4, 5);
    // The turns need the others positive, the other rows only non-zero: a negative J left from an
    // earlier answer stops the turns (the diameters take it, see the errors).
    Row("W with a negative J", "0 10 1 -4,939 1", 1, 4);
    Row("all blank", "_ _ _ _ _", 1, 2);
  }
  void singleLayerStopsBeforeTheRules() {
    QFETCH(QString, fields);
    QFETCH(int, sought);
    QFETCH(int, input);
    SingleLayerCoil coil;
    const Solver::Outcome outcome = coil.Answer(MakeEntry(fields));
    QVERIFY(!outcome.failure);
    QCOMPARE(outcome.stop->sought, sought);
    QCOMPARE(outcome.stop->input, input);
    for (const Solver::Step& step : outcome.steps) QCOMPARE(step.kind, Kind::Zero);
    QCOMPARE(coil.state.SolvedField, 0);
  }

  // Errors keep what was written before them: the marker is set before the value is computed.
  void singleLayerErrorsKeepWhatWasWritten_data() {
    QTest::addColumn<QString>("fields");
    QTest::addColumn<Checked::ErrorKind>("kind");
    QTest::addColumn<int>("marker");
    QTest::addColumn<QList<Solver::Step>>("steps");
    // W^2 is beyond the double range, L with it.
    Row("overflow", "1E200 10 1 10 0", Error::Overflow, 5, QList<Solver::Step>{});
    // T1 = 0.01 W^2 / L underflows to zero when stored, and the diameter divides by it.
    Row("T1 underflows", "1E-200 0 1 10 1", Error::DivisionByZero, 2, QList<Solver::Step>{});
    // A negative J left from an earlier answer makes T2 negative: the root is invalid.
    Row("negative T2", "10 _ 1 -4,939 1", Error::InvalidOperation, 2, QList<Solver::Step>{{Kind::Zero, 2}});
    // A negative former diameter left from an earlier answer that cancels the wire: J / 0 in the
    // rule, after its label was put back to normal.
    Row("D = 0 in the rule", "10 -5 5 10 1", Error::DivisionByZero, 0,
        QList<Solver::Step>{{Kind::Rule, SingleLayerCoil::kProportionRule, 1}});
    Row("no number", "10 1,5x 1 10 0", Error::NotANumberText, 0, QList<Solver::Step>{});
  }
  void singleLayerErrorsKeepWhatWasWritten() {
    QFETCH(QString, fields);
    QFETCH(Checked::ErrorKind, kind);
    QFETCH(int, marker);
    QFETCH(QList<Solver::Step>, steps);
    SingleLayerCoil coil;
    const Solver::Outcome outcome = coil.Answer(MakeEntry(fields));
    QVERIFY(outcome.failure);
    QCOMPARE(outcome.failure->kind, kind);
    QCOMPARE(Steps(outcome), steps);
    QCOMPARE(coil.state.SolvedField, marker);
  }

  // --- Multi-layer coil. Fields W or L, Dн, Dв, J; values from Wheeler's formula
  // L = D^2 W^2 / (125 (3D + 9J + 10t)) and its inverse (mpmath, rounded to 15 digits).
  void multiLayerComputes_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("result");
    Row("L", 1, "100 30 10 20", "94,1176470588235");
    Row("L, larger", 1, "250 40 20 30", "978,260869565217");
    Row("L, fractions", 1, "37 12,5 6 8", "7,08567485822306");
    // The mean diameter D and the form factor k are held as doubles between the steps, which shows
    // in the last digit: exactly 85,631864983001457... and 10,582786218211648...
    Row("L, D a double", 1, "65 19,8 12,5 2", "85,6318649830014");
    Row("L, k a double", 1, "27 44 19,1 36,6", "10,5827862182117");
    // Dв above Dн: k = 17/24 is still positive.
    Row("L, inner above outer", 1, "50 10 20 10", "52,9411764705882");
    // Dв above Dн: k = -0.4, the inductance negative and shown so.
    Row("negative L", 1, "10 1 9 1", "-1,25");
    Row("W", 2, "50 30 10 20", "72,8868986855663");
    Row("W, larger", 2, "1000 60 25 40", "214,120879096486");
    Row("W, fractions", 2, "1 12,5 6 8", "13,899882022296");
    Row("W, inner above outer", 2, "3 10 20 10", "11,9023807142381");
  }
  void multiLayerComputes() {
    QFETCH(int, mode);
    QFETCH(QString, fields);
    QFETCH(QString, result);
    MultiLayerCoil coil;
    coil.ChooseMode(MultiLayerCoil::Mode(mode));
    const Solver::Outcome outcome = coil.Answer(MakeEntry(fields));
    QVERIFY(!outcome.failure && !outcome.stop);
    // Written as text, then painted: the field's colour is no part of the value step.
    QCOMPARE(outcome.steps.size(), std::size_t(2));
    QCOMPARE(outcome.steps[0].kind, Kind::Value);
    QCOMPARE(Shown(outcome, MultiLayerCoil::kResult), result);
    QCOMPARE(outcome.steps[1], (Solver::Step{Kind::Yellow, MultiLayerCoil::kResult}));
    QCOMPARE(Text(mode == MultiLayerCoil::FindInductance ? coil.state.L : coil.state.W), result);
  }

  // No mode: nothing is read past the dimensions and nothing computed, yet the result turns yellow.
  void multiLayerWithoutAModeOnlyPaints() {
    MultiLayerCoil coil;
    const Solver::Outcome outcome = coil.Answer(MakeEntry("x 0 0 0"));
    QVERIFY(!outcome.failure && !outcome.stop);
    QCOMPARE(Steps(outcome), (QList<Solver::Step>{{Kind::Yellow, MultiLayerCoil::kResult}}));
  }

  // A dimension not positive stops before field 1 is read: its text may be anything then.
  void multiLayerStops_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<int>("input");
    Row("no Dн, field 1 no number", 1, "x 0 10 20", 2);
    Row("no Dв", 1, "100 30 0 20", 3);
    Row("no J, field 1 blank", 2, "_ 30 10 0", 4);
    Row("no W", 1, "0 30 10 20", 1);
    Row("no L", 2, "0 30 10 20", 1);
  }
  void multiLayerStops() {
    QFETCH(int, mode);
    QFETCH(QString, fields);
    QFETCH(int, input);
    MultiLayerCoil coil;
    coil.ChooseMode(MultiLayerCoil::Mode(mode));
    const Solver::Outcome outcome = coil.Answer(MakeEntry(fields));
    QVERIFY(!outcome.failure);
    QVERIFY(outcome.steps.empty());
    QCOMPARE(outcome.stop->sought, int(MultiLayerCoil::kResult));
    QCOMPARE(outcome.stop->input, input);
  }

  // Blank fields are no "0"; with Dв far above Dн the form factor reaches zero or below.
  void multiLayerErrors_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<Checked::ErrorKind>("kind");
    QTest::addColumn<QString>("message");
    Row("blank field 1", 1, "_ 30 10 20", Error::NotANumberText, "'' is not a valid floating point value.");
    Row("blank Dн, no mode", 0, "0 _ 10 20", Error::NotANumberText, "'' is not a valid floating point value.");
    // t = -3, D = 4: k = 0.5625 - 0.9375 + 0.375 = 0.
    Row("zero form factor", 1, "1 1 7 2", Error::DivisionByZero, "Floating point division by zero.");
    Row("negative form factor", 2, "1 1 9 1", Error::InvalidOperation, "Invalid floating point operation.");
    Row("overflow", 1, "1E200 30 10 20", Error::Overflow, "Floating point overflow.");
  }
  void multiLayerErrors() {
    QFETCH(int, mode);
    QFETCH(QString, fields);
    QFETCH(Checked::ErrorKind, kind);
    QFETCH(QString, message);
    MultiLayerCoil coil;
    coil.ChooseMode(MultiLayerCoil::Mode(mode));
    const Solver::Outcome outcome = coil.Answer(MakeEntry(fields));
    QVERIFY(outcome.failure);
    QCOMPARE(outcome.failure->kind, kind);
    QCOMPARE(QString::fromStdString(outcome.failure->message), message);
    QVERIFY(outcome.steps.empty());  // the result is not painted
  }

  // A mode starts afresh and forgets W and L; clearing forgets them too but keeps the mode.
  void multiLayerModeIsTheClasss() {
    MultiLayerCoil coil;
    coil.ChooseMode(MultiLayerCoil::FindTurns);
    coil.Answer(MakeEntry("50 30 10 20"));
    QCOMPARE(Text(coil.state.W), u"72,8868986855663"_qs);
    coil.ForgetResult();
    QCOMPARE(coil.state.W, 0.0);
    QCOMPARE(coil.state.L, 0.0);
    QCOMPARE(coil.state.mode, std::int32_t(MultiLayerCoil::FindTurns));
    coil.ChooseMode(MultiLayerCoil::FindInductance);
    coil.Answer(MakeEntry("100 30 10 20"));
    coil.ChooseMode(MultiLayerCoil::FindTurns);
    QCOMPARE(coil.state.W, 0.0);
    QCOMPARE(coil.state.L, 0.0);
  }

  // --- Ferrite ring. Fields W, M, Dн, Dв, H, L; values from L = M W^2 H (Dн - Dв) / (2500 (Dн + Dв))
  // solved for each quantity (mpmath, rounded to 15 digits).
  void ferriteSolvesTheFirstZeroField_data() {
    QTest::addColumn<QString>("fields");
    QTest::addColumn<int>("solved");
    QTest::addColumn<QString>("result");
    QTest::addColumn<double>("g");  // the kept ratio (Dн + Dв) / (Dн - Dв); 0 when no diameter is sought
    Row("L", "10 2000 20 10 5 0", 6, "133,333333333333", 0.0);
    Row("L, fractions", "7,5 600 31,5 19 12,7 _", 6, "42,4381188118812", 0.0);
    Row("L, small", "3 1 2 1 1 0", 6, "0,0012", 0.0);
    // Exactly 4,619098674521354...: S and Δ are held as doubles; kept in extended precision they
    // would round up the last digit.
    Row("L, S and Δ doubles", "19 12 43 24,9 10 0", 6, "4,61909867452135", 0.0);
    Row("W", "0 2000 20 10 5 100", 1, "8,66025403784439", 0.0);
    Row("M", "10 0 20 10 5 100", 2, "1500", 0.0);
    Row("Dн, the rule not tested", "10 2000 0 10 5 100", 3, "16,6666666666667", 4.0);
    // L typed back as 400/3 cut to fifteen digits: g lands just beside 3.
    Row("Dн, L of fifteen digits", "10 2000 0 15 5 133,333333333333", 3, "29,9999999999999", 3.0000000000000075);
    // Exactly 15,87377162938554...: g is held as a double before the diameter is formed from it.
    Row("Dн, g a double", "33,1 6 0 8,8 32,5 24,5", 3, "15,8737716293856", 3.4880644897959185);
    // g = 0.5: the ring cannot have this inductance; the negative diameter is shown as it is.
    Row("Dн negative", "10 20 0 10 5 8", 3, "-30", 0.5);
    Row("Dв", "10 2000 20 0 5 100", 4, "12", 4.0);
    // g = 1: no hole at all.
    Row("Dв zero", "10 25 20 0 10 10", 4, "0", 1.0);
    Row("H", "10 2000 20 10 0 100", 5, "3,75", 0.0);
  }
  void ferriteSolvesTheFirstZeroField() {
    QFETCH(QString, fields);
    QFETCH(int, solved);
    QFETCH(QString, result);
    QFETCH(double, g);
    FerriteRingCoil ring;
    const Solver::Outcome outcome = ring.Answer(MakeEntry(fields));
    QVERIFY(!outcome.failure && !outcome.stop);
    QCOMPARE(Solved(outcome), QList<int>{solved});
    QCOMPARE(Shown(outcome, solved), result);
    QCOMPARE(ring.state.SolvedField, solved);
    QCOMPARE(ring.state.g, g);
    // A typed outer diameter is tested after the blanks became "0" and before anything is computed.
    QList<Kind> kinds;
    for (const Solver::Step& step : outcome.steps)
      if (step.kind != Kind::Zero) kinds.append(step.kind);
    if (solved != FerriteRingCoil::kDn) {
      QCOMPARE(Verdict(outcome, FerriteRingCoil::kDiameterRule), 1);
      QCOMPARE(kinds, (QList<Kind>{Kind::Rule, Kind::Result}));
    } else {
      QCOMPARE(kinds, QList<Kind>{Kind::Result});
    }
  }

  // Dн not above Dв stops the answer at the rule; a Dн to be found gives no verdict.
  void ferriteRuleStopsTheAnswer_data() {
    QTest::addColumn<QString>("fields");
    Row("equal diameters", "10 2000 10 10 5 0");
    Row("outer below inner", "10 2000 10 12 5 0");
    Row("outer below inner, nothing zero", "10 2000 10 12 5 1");
  }
  void ferriteRuleStopsTheAnswer() {
    QFETCH(QString, fields);
    FerriteRingCoil ring;
    const Solver::Outcome outcome = ring.Answer(MakeEntry(fields));
    QVERIFY(!outcome.failure);
    QCOMPARE(Steps(outcome), (QList<Solver::Step>{{Kind::Rule, FerriteRingCoil::kDiameterRule, 0}}));
    QCOMPARE(outcome.stop->input, int(FerriteRingCoil::kDn));
    QCOMPARE(ring.state.SolvedField, 0);
    // What was read stays the calculator's, for the class: a window opened next starts from it.
    QCOMPARE(ring.state.Dn, 10.0);
  }

  // The first zero field alone decides: a second zero stops it, whatever comes later.
  void ferriteStopsAtTheFirstZeroField_data() {
    QTest::addColumn<QString>("fields");
    QTest::addColumn<int>("sought");
    QTest::addColumn<int>("input");
    Row("W and L", "0 2000 20 10 5 0", 1, 6);
    Row("no hole and no height", "10 2000 20 0 0 100", 4, 5);
    Row("M and L blank", "10 _ 20 10 5 _", 2, 6);
    // Positive, not only non-zero: a negative Dв left from an earlier answer.
    Row("L with a negative Dв", "10 2000 20 -30 5 0", 6, 4);
    Row("all blank", "_ _ _ _ _ _", 1, 2);
  }
  void ferriteStopsAtTheFirstZeroField() {
    QFETCH(QString, fields);
    QFETCH(int, sought);
    QFETCH(int, input);
    FerriteRingCoil ring;
    const Solver::Outcome outcome = ring.Answer(MakeEntry(fields));
    QVERIFY(!outcome.failure);
    QVERIFY(Solved(outcome).isEmpty());
    QCOMPARE(outcome.stop->sought, sought);
    QCOMPARE(outcome.stop->input, input);
    QCOMPARE(ring.state.SolvedField, 0);
  }

  void ferriteErrors_data() {
    QTest::addColumn<QString>("fields");
    QTest::addColumn<Checked::ErrorKind>("kind");
    QTest::addColumn<int>("marker");
    // g = 100 * 25 * 10 / (2500 * 10) = 1: Dн = 2 Dв / 0.
    Row("g = 1", "10 25 0 5 10 10", Error::DivisionByZero, 3);
    Row("overflow", "1E200 2000 20 10 5 0", Error::Overflow, 6);
    Row("no number", "10 2000 20 10 5 x", Error::NotANumberText, 0);
  }
  void ferriteErrors() {
    QFETCH(QString, fields);
    QFETCH(Checked::ErrorKind, kind);
    QFETCH(int, marker);
    FerriteRingCoil ring;
    const Solver::Outcome outcome = ring.Answer(MakeEntry(fields));
    QVERIFY(outcome.failure);
    QCOMPARE(outcome.failure->kind, kind);
    QVERIFY(Solved(outcome).isEmpty());
    QCOMPARE(ring.state.SolvedField, marker);
  }

  // --- Printed spiral. Fields W, Dв, Dн, b; values from L = 0.00194 W^2 Dm (r - 0.143 r^2) / cbrt W
  // with r = Dв / b and Dm = (Dв + Dн) / 2 (mpmath, rounded to 15 digits).
  void spiralComputes_data() {
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("ruleKept");  // -1: no verdict
    Row("r = 2", "10 10 30 5", "2,57173727550683", 1);
    Row("r = 2, larger", "12 8 26 4", "2,96219925807555", 1);
    Row("r = 3, fractions", "3 1,5 12,5 0,5", "0,145164099411294", 1);
    Row("r = 4, still computed", "10 20 30 5", "3,85400404032536", 0);
    Row("r = 8, negative", "25 40 60 5", "-23,8849440231801", 0);
    Row("r = 3.5, no verdict", "7 7 7,5 2", "0,629854166789105", -1);
  }
  void spiralComputes() {
    QFETCH(QString, fields);
    QFETCH(QString, result);
    QFETCH(int, ruleKept);
    const Solver::Outcome outcome = PrintedSpiral::Answer(MakeEntry(fields));
    QVERIFY(!outcome.failure && !outcome.stop);
    QCOMPARE(Solved(outcome), QList<int>{PrintedSpiral::kL});
    QCOMPARE(Shown(outcome, PrintedSpiral::kL), result);
    QCOMPARE(Verdict(outcome, PrintedSpiral::kRatioRule), ruleKept);
  }

  // All four are needed, b first: nothing but the blanks is written.
  void spiralStops_data() {
    QTest::addColumn<QString>("fields");
    QTest::addColumn<int>("input");
    Row("no b", "10 20 30 0", 4);
    Row("no W, r = 2", "0 10 30 5", 1);
    Row("no Dв", "10 0 30 5", 2);
    Row("no Dн", "10 20 0 5", 3);
    Row("all blank", "_ _ _ _", 4);
  }
  void spiralStops() {
    QFETCH(QString, fields);
    QFETCH(int, input);
    const Solver::Outcome outcome = PrintedSpiral::Answer(MakeEntry(fields));
    QVERIFY(!outcome.failure);
    for (const Solver::Step& step : outcome.steps) QCOMPARE(step.kind, Kind::Zero);
    QCOMPARE(outcome.stop->sought, int(PrintedSpiral::kL));
    QCOMPARE(outcome.stop->input, input);
  }

  // The verdict is given before the inductance is formed, so an overflow there keeps it.
  void spiralErrors_data() {
    QTest::addColumn<QString>("fields");
    QTest::addColumn<int>("ruleKept");
    Row("inductance overflows, r = 2", "1E200 10 30 5", 1);
    Row("ratio overflows", "10 1E300 30 1E-300", -1);
    // All four are read before any is tested: zero turns do not spare the error.
    Row("typed value too large, no turns", "0 10 1E310 5", -1);
  }
  void spiralErrors() {
    QFETCH(QString, fields);
    QFETCH(int, ruleKept);
    const Solver::Outcome outcome = PrintedSpiral::Answer(MakeEntry(fields));
    QVERIFY(outcome.failure);
    QCOMPARE(outcome.failure->kind, Error::Overflow);
    QVERIFY(Solved(outcome).isEmpty());
    QCOMPARE(Verdict(outcome, PrintedSpiral::kRatioRule), ruleKept);
  }

  // --- Straight wire. Fields J, D, L; values worked out apart from the code (mpmath, 60 digits, from
  // the typed values as doubles) from L = J (ln(4 J / D) - 1) / 5000, its inverse in D, and J from
  // Lambert's W: J = 5000 L / W(20000 L / (e D)).
  void wireSolvesTheZeroField_data() {
    QTest::addColumn<QString>("fields");
    QTest::addColumn<int>("solved");
    QTest::addColumn<QString>("result");
    Row("L", "100 1 0", 3, "0,0998292909421596");
    Row("L, blank", "1000 1 _", 3, "1,45880992802041");
    Row("L of a short wire", "2 1 0", 3, "0,000431776616671934");
    Row("L of a thick wire", "10 3,6 0", 3, "0,00281589121730374");
    // Shorter than e * D / 4: negative in this model, shown with its sign.
    Row("L negative", "2 10 0", 3, "-0,000489257420525684");
    // Close to J = e * D / 4 the stored 0.675 (0.67500000000000004) shows in the last digit.
    Row("L negative next to e * D / 4", "0,675 1 0", 3, "-9,11010643611734E-7");
    Row("J", "0 1 0,1", 1, "100,142443284139");
    Row("J, blank", "_ 1 0,1", 1, "100,142443284139");
    Row("J back from L", "0 1 0,0998292909421596", 1, "100");
    Row("J just above e * D / 4", "0 1 0,000001", 1, "0,684552241380127");
    Row("J of a thin wire", "0 0,5 1", 1, "660,313849366198");
    Row("J of a long wire", "0 2 1000", 1, "397281,1163751");
    Row("J near the top of the range", "0 1 3E300", 1, "2,16065222058383E301");
    Row("D", "100 0 0,1", 2, "0,991500870666543");
    Row("D back from L", "100 0 0,0998292909421596", 2, "1");
    Row("D of a long wire", "1000 0 1", 2, "9,91500870666543");
    // Worked in doubles the exponential would give 2,85723250786157.
    Row("D in extended", "121 0 0,1", 2, "2,85723250786156");
    // 4 e^-5001 is below the range of a double: an underflow, no error.
    Row("D underflows", "1 0 1", 2, "0");
  }
  void wireSolvesTheZeroField() {
    QFETCH(QString, fields);
    QFETCH(int, solved);
    QFETCH(QString, result);
    StraightWire wire;
    const Solver::Outcome outcome = wire.Answer(MakeEntry(fields));
    QVERIFY(!outcome.failure && !outcome.stop);
    QCOMPARE(Solved(outcome), QList<int>{solved});
    QCOMPARE(Shown(outcome, solved), result);
    QCOMPARE(wire.state.SolvedField, solved);
  }

  // The next answer puts the solved field back to "0" first and solves it again from the new inputs.
  void wireSolvesTheLastFieldAgain() {
    StraightWire wire;
    wire.Answer(MakeEntry("100 1 0"));
    const Solver::Outcome again = wire.Answer(MakeEntry("1000 1 0,0998292909421596"));
    QCOMPARE(again.steps.front(), (Solver::Step{Kind::Zero, StraightWire::kL}));
    QCOMPARE(Solved(again), QList<int>{StraightWire::kL});
    QCOMPARE(Shown(again, StraightWire::kL), u"1,45880992802041"_qs);
  }

  // Two zero fields: the first row stops at its first unusable input (J needs L, then D).
  void wireStops_data() {
    QTest::addColumn<QString>("fields");
    QTest::addColumn<int>("sought");
    QTest::addColumn<int>("input");
    Row("J and D", "0 0 1", 1, 2);
    Row("J and L", "0 1 0", 1, 3);
    Row("D and L", "100 0 0", 2, 3);
    Row("all blank", "_ _ _", 1, 3);
  }
  void wireStops() {
    QFETCH(QString, fields);
    QFETCH(int, sought);
    QFETCH(int, input);
    StraightWire wire;
    const Solver::Outcome outcome = wire.Answer(MakeEntry(fields));
    QVERIFY(!outcome.failure);
    for (const Solver::Step& step : outcome.steps) QCOMPARE(step.kind, Kind::Zero);
    QCOMPARE(outcome.stop->sought, sought);
    QCOMPARE(outcome.stop->input, input);
    QCOMPARE(wire.state.SolvedField, 0);
  }

  // All three texts are read before any row; a length computed beyond a double keeps its marker.
  void wireErrors_data() {
    QTest::addColumn<QString>("fields");
    QTest::addColumn<Checked::ErrorKind>("kind");
    QTest::addColumn<int>("marker");
    // J = 7,03E308.
    Row("J beyond a double", "0 1 1E308", Error::Overflow, 1);
    Row("typed L beyond a double, two zeros", "0 0 1E310", Error::Overflow, 0);
    Row("no number", "1x 1 0", Error::NotANumberText, 0);
  }
  void wireErrors() {
    QFETCH(QString, fields);
    QFETCH(Checked::ErrorKind, kind);
    QFETCH(int, marker);
    StraightWire wire;
    const Solver::Outcome outcome = wire.Answer(MakeEntry(fields));
    QVERIFY(outcome.failure);
    QCOMPARE(outcome.failure->kind, kind);
    QVERIFY(Solved(outcome).isEmpty());
    QCOMPARE(wire.state.SolvedField, marker);
  }
};

QTEST_APPLESS_MAIN(CoilsCoreTest)
#include "coils_core_test.moc"
