#include "MenuShots.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

void Settle() {
  // A show posts layout requests that post paints in turn: a few rounds let them all through. A text
  // document lays itself out piece by piece on a timer, and its scroll bar grows with it: it is laid
  // out to its end at once, so that the picture does not depend on how fast the machine is.
  for (int round = 0; round < 3; ++round) {
    QApplication::processEvents();
    for (QWidget* window : QApplication::topLevelWidgets())
      for (QTextEdit* text : window->findChildren<QTextEdit*>()) {
        const QTextDocument* document = text->document();
        document->documentLayout()->blockBoundingRect(document->lastBlock());
      }
  }
}

QImage ComposeWithPopups(QWidget* window, const QList<QMenu*>& popups) {
  const QPoint windowOrigin = window->mapToGlobal(QPoint(0, 0));
  QRect area(windowOrigin, window->size());
  for (const QMenu* popup : popups) area |= popup->geometry();

  const qreal ratio = window->devicePixelRatioF();
  QImage image(area.size() * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.drawPixmap(windowOrigin - area.topLeft(), window->grab());
  // Parents before their submenus, so that an overlapping submenu lies on top as on the screen.
  for (QMenu* popup : popups) painter.drawPixmap(popup->geometry().topLeft() - area.topLeft(), popup->grab());
  return image;
}

namespace {

QString ItemName(const QAction* item) {
  return item->objectName().isEmpty() ? item->menu()->objectName() : item->objectName();
}

// `chain` is open; shoots it and then each of its last popup's submenus opened in turn.
void ShootChain(QMainWindow* window, QList<QMenu*>& chain, const QString& names,
                const std::function<void(const QString&, const QImage&)>& shot) {
  shot(names, ComposeWithPopups(window, chain));
  QMenu* menu = chain.last();
  for (QAction* item : menu->actions()) {
    QMenu* submenu = item->menu();
    if (!submenu || !item->isVisible()) continue;
    menu->setActiveAction(item);  // opens the submenu at once, as a hovered item does
    Settle();
    if (!submenu->isVisible()) continue;  // nowhere to draw it
    chain.append(submenu);
    ShootChain(window, chain, names + u'-' + ItemName(item), shot);
    chain.removeLast();
    submenu->hide();
    Settle();
  }
}

}  // namespace

void ForEachOpenMenu(QMainWindow* window, const std::function<void(const QString&, const QImage&)>& shot) {
  QMenuBar* bar = window->menuBar();
  for (QAction* item : bar->actions()) {
    QMenu* menu = item->menu();
    if (!menu || !item->isVisible()) continue;
    bar->setActiveAction(item);  // presses the bar item and drops its popup below it
    Settle();
    if (!menu->isVisible()) {
      menu->popup(bar->mapToGlobal(bar->actionGeometry(item).bottomLeft()));
      Settle();
    }
    QList<QMenu*> chain{menu};
    ShootChain(window, chain, ItemName(item), shot);
    menu->hide();
    Settle();
  }
}
