#pragma once
// A colour swatch: a small filled rectangle standing for one band colour; a press of any mouse
// button picks it.

#include <QColor>
#include <QWidget>

class ColourSwatch : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)
  Q_PROPERTY(int tag READ tag)

 public:
  // Named "S" + tag (S310); 20 x 15 at `left`, `top` of `parent`.
  ColourSwatch(int tag, const QColor& colour, int left, int top, QWidget* parent);

  QColor brushColor() const { return brush_; }
  void setBrushColor(const QColor& colour);
  int tag() const { return tag_; }

 Q_SIGNALS:
  void picked(int tag);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  int tag_;
  QColor brush_;
};
