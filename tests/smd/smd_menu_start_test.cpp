// "Маркировка SMD" starts our own SMD program from the folder of the running executable: the real
// program built beside it runs in its own folder until it is ended.

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QTest>

#include "shell/MainWindow.h"
#include "support/TestSupport.h"

#if defined(Q_OS_LINUX)
#include <signal.h>
#endif

using namespace TestSupport;

namespace {

#if defined(Q_OS_LINUX)
// The processes whose executable is `program`, by process id.
QSet<int> ProcessesOf(const QString& program) {
  QSet<int> found;
  const QDir proc(QStringLiteral("/proc"));
  for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    bool isNumber = false;
    const int pid = entry.toInt(&isNumber);
    if (isNumber && QFileInfo(proc.filePath(entry + "/exe")).canonicalFilePath() == program) found.insert(pid);
  }
  return found;
}

bool Running(int pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return false;
  const QByteArray fields = stat.readAll();
  const qsizetype afterName = fields.lastIndexOf(')');
  return afterName > 0 && fields.mid(afterName + 2, 1) != "Z";
}
#endif

}  // namespace

class SmdMenuStartTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void menuItemStartsTheBuiltProgram() {
#if !defined(Q_OS_LINUX)
    QSKIP("finds the started process through /proc");
#else
    const QString folder = QDir(QCoreApplication::applicationDirPath()).filePath("SMD");
    const QString program = QFileInfo(QDir(folder).filePath("Smd")).canonicalFilePath();
    QVERIFY2(!program.isEmpty(), "SMD/Smd is not built beside the program");
    const QSet<int> before = ProcessesOf(program);

    MainWindow window;
    window.show();
    BoxCatcher boxes;
    window.findChild<QAction*>("SMD1")->trigger();

    QSet<int> started;
    QTRY_VERIFY_WITH_TIMEOUT(!(started = ProcessesOf(program) - before).isEmpty(), 5000);
    QCOMPARE(started.size(), 1);
    const int pid = *started.begin();
    QCOMPARE(QFileInfo(QStringLiteral("/proc/%1/cwd").arg(pid)).canonicalFilePath(),
             QFileInfo(folder).canonicalFilePath());
    // Still running a moment later: it came up and waits for its user.
    QTest::qWait(500);
    QVERIFY(Running(pid));
    QVERIFY(boxes.boxes().isEmpty());

    QCOMPARE(::kill(pid, SIGTERM), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!Running(pid), 5000);
#endif
  }
};

QTEST_MAIN(SmdMenuStartTest)
#include "smd_menu_start_test.moc"
