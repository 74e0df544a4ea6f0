#include "framework/PictureBox.h"

#include <QPainter>
#include <QSvgRenderer>

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

QString PictureBox::PicturePath(const QString& name) { return QStringLiteral(":/pictures/%1.svg").arg(name); }

bool PictureBox::PictureExists(const QString& name) {
  QSvgRenderer renderer(PicturePath(name));
  return renderer.isValid();
}

void PictureBox::setResourceName(const QString& name) {
  if (name == resourceName_) return;
  resourceName_ = name;
  delete renderer_;
  renderer_ = nullptr;
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  if (resourceName_.isEmpty()) return;
  if (!renderer_) renderer_ = new QSvgRenderer(PicturePath(resourceName_), this);
  QPainter painter(this);
  renderer_->render(&painter, QRectF(rect()));
}
