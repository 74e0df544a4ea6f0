#pragma once
// The windows of the program as a user reaches them: through the main window's menu, item by item
// as the window catalogue lists them.

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QWidget;

namespace ProgramWindows {

// The menu items of the catalogue's windows, in its order; the SMD item only where its program is
// missing (it then shows the failure box instead of starting it).
QList<QAction*> MenuItems(QWidget* mainWindow);

// The visible windows besides the main window (calculation windows, Settings, boxes, dialogs), by name.
QList<QWidget*> OpenWindows(const QWidget* mainWindow);

// Closes every visible window but the main window as a user does, then runs the deferred deletions.
void CloseOpenWindows(const QWidget* mainWindow);

// Installed as the application's event filter: calls `answer` from the event loop of every dialog
// or message box that is shown (they run modally inside the handler that opened them).
class ModalAnswerer : public QObject {
 public:
  explicit ModalAnswerer(std::function<void()> answer) : answer_(std::move(answer)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> answer_;
};

// Closes the modal box or dialog as a user does with OK (the About window with its frame's button).
void CloseModal();

}  // namespace ProgramWindows
