#pragma once
// About the program: who wrote it, for whom, and the mail and forum links.

#include <QDialog>

class TForm4 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm4(QWidget* parent = nullptr);
};
