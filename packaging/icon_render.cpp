// Renders the program's scalable icon into the PNG sizes that desktops look for.
//
//   zortek_icon_render <icon.svg> <out-folder> <size>...
//
// Writes <out-folder>/<size>x<size>/zortek.png for each size.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

// Loads one SVG and draws it at each requested size into its own folder, checking the arguments
// and the icon before anything is written. Exit status 2 means bad arguments, 1 a failed read or
// write, 0 success.
int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: zortek_icon_render <icon.svg> <out-folder> <size>...\n");
    return 2;
  }
  // Qt reads this while the application object is built, so it must come first; no display is then
  // needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
  if (!renderer.isValid()) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  const QDir out(QString::fromLocal8Bit(argv[2]));
  for (int i = 3; i < argc; ++i) {
    // Text such as "abc" gives 0 and stops the run, leaving icons already written in place.
    const int size = std::atoi(argv[i]);
    if (size <= 0) return 2;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    painter.end();
    const QString folder = QStringLiteral("%1x%1").arg(size);
    if (!out.mkpath(folder) || !image.save(out.filePath(folder + QStringLiteral("/zortek.png")), "PNG")) {
      std::fprintf(stderr, "cannot write the %d pixel icon\n", size);
      return 1;
    }
  }
  return 0;
}
