#include "shell/Launchers.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace Launchers {
namespace {

// Qt words a failed start as "<call>: <system text>" ("chdir: No such file or directory"); the
// user is shown the system's own text.
QString SystemErrorText(const QString& qtText) {
  static const QRegularExpression callPrefix(QStringLiteral("^[A-Za-z_]+: "));
  QString text = qtText;
  text.remove(callPrefix);
  return text;
}

}  // namespace

void StartCalculator() {
#if defined(Q_OS_WIN)
  const QStringList candidates{"calc.exe"};
#elif defined(Q_OS_MACOS)
  if (QProcess::startDetached("/usr/bin/open", {"-a", "Calculator"})) return;
  const QStringList candidates;
#else
  const QStringList candidates{"gnome-calculator", "kcalc", "galculator", "qalculate-gtk", "mate-calc", "xcalc"};
#endif
  for (const QString& name : candidates) {
    const QString program = QStandardPaths::findExecutable(name);
    if (!program.isEmpty() && QProcess::startDetached(program, {})) return;
  }
}

QString StartSmdProgram() { return StartSmdProgram(QCoreApplication::applicationDirPath()); }

QString StartSmdProgram(const QString& programFolder) {
  // Resolved against our own folder, never the current one: a relative start would run whatever
  // program lies in the folder the user happened to launch from.
  QProcess process;
  process.setProgram(SmdProgramPath(programFolder));
  process.setWorkingDirectory(QDir(programFolder).filePath("SMD"));
  if (process.startDetached()) return {};
  return SystemErrorText(process.errorString());
}

QString SmdProgramPath(const QString& programFolder) {
#if defined(Q_OS_WIN)
  return QDir(programFolder).filePath("SMD/Smd.EXE");
#else
  return QDir(programFolder).filePath("SMD/Smd");
#endif
}

}  // namespace Launchers
