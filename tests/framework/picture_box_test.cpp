// The picture control: what it paints is the SVG picture drawn at the control's size, at the pixel
// ratio of what it is painted on and over the background of the moment, though it keeps what it drew.

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include "framework/PictureBox.h"
#include "framework/PictureDrawing.h"
#include "support/DataRow.h"

using TestSupport::Row;

namespace {

// The picture drawn straight from its file over `background`: what the control must show.
QImage Reference(const QString& name, const QSize& size, qreal ratio, const QColor& background) {
  QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(background);
  QPainter painter(&image);
  QSvgRenderer(PictureBox::PicturePath(name)).render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  return image;
}

// The control painted into an image of the given pixel ratio.
QImage Painted(QWidget& widget, qreal ratio) {
  QImage image(widget.size() * ratio, QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::magenta);  // shows through wherever nothing was painted
  widget.render(&image);
  return image;
}

// The largest difference of one colour channel between two images of one size; compositing a drawn
// picture rounds its antialiased edges a little differently from drawing it in place.
int LargestDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return 256;
  int largest = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      largest = std::max(
          {largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
    }
  return largest;
}

constexpr int kRounding = 4;

}  // namespace

class PictureBoxTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Painted at 1x, then 2x, then 1x again: each time at the pixels of that ratio, not a scaled copy.
  void paintsAtTheRatioOfItsDevice_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    Row("LC circuit", "lc_circuit", QSize(233, 145));
    Row("colour strip", "PIC19", QSize(21, 182));
  }

  void paintsAtTheRatioOfItsDevice() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QWidget background;
    background.setAutoFillBackground(true);
    QPalette palette = background.palette();
    palette.setColor(QPalette::Window, Qt::white);
    background.setPalette(palette);
    background.resize(size);
    auto* picture = new PictureBox(&background);
    picture->setResourceName(name);
    picture->resize(size);
    for (qreal ratio : {1.0, 2.0, 1.0, 1.5}) {
      const QImage painted = Painted(background, ratio);
      QVERIFY2(LargestDifference(painted, Reference(name, size, ratio, Qt::white)) <= kRounding,
               qPrintable(QStringLiteral("at %1x").arg(ratio)));
    }
  }

  // A new palette behind the picture, a new picture, a new size: each shows at the next paint.
  void followsPaletteNameAndSize() {
    QWidget background;
    background.setAutoFillBackground(true);
    auto* picture = new PictureBox(&background);
    picture->setResourceName("PIC19");
    background.resize(60, 200);
    picture->resize(21, 182);
    const auto paintOver = [&background](const QColor& colour) {
      QPalette palette = background.palette();
      palette.setColor(QPalette::Window, colour);
      background.setPalette(palette);
      return Painted(background, 1).copy(0, 0, 21, 182);
    };
    QVERIFY(LargestDifference(paintOver(Qt::white), Reference("PIC19", {21, 182}, 1, Qt::white)) <= kRounding);
    QVERIFY(LargestDifference(paintOver(Qt::black), Reference("PIC19", {21, 182}, 1, Qt::black)) <= kRounding);

    picture->setResourceName("PIC29");
    QCOMPARE(picture->resourceName(), QString("PIC29"));
    QVERIFY(LargestDifference(paintOver(Qt::black), Reference("PIC29", {21, 182}, 1, Qt::black)) <= kRounding);
    QVERIFY(LargestDifference(Reference("PIC19", {21, 182}, 1, Qt::black),
                              Reference("PIC29", {21, 182}, 1, Qt::black)) > kRounding);

    picture->resize(42, 91);
    const QImage squat = Painted(background, 1).copy(0, 0, 42, 91);
    QVERIFY(LargestDifference(squat, Reference("PIC29", {42, 91}, 1, Qt::black)) <= kRounding);
  }

  // A drawn picture kept as resource bytes reads back pixel for pixel, with or without its alpha
  // channel; read for another size or ratio, or from bytes that are not one, it gives nothing, and
  // the control draws the SVG instead.
  void bakedPicturesReadBack() {
    QImage seeThrough(42, 364, QImage::Format_ARGB32_Premultiplied);
    seeThrough.fill(Qt::transparent);
    seeThrough.setPixel(3, 5, qRgba(0, 64, 128, 128));
    seeThrough.setPixel(41, 363, qRgba(255, 255, 255, 255));
    seeThrough.setDevicePixelRatio(2);
    QImage opaque(21, 182, QImage::Format_RGB32);
    opaque.fill(QColor(200, 100, 50));
    opaque.setPixel(20, 181, qRgb(1, 2, 3));
    for (const QImage& image : {seeThrough, opaque}) {
      const QSize size(21, 182);
      const qreal ratio = image.devicePixelRatio();
      const QByteArray bytes = PictureDrawing::Bake(image, size);
      const QImage read = PictureDrawing::ReadBaked(bytes, size, ratio);
      QCOMPARE(read.format(), image.format());
      QCOMPARE(read.devicePixelRatio(), ratio);
      QVERIFY(read == image);
      QVERIFY(PictureDrawing::ReadBaked(bytes, QSize(22, 182), ratio).isNull());
      QVERIFY(PictureDrawing::ReadBaked(bytes, size, 3 - ratio).isNull());
      QVERIFY(PictureDrawing::ReadBaked(bytes.chopped(1), size, ratio).isNull());
      QVERIFY(PictureDrawing::ReadBaked(QByteArray(bytes).replace(0, 1, "X"), size, ratio).isNull());
    }
    QVERIFY(PictureBox::BakedPicture("PIC19", {21, 182}, 1.5).isNull());
    QVERIFY(PictureBox::BakedPicture("no_such_picture", {21, 182}, 1).isNull());
  }

  void unknownPictureShowsNothing() {
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot open file.*no_such_picture"));
    QVERIFY(!PictureBox::PictureExists("no_such_picture"));
    QWidget background;
    background.setAutoFillBackground(true);
    QPalette palette = background.palette();
    palette.setColor(QPalette::Window, Qt::white);
    background.setPalette(palette);
    background.resize(30, 30);
    auto* picture = new PictureBox(&background);
    picture->resize(30, 30);
    picture->setResourceName("no_such_picture");
    QImage white(30, 30, QImage::Format_ARGB32_Premultiplied);
    white.fill(Qt::white);
    QCOMPARE(LargestDifference(Painted(background, 1), white), 0);
  }
};

QTEST_MAIN(PictureBoxTest)
#include "picture_box_test.moc"
