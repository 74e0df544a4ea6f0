#include "framework/PictureBox.h"

#include <QEvent>
#include <QHash>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QResource>
#include <QSvgRenderer>
#include <memory>

#include "framework/PictureDrawing.h"

// The pictures drawn ahead are compiled into this object only, so that a program without picture
// controls (the SMD program) carries none of them.
#ifdef ZORTEK_BAKED_PICTURES
static bool RegisterBakedPictures() {
  Q_INIT_RESOURCE(baked_pictures);
  return true;
}
#else
static bool RegisterBakedPictures() { return false; }
#endif

namespace {

// Each picture is parsed once for the whole program: a window shows the same strip up to six times,
// and every new window shows the pictures of the last one. The set of pictures is fixed and small.
QSvgRenderer& SharedRenderer(const QString& name) {
  static QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
  std::shared_ptr<QSvgRenderer>& renderer = renderers[name];
  if (!renderer) {
    const QString path = PictureBox::PicturePath(name);
    const QByteArray source = PictureDrawing::ReadPicture(path);
    renderer = source.isEmpty() ? std::make_shared<QSvgRenderer>(path)  // which warns of the missing file
                                : std::make_shared<QSvgRenderer>(source);
  }
  return *renderer;
}

// The picture at one size for one device-pixel ratio, kept in the toolkit's pixmap cache (which
// bounds it) so that a paint only copies pixels: the drawing compiled in for the ratio when there is
// one for this size, else drawn now.
QPixmap RenderedPicture(const QString& name, const QSize& size, qreal pixelRatio) {
  const QString key =
      QStringLiteral("PictureBox/%1/%2x%3@%4").arg(name).arg(size.width()).arg(size.height()).arg(pixelRatio);
  QPixmap pixmap;
  if (QPixmapCache::find(key, &pixmap)) return pixmap;
  QImage image = PictureBox::BakedPicture(name, size, pixelRatio);
  if (image.isNull()) image = PictureDrawing::Draw(SharedRenderer(name), size, pixelRatio);
  pixmap = QPixmap::fromImage(std::move(image));
  QPixmapCache::insert(key, pixmap);
  return pixmap;
}

}  // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

QString PictureBox::PicturePath(const QString& name) { return QStringLiteral(":/pictures/%1.svg").arg(name); }

QImage PictureBox::BakedPicture(const QString& name, const QSize& size, qreal pixelRatio) {
  static const bool registered = RegisterBakedPictures();
  if (!registered) return {};
  for (int ratio : PictureDrawing::kBakedRatios)
    if (pixelRatio == ratio) {
      const QResource resource(PictureDrawing::BakedPath(name, ratio));
      return resource.isValid() ? PictureDrawing::ReadBaked(resource.uncompressedData(), size, pixelRatio) : QImage();
    }
  return {};
}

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

#include "moc_PictureBox.cpp"
