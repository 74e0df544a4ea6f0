#include "shell/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>

#include "framework/FormWindow.h"
#include "shell/Launchers.h"
#include "shell/MenuKeyboard.h"
#include "shell/WindowCatalogue.h"

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  // The form font before the controls exist, which take it as they are made rather than each being
  // told of a change.
  FormWindow::ApplyFormLook(this);
  ui.setupUi(this);
  ui.Label1->setFont(FormWindow::PixelFont(QStringLiteral("Arial"), 27));
  ui.Label1->adjustSize();
  layout()->setSizeConstraint(QLayout::SetFixedSize);  // the client area stays 758 x 107

  // A submenu's own item carries the item's name too (N1, N3, ...).
  // Popups are windows of their own and get the menu bar's font explicitly.
  for (QMenu* menu : findChildren<QMenu*>()) {
    menu->menuAction()->setObjectName(menu->objectName());
    menu->setFont(font());
  }

  ConnectMenu();
  MenuKeyboard::Enable(this);
}

// The items that open windows come from the window catalogue. N27 "Конденсатор" has no window yet
// and does nothing.
void MainWindow::ConnectMenu() {
  connect(ui.N2, &QAction::triggered, this, &MainWindow::close);
  connect(ui.N23, &QAction::triggered, this, &Launchers::StartCalculator);
  for (const WindowCatalogue::Window& window : WindowCatalogue::Windows()) {
    if (!window.menuItem) continue;
    auto* item = findChild<QAction*>(QLatin1String(window.menuItem));
    if (item) connect(item, &QAction::triggered, this, [this, open = window.open] { open(this); });
  }
}

// Closing the main window ends the program: every other open window closes with it.
void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window != this && window->isVisible()) window->close();
}

#include "moc_MainWindow.cpp"
