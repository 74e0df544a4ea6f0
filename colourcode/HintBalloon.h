#pragma once
// A hint balloon: a rounded yellowish box with a beak pointing at the caption it explains, and its
// text. The mouse passes through it, so a balloon lying over its caption never hides itself.

#include <QList>
#include <QRect>
#include <QString>
#include <QWidget>

class QLabel;

class HintBalloon : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString text READ text)

 public:
  enum class Beak {
    BottomRight,  // from the bottom edge, near the right, down to the bottom-right corner
    RightBottom,  // from the right edge, out to the right
  };

  // `geometry` in the parent, `textRect` inside the balloon. Hidden until shown.
  HintBalloon(const QString& name, const QString& text, const QRect& geometry, const QRect& textRect, Beak beak,
              QWidget* parent);

  QString text() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRectF BoxRect() const;

  Beak beak_;
  QLabel* label_;
};

// Shows `balloons` when the mouse moves over `caption` and hides them when it leaves.
void ShowWhileHovered(QWidget* caption, const QList<HintBalloon*>& balloons);
