#include "shell/ProgramBody.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QPointer>
#include <QTimer>
#include <cstdio>

#include "framework/MessageBoxes.h"
#include "framework/NumberInput.h"
#include "framework/ToolkitTranslation.h"
#include "shell/LargeBlocks.h"
#include "shell/Launchers.h"
#include "shell/MainWindow.h"

namespace {

// For packagers: after one turn of the event loop, names the SMD-marking program that the menu would
// start and ends the program; the exit status says whether that program is there to be started.
void ReportInstallAfterFirstTurn(QWidget* mainWindow) {
  QTimer::singleShot(0, mainWindow, [] {
    const QFileInfo smd(Launchers::SmdProgramPath(QCoreApplication::applicationDirPath()));
    std::printf("SMD: %s\n", qPrintable(QDir::toNativeSeparators(smd.absoluteFilePath())));
    std::fflush(stdout);
    // The windows still open are destroyed at the end as always.
    QCoreApplication::exit(smd.isFile() && smd.isExecutable() ? 0 : 1);
  });
}

}  // namespace

int RunProgram(int& argc, char** argv, const std::function<void(QWidget*)>& beforeLoop) {
  ReturnLargeBlocksWhenFreed();
  QApplication application(argc, argv);
  NumberInput::ReadDecimalSeparator();
  NumberInput::FollowSystemLocale(&application);
  ToolkitTranslation::InstallRussian();
  // The title names the error boxes; it is not set as the display name, which Qt would append to
  // every window title.
  QApplication::setApplicationName(MessageBoxes::ApplicationTitle());
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/app.xpm")));

  auto* mainWindow = new MainWindow();
  mainWindow->setAttribute(Qt::WA_DeleteOnClose);
  mainWindow->show();
  if (beforeLoop) beforeLoop(mainWindow);
  if (QApplication::arguments().contains(QStringLiteral("--check-install"))) ReportInstallAfterFirstTurn(mainWindow);
  const int result = QApplication::exec();

  QList<QPointer<QWidget>> leftOpen;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (!window->parentWidget()) leftOpen.append(window);
  for (const QPointer<QWidget>& window : leftOpen) delete window.data();
  return result;
}
