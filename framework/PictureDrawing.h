#pragma once
// How a picture becomes pixels, shared by the picture control and the build step that draws the
// pictures ahead: the SVG source read with the installed face in its texts, drawn at a size and a
// device-pixel ratio, and the drawn pixels kept as a compiled-in resource ("baked") and read back.
// Needs the toolkit's GUI part and SVG, no widgets.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class QSvgRenderer;

namespace PictureDrawing {

// The SVG source with every text family list replaced by the face the toolkit picks for it.
QByteArray WithInstalledFonts(const QByteArray& source);
// The picture file at `path` (":/pictures/lc_circuit.svg") read so; empty when it cannot be read.
QByteArray ReadPicture(const QString& path);

// The picture drawn at `size` (in points) for `pixelRatio` device pixels per point, on transparent
// pixels; a picture that covers every pixel comes without the alpha channel.
QImage Draw(QSvgRenderer& renderer, const QSize& size, qreal pixelRatio);

// The ratios the build draws every picture for, at the size its SVG gives.
constexpr int kBakedRatios[] = {1, 2};

// ":/baked/<name>@<ratio>x": where the picture drawn for a whole ratio is compiled in.
QString BakedPath(const QString& name, int pixelRatio);

// A drawn picture as the bytes of its resource, and back. Read gives a null image when the bytes
// are not a drawn picture of `size` for `pixelRatio`.
QByteArray Bake(const QImage& image, const QSize& size);
QImage ReadBaked(const QByteArray& bytes, const QSize& size, qreal pixelRatio);

}  // namespace PictureDrawing
