#include "shell/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLayout>

#include "circuits/BandFilterWindow.h"
#include "circuits/HighPassFilterWindow.h"
#include "circuits/LcCircuitWindow.h"
#include "circuits/LowPassFilterWindow.h"
#include "coils/FerriteRingCoilWindow.h"
#include "coils/MultiLayerCoilWindow.h"
#include "coils/PrintedSpiralWindow.h"
#include "coils/SingleLayerCoilWindow.h"
#include "coils/StraightWireWindow.h"
#include "colourcode/InductorColourCodeWindow.h"
#include "colourcode/ResistorColourCodeWindow.h"
#include "framework/FormWindow.h"
#include "framework/MessageBoxes.h"
#include "resistance/DroppingResistorWindow.h"
#include "resistance/OhmsLawWindow.h"
#include "resistance/ParallelResistorsWindow.h"
#include "shell/AboutDialog.h"
#include "shell/Launchers.h"
#include "shell/MenuKeyboard.h"
#include "shell/SettingsWindow.h"
#include "transformer/MainsTransformerWindow.h"

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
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

  ConnectMenu();
  MenuKeyboard::Enable(this);
}

// Items whose window is still to come have no handler and do nothing; N27 "Конденсатор" has none.
void MainWindow::ConnectMenu() {
  const auto on = [this](QAction* item, auto handler) { connect(item, &QAction::triggered, this, handler); };
  on(ui.N6, &MainWindow::ShowAbout);
  on(ui.N22, &MainWindow::OpenWindow<SettingsWindow>);
  on(ui.N2, &MainWindow::close);
  on(ui.N23, &Launchers::StartCalculator);
  on(ui.N7, &MainWindow::OpenWindow<LcCircuitWindow>);
  on(ui.N18, &MainWindow::OpenWindow<BandFilterWindow>);
  on(ui.N9, &MainWindow::OpenWindow<LowPassFilterWindow>);
  on(ui.N10, &MainWindow::OpenWindow<HighPassFilterWindow>);
  on(ui.N11, &MainWindow::OpenWindow<SingleLayerCoilWindow>);
  on(ui.N24, &MainWindow::OpenWindow<OhmsLawWindow>);
  on(ui.R1R21, &MainWindow::OpenWindow<ParallelResistorsWindow>);
  on(ui.N20, &MainWindow::OpenWindow<DroppingResistorWindow>);
  on(ui.N21, &MainWindow::OpenWindow<MainsTransformerWindow>);
  on(ui.N12, &MainWindow::OpenWindow<MultiLayerCoilWindow>);
  on(ui.N16, &MainWindow::OpenWindow<FerriteRingCoilWindow>);
  on(ui.N14, &MainWindow::OpenWindow<PrintedSpiralWindow>);
  on(ui.N28, &MainWindow::OpenWindow<StraightWireWindow>);
  on(ui.N25, &MainWindow::OpenWindow<ResistorColourCodeWindow>);
  on(ui.N26, &MainWindow::OpenWindow<InductorColourCodeWindow>);
  on(ui.SMD1, &MainWindow::StartSmdProgram);
}

void MainWindow::ShowAbout() {
  AboutDialog about;
  about.exec();
}

void MainWindow::StartSmdProgram() {
  const QString failure = Launchers::StartSmdProgram();
  if (!failure.isEmpty()) MessageBoxes::ShowPlain(nullptr, QStringLiteral("сообщение"), failure);
}

// Closing the main window ends the program: every other open window closes with it.
void MainWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window != this && window->isVisible()) window->close();
}
