#include "framework/PictureDrawing.h"

#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QHash>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QtEndian>
#include <QtMath>
#include <cstring>

namespace {

// The face the toolkit gives for a picture's family list ("Arial, Helvetica, sans-serif", taken as
// one name that no font has), found once.
QString FaceFor(const QString& families) {
  static QHash<QString, QString> faces;
  auto found = faces.constFind(families);
  if (found == faces.cend()) {
    QFont font;
    font.setFamily(families);  // as the picture's reader does; the constructor would split the list
    found = faces.insert(families, QFontInfo(font).family());
  }
  return *found;
}

// Whether every pixel of `image` is opaque.
bool Opaque(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(line[x]) != 255) return false;
  }
  return true;
}

QSize DeviceSize(const QSize& size, qreal pixelRatio) {
  return {qCeil(size.width() * pixelRatio), qCeil(size.height() * pixelRatio)};
}

// A baked picture: "ZPB1", then width and height in points, the ratio and whether it is opaque, each
// a little-endian 16-bit number, then the pixels row by row, each a little-endian 32-bit value.
constexpr char kMagic[4] = {'Z', 'P', 'B', '1'};
constexpr qsizetype kHeaderBytes = sizeof kMagic + 4 * sizeof(quint16);

}  // namespace

// Asked for a family that is not installed, the toolkit asks the platform for stand-ins again for
// every style and script of text, a good part of a window's first open; the face it settles on draws
// the same pixels.
QByteArray PictureDrawing::WithInstalledFonts(const QByteArray& source) {
  static const QRegularExpression families(QStringLiteral("font-family=\"([^\"]*)\""));
  const QString text = QString::fromUtf8(source);
  QString result;
  qsizetype done = 0;
  for (const QRegularExpressionMatch& match : families.globalMatch(text)) {
    result += QStringView(text).mid(done, match.capturedStart() - done);
    result += QStringLiteral("font-family=\"%1\"").arg(FaceFor(match.captured(1).trimmed()));
    done = match.capturedEnd();
  }
  if (done == 0) return source;
  result += QStringView(text).mid(done);
  return result.toUtf8();
}

QByteArray PictureDrawing::ReadPicture(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? WithInstalledFonts(file.readAll()) : QByteArray();
}

// Drawn on transparent pixels, so that what shows through does not depend on the palette behind it;
// a picture that covers all of them is kept without the alpha channel, which is copied rather than
// blended.
QImage PictureDrawing::Draw(QSvgRenderer& renderer, const QSize& size, qreal pixelRatio) {
  QImage image(DeviceSize(size, pixelRatio), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(pixelRatio);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  }
  if (Opaque(image)) image = image.convertToFormat(QImage::Format_RGB32);
  return image;
}

QString PictureDrawing::BakedPath(const QString& name, int pixelRatio) {
  return QStringLiteral(":/baked/%1@%2x").arg(name).arg(pixelRatio);
}

QByteArray PictureDrawing::Bake(const QImage& image, const QSize& size) {
  const bool opaque = image.format() == QImage::Format_RGB32;
  const QImage pixels = opaque ? image : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const qsizetype rowBytes = qsizetype(pixels.width()) * 4;
  QByteArray bytes(kHeaderBytes + rowBytes * pixels.height(), Qt::Uninitialized);
  std::memcpy(bytes.data(), kMagic, sizeof kMagic);
  const quint16 header[] = {quint16(size.width()), quint16(size.height()), quint16(qRound(image.devicePixelRatio())),
                            quint16(opaque)};
  qToLittleEndian<quint16>(header, 4, bytes.data() + sizeof kMagic);
  for (int y = 0; y < pixels.height(); ++y)
    qToLittleEndian<quint32>(pixels.constScanLine(y), pixels.width(), bytes.data() + kHeaderBytes + y * rowBytes);
  return bytes;
}

QImage PictureDrawing::ReadBaked(const QByteArray& bytes, const QSize& size, qreal pixelRatio) {
  if (bytes.size() < kHeaderBytes || std::memcmp(bytes.constData(), kMagic, sizeof kMagic) != 0) return {};
  quint16 header[4];
  qFromLittleEndian<quint16>(bytes.constData() + sizeof kMagic, 4, header);
  if (header[0] != size.width() || header[1] != size.height() || header[2] != pixelRatio || header[3] > 1) return {};
  const QSize device = DeviceSize(size, pixelRatio);
  const qsizetype rowBytes = qsizetype(device.width()) * 4;
  if (bytes.size() != kHeaderBytes + rowBytes * device.height()) return {};
  QImage image(device, header[3] ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
  for (int y = 0; y < device.height(); ++y)
    qFromLittleEndian<quint32>(bytes.constData() + kHeaderBytes + y * rowBytes, device.width(), image.scanLine(y));
  image.setDevicePixelRatio(pixelRatio);
  return image;
}
