#include "support/ProgramWindows.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QWidget>

#include "shell/Launchers.h"

namespace ProgramWindows {

QList<QAction*> MenuItems(QWidget* mainWindow) {
  // "Выход" ends the program and "Калькулятор" starts an outside program: no window of ours.
  static const QStringList kNoWindow{QStringLiteral("N2"), QStringLiteral("N23")};
  const bool smdProgramThere = QFileInfo(Launchers::SmdProgramPath(QCoreApplication::applicationDirPath())).isExecutable();
  QList<QAction*> items;
  for (QAction* item : mainWindow->findChildren<QAction*>()) {
    if (item->menu() || item->isSeparator() || item->objectName().isEmpty()) continue;
    if (kNoWindow.contains(item->objectName())) continue;
    if (item->objectName() == QLatin1String("SMD1") && smdProgramThere) continue;
    items.append(item);
  }
  return items;
}

QList<QWidget*> OpenWindows(const QWidget* mainWindow) {
  QList<QWidget*> windows;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window == mainWindow || !window->isVisible() || qobject_cast<QMenu*>(window)) continue;
    if (window->windowType() != Qt::Window && window->windowType() != Qt::Dialog) continue;
    windows.append(window);
  }
  return windows;
}

void CloseOpenWindows(const QWidget* mainWindow) {
  for (QWidget* window : OpenWindows(mainWindow)) window->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace ProgramWindows
