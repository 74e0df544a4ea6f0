// The colour-code pictures: every strip and body piece is compiled in at its size, the strips carry
// their band where the body is, and the plain strip carries none.

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include "framework/PictureBox.h"
#include "support/DataRow.h"

using TestSupport::Row;

namespace {

QImage Rendered(const QString& name, QSize size) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QSvgRenderer renderer(PictureBox::PicturePath(name));
  QPainter painter(&image);
  renderer.render(&painter, QRectF(QPointF(0, 0), size));
  return image;
}

// Near enough to the colour the band is described with (the shading moves it a little).
bool Near(QColor actual, QColor expected, int tolerance) {
  return qAbs(actual.red() - expected.red()) <= tolerance && qAbs(actual.green() - expected.green()) <= tolerance &&
         qAbs(actual.blue() - expected.blue()) <= tolerance;
}

const QColor kTan(163, 114, 79);

}  // namespace

class ColourPicturesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void picturesLoadAtTheirSizes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    for (int n = 17; n <= 30; ++n) QTest::addRow("PIC%d", n) << QStringLiteral("PIC%1").arg(n) << QSize(21, 182);
    Row("left end", "body_left", QSize(127, 182));
    Row("gap", "body_gap", QSize(17, 182));
    Row("right end", "body_right", QSize(127, 182));
  }
  void picturesLoadAtTheirSizes() {
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QVERIFY(PictureBox::PictureExists(name));
    QSvgRenderer renderer(PictureBox::PicturePath(name));
    QCOMPARE(renderer.defaultSize(), size);
  }

  // Band at mid-height in columns 1 to 11, at the body's edges in 7 to 16; white above the body.
  void stripsShowTheirBand_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("band");
    Row("black", "PIC17", QColor(13, 13, 13));
    Row("red", "PIC19", QColor(215, 36, 36));
    Row("orange", "PIC20", QColor(254, 136, 10));
    Row("green", "PIC22", QColor(24, 159, 49));
    Row("blue", "PIC23", QColor(36, 73, 118));
    Row("light blue", "PIC30", QColor(140, 174, 220));
  }
  void stripsShowTheirBand() {
    QFETCH(QString, name);
    QFETCH(QColor, band);
    const QImage strip = Rendered(name, QSize(21, 182));
    QVERIFY2(Near(strip.pixelColor(5, 80), band, 40), qPrintable(strip.pixelColor(5, 80).name()));
    QVERIFY(Near(strip.pixelColor(12, 56), band, 80));
    QVERIFY(Near(strip.pixelColor(17, 80), kTan, 30));
    QCOMPARE(strip.pixelColor(10, 20), QColor(Qt::white));
    QCOMPARE(strip.pixelColor(10, 150), QColor(Qt::white));
  }

  void plainStripIsBodyOnly() {
    const QImage strip = Rendered("PIC29", QSize(21, 182));
    for (int x : {1, 6, 12, 19}) QVERIFY(Near(strip.pixelColor(x, 80), kTan, 30));
    QCOMPARE(strip.pixelColor(10, 40), QColor(Qt::white));
  }

  // The pieces meet: the body rows where the ends join the strips have the strips' colours.
  void endsJoinTheBody() {
    const QImage plain = Rendered("PIC29", QSize(21, 182));
    const QImage left = Rendered("body_left", QSize(127, 182));
    const QImage right = Rendered("body_right", QSize(127, 182));
    for (int y : {55, 70, 85, 100, 115}) {
      QVERIFY(Near(left.pixelColor(126, y), plain.pixelColor(0, y), 4));
      QVERIFY(Near(right.pixelColor(0, y), plain.pixelColor(20, y), 4));
    }
  }
};

QTEST_MAIN(ColourPicturesTest)
#include "colour_pictures_test.moc"
