#pragma once
// Pictures of a main window with its menus opened: the menu bar item pressed, its popup below it and,
// for every submenu, the submenu open beside it, composed at their screen positions.

#include <QImage>
#include <QList>
#include <QString>
#include <functional>

class QMainWindow;
class QMenu;
class QWidget;

// Lets pending layout and paint requests run, so that a grab shows the finished window.
void Settle();

// The window and the given popups in one picture, each where it stands on the screen; the area
// around them stays transparent.
QImage ComposeWithPopups(QWidget* window, const QList<QMenu*>& popups);

// Opens every menu of the window's menu bar, and every submenu inside it, one chain at a time, and
// hands each picture to `shot` with the chain of item names ("N3", "N3-N8").
void ForEachOpenMenu(QMainWindow* window, const std::function<void(const QString& chain, const QImage& image)>& shot);
