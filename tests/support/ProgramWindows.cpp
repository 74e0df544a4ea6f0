/*
 * Finds the main window's menu actions through the catalogue, lists and closes the windows that
 * are open, and answers dialogs that block. A modal dialog keeps its opener from returning, so its
 * answer comes from an event filter that sees the dialog being shown and queues a call. CloseModal
 * suits that call, as it looks up the active modal widget by itself.
 */
#include "support/ProgramWindows.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "shell/Launchers.h"
#include "shell/WindowCatalogue.h"

namespace ProgramWindows {

QList<QAction*> MenuItems(QWidget* mainWindow) {
  const bool smdProgramThere =
      QFileInfo(Launchers::SmdProgramPath(QCoreApplication::applicationDirPath())).isExecutable();
  QList<QAction*> items;
  for (const WindowCatalogue::Window& window : WindowCatalogue::Windows()) {
    if (!window.menuItem) continue;
    if (window.opening == WindowCatalogue::Opening::OtherProgram && smdProgramThere) continue;
    if (auto* item = mainWindow->findChild<QAction*>(QLatin1String(window.menuItem))) items.append(item);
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
  // The toolkit keeps its windows in no fixed order; by name, a seeded run repeats itself.
  std::stable_sort(windows.begin(), windows.end(),
                   [](const QWidget* a, const QWidget* b) { return a->objectName() < b->objectName(); });
  return windows;
}

void CloseOpenWindows(const QWidget* mainWindow) {
  for (QWidget* window : OpenWindows(mainWindow)) window->close();
  // A window with WA_DeleteOnClose is deleted through a posted event. Sending those events here
  // means that pointers taken from OpenWindows earlier may dangle afterwards.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool ModalAnswerer::eventFilter(QObject* watched, QEvent* event) {
  // The zero timer puts the answer off until the dialog's event loop runs; with `this` as context,
  // it is dropped if the filter is destroyed first.
  if (event->type() == QEvent::Show && qobject_cast<QDialog*>(watched)) QTimer::singleShot(0, this, answer_);
  return false;
}

void CloseModal() {
  QWidget* modal = QApplication::activeModalWidget();
  // QMessageBox is itself a QDialog, so it has to be tested first. With no modal widget, both
  // casts give null and nothing happens.
  if (auto* box = qobject_cast<QMessageBox*>(modal))
    box->buttons().first()->click();
  else if (auto* dialog = qobject_cast<QDialog*>(modal))
    dialog->reject();
}

}  // namespace ProgramWindows
