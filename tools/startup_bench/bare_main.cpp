// The yardstick of the start-up benchmark: the least a Qt Widgets program with a menu shows, a main
// window of the calculator's size with two menus and a label, timed to its first paint.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include "FirstPaintProbe.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QMainWindow window;
  QMenu* file = window.menuBar()->addMenu(QStringLiteral("Фаил"));
  file->addAction(QStringLiteral("О программе"));
  file->addAction(QStringLiteral("Закрыть"));
  QMenu* frequency = window.menuBar()->addMenu(QStringLiteral("Расчет частоты"));
  frequency->addAction(QStringLiteral("Колебательный контур"));
  window.setCentralWidget(new QLabel(QStringLiteral("Калькулятор  ЗОРТЕК.")));
  window.resize(758, 107 + window.menuBar()->sizeHint().height());
  window.show();
  FirstPaintProbe::Watch(&window);
  return QApplication::exec();
}
