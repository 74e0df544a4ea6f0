#pragma once
// A picture control: shows a compiled-in SVG picture by its resource name, scaled to the control.

#include <QImage>
#include <QWidget>

class QSvgRenderer;

class PictureBox : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString resourceName READ resourceName WRITE setResourceName)

 public:
  explicit PictureBox(QWidget* parent = nullptr);

  // "lc_circuit" shows ":/pictures/lc_circuit.svg"; the picture is read when first painted.
  QString resourceName() const { return resourceName_; }
  void setResourceName(const QString& name);

  // Whether the named picture exists and parses.
  static bool PictureExists(const QString& name);
  static QString PicturePath(const QString& name);
  // The named picture as the build drew it ahead at `size` for `pixelRatio`; a null image when it
  // did not (another size or ratio, or a build that draws nothing ahead).
  static QImage BakedPicture(const QString& name, const QSize& size, qreal pixelRatio);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QString resourceName_;
};
