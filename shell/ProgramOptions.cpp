/*
 * Answers the command-line options that need no window and tells the caller whether to go on. Help
 * and version only print; the install check runs a short event loop without a GUI. An empty result
 * means that no option matched.
 */
#include "shell/ProgramOptions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "shell/Launchers.h"

#ifndef ZORTEK_VERSION
// Used when the build defines no version: --version then prints "zortek 0".
#define ZORTEK_VERSION "0"
#endif

namespace {

constexpr const char* kHelp = "Использование: zortek [--help | --version | --check-install]\n"
                              "Калькулятор радиолюбителя: открывает главное окно с меню расчётов.\n"
                              "F1 в любом окне открывает справку по этому окну.\n"
                              "  --help           эта справка\n"
                              "  --version        версия программы\n"
                              "  --check-install  путь программы SMD, которую запускает меню; 0, если она на месте\n"
                              "Те же расчёты в командной строке: zortek-calc --help\n";

bool Asked(int argc, char** argv, const char* option) {
  // Starts at 1 to skip the program name; only an exact match counts.
  for (int index = 1; index < argc; ++index)
    if (std::strcmp(argv[index], option) == 0) return true;
  return false;
}

// For packagers: names the SMD-marking program that the menu would start, after one turn of the event
// loop; the exit status says whether that program is there to be started.
int ReportInstall(int& argc, char** argv) {
  QCoreApplication application(argc, argv);
  // The timer fires inside exec, where exit takes effect; called before the loop started, it would
  // do nothing.
  QTimer::singleShot(0, &application, [] {
    const QFileInfo smd(Launchers::SmdProgramPath(QCoreApplication::applicationDirPath()));
    std::printf("SMD: %s\n", qPrintable(QDir::toNativeSeparators(smd.absoluteFilePath())));
    std::fflush(stdout);
    // A directory can count as executable too, hence both tests.
    QCoreApplication::exit(smd.isFile() && smd.isExecutable() ? 0 : 1);
  });
  return QCoreApplication::exec();
}

}  // namespace

// The order of tests decides when several options are given: --version --help prints the help.
std::optional<int> AnswerWithoutWindow(int& argc, char** argv) {
  if (Asked(argc, argv, "--help")) {
    std::fputs(kHelp, stdout);
    return 0;
  }
  if (Asked(argc, argv, "--version")) {
    std::printf("zortek %s\n", ZORTEK_VERSION);
    return 0;
  }
  if (Asked(argc, argv, "--check-install")) return ReportInstall(argc, argv);
  return std::nullopt;
}
