#include "smd/SmdProgram.h"

#include <QApplication>
#include <QIcon>

#include "framework/FormWindow.h"
#include "framework/HelpWindow.h"
#include "framework/NumberInput.h"
#include "framework/ToolkitTranslation.h"
#include "smd/SmdWindow.h"

int RunSmdProgram(int& argc, char** argv, const std::function<void(QWidget*)>& beforeLoop) {
  QApplication application(argc, argv);
  NumberInput::ReadDecimalSeparator();
  NumberInput::FollowSystemLocale(&application);
  ToolkitTranslation::InstallRussian();
  QApplication::setWindowIcon(ApplicationIcon());

  SmdWindow window;
  window.setAttribute(Qt::WA_DeleteOnClose, false);  // on the stack; the loop ends when it closes
  window.show();
  if (beforeLoop) beforeLoop(&window);
  const int result = QApplication::exec();
  delete HelpWindow::Existing();  // opened by F1, if it was; it belongs to no window
  return result;
}
