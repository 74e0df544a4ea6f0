#include "colourcode/HintBalloon.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

#include "framework/Colours.h"

namespace {

constexpr qreal kBeakDepth = 14;
constexpr qreal kRadius = 8;
const QColor kFill(255, 255, 225);
const QColor kOutline(96, 96, 96);

}  // namespace

HintBalloon::HintBalloon(const QString& name, const QString& text, const QRect& geometry, const QRect& textRect,
                         Beak beak, QWidget* parent)
    : QWidget(parent), beak_(beak), label_(new QLabel(text, this)) {
  setObjectName(name);
  setGeometry(geometry);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  label_->setGeometry(textRect);
  label_->setWordWrap(true);
  label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Dark text on the pale fill, whatever the desktop's text colour.
  QPalette palette = label_->palette();
  palette.setColor(QPalette::WindowText, Colours::ReadableTextOn(kFill));
  label_->setPalette(palette);
  hide();
}

QString HintBalloon::text() const { return label_->text(); }

QRectF HintBalloon::BoxRect() const {
  const QRectF all = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  return beak_ == Beak::BottomRight ? all.adjusted(0, 0, 0, -kBeakDepth) : all.adjusted(0, 0, -kBeakDepth, 0);
}

void HintBalloon::paintEvent(QPaintEvent*) {
  const QRectF box = BoxRect();
  QPainterPath outline;
  outline.addRoundedRect(box, kRadius, kRadius);
  QPainterPath beak;
  if (beak_ == Beak::BottomRight) {
    // A beak leaning to the right, its tip under the box's right end.
    const qreal y = box.bottom() - 1;
    beak.moveTo(box.right() - 40, y);
    beak.lineTo(box.right() - 18, y);
    beak.lineTo(box.right() - 6, box.bottom() + kBeakDepth - 0.5);
  } else {
    // A beak out of the right edge, its tip level with the box's upper part, where the caption is.
    const qreal x = box.right() - 1;
    beak.moveTo(x, box.top() + 12);
    beak.lineTo(box.right() + kBeakDepth - 0.5, box.top() + 22);
    beak.lineTo(x, box.top() + 30);
  }
  beak.closeSubpath();
  const QPainterPath shape = outline.united(beak).simplified();

  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kOutline, 1));
  painter.setBrush(kFill);
  painter.drawPath(shape);
}

namespace {

class HoverWatch : public QObject {
 public:
  HoverWatch(QWidget* caption, const QList<HintBalloon*>& balloons) : QObject(caption), balloons_(balloons) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      // A move, not the enter alone: a window that opens under a resting mouse gets an enter but
      // keeps its balloons hidden. A mouse moving onto the caption brings a move with its enter.
      case QEvent::MouseMove:
        for (HintBalloon* balloon : balloons_) {
          balloon->raise();
          balloon->show();
        }
        break;
      case QEvent::Leave:
      case QEvent::Hide:
        for (HintBalloon* balloon : balloons_) balloon->hide();
        break;
      default: break;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QList<HintBalloon*> balloons_;
};

}  // namespace

void ShowWhileHovered(QWidget* caption, const QList<HintBalloon*>& balloons) {
  caption->setMouseTracking(true);
  caption->installEventFilter(new HoverWatch(caption, balloons));
}

#include "moc_HintBalloon.cpp"
