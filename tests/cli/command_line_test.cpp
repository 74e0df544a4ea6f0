// zortek-calc as a script runs it: invocations and their standard output, standard error and exit
// status, under a locale with a point and with a comma.

#include <QProcess>
#include <QTest>

#include "support/DataRow.h"

using TestSupport::Row;

namespace {

struct Run {
  QString out;
  QString err;
  int status;
};

Run RunCalc(const QStringList& arguments, const QString& locale = QStringLiteral("C.UTF-8")) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LC_ALL"), locale);
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(ZORTEK_CALC), arguments);
  process.waitForFinished(10000);
  return {QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError()),
          process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1};
}

void AddColumns() {
  QTest::addColumn<QStringList>("arguments");
  QTest::addColumn<QString>("out");
  QTest::addColumn<QString>("err");
  QTest::addColumn<int>("status");
}

void CheckRun() {
  QFETCH(QStringList, arguments);
  QFETCH(QString, out);
  QFETCH(QString, err);
  QFETCH(int, status);
  const Run run = RunCalc(arguments);
  QCOMPARE(run.err, err);
  QCOMPARE(run.out, out);
  QCOMPARE(run.status, status);
}

const QString kCommands =
    "lc, lowpass, highpass, band, single-layer, multi-layer, ferrite-ring, spiral, wire, ohm, parallel, dropping, "
    "transformer, resistor-bands, resistor-value, inductor-bands, inductor-value, smd, smd-value";

}  // namespace

class CommandLineTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Expected values worked out apart from the code (mpmath, rounded to 15 digits), or the windows'
  // worked examples.
  void calculators_data() {
    AddColumns();
    // f = 159 / sqrt(C L) MHz for C in pF and L in uH, the quarter wave 300 / (4 f) metres.
    Row("lc frequency", QStringList{"lc", "C=100p", "L=10u"},
        "C = 100 пФ\nL = 10 мкГн\nF = 5.02802147966772 МГц  (найдено)\n"
        "λ/4 = 14.916404057398 м\n",
        "", 0);
    Row("lc units in Russian, sought in kHz", QStringList{"lc", "C=100пФ", "L=10мкГн", "F=0k"},
        "C = 100 пФ\nL = 10 мкГн\nF = 5028.02147966772 кГц  (найдено)\nλ/4 = 14.916404057398 м\n", "", 0);
    Row("lc a comma, a prefix between the window's units", QStringList{"lc", "C=0,1n", "F=5M"},
        "C = 0.1 нФ\nL = 10.1124 мкГн  (найдено)\nF = 5 МГц\nλ/4 = 15 м\n", "", 0);
    Row("lc json in SI units", QStringList{"lc", "C=100p", "L=10u", "--json"},
        "{\"calculator\": \"lc\", \"solved\": [\"F\"], \"values\": {\"C\": {\"value\": 1e-10, \"unit\": \"F\"}, "
        "\"L\": {\"value\": 1e-05, \"unit\": \"H\"}, \"F\": {\"value\": 5028021.479667723, \"unit\": \"Hz\"}, "
        "\"λ/4\": {\"value\": 14.916404057398015, \"unit\": \"m\"}}, \"warnings\": []}\n",
        "", 0);
    Row("lc nothing to solve from", QStringList{"lc", "C=100p"}, "", "zortek-calc: для L нужно F > 0\n", 1);
    Row("lc calculation error", QStringList{"lc", "C=1E-300p", "L=1E-310u", "F=0k"}, "",
        "zortek-calc: Floating point overflow.\n", 2);
    // An exponent beyond any integer is a number out of range, as a window's box says.
    Row("lc an exponent beyond every integer", QStringList{"lc", "C=1E99999999999999999999p", "L=1u"}, "",
        "zortek-calc: '1E99999999999999999999' is not a valid floating point value.\n", 2);

    // Low-pass LC: f = 1 / (pi sqrt(L C)) for the Г section, the Т and П sections with k = 2 beside
    // L C; RC in every shape: f = 1 / (2 pi R C). High-pass LC: f = 1 / (4 pi sqrt(L C)) with k.
    Row("lowpass RC, T", QStringList{"lowpass", "--rc", "--shape", "T", "R=1k", "C=0,1u"},
        "C = 0.1 мкФ\nR = 1 кОм\nF = 1.59154943091895 кГц  (найдено)\n", "", 0);
    // R is a quantity of the RC section only, and an RC window starts on microfarads and kilohertz.
    Row("lowpass RC from R", QStringList{"lowpass", "R=1", "F=1"},
        "C = 0.159154943091895 мкФ  (найдено)\nR = 1 кОм\nF = 1 кГц\n", "", 0);
    Row("lowpass LC", QStringList{"lowpass", "L=1u", "F=1M"},
        "C = 101321.183642338 пФ  (найдено)\nL = 1 мкГн\nF = 1 МГц\n", "", 0);
    Row("lowpass LC, П", QStringList{"lowpass", "--shape", "П", "L=1u", "F=1M"},
        "C = 50660.5918211689 пФ  (найдено)\nL = 1 мкГн\nF = 1 МГц\n", "", 0);
    Row("lowpass frequency back", QStringList{"lowpass", "C=101321.183642338", "L=1u"},
        "C = 101321.183642338 пФ\nL = 1 мкГн\nF = 0.999999999999999 МГц  (найдено)\n", "", 0);
    Row("lowpass L and R", QStringList{"lowpass", "L=1u", "R=1k"}, "", "zortek-calc: «R=1k» нельзя вместе с «L=1u»\n",
        64);
    Row("lowpass R with --lc", QStringList{"lowpass", "--lc", "R=1k"}, "",
        "zortek-calc: «R=1k» нельзя вместе с «--lc»\n", 64);
    Row("highpass LC", QStringList{"highpass", "L=1u", "F=1M"},
        "C = 6332.57397764611 пФ  (найдено)\nL = 1 мкГн\nF = 1 МГц\n", "", 0);
    Row("highpass LC, T in Latin", QStringList{"highpass", "--shape", "T", "L=1u", "F=1M"},
        "C = 12665.1479552922 пФ  (найдено)\nL = 1 мкГн\nF = 1 МГц\n", "", 0);
    Row("highpass two unknowns", QStringList{"highpass", "F=1M"}, "", "zortek-calc: для C нужно L > 0\n", 1);
    // f1 = 1 / (pi sqrt(2 L1 C1)), f2 = 1 / (4 pi sqrt(2 L2 C2)): one value in each column.
    Row("band both columns", QStringList{"band", "L1=1u", "F1=1M", "L2=1u", "F2=1M"},
        "C1 = 50660.5918211689 пФ  (найдено)\nL1 = 1 мкГн\nF1 = 1 МГц\nC2 = 12665.1479552922 пФ  (найдено)\n"
        "L2 = 1 мкГн\nF2 = 1 МГц\n",
        "", 0);
    Row("band first column in other units", QStringList{"band", "L1=1m", "F1=1000Hz", "C1=0u"},
        "C1 = 50.6605918211689 мкФ  (найдено)\nL1 = 1 мГн\nF1 = 1000 Гц\n", "", 0);
    Row("band stops in the second column", QStringList{"band", "L1=1u", "F1=1M", "C2=0"},
        "C1 = 50660.5918211689 пФ  (найдено)\nL1 = 1 мкГн\nF1 = 1 МГц\nC2 = 0 пФ\n",
        "zortek-calc: дальше расчёт остановлен: для C2 нужно L2 > 0\n", 0);
    // As in the window, the first column's test comes first and ends the press.
    Row("band second column alone", QStringList{"band", "L2=1u", "F2=1M"}, "", "zortek-calc: для C1 нужно L1 > 0\n", 1);

    // L = J (ln(4 J / D) - 1) / 5000, J and D in mm, L in uH; J by the root beyond 4 J / D = e.
    Row("wire inductance", QStringList{"wire", "J=100", "D=1"},
        "J = 100 мм\nD = 1 мм\nL = 0.0998292909421596 мкГн  (найдено)\n", "", 0);
    Row("wire length", QStringList{"wire", "D=1", "L=0,1"},
        "J = 100.142443284139 мм  (найдено)\nD = 1 мм\nL = 0.1 мкГн\n", "", 0);
    Row("wire diameter", QStringList{"wire", "J=10cm", "L=100n"},
        "J = 100 мм\nD = 0.991500870666543 мм  (найдено)\nL = 0.1 мкГн\n", "", 0);
    Row("wire short", QStringList{"wire", "J=2", "D=1"},
        "J = 2 мм\nD = 1 мм\nL = 0.000431776616671934 мкГн  (найдено)\n", "", 0);

    // L = 0.001 W^2 D / (J / D + 0.46), D = Dк + Dп; the diameters by the positive root.
    Row("single-layer inductance", QStringList{"single-layer", "W=10", "Dk=10", "Dp=1", "J=10"},
        "W = 10\nDk = 10 мм\nDp = 1 мм\nJ = 10 мм\nL = 0.803452855245684 мкГн  (найдено)\n", "", 0);
    Row("single-layer former diameter", QStringList{"single-layer", "W=10", "Dp=1mm", "J=0,01m", "L=0,8u"},
        "W = 10\nDk = 9.9715716062461 мм  (найдено)\nDp = 1 мм\nJ = 10 мм\nL = 0.8 мкГн\n", "", 0);
    Row("single-layer turns do not fit", QStringList{"single-layer", "W=20", "Dk=10", "Dp=1", "J=10"},
        "W = 20\nDk = 10 мм\nDp = 1 мм\nJ = 10 мм\nL = 3.21381142098274 мкГн  (найдено)\n",
        "zortek-calc: предупреждение: не выполнено J >= W*Dп\n", 0);
    // All five given: the window only checks the coil.
    Row("single-layer checks a coil", QStringList{"single-layer", "W=1", "Dk=10", "Dp=1", "J=1", "L=1"},
        "W = 1\nDk = 10 мм\nDp = 1 мм\nJ = 1 мм\nL = 1 мкГн\n",
        "zortek-calc: предупреждение: не выполнено 0.45 < J/(Dк+Dп) < 2.5\n", 0);
    Row("single-layer two unknowns", QStringList{"single-layer", "W=10", "Dk=10", "J=10"}, "",
        "zortek-calc: для Dp нужно L > 0\n", 1);

    // Wheeler: L = W^2 D / (1000 k), k = 9/8 J/D + 10/8 t/D + 3/8: 94.1 uH for 100 turns.
    Row("multi-layer inductance", QStringList{"multi-layer", "W=100", "Dn=30", "Dv=10", "J=20"},
        "W = 100\nL = 94.1176470588235 мкГн  (найдено)\nDn = 30 мм\nDv = 10 мм\nJ = 20 мм\n", "", 0);
    Row("multi-layer turns, the mode from L",
        QStringList{"multi-layer", "L=94.1176470588235", "Dn=30", "Dv=10", "J=20"},
        "W = 100  (найдено)\nL = 94.1176470588235 мкГн\nDn = 30 мм\nDv = 10 мм\nJ = 20 мм\n", "", 0);
    Row("multi-layer turns without L", QStringList{"multi-layer", "--find", "W", "Dn=30", "Dv=10", "J=20"}, "",
        "zortek-calc: для W нужно L > 0\n", 1);
    // Dв far above Dн: k is negative, and the turns are the root of a negative number.
    Row("multi-layer negative form factor", QStringList{"multi-layer", "--find", "W", "L=1", "Dn=1", "Dv=100", "J=1"},
        "", "zortek-calc: Invalid floating point operation.\n", 2);
    Row("multi-layer both W and L", QStringList{"multi-layer", "W=1", "L=2", "Dn=3", "Dv=1", "J=1"}, "",
        "zortek-calc: «L=2» нельзя вместе с «W=1»\n", 64);
    Row("multi-layer L against the mode", QStringList{"multi-layer", "--find", "L", "L=2", "Dn=3", "Dv=1", "J=1"}, "",
        "zortek-calc: «L=2» нельзя вместе с «--find L»\n", 64);

    // L = M W^2 H (Dн - Dв) / (2500 (Dн + Dв)) = 400/3 uH; back through g = 3 to Dн = 20.
    Row("ferrite-ring inductance", QStringList{"ferrite-ring", "W=10", "M=2000", "Dn=20", "Dv=10", "H=5"},
        "W = 10\nM = 2000\nDn = 20 мм\nDv = 10 мм\nH = 5 мм\nL = 133.333333333333 мкГн  (найдено)\n", "", 0);
    Row("ferrite-ring outer diameter",
        QStringList{"ferrite-ring", "W=10", "M=2000", "Dv=10", "H=5", "L=133.333333333333"},
        "W = 10\nM = 2000\nDn = 20 мм  (найдено)\nDv = 10 мм\nH = 5 мм\nL = 133.333333333333 мкГн\n", "", 0);
    Row("ferrite-ring rule stops", QStringList{"ferrite-ring", "W=10", "M=2000", "Dn=10", "Dv=10", "H=5"}, "",
        "zortek-calc: не выполнено Dн > Dв: ничего не вычислено\n", 1);
    // g = W^2 M H / (2500 L) = 1: the outer diameter divides by g - 1.
    Row("ferrite-ring g = 1", QStringList{"ferrite-ring", "W=50", "M=1", "Dv=10", "H=1", "L=1"}, "",
        "zortek-calc: Floating point division by zero.\n", 2);

    // L = 0.00194 W^2 Dm (r - 0.143 r^2) / cbrt(W), r = Dв / b.
    Row("spiral", QStringList{"spiral", "W=10", "Dv=10", "Dn=30", "b=5"},
        "W = 10\nDv = 10 мм\nDn = 30 мм\nb = 5 мм\nL = 2.57173727550683 мкГн  (найдено)\n", "", 0);
    Row("spiral ratio above 3.5", QStringList{"spiral", "W=10", "Dv=20", "Dn=30", "b=5"},
        "W = 10\nDv = 20 мм\nDn = 30 мм\nb = 5 мм\nL = 3.85400404032536 мкГн  (найдено)\n",
        "zortek-calc: предупреждение: Dв/b > 3.5 - Это не хорошо\n", 0);
    Row("spiral without b", QStringList{"spiral", "W=10", "Dv=10", "Dn=30"}, "", "zortek-calc: для L нужно b > 0\n", 1);
    Row("spiral L is its result", QStringList{"spiral", "W=10", "L=3"}, "",
        "zortek-calc: «L=3»: L — результат расчёта, его не задают (или задают 0)\n", 64);

    // Two of V = I R, W = V I from the other two.
    Row("ohm current and resistance", QStringList{"ohm", "V=12", "W=24"},
        "V = 12 В\nI = 2 А  (найдено)\nR = 6 Ом  (найдено)\nW = 24 Вт\n", "", 0);
    Row("ohm voltage and current", QStringList{"ohm", "R=100", "W=1"},
        "V = 10 В  (найдено)\nI = 0.1 А  (найдено)\nR = 100 Ом\nW = 1 Вт\n", "", 0);
    Row("ohm one unknown", QStringList{"ohm", "V=1", "I=1", "R=1"}, "",
        "zortek-calc: искать нечего: задайте две величины из четырёх, две другие "
        "оставьте 0\n",
        1);
    Row("ohm overflow", QStringList{"ohm", "V=1E200", "R=1E-200"}, "", "zortek-calc: Floating point overflow.\n", 2);

    // R = R1 R2 / (R1 + R2); a resistor from the other and a combined value below it.
    Row("parallel combined", QStringList{"parallel", "R1=1k", "R2=1k"},
        "R1 = 1 кОм\nR2 = 1 кОм\nR = 0.5 кОм  (найдено)\n", "", 0);
    Row("parallel R1 in ohms", QStringList{"parallel", "R2=2k", "R=500Ohm", "R1=0Ом"},
        "R1 = 666.666666666667 Ом  (найдено)\nR2 = 2 кОм\nR = 500 Ом\n", "", 0);
    Row("parallel combined above R2", QStringList{"parallel", "R2=500Ohm", "R=2k"}, "",
        "zortek-calc: для R1 нужно R < R2\n", 1);

    // Rд = (Uвх - Uвых) / I, the power I^2 Rд.
    Row("dropping resistor", QStringList{"dropping", "Uin=12", "Uout=5", "I=0,1"},
        "Uin = 12 В\nUout = 5 В\nI = 0.1 А\nRd = 70 Ом  (найдено)\nW = 0.7 Вт\n", "", 0);
    Row("dropping input voltage", QStringList{"dropping", "Uout=5", "I=0,1", "Rd=70"},
        "Uin = 12 В  (найдено)\nUout = 5 В\nI = 0.1 А\nRd = 70 Ом\nW = 0.7 Вт\n", "", 0);
    Row("dropping power only", QStringList{"dropping", "Uin=12", "Uout=5", "I=0,1", "Rd=70"},
        "Uin = 12 В\nUout = 5 В\nI = 0.1 А\nRd = 70 Ом\nW = 0.7 Вт\n", "", 0);
    Row("dropping input below output", QStringList{"dropping", "Uin=5", "Uout=12", "I=1"}, "",
        "zortek-calc: не выполнено Uвх >= Uвых: ничего не вычислено\n", 1);

    // n = 50 / S turns per volt, I1 = P / 220, d = sqrt(I / 2.5).
    Row("transformer", QStringList{"transformer", "L=2,5", "T=2", "U2=12", "I2=1"},
        "L = 2.5 см\nT = 2 см\nU1 = 220 В\nU2 = 12 В\nI2 = 1 А\nW1 = 2200\nW2 = 120\n"
        "d1 = 0.147709789175199 мм\nd2 = 0.632455532033676 мм\nP = 12 Вт\n",
        "", 0);
    Row("transformer turns with a fraction, other units",
        QStringList{"transformer", "L=30mm", "T=1см", "U1=220В", "U2=12V", "I2=1А"},
        "L = 3 см\nT = 1 см\nU1 = 220 В\nU2 = 12 В\nI2 = 1 А\nW1 = 3666.66666666667\nW2 = 200\n"
        "d1 = 0.147709789175199 мм\nd2 = 0.632455532033676 мм\nP = 12 Вт\n",
        "", 0);
    Row("transformer every input needed", QStringList{"transformer", "L=2,5", "T=2", "U2=12"}, "",
        "zortek-calc: нужно I2 > 0\n", 1);
  }
  void calculators() { CheckRun(); }

  // The colour codes and SMD markings, with the windows' worked examples.
  void codes_data() {
    AddColumns();
    Row("resistor bands", QStringList{"resistor-bands", "yellow", "violet", "red", "gold"},
        "Номинал = 4.7 кОм\nПогрешность = 5%\n", "", 0);
    Row("resistor bands in Russian", QStringList{"resistor-bands", "жёлтый", "Фиолетовый", "красный", "золотой"},
        "Номинал = 4.7 кОм\nПогрешность = 5%\n", "", 0);
    // v = 100 with a brown multiplier: 1 kOhm; no tolerance band given.
    Row("resistor five bands", QStringList{"resistor-bands", "brown", "black", "black", "brown", "--bands", "5"},
        "Номинал = 1 кОм\n", "", 0);
    Row("resistor six bands", QStringList{"resistor-bands", "brown", "black", "black", "red", "brown", "brown"},
        "Номинал = 10 кОм\nПогрешность = 1%\nТКС = 100\n", "", 0);
    Row("resistor bands json", QStringList{"resistor-bands", "yellow", "violet", "red", "gold", "--json"},
        "{\"command\": \"resistor-bands\", \"bands\": [\"yellow\", \"violet\", \"red\", \"gold\"], \"value\": "
        "{\"value\": 4700, \"unit\": \"Ohm\"}, \"tolerance\": \"5%\", \"coefficient\": null}\n",
        "", 0);
    Row("resistor value", QStringList{"resistor-value", "4,7k", "--bands", "5", "--tolerance", "1%"},
        "Полосы = жёлтый фиолетовый чёрный коричневый коричневый\nНоминал = 4.7 кОм\n"
        "Погрешность = 1%\n",
        "", 0);
    // Three significant digits need five bands: the window switches, and so does the command line.
    Row("resistor value needs five bands", QStringList{"resistor-value", "472"},
        "Полосы = жёлтый фиолетовый красный чёрный серебристый\nНоминал = 472 Ом\nПогрешность = 10%\n", "", 0);
    Row("resistor value beyond white with four bands", QStringList{"resistor-value", "470G", "--bands", "4"},
        "Полосы = жёлтый фиолетовый чёрный белый серебристый\nНоминал = 470 ГОм\nПогрешность = 10%\n",
        "zortek-calc: значение записывается 5 полосами, а не 4\n", 0);
    // 0,5 Ohm takes four bands, which carry no coefficient.
    Row("resistor value drops to four bands", QStringList{"resistor-value", "0,5", "--coefficient", "100"},
        "Полосы = зелёный чёрный серебристый серебристый\nНоминал = 0.5 Ом\nПогрешность = 10%\n",
        "zortek-calc: значение записывается 4 полосами, а не 6\n", 0);
    // The field would take no four digits; the same value in kiloohms fits.
    Row("resistor value in another unit", QStringList{"resistor-value", "4700", "--tolerance", "5"},
        "Полосы = жёлтый фиолетовый красный золотой\nНоминал = 4.7 кОм\nПогрешность = 5%\n", "", 0);
    Row("resistor value beyond the bands", QStringList{"resistor-value", "1234"}, "",
        "zortek-calc: «1234» не записать цветными полосами: не больше трёх значащих цифр, множитель от "
        "серебристого до белого\n",
        1);
    Row("resistor value json", QStringList{"resistor-value", "4,7k", "--json"},
        "{\"command\": \"resistor-value\", \"bands\": [\"yellow\", \"violet\", \"red\", \"silver\"], \"value\": "
        "{\"value\": 4700, \"unit\": \"Ohm\"}, \"tolerance\": \"10%\", \"coefficient\": null}\n",
        "", 0);
    Row("inductor bands", QStringList{"inductor-bands", "yellow", "violet", "brown"},
        "Номинал = 470 мкГн\nПогрешность = 20%\n", "", 0);
    Row("inductor bands with tolerance", QStringList{"inductor-bands", "yellow", "violet", "red", "gold"},
        "Номинал = 4.7 мГн\nПогрешность = 5%\n", "", 0);
    Row("inductor bands json", QStringList{"inductor-bands", "yellow", "violet", "red", "none", "--json"},
        "{\"command\": \"inductor-bands\", \"bands\": [\"yellow\", \"violet\", \"red\"], \"value\": {\"value\": "
        "0.0047, \"unit\": \"H\"}, \"tolerance\": \"20%\"}\n",
        "", 0);
    Row("inductor value", QStringList{"inductor-value", "5u"},
        "Полосы = зелёный чёрный золотой\nНоминал = 5 мкГн\nПогрешность = 20%\n", "", 0);
    Row("inductor value with tolerance", QStringList{"inductor-value", "4,7mH", "--tolerance", "10%"},
        "Полосы = жёлтый фиолетовый красный серебристый\nНоминал = 4.7 мГн\nПогрешность = 10%\n", "", 0);
    Row("inductor value too many", QStringList{"inductor-value", "470k"}, "", "zortek-calc: «470k»: Слишком много\n",
        1);
    Row("smd R notation", QStringList{"smd", "4R7"}, "Сопротивление = 4.7 Ом\nСхема = R вместо запятой\n", "", 0);
    Row("smd three digits", QStringList{"smd", "472"}, "Сопротивление = 4.7 кОм\nСхема = три цифры\n", "", 0);
    Row("smd capacitor", QStringList{"smd", "104", "--capacitor"}, "Ёмкость = 100 нФ\nСхема = три цифры\n", "", 0);
    // Two schemes read 10R differently: both readings.
    Row("smd two readings", QStringList{"smd", "10R", "--json"},
        "{\"command\": \"smd\", \"part\": \"resistor\", \"readings\": [{\"value\": {\"value\": 10, \"unit\": "
        "\"Ohm\"}, \"scheme\": \"R вместо запятой\"}, {\"value\": {\"value\": 1.24, \"unit\": \"Ohm\"}, "
        "\"scheme\": \"EIA-96\"}]}\n",
        "", 0);
    Row("smd not recognised", QStringList{"smd", "1M"}, "", "zortek-calc: «1M»: Не распознано\n", 1);
    Row("smd value", QStringList{"smd-value", "4,7k"},
        "Три цифры = 472\nЧетыре цифры = 4701\nR вместо запятой = нет\nEIA-96 = нет\n", "", 0);
  }
  void codes() { CheckRun(); }

  // Each message names the bad word and the accepted ones; the status is 64.
  void usageErrors_data() {
    AddColumns();
    Row("unknown calculator", QStringList{"lx"}, "",
        "zortek-calc: неизвестный калькулятор «lx»; есть: " + kCommands + "\n", 64);
    Row("unknown quantity", QStringList{"lc", "X=1"}, "",
        "zortek-calc: неизвестная величина «X» калькулятора lc; допустимы: C, L, F\n", 64);
    Row("unknown unit", QStringList{"lc", "C=1q"}, "",
        "zortek-calc: C=1q: неверное значение; нужно число с приставкой и единицей "
        "(пФ, нФ, мкФ)\n",
        64);
    Row("malformed number", QStringList{"lc", "C=1,2,3p"}, "",
        "zortek-calc: C=1,2,3p: неверное значение; нужно число с приставкой и "
        "единицей (пФ, нФ, мкФ)\n",
        64);
    // The windows' "мГц" is megahertz, SI's millihertz: the command line asks instead of guessing.
    Row("a unit word of the windows", QStringList{"lc", "L=1u", "F=5мГц"}, "",
        "zortek-calc: «F=5мГц»: «мГц» в окнах значит мегагерц; пишите M или МГц (m — милли)\n", 64);
    Row("unknown option", QStringList{"lc", "--fast"}, "",
        "zortek-calc: неизвестный параметр «--fast» калькулятора lc; допустимы: --json\n", 64);
    Row("unknown option value", QStringList{"multi-layer", "--find", "X"}, "",
        "zortek-calc: --find: неизвестное значение «X»; допустимы: L, W\n", 64);
    Row("a quantity twice", QStringList{"lc", "C=1", "C=2"}, "", "zortek-calc: величина «C» задана дважды\n", 64);
    Row("no name=value", QStringList{"ohm", "12"}, "", "zortek-calc: «12»: нужно ВЕЛИЧИНА=ЗНАЧЕНИЕ (V, I, R, W)\n", 64);
    Row("no calculator", QStringList{}, "", "zortek-calc: нужен калькулятор; есть: " + kCommands + "\n", 64);
    Row("a digit band of gold", QStringList{"resistor-bands", "gold", "black", "red"}, "",
        "zortek-calc: 1-я полоса (цифра): «gold» не подходит; допустимы: black, brown, red, orange, yellow, green, "
        "blue, violet, grey, white\n",
        64);
    Row("too few bands", QStringList{"resistor-bands", "yellow"}, "",
        "zortek-calc: нужно от 3 до 4 цветов для 4 полос, задано 1\n", 64);
    Row("a resistor in milliohms", QStringList{"resistor-value", "4,7m"}, "",
        "zortek-calc: «4,7m»: нужно число с приставкой и единицей (Ом, кОм, МОм, "
        "ГОм)\n",
        64);
    Row("unknown tolerance", QStringList{"resistor-value", "47", "--tolerance", "3%"}, "",
        "zortek-calc: --tolerance: неизвестное значение «3%»; допустимы: 10%, 5%, 2%, 1%, 0.5%, 0.25%, 0.1%, "
        "0.05%\n",
        64);
    Row("a coefficient with five bands", QStringList{"resistor-value", "47", "--bands", "5", "--coefficient", "100"},
        "", "zortek-calc: --coefficient: ТКС пишется только шестью полосами (--bands 6)\n", 64);
    Row("unknown option of a code", QStringList{"smd", "4R7", "--bands", "4"}, "",
        "zortek-calc: неизвестный параметр «--bands» команды smd; допустимы: "
        "--capacitor, --json\n",
        64);
    Row("version", QStringList{"--version"}, "zortek-calc 1.0\n", "", 0);
  }
  void usageErrors() { CheckRun(); }

  // The regional separator of a Russian desktop, where one is installed.
  void resultsFollowTheLocale() {
    const Run run = RunCalc({"lc", "C=100p", "L=10u"}, QStringLiteral("ru_RU.UTF-8"));
    if (!run.out.contains(u',')) QSKIP("no Russian locale on this machine");
    QVERIFY(run.out.contains(u"F = 5,02802147966772 МГц"_qs));
    QVERIFY(RunCalc({"resistor-value", "4.7k"}, QStringLiteral("ru_RU.UTF-8")).out.contains(u"Номинал = 4,7 кОм"_qs));
  }

  // Every calculator and code is listed with its quantities, and its help ends with an example that
  // runs to a result.
  void helpAndListNameEveryCommand() {
    const Run help = RunCalc({"--help"});
    QCOMPARE(help.status, 0);
    QVERIFY(help.out.startsWith(u"Использование: zortek-calc"_qs));
    const Run list = RunCalc({"--list"});
    QCOMPARE(list.status, 0);
    QVERIFY(list.out.contains(u"    --find L|W — "_qs));
    QVERIFY(list.out.contains(u"    Dk — диаметр каркаса Dк, мм\n"_qs));
    for (const QString& name : kCommands.split(u", "_qs)) {
      QVERIFY2(list.out.contains(u'\n' + name + u' ') || list.out.startsWith(name + u' '), qPrintable(name));
      const Run one = RunCalc({"help", name});
      QCOMPARE(one.status, 0);
      const qsizetype example = one.out.indexOf(u"Пример:\n  zortek-calc "_qs);
      QVERIFY2(example > 0, qPrintable(name));
      const QStringList words = one.out.mid(example + 22).trimmed().split(u' ');
      QCOMPARE(words.front(), name);
      const Run run = RunCalc(words);
      QVERIFY2(run.status == 0, qPrintable(name + u": "_qs + run.err));
      QCOMPARE(RunCalc({name, "--help"}).out, one.out);
    }
  }
};

QTEST_APPLESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
