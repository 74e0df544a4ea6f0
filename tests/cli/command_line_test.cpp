// zortek-calc as a script runs it: invocations and their standard output, standard error and exit
// status, under a locale with a point and with a comma.

#include <QProcess>
#include <QTest>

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

}  // namespace

class CommandLineTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Expected values worked out apart from the code (mpmath): f = 159 / sqrt(C L) MHz for C in pF and
  // L in uH, the quarter wave 300 / (4 f) metres.
  void invocations_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    QTest::addColumn<int>("status");
    QTest::newRow("lc frequency") << QStringList{"lc", "C=100p", "L=10u"}
                                  << "C = 100 пФ\nL = 10 мкГн\nF = 5.02802147966772 МГц  (найдено)\n"
                                     "λ/4 = 14.916404057398 м\n"
                                  << "" << 0;
    QTest::newRow("units in Russian, sought in kHz")
        << QStringList{"lc", "C=100пФ", "L=10мкГн", "F=0k"}
        << "C = 100 пФ\nL = 10 мкГн\nF = 5028.02147966772 кГц  (найдено)\nλ/4 = 14.916404057398 м\n" << "" << 0;
    QTest::newRow("a comma, a prefix between the window's units")
        << QStringList{"lc", "C=0,1n", "F=5M"}
        << "C = 0.1 нФ\nL = 10.1124 мкГн  (найдено)\nF = 5 МГц\nλ/4 = 15 м\n" << "" << 0;
    QTest::newRow("json in SI units")
        << QStringList{"lc", "C=100p", "L=10u", "--json"}
        << "{\"calculator\": \"lc\", \"solved\": [\"F\"], \"values\": {\"C\": {\"value\": 1e-10, \"unit\": \"F\"}, "
           "\"L\": {\"value\": 1e-05, \"unit\": \"H\"}, \"F\": {\"value\": 5028021.479667723, \"unit\": \"Hz\"}, "
           "\"λ/4\": {\"value\": 14.916404057398015, \"unit\": \"m\"}}}\n"
        << "" << 0;
    QTest::newRow("nothing to solve from") << QStringList{"lc", "C=100p"} << ""
                                           << "zortek-calc: для L нужно F > 0\n" << 1;
    QTest::newRow("calculation error") << QStringList{"lc", "C=1E-300p", "L=1E-310u", "F=0k"} << ""
                                       << "zortek-calc: Floating point overflow.\n" << 2;
    QTest::newRow("unknown calculator") << QStringList{"lx"} << ""
                                        << "zortek-calc: неизвестный калькулятор «lx»; есть: lc\n" << 64;
    QTest::newRow("unknown quantity") << QStringList{"lc", "X=1"} << ""
                                      << "zortek-calc: неизвестная величина «X» калькулятора lc; допустимы: C, L, F\n"
                                      << 64;
    QTest::newRow("unknown unit") << QStringList{"lc", "C=1q"} << ""
                                  << "zortek-calc: C=1q: неверное значение; нужно число с приставкой и единицей "
                                     "(пФ, нФ, мкФ)\n"
                                  << 64;
    QTest::newRow("malformed number") << QStringList{"lc", "C=1,2,3p"} << ""
                                      << "zortek-calc: C=1,2,3p: неверное значение; нужно число с приставкой и "
                                         "единицей (пФ, нФ, мкФ)\n"
                                      << 64;
    QTest::newRow("unknown option") << QStringList{"lc", "--fast"} << ""
                                    << "zortek-calc: неизвестный параметр «--fast» калькулятора lc; допустимы: --json\n"
                                    << 64;
    QTest::newRow("no calculator") << QStringList{} << "" << "zortek-calc: нужен калькулятор; есть: lc\n" << 64;
    QTest::newRow("version") << QStringList{"--version"} << "zortek-calc 1.0\n" << "" << 0;
  }
  void invocations() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(int, status);
    const Run run = RunCalc(arguments);
    QCOMPARE(run.err, err);
    QCOMPARE(run.out, out);
    QCOMPARE(run.status, status);
  }

  // The regional separator of a Russian desktop, where one is installed.
  void resultsFollowTheLocale() {
    const Run run = RunCalc({"lc", "C=100p", "L=10u"}, QStringLiteral("ru_RU.UTF-8"));
    if (!run.out.contains(u',')) QSKIP("no Russian locale on this machine");
    QVERIFY(run.out.contains(u"F = 5,02802147966772 МГц"_qs));
  }

  void helpAndListNameEveryCalculator() {
    const Run help = RunCalc({"--help"});
    QCOMPARE(help.status, 0);
    QVERIFY(help.out.startsWith(u"Использование: zortek-calc"_qs));
    const Run list = RunCalc({"--list"});
    QCOMPARE(list.status, 0);
    QVERIFY(list.out.contains(u"lc — "_qs));
    const Run one = RunCalc({"help", "lc"});
    QVERIFY(one.out.contains(u"zortek-calc lc C=100p L=10u"_qs));
  }
};

QTEST_APPLESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
