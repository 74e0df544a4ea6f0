// Draws the program's pictures at build time, so that a window shows them without drawing them:
//
//   zortek_picture_bake <out-folder> <picture.svg>[=<width>x<height>]...
//
// Writes <out-folder>/<name>@1x and <name>@2x for each picture: the picture at the size its SVG
// gives, or at the size after "=" where a window shows it at another, drawn exactly as the picture
// control draws it, for one and two device pixels per point.

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgRenderer>
#include <cstdio>

#include "framework/PictureDrawing.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: zortek_picture_bake <out-folder> <picture.svg>...\n");
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!out.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "cannot make %s\n", argv[1]);
    return 1;
  }
  for (int i = 2; i < argc; ++i) {
    // The size follows the last "=", so that a folder with "=" in its name still reads.
    static const QRegularExpression withSize(QStringLiteral("^(.*)=([0-9]+)x([0-9]+)$"));
    const QString argument = QString::fromLocal8Bit(argv[i]);
    const QRegularExpressionMatch sized = withSize.match(argument);
    const QString path = sized.hasMatch() ? sized.captured(1) : argument;
    const QByteArray source = PictureDrawing::ReadPicture(path);
    if (source.isEmpty()) {
      std::fprintf(stderr, "cannot read %s\n", argv[i]);
      return 1;
    }
    QSvgRenderer renderer(source);
    if (!renderer.isValid() || renderer.defaultSize().isEmpty()) {
      std::fprintf(stderr, "%s is not a picture with a size\n", argv[i]);
      return 1;
    }
    const QSize size = sized.hasMatch() ? QSize(sized.captured(2).toInt(), sized.captured(3).toInt())
                                        : renderer.defaultSize();
    if (size.isEmpty()) {
      std::fprintf(stderr, "%s: no size to draw it at\n", argv[i]);
      return 2;
    }
    const QString name = QFileInfo(path).completeBaseName();
    for (int ratio : PictureDrawing::kBakedRatios) {
      QSaveFile baked(out.filePath(PictureDrawing::BakedPath(name, ratio).section(QLatin1Char('/'), -1)));
      if (!baked.open(QIODevice::WriteOnly) ||
          baked.write(PictureDrawing::Bake(PictureDrawing::Draw(renderer, size, ratio), size)) < 0 || !baked.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(baked.fileName()));
        return 1;
      }
    }
  }
  return 0;
}
