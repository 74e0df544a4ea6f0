#pragma once
// About the program: who wrote it, for whom, and the mail and forum links.

#include <QDialog>
#include <QUrl>

#include "ui_Unit4.h"

class QLabel;

class TForm4 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm4(QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A new mail message to the author, subject "Калькулятор".
  static QUrl MailLink();
  // The program's topic on the forum.
  static QUrl ForumPage();

  void Label5Click();
  void Label6Click();
  // Both links glow red while the mouse is over them and lime otherwise.
  static void LinkMouseEnter(QLabel* link);
  static void LinkMouseLeave(QLabel* link);

  Ui::TForm4 ui;
};
