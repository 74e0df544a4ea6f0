#pragma once
// The start-up probe: at the first paint of the watched window it prints CLOCK_MONOTONIC in
// nanoseconds on one line of stdout and ends the program, so that the parent can time the way from
// process start to the first picture.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <ctime>

class FirstPaintProbe : public QObject {
 public:
  using QObject::QObject;

  // Watches `window`; the probe is owned by it.
  static void Watch(QObject* window) { window->installEventFilter(new FirstPaintProbe(window)); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      timespec now{};
      clock_gettime(CLOCK_MONOTONIC, &now);
      std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
      std::fflush(stdout);
      // Quit once this paint is done, not inside it.
      QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool painted_ = false;
};
