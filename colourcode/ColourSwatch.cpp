/*
 * Paints one colour and reports a press as its tag, so one handler can tell many swatches apart.
 */
#include "colourcode/ColourSwatch.h"

#include <QMouseEvent>
#include <QPainter>

ColourSwatch::ColourSwatch(int tag, const QColor& colour, int left, int top, QWidget* parent)
    : QWidget(parent), tag_(tag), brush_(colour) {
  setObjectName(QStringLiteral("S%1").arg(tag));
  setGeometry(left, top, 20, 15);
  setCursor(Qt::PointingHandCursor);
}

void ColourSwatch::setBrushColor(const QColor& colour) {
  brush_ = colour;
  update();
}

// A one-pixel black outline around the fill.
void ColourSwatch::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), brush_);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(Qt::NoBrush);
  // The half-pixel offset centres the pen on the border pixels: at 20 x 15 the outline runs from
  // 0.5 to 19.5 across and 0.5 to 14.5 down.
  painter.drawRect(QRectF(0.5, 0.5, width() - 1, height() - 1));
}

void ColourSwatch::mousePressEvent(QMouseEvent* event) {
  event->accept();
  Q_EMIT picked(tag_);
}

#include "moc_ColourSwatch.cpp"
