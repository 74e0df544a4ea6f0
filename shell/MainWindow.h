#pragma once
// The main window: the menu that opens every calculation window and starts the outside programs.

#include <QMainWindow>

#include "shell/WindowRegistry.h"
#include "ui_MainWindow.h"

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);

  // The menu's handlers.
  void ShowAbout();
  void StartSmdProgram();
  // Opens the one window of class W, or warns that it is already open.
  template <class W>
  void OpenWindow() {
    WindowRegistry::Open<W>(this);
  }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ConnectMenu();

  Ui::MainWindow ui;
};
