// Opens and closes every window through the menu, round after round, and compares the resident
// memory after the first round with the memory after the last. Exit status 0 when it grew by at
// most the allowed amount.
// Usage: zortek_window_churn [rounds (1000)] [allowed growth in KiB (2048)] [menu item ...]
// With menu items named (N7 N12 ...) only those windows; to find which window leaks. It also prints
// the growth without the toolkit's pixmap cache (emptied, and freed memory given back): growth that
// stays there is ours; growth that goes is the cache (bounded by its limit, 10 MiB by default).

#include <malloc.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPixmapCache>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "shell/FillThreads.h"
#include "shell/LargeBlocks.h"
#include "shell/MainWindow.h"
#include "support/ProgramWindows.h"

namespace {

// Resident set size of this process in KiB.
long ResidentKiB() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The same after emptying the toolkit's pixmap cache and returning freed memory to the system.
long ResidentWithoutCachesKiB() {
  QPixmapCache::clear();
  malloc_trim(0);
  return ResidentKiB();
}

void Round(MainWindow& main, const QList<QAction*>& items) {
  for (QAction* item : items) item->trigger();
  ProgramWindows::CloseOpenWindows(&main);
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

int main(int argc, char** argv) {
  // As the program does.
  ReturnLargeBlocksWhenFreed();
  KeepFillsOnOneThread();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 1000;
  const long allowedKiB = argc > 2 ? std::atol(argv[2]) : 2048;

  MainWindow main;
  main.show();
  QList<QAction*> items = ProgramWindows::MenuItems(&main);
  if (argc > 3) {
    QStringList wanted;
    for (int i = 3; i < argc; ++i) wanted.append(QString::fromLocal8Bit(argv[i]));
    items.removeIf([&wanted](const QAction* item) { return !wanted.contains(item->objectName()); });
  }
  ProgramWindows::ModalAnswerer answerer(&ProgramWindows::CloseModal);
  application.installEventFilter(&answerer);

  QElapsedTimer clock;
  clock.start();
  Round(main, items);
  const long first = ResidentKiB();
  const qsizetype firstWindows = QApplication::topLevelWidgets().size();
  const long firstWithoutCaches = ResidentWithoutCachesKiB();
  // Where the growth happens: a cache that fills shows at the first checkpoints only, a leak at all.
  QStringList checkpoints;
  for (int round = 1; round < rounds; ++round) {
    Round(main, items);
    if (round + 1 == 10 || round + 1 == 100 || (round + 1) % 1000 == 0)
      checkpoints.append(QStringLiteral("%1: %2 KiB").arg(round + 1).arg(ResidentKiB()));
  }
  const long last = ResidentKiB();
  const qsizetype lastWindows = QApplication::topLevelWidgets().size();
  const long lastWithoutCaches = ResidentWithoutCachesKiB();

  QStringList names;
  for (QAction* item : items) names.append(item->objectName());
  const double seconds = static_cast<double>(clock.elapsed()) / 1000.0;
  std::printf("%d rounds of %s in %.1f s\n", rounds, qPrintable(names.join(' ')), seconds);
  std::printf("resident after round %s\n", qPrintable(checkpoints.join(", ")));
  std::printf("top-level widgets after the first round %lld, after the last %lld\n",
              static_cast<long long>(firstWindows), static_cast<long long>(lastWindows));
  std::printf("resident after the first round %ld KiB, after the last %ld KiB: %+ld KiB (allowed %ld) %s\n", first,
              last, last - first, allowedKiB, last - first <= allowedKiB ? "PASS" : "FAIL");
  std::printf("without the pixmap cache: %ld KiB, then %ld KiB: %+ld KiB\n", firstWithoutCaches, lastWithoutCaches,
              lastWithoutCaches - firstWithoutCaches);
  return last - first <= allowedKiB ? 0 : 1;
}
