#pragma once
// The main window: the menu that opens every calculation window and starts the outside programs.

#include <QMainWindow>

#include "ui_Unit1.h"

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);

  // The menu's handlers, named after their items.
  void N6Click();
  void N22Click();
  void N2Click();
  void N23Click();
  void N7Click();
  void N9Click();
  void N10Click();
  void N18Click();
  void N11Click();
  void N12Click();
  void N14Click();
  void N28Click();
  void N16Click();
  void N21Click();
  void N24Click();
  void R1R21Click();
  void N20Click();
  void N25Click();
  void N26Click();
  void SMD1Click();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  Ui::TForm1 ui;
};
