/*
 * Runs the program from its arguments to its exit status. Options that need no window are answered
 * first; otherwise process-wide settings are made, then the application, and the main window last.
 */
#include "shell/ProgramBody.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>

#include "framework/FormWindow.h"
#include "framework/MessageBoxes.h"
#include "framework/NumberInput.h"
#include "framework/ToolkitTranslation.h"
#include "shell/FillThreads.h"
#include "shell/LargeBlocks.h"
#include "shell/MainWindow.h"
#include "shell/ProgramOptions.h"

int RunProgram(int& argc, char** argv, const std::function<void(QWidget*)>& beforeLoop) {
  // Must precede QApplication: this path may create its own application object, and Qt allows one
  // at a time.
  if (const std::optional<int> status = AnswerWithoutWindow(argc, argv)) return *status;
  ReturnLargeBlocksWhenFreed();
  KeepFillsOnOneThread();
  QApplication application(argc, argv);
  NumberInput::ReadDecimalSeparator();
  NumberInput::FollowSystemLocale(&application);
  ToolkitTranslation::InstallRussian();
  // The title names the error boxes; it is not set as the display name, which Qt would append to
  // every window title.
  QApplication::setApplicationName(MessageBoxes::ApplicationTitle());
  QApplication::setWindowIcon(ApplicationIcon());

  auto* mainWindow = new MainWindow();
  mainWindow->setAttribute(Qt::WA_DeleteOnClose);
  mainWindow->show();
  if (beforeLoop) beforeLoop(mainWindow);
  const int result = QApplication::exec();

  // Deleting one window can destroy another; QPointer then turns null, and deleting null does
  // nothing. Windows with a parent are left to that parent.
  QList<QPointer<QWidget>> leftOpen;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (!window->parentWidget()) leftOpen.append(window);
  for (const QPointer<QWidget>& window : leftOpen) delete window.data();
  return result;
}
