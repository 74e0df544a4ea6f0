#include "shell/Unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>

#include "coils/Unit3.h"
#include "circuits/Unit2.h"
#include "framework/FormWindow.h"
#include "framework/MessageBoxes.h"
#include "shell/Launchers.h"
#include "shell/Unit16.h"
#include "shell/Unit4.h"
#include "shell/WindowRegistry.h"

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  ui.setupUi(this);
  FormWindow::ApplyFormLook(this);
  ui.Label1->setFont(FormWindow::PixelFont(QStringLiteral("Arial"), 27));
  ui.Label1->adjustSize();
  layout()->setSizeConstraint(QLayout::SetFixedSize);  // the client area stays 758 x 107

  // A submenu's own item carries the item's name too (N1, N3, ...).
  // Popups are windows of their own and get the menu bar's font explicitly.
  for (QMenu* menu : findChildren<QMenu*>()) {
    menu->menuAction()->setObjectName(menu->objectName());
    menu->setFont(font());
  }

  const std::pair<QAction*, void (TForm1::*)()> handlers[] = {
      {ui.N6, &TForm1::N6Click},   {ui.N22, &TForm1::N22Click},     {ui.N2, &TForm1::N2Click},
      {ui.N23, &TForm1::N23Click}, {ui.N7, &TForm1::N7Click},       {ui.N9, &TForm1::N9Click},
      {ui.N10, &TForm1::N10Click}, {ui.N18, &TForm1::N18Click},     {ui.N11, &TForm1::N11Click},
      {ui.N12, &TForm1::N12Click}, {ui.N14, &TForm1::N14Click},     {ui.N28, &TForm1::N28Click},
      {ui.N16, &TForm1::N16Click}, {ui.N21, &TForm1::N21Click},     {ui.N24, &TForm1::N24Click},
      {ui.R1R21, &TForm1::R1R21Click}, {ui.N20, &TForm1::N20Click}, {ui.N25, &TForm1::N25Click},
      {ui.N26, &TForm1::N26Click}, {ui.SMD1, &TForm1::SMD1Click},
  };
  for (const auto& [action, handler] : handlers) connect(action, &QAction::triggered, this, handler);
  // N27 "Конденсатор" has no handler: it does nothing.
}

void TForm1::N6Click() {
  TForm4 about;
  about.exec();
}

void TForm1::N22Click() { WindowRegistry::Open<TForm16>(this); }
void TForm1::N2Click() { close(); }
void TForm1::N23Click() { Launchers::StartCalculator(); }
void TForm1::N7Click() { WindowRegistry::Open<TForm2>(this); }
void TForm1::N11Click() { WindowRegistry::Open<TForm3>(this); }

// Windows still to come; their items do nothing until then.
void TForm1::N9Click() {}
void TForm1::N10Click() {}
void TForm1::N18Click() {}
void TForm1::N12Click() {}
void TForm1::N14Click() {}
void TForm1::N28Click() {}
void TForm1::N16Click() {}
void TForm1::N21Click() {}
void TForm1::N24Click() {}
void TForm1::R1R21Click() {}
void TForm1::N20Click() {}
void TForm1::N25Click() {}
void TForm1::N26Click() {}

void TForm1::SMD1Click() {
  const QString failure = Launchers::StartSmdProgram();
  if (!failure.isEmpty()) MessageBoxes::ShowPlain(nullptr, QStringLiteral("сообщение"), failure);
}

// Closing the main window ends the program: every other open window closes with it.
void TForm1::closeEvent(QCloseEvent* event) {
  event->accept();
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window != this && window->isVisible()) window->close();
}
