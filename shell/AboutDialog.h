#pragma once
// About the program: who wrote it, for whom, and the mail and forum links.

#include <QDialog>
#include <QUrl>

#include "ui_AboutDialog.h"

class QLabel;

class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  explicit AboutDialog(QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A new mail message to the author, subject "Калькулятор".
  static QUrl MailLink();
  // The program's topic on the forum.
  static QUrl ForumPage();

  void WriteToAuthor();
  void OpenForumPage();
  // Both links glow red while the mouse is over them and lime otherwise.
  static void LinkMouseEnter(QLabel* link);
  static void LinkMouseLeave(QLabel* link);

  Ui::AboutDialog ui;
};
