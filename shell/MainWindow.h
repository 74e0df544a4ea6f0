#pragma once
// The main window: the menu that opens every calculation window and starts the outside programs.

#include <QMainWindow>

#include "ui_MainWindow.h"

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void ConnectMenu();

  Ui::MainWindow ui;
};
