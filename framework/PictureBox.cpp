#include "framework/PictureBox.h"

#include <QEvent>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QtMath>
#include <memory>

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

// The pictures' texts name that face instead of the list: asked for a family that is not installed,
// the toolkit asks the platform for stand-ins again for every style and script of text, a good part
// of a window's first open. The text is drawn in the same face as before.
QByteArray WithInstalledFonts(const QByteArray& source) {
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

// Each picture is parsed once for the whole program: a window shows the same strip up to six times,
// and every new window shows the pictures of the last one. The set of pictures is fixed and small.
QSvgRenderer& SharedRenderer(const QString& name) {
  static QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
  std::shared_ptr<QSvgRenderer>& renderer = renderers[name];
  if (!renderer) {
    QFile file(PictureBox::PicturePath(name));
    renderer = file.open(QIODevice::ReadOnly)
                 ? std::make_shared<QSvgRenderer>(WithInstalledFonts(file.readAll()))
                 : std::make_shared<QSvgRenderer>(file.fileName());  // which warns of the missing file
  }
  return *renderer;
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

// The picture drawn at one size for one device-pixel ratio, kept in the toolkit's pixmap cache (which
// bounds it) so that a paint only copies pixels. Drawn on transparent pixels, so that what shows
// through does not depend on the palette behind it; a picture that covers all of them is kept
// without the alpha channel, which is copied rather than blended.
QPixmap RenderedPicture(const QString& name, const QSize& size, qreal pixelRatio) {
  const QString key =
      QStringLiteral("PictureBox/%1/%2x%3@%4").arg(name).arg(size.width()).arg(size.height()).arg(pixelRatio);
  QPixmap pixmap;
  if (QPixmapCache::find(key, &pixmap)) return pixmap;
  QImage image(qCeil(size.width() * pixelRatio), qCeil(size.height() * pixelRatio),
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(pixelRatio);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    SharedRenderer(name).render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  }
  if (Opaque(image)) image = image.convertToFormat(QImage::Format_RGB32);
  pixmap = QPixmap::fromImage(std::move(image));
  QPixmapCache::insert(key, pixmap);
  return pixmap;
}

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

QString PictureBox::PicturePath(const QString& name) { return QStringLiteral(":/pictures/%1.svg").arg(name); }

bool PictureBox::PictureExists(const QString& name) { return SharedRenderer(name).isValid(); }

void PictureBox::setResourceName(const QString& name) {
  if (name == resourceName_) return;
  resourceName_ = name;
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  if (resourceName_.isEmpty() || width() <= 0 || height() <= 0) return;
  QPainter painter(this);
  // The ratio of what is painted on: the screen's, or that of an image the widget is rendered into.
  painter.drawPixmap(0, 0,
                     RenderedPicture(resourceName_, size(), painter.paintEngine()->paintDevice()->devicePixelRatioF()));
}

// The pixmap is picked by the device-pixel ratio at every paint; a new palette or screen repaints.
void PictureBox::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange) update();
  QWidget::changeEvent(event);
}
