// The window gallery: draws every window of the window catalogue into PNG files, the main window also with
// each of its menus and submenus opened, so that the windows can be looked at without a display.
//
//   zortek_gallery <out-folder> [--scale N] [--dark]
//
// --scale N draws N device pixels for every pixel of the windows (it sets QT_SCALE_FACTOR; a
// QT_SCALE_FACTOR already in the environment does the same). The offscreen platform is used unless
// QT_QPA_PLATFORM names another. Files: <class>.png per window (the client area, no frame) and
// <class>-menu-<item>[-<subitem>].png per opened menu chain, <class>-<pose>.png per further pose
// (a mode or shape clicked). The written paths go to stdout.
// Numbers show the "," separator, as on a Russian desktop. --dark draws under the Fusion style with a
// dark desktop scheme.

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QStyleFactory>
#include <QTemporaryFile>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "GalleryPoses.h"
#include "MenuShots.h"
#include "framework/DarkPalette.h"
#include "framework/NumberInput.h"
#include "shell/WindowCatalogue.h"

namespace {

// The offscreen platform notes every raise and keyboard grab of the popups it cannot do; the notes say
// nothing about the pictures.
QtMessageHandler otherMessages = nullptr;

void DropPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  if (otherMessages) otherMessages(type, context, message);
}

int Usage() {
  std::fprintf(stderr, "usage: zortek_gallery <out-folder> [--scale N] [--dark]\n");
  return 2;
}

struct Options {
  const char* outFolder = nullptr;
  bool dark = false;
};

// The command line; --scale goes to QT_SCALE_FACTOR before the application exists. Nothing when it
// is not the one Usage() shows.
std::optional<Options> ReadOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--scale") {
      if (++i == argc || std::atof(argv[i]) <= 0) return std::nullopt;
      qputenv("QT_SCALE_FACTOR", argv[i]);
    } else if (argument == "--dark") {
      options.dark = true;
    } else if (!options.outFolder && !argument.starts_with("-")) {
      options.outFolder = argv[i];
    } else {
      return std::nullopt;
    }
  }
  if (!options.outFolder) return std::nullopt;
  return options;
}

// The offscreen screen is 800 x 600 device pixels unless told otherwise: too small for the main
// window and its menus at a larger scale, which would push the popups aside. `screenConfig` holds the
// larger screen while the application lives.
bool UseLargeOffscreenScreen(QTemporaryFile& screenConfig) {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (!platform.isEmpty() && platform != "offscreen") return true;
  if (!screenConfig.open()) return false;
  screenConfig.write(R"({"screens": [{"name": "gallery", "x": 0, "y": 0, "width": 4000, "height": 3000,
                         "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  screenConfig.close();
  qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screenConfig.fileName()));
  return true;
}

// Animated menus would be grabbed half drawn; numbers show the "," separator, as on a Russian desktop.
void SetUpForPictures(bool dark) {
  QApplication::setEffectEnabled(Qt::UI_AnimateMenu, false);
  QApplication::setEffectEnabled(Qt::UI_FadeMenu, false);
  NumberInput::SetDecimalSeparator(u',');
  if (dark) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(DarkDesktopPalette());
  }
}

bool Save(const QImage& image, const QDir& folder, const QString& name) {
  const QString path = folder.filePath(name + QStringLiteral(".png"));
  if (!image.save(path, "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(QDir::toNativeSeparators(path)));
    return false;
  }
  std::printf("%s\n", qPrintable(QDir::toNativeSeparators(path)));
  return true;
}

// A main window with each of its menus and submenus opened; other windows have none.
bool SaveOpenMenus(QWidget* window, const QDir& folder, const QString& name) {
  auto* mainWindow = qobject_cast<QMainWindow*>(window);
  if (!mainWindow) return true;
  bool saved = true;
  ForEachOpenMenu(mainWindow, [&](const QString& chain, const QImage& image) {
    saved &= Save(image, folder, name + QStringLiteral("-menu-") + chain);
  });
  return saved;
}

// A left click in the middle of the named control, as the user makes it.
void ClickControl(QWidget* window, const char* name) {
  auto* control = window->findChild<QWidget*>(QString::fromLatin1(name));
  if (!control) {
    std::fprintf(stderr, "no control %s in %s\n", name, qPrintable(window->objectName()));
    return;
  }
  const QPointF centre = QRectF(control->rect()).center();
  const QPointF global = control->mapToGlobal(centre);
  QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(control, &press);
  QCoreApplication::sendEvent(control, &release);
}

void TypeInto(QWidget* window, const char* name, const QString& text) {
  auto* field = window->findChild<QLineEdit*>(QString::fromLatin1(name));
  if (!field) {
    std::fprintf(stderr, "no field %s in %s\n", name, qPrintable(window->objectName()));
    return;
  }
  field->setText(text);
}

const GalleryPoses* PosesOf(const WindowCatalogue::Window& row) {
  for (const GalleryPoses& entry : kGalleryPoses)
    if (std::string_view(entry.window) == row.objectName) return &entry;
  return nullptr;
}

// A new window, set up (if asked) before it is shown, and drawn to the end.
QWidget* Open(QWidget* (*create)(), void (*setUp)(QWidget*)) {
  QWidget* window = create();
  if (setUp) setUp(window);
  window->show();
  Settle();
  return window;
}

// Every pose names a window of the catalogue.
bool PosesNameCatalogueWindows() {
  for (const GalleryPoses& entry : kGalleryPoses)
    if (!WindowCatalogue::Find(QLatin1String(entry.window))) {
      std::fprintf(stderr, "poses of %s, which the window catalogue does not list\n", entry.window);
      return false;
    }
  return true;
}

// The window put in one pose: opened anew when the pose sets it up or makes it its own way, then its
// controls clicked, its fields typed into and the answer asked for.
bool SavePose(QWidget*& window, QWidget* (*create)(), const GalleryPose& pose, const QDir& folder,
              const QString& name) {
  if (pose.setUp || pose.create) {
    delete window;
    window = Open(pose.create ? pose.create : create, pose.setUp);
  }
  for (const char* control : pose.clicks)
    if (control) ClickControl(window, control);
  for (const auto& [field, text] : pose.texts)
    if (field) TypeInto(window, field, QString::fromUtf8(text));
  if (pose.answer) ClickControl(window, pose.answer);
  Settle();
  return Save(window->grab().toImage(), folder, name + QLatin1Char('-') + QLatin1String(pose.suffix));
}

// One window of the catalogue: as it opens, in each of its poses, and with its menus opened.
bool SaveWindow(const WindowCatalogue::Window& row, const QDir& folder) {
  const QString name = QString::fromLatin1(row.objectName);
  const GalleryPoses* entry = PosesOf(row);
  QWidget* (*create)() = entry && entry->create ? entry->create : row.create;
  if (!create) {
    std::fprintf(stderr, "no way to make %s\n", row.objectName);
    return false;
  }
  QWidget* window = Open(create, entry ? entry->setUp : nullptr);
  bool saved = Save(window->grab().toImage(), folder, name);
  for (const GalleryPose& pose : entry ? entry->poses : std::span<const GalleryPose>())
    saved &= SavePose(window, create, pose, folder, name);
  saved &= SaveOpenMenus(window, folder, name);
  delete window;
  Settle();
  return saved;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ReadOptions(argc, argv);
  if (!options) return Usage();
  QTemporaryFile screenConfig(QDir::tempPath() + QStringLiteral("/zortek_gallery_XXXXXX.json"));
  if (!UseLargeOffscreenScreen(screenConfig)) return 1;

  otherMessages = qInstallMessageHandler(DropPlatformNotes);
  QApplication application(argc, argv);
  SetUpForPictures(options->dark);

  const QDir folder(QString::fromLocal8Bit(options->outFolder));
  if (!QDir().mkpath(folder.path())) {
    std::fprintf(stderr, "cannot create %s\n", options->outFolder);
    return 1;
  }
  if (!PosesNameCatalogueWindows()) return 1;

  bool saved = true;
  for (const WindowCatalogue::Window& row : WindowCatalogue::Windows()) saved &= SaveWindow(row, folder);
  return saved ? 0 : 1;
}
