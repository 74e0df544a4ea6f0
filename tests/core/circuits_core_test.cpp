// The circuit calculators without any window: worked examples, the stop rules and the error kinds of
// the LC circuit, the low-pass and high-pass filter sections and the band filter.

#include <QTest>

#include "core/BandFilter.h"
#include "core/CoreSupport.h"
#include "core/FilterSection.h"
#include "core/LcCircuit.h"
#include "support/DataRow.h"

using TestSupport::Row;

using namespace CoreSupport;
using Kind = Solver::Step::Kind;
using Error = Checked::ErrorKind;
using Pass = FilterSection::Pass;
using Mode = FilterSection::Mode;
using Shape = FilterSection::Shape;
using Markers = QPair<int, int>;  // the band filter's column 1 and column 2

namespace {

const char* const kShapeNames[] = {"Г", "Т", "П"};

// The values written by the Result steps, as shown, in order.
QStringList Results(const Solver::Outcome& outcome) {
  QStringList results;
  for (const Solver::Step& step : outcome.steps)
    if (step.kind == Kind::Result) results.append(Text(step.value));
  return results;
}

Markers BandMarkers(const BandFilter& band) { return {band.state.Column1Solved, band.state.Column2Solved}; }

}  // namespace

Q_DECLARE_METATYPE(Checked::ErrorKind)
Q_DECLARE_METATYPE(Pass)
Q_DECLARE_METATYPE(Mode)
Q_DECLARE_METATYPE(Shape)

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
    Row("F of 100 pF, 10 uH", "100 10 0", u"пФ мкГн мГц"_qs, 3, "5,02802147966772", "14,916404057398");
    Row("C for 5 MHz, 10 uH", "0 10 5", u"пФ мкГн мГц"_qs, 1, "101,124", "15");
    Row("L for 5 MHz, 100 pF", "100 0 5", u"пФ мкГн мГц"_qs, 2, "10,1124", "15");
    Row("blank C is zero", "_ 10 5", u"пФ мкГн мГц"_qs, 1, "101,124", "15");
    Row("F from nF and mH in kHz", "2,2 0,47 0", u"нФ мГн кГц"_qs, 3, "156,364029957671", "479,649955429666");
    Row("C for 5000 kHz", "0 10 5000", u"пФ мкГн кГц"_qs, 1, "101,124", "15");
    Row("C below 1E-4", "0 1 1000", u"пФ Гн мГц"_qs, 1, "2,5281E-8", "0,075");
    Row("L from uF in kHz", "1 0 2", u"мкФ Гн кГц"_qs, 2, "0,00632025", "37500");
    // These show in the last digit whether the arithmetic is extended; the gigahertz multiplier is
    // the double nearest 0.001, and 159 and 300 times it are extended products too: in double
    // arithmetic the last digit of F and of the quarter wave come out one lower.
    Row("F extended", "1 12 0", u"пФ мкГн мГц"_qs, 3, "45,8993464005752", "1,6340101958197");
    Row("F in GHz", "22 35 0", u"пФ мкГн гГц"_qs, 3, "0,00572996226274376", "13,0890914391619");
    Row("F in GHz, last digit", "119 10 0", u"пФ мкГн гГц"_qs, 3, "0,00460917973343697", "16,2718757647739");
    Row("quarter wave in GHz, last digit", "38 3 0", u"пФ мкГн гГц"_qs, 3, "0,0148917144041489", "5,03635766605251");
    Row("quarter wave in GHz from nF and mH", "614 68,887 0", u"нФ мГн гГц"_qs, 3, "7,73115361894144E-7",
        "97010,1018510988");
    Row("C for 0,015 GHz", "0 12 0,015", u"пФ мкГн гГц"_qs, 1, "9,36333333333334", "5");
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

  // --- Filter sections. Fields C, L, F, R; units in the same order. Values worked out apart from the
  // code (mpmath, 60 digits, from the typed values as doubles): low-pass LC f = 1 / (pi sqrt(L C k)),
  // high-pass LC f = sqrt(k) / (4 pi sqrt(L C)) with k = 1 for Г and 2 for Т and П, RC
  // f = 1 / (2 pi R C) in every shape.
  void filterSolvesTheZeroField_data() {
    QTest::addColumn<Pass>("pass");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<Shape>("shape");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("units");
    QTest::addColumn<int>("solved");  // the field
    QTest::addColumn<int>("marker");  // the row
    QTest::addColumn<QString>("result");
    const QString lc = u"пФ мкГн мГц кОм"_qs, lcKilo = u"нФ мГн кГц кОм"_qs;
    const struct {
      const char* name;
      Pass pass;
      Shape shape;
      const char* fields;
      QString units;
      int solved;
      const char* result;
    } lcRows[] = {
        {"low Г C", Pass::Low, Shape::G, "0 1 1 0", lc, 1, "101321,183642338"},
        {"low Т C", Pass::Low, Shape::T, "0 1 1 0", lc, 1, "50660,5918211689"},
        {"low П L", Pass::Low, Shape::P, "100 0 10 0", lc, 2, "5,06605918211689"},
        {"low Г F", Pass::Low, Shape::G, "100 10 0 0", lc, 3, "10,0658424208974"},
        {"low Г C in nF, mH, kHz", Pass::Low, Shape::G, "_ 2,2 15 0", lcKilo, 1, "204,689259883511"},
        {"low Т F in GHz", Pass::Low, Shape::T, "10 0,5 0 0", u"пФ мкГн гГц кОм"_qs, 3, "0,100658424208974"},
        {"low Г C below 1E-4", Pass::Low, Shape::G, "0 1 1 0", u"пФ Гн гГц кОм"_qs, 1, "1,01321183642338E-7"},
        {"high Г C", Pass::High, Shape::G, "0 1 1 0", lc, 1, "6332,57397764611"},
        {"high Т C", Pass::High, Shape::T, "0 1 1 0", lc, 1, "12665,1479552922"},
        {"high Г L", Pass::High, Shape::G, "100 0 10 0", lc, 2, "0,633257397764611"},
        {"high П F", Pass::High, Shape::P, "100 10 0 0", lc, 3, "3,55881271708589"},
        {"high Т L in nF, mH, kHz", Pass::High, Shape::T, "4,7 0 90 0", lcKilo, 2, "0,332680534680647"},
        {"high Г F in nF, mH, kHz", Pass::High, Shape::G, "4,7 0,33 0 0", lcKilo, 3, "63,8975545000015"},
        {"high Т F in GHz", Pass::High, Shape::T, "10 0,5 0 0", u"пФ мкГн гГц кОм"_qs, 3, "0,050329212104487"},
        {"high Г C below 1E-4", Pass::High, Shape::G, "0 1 1 0", u"пФ Гн гГц кОм"_qs, 1, "6,33257397764611E-9"},
    };
    for (const auto& row : lcRows)
      Row(row.name, row.pass, Mode::LC, row.shape, row.fields, row.units, row.solved, row.solved, row.result);

    // The RC corner in both sections and every shape: R = 1 kOhm with C = 0.1 uF, with F = 1 kHz, and
    // C = 1 uF with F = 1 kHz. L stays "0": RC needs none.
    const struct {
      const char* fields;
      int solved, marker;
      const char* result;
    } corners[] = {{"0,1 0 0 1", 3, 6, "1,59154943091895"},
                   {"0 0 1 1", 1, 4, "0,159154943091895"},
                   {"1 0 1 0", 4, 5, "0,159154943091895"}};
    for (const Pass pass : {Pass::Low, Pass::High})
      for (int shape = 0; shape < 3; ++shape)
        for (const auto& corner : corners)
          QTest::addRow("%s RC %s, marker %d", pass == Pass::Low ? "low" : "high", kShapeNames[shape], corner.marker)
              << pass << Mode::RC << Shape(shape) << corner.fields << u"мкФ мкГн кГц кОм"_qs << corner.solved
              << corner.marker << corner.result;
    Row("low RC П F in Ohm, nF", Pass::Low, Mode::RC, Shape::P, "10 0 0 470", u"нФ мкГн кГц Ом"_qs, 3, 6,
        "33,8627538493394");
    Row("high RC Г R in MOhm, pF", Pass::High, Mode::RC, Shape::G, "47 0 3,3 0", u"пФ мкГн кГц мОм"_qs, 4, 5,
        "1,02614405604059");
  }
  void filterSolvesTheZeroField() {
    QFETCH(Pass, pass);
    QFETCH(Mode, mode);
    QFETCH(Shape, shape);
    QFETCH(QString, fields);
    QFETCH(QString, units);
    QFETCH(int, solved);
    QFETCH(int, marker);
    QFETCH(QString, result);
    FilterSection section(pass);
    const Solver::Outcome outcome = section.Answer(MakeEntry(fields, units), mode, shape);
    QVERIFY(!outcome.failure && !outcome.stop);
    QCOMPARE(Solved(outcome), QList<int>{solved});
    QCOMPARE(Shown(outcome, solved), result);
    QCOMPARE(section.state.SolvedField, marker);
  }

  // Only the rows of the mode are tried, and the first zero field whose inputs are not both positive
  // stops the answer: the fields of the other mode neither help nor block.
  void filterStopsAtAnUnusableInput_data() {
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<int>("sought");
    QTest::addColumn<int>("input");
    Row("LC: C and L zero, R and F given", Mode::LC, "0 0 1 1", 1, 2);
    Row("LC: L and F blank", Mode::LC, "5 _ _ 1", 2, 3);
    Row("RC: C and R zero, L and F given", Mode::RC, "0 1 1 0", 1, 4);
    Row("RC: R and F zero", Mode::RC, "1 1 0 0", 4, 3);
    Row("RC: all blank", Mode::RC, "_ _ _ _", 1, 4);
  }
  void filterStopsAtAnUnusableInput() {
    QFETCH(Mode, mode);
    QFETCH(QString, fields);
    QFETCH(int, sought);
    QFETCH(int, input);
    for (const Pass pass : {Pass::Low, Pass::High}) {
      FilterSection section(pass);
      const Solver::Outcome outcome = section.Answer(MakeEntry(fields, u"пФ мкГн мГц кОм"_qs), mode, Shape::T);
      QVERIFY(!outcome.failure);
      for (const Solver::Step& step : outcome.steps) QCOMPARE(step.kind, Kind::Zero);
      QCOMPARE(outcome.stop->sought, sought);
      QCOMPARE(outcome.stop->input, input);
      QCOMPARE(section.state.SolvedField, 0);
    }
  }

  // The marker numbers the row; its field goes back to "0" first in either mode, so the answer solves
  // it again when the mode has that row.
  void filterPutsTheRecordedFieldBack_data() {
    QTest::addColumn<int>("marker");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QList<int>>("zeroed");
    QTest::addColumn<QList<int>>("solved");
    Row("none", 0, Mode::LC, QList<int>{}, QList<int>{});
    Row("LC C", 1, Mode::LC, QList<int>{1}, QList<int>{1});
    Row("LC L", 2, Mode::LC, QList<int>{2}, QList<int>{2});
    Row("LC F, now in RC", 3, Mode::RC, QList<int>{3}, QList<int>{3});
    Row("RC C, now in LC", 4, Mode::LC, QList<int>{1}, QList<int>{1});
    Row("RC R, now in LC: nothing to solve", 5, Mode::LC, QList<int>{4}, QList<int>{});
    Row("RC R", 5, Mode::RC, QList<int>{4}, QList<int>{4});
    Row("RC F", 6, Mode::RC, QList<int>{3}, QList<int>{3});
  }
  void filterPutsTheRecordedFieldBack() {
    QFETCH(int, marker);
    QFETCH(Mode, mode);
    QFETCH(QList<int>, zeroed);
    QFETCH(QList<int>, solved);
    FilterSection section(Pass::Low);
    section.state.SolvedField = marker;
    const Solver::Outcome outcome = section.Answer(MakeEntry("1 1 1 1", u"пФ мкГн мГц кОм"_qs), mode, Shape::G);
    QVERIFY(!outcome.failure && !outcome.stop);
    QList<int> zeros;
    for (const Solver::Step& step : outcome.steps)
      if (step.kind == Kind::Zero) zeros.append(step.target);
    QCOMPARE(zeros, zeroed);
    QCOMPARE(Solved(outcome), solved);
  }

  // Errors keep what was written before them: the marker is set before the value is computed. Every
  // field is read whatever the mode, so a text that is no number in the other mode's field is an
  // error too.
  void filterErrors_data() {
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("units");
    QTest::addColumn<Checked::ErrorKind>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("marker");
    const QString units = u"пФ мкГн мГц кОм"_qs;
    Row("LC C beyond a double", Mode::LC, "0 1E-300 1E-300 0", units, Error::Overflow, "Floating point overflow.", 1);
    Row("RC F beyond a double", Mode::RC, "1E-200 0 0 1E-200", units, Error::Overflow, "Floating point overflow.", 6);
    Row("R no number in LC", Mode::LC, "0 1 1 4x", units, Error::NotANumberText,
        "'4x' is not a valid floating point value.", 0);
    // A section that never read a unit has no multipliers: its constant is 0 / 0.
    Row("no units yet", Mode::LC, "0 1 1 0", QString(), Error::InvalidOperation, "Invalid floating point operation.",
        1);
  }
  void filterErrors() {
    QFETCH(Mode, mode);
    QFETCH(QString, fields);
    QFETCH(QString, units);
    QFETCH(Checked::ErrorKind, kind);
    QFETCH(QString, message);
    QFETCH(int, marker);
    for (const Pass pass : {Pass::Low, Pass::High}) {
      FilterSection section(pass);
      const Solver::Outcome outcome = section.Answer(MakeEntry(fields, units), mode, Shape::G);
      QVERIFY(outcome.failure);
      QCOMPARE(outcome.failure->kind, kind);
      QCOMPARE(QString::fromStdString(outcome.failure->message), message);
      QVERIFY(Solved(outcome).isEmpty());
      QCOMPARE(section.state.SolvedField, marker);
    }
  }

  // --- Band filter. Fields C1, L1, F1 (column 1) and C2, L2, F2 (column 2); values worked out apart
  // from the code (mpmath, 60 digits) from f1 = 1 / (pi sqrt(2 L1 C1)) and f2 = 1 / (2 pi sqrt(2 L2 C2)).
  // The rows alternate C1, C2, L1, L2, F1, F2; the first unusable one ends the press.
  void bandSolvesEachColumn_data() {
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("units");
    QTest::addColumn<QList<int>>("solved");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<Markers>("markers");
    QTest::addColumn<int>("stopInput");  // 0: no stop
    const QString base = u"пФ мкГн мГц пФ мкГн мГц"_qs, kilo = u"пФ мкГн кГц нФ мГн кГц"_qs;
    const QString c1 = "50660,5918211689", c2 = "12665,1479552922";
    Row("C1", "0 1 1 1 1 1", base, QList<int>{1}, QStringList{c1}, Markers(1, 0), 0);
    Row("L1", "150 0 7 1 1 1", base, QList<int>{2}, QStringList{"6,89259752668964"}, Markers(2, 0), 0);
    Row("F1", "150 2,5 0 1 1 1", base, QList<int>{3}, QStringList{"11,6230336626509"}, Markers(3, 0), 0);
    Row("C1 in uF from mH and Hz", "0 1 1000 1 1 1", u"мкФ мГн Гц пФ мкГн Гц"_qs, QList<int>{1},
        QStringList{"50,6605918211689"}, Markers(1, 0), 0);
    Row("C1 below 1E-4", "0 1 1 1 1 1", u"мкФ Гн мГц пФ мкГн мГц"_qs, QList<int>{1}, QStringList{"5,06605918211689E-8"},
        Markers(1, 0), 0);
    Row("C1 in nF", "0 2 7 1 1 1", u"нФ мкГн мГц пФ мкГн мГц"_qs, QList<int>{1}, QStringList{"0,516944814501723"},
        Markers(1, 0), 0);
    Row("F1 back from that C1", c1 + " 1 0 1 1 1", base, QList<int>{3}, QStringList{"1"}, Markers(3, 0), 0);
    Row("L1 back from that C1", c1 + " 0 1 1 1 1", base, QList<int>{2}, QStringList{"1"}, Markers(2, 0), 0);
    Row("C2", "1 1 1 0 1 1", base, QList<int>{4}, QStringList{c2}, Markers(0, 1), 0);
    Row("C2 in nF from mH and kHz", "1 1 1 0 2,2 15", kilo, QList<int>{4}, QStringList{"25,5861574854388"},
        Markers(0, 1), 0);
    Row("L2", "1 1 1 820 0 3,5", base, QList<int>{5}, QStringList{"1,26084101097981"}, Markers(0, 2), 0);
    Row("F2 back from that C2", "1 1 1 " + c2 + " 1 0", base, QList<int>{6}, QStringList{"1"}, Markers(0, 3), 0);
    Row("L2 back from that C2", "1 1 1 " + c2 + " 0 1", base, QList<int>{5}, QStringList{"1"}, Markers(0, 2), 0);
    Row("F2 in kHz", "1 1 1 4,7 0,33 0", kilo, QList<int>{6}, QStringList{"90,3647881763761"}, Markers(0, 3), 0);
    Row("F2 in Hz from uF and H", "1 1 1 1 1 0", u"пФ мкГн Гц мкФ Гн Гц"_qs, QList<int>{6},
        QStringList{"112,539539519638"}, Markers(0, 3), 0);
    Row("both columns, C1 before F2", "0 1 1 " + c2 + " 1 0", base, QList<int>{1, 6}, QStringList{c1, "1"},
        Markers(1, 3), 0);
    // Two zeros in column 1 end the press at its C row: column 2 is not reached.
    Row("two zeros in column 1", "0 0 1 0 1 1", base, QList<int>{}, QStringList{}, Markers(0, 0), 2);
    // C2 (the second row) comes before the stop at L1 (the third).
    Row("C2, then the stop at L1", "150 0 0 0 1 1", base, QList<int>{4}, QStringList{c2}, Markers(0, 1), 3);
    Row("blanks are zero: C1, then the stop at L2", "_ 1 1 1 _ _", base, QList<int>{1}, QStringList{c1}, Markers(1, 0),
        6);
    Row("no zero field", "1 2 3 4 5 6", base, QList<int>{}, QStringList{}, Markers(0, 0), 0);
  }
  void bandSolvesEachColumn() {
    QFETCH(QString, fields);
    QFETCH(QString, units);
    QFETCH(QList<int>, solved);
    QFETCH(QStringList, results);
    QFETCH(Markers, markers);
    QFETCH(int, stopInput);
    BandFilter band;
    const Solver::Outcome outcome = band.Answer(MakeEntry(fields, units));
    QVERIFY(!outcome.failure);
    QCOMPARE(Solved(outcome), solved);
    QCOMPARE(Results(outcome), results);
    QCOMPARE(BandMarkers(band), markers);
    QCOMPARE(outcome.stop ? outcome.stop->input : 0, stopInput);
  }

  // Each column's marker puts its own field back to "0" first, column 1 before column 2, and the
  // answer solves both again in the new units.
  void bandSolvesBothColumnsAgain() {
    BandFilter band;
    band.state.Column1Solved = 2;
    band.state.Column2Solved = 1;
    const Solver::Outcome outcome = band.Answer(MakeEntry("50660,5918211689 7 1 3 1 1", u"пФ мГн мГц пФ мкГн мГц"_qs));
    QVERIFY(!outcome.failure && !outcome.stop);
    QCOMPARE(outcome.steps.at(0), (Solver::Step{Kind::Zero, BandFilter::kL1}));
    QCOMPARE(outcome.steps.at(1), (Solver::Step{Kind::Zero, BandFilter::kC2}));
    QCOMPARE(Solved(outcome), (QList<int>{BandFilter::kC2, BandFilter::kL1}));
    QCOMPARE(Results(outcome), (QStringList{"12665,1479552922", "0,001"}));
    QCOMPARE(BandMarkers(band), Markers(2, 1));
  }

  // The markers are set before the value is computed; the units' constants are formed before any
  // row, so a band that never read a unit fails even with nothing to solve.
  void bandErrors_data() {
    QTest::addColumn<QString>("fields");
    QTest::addColumn<QString>("units");
    QTest::addColumn<Checked::ErrorKind>("kind");
    QTest::addColumn<Markers>("markers");
    Row("C1 beyond a double, column 2 not reached", "0 1 1E-200 0 1 1", u"пФ мкГн Гц пФ мкГн Гц"_qs, Error::Overflow,
        Markers(1, 0));
    Row("F2 no number", "0 1 1 1 1 1x", u"пФ мкГн мГц пФ мкГн мГц"_qs, Error::NotANumberText, Markers(0, 0));
    Row("no units yet", "1 1 1 1 1 1", QString(), Error::InvalidOperation, Markers(0, 0));
  }
  void bandErrors() {
    QFETCH(QString, fields);
    QFETCH(QString, units);
    QFETCH(Checked::ErrorKind, kind);
    QFETCH(Markers, markers);
    BandFilter band;
    const Solver::Outcome outcome = band.Answer(MakeEntry(fields, units));
    QVERIFY(outcome.failure);
    QCOMPARE(outcome.failure->kind, kind);
    QVERIFY(Solved(outcome).isEmpty());
    QCOMPARE(BandMarkers(band), markers);
  }
};

QTEST_APPLESS_MAIN(CircuitsCoreTest)
#include "circuits_core_test.moc"
