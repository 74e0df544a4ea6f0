// The window-open benchmark: how long a window of the menu takes to appear, to repaint and to show a
// result, measured against a plain form of toolkit widgets opened the same way in the same loop.
// run.py drives it; by hand:
//   zortek_window_bench first <item>           one open in this fresh process: prints nanoseconds
//   zortek_window_bench warm <rounds> [item...] every window (or the named ones) and the plain form,
//                                               round after round, each round a line for each:
//                                               <item> <window> <open ns> <repaint ns> <answer ns or -1>
// <item> is a menu item's name (N7, R1R21, ...) or "plain". Offscreen unless a platform is set.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <optional>
#include <vector>

#include "PlainForm.h"
#include "colourcode/ColourSwatch.h"
#include "shell/FillThreads.h"
#include "shell/LargeBlocks.h"
#include "shell/MainWindow.h"
#include "support/ProgramWindows.h"

namespace {

long long Now() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// What the answer press needs: texts for the fields (integers, so that any decimal separator reads
// them), buttons to click first, and the control to press, a button clicked or a colour swatch
// pressed.
struct Answer {
  std::vector<std::pair<const char*, const char*>> texts;
  const char* press;
  std::vector<const char*> clicks = {};
};

const std::map<QString, Answer>& Answers() {
  static const std::map<QString, Answer> answers{
      {"plain", {{{"Edit1", "47"}, {"Edit2", "12"}}, "Button1"}},
      {"N7", {{{"Edit1", "100"}, {"Edit2", "10"}, {"Edit3", "0"}}, "Button1"}},
      {"N9", {{{"Edit1", "100"}, {"Edit2", "10"}, {"Edit3", "0"}}, "Button1"}},
      {"N10", {{{"Edit1", "100"}, {"Edit2", "10"}, {"Edit3", "0"}}, "Button1"}},
      {"N18",
       {{{"Edit1", "0"}, {"Edit2", "1"}, {"Edit3", "1"}, {"Edit4", "12665"}, {"Edit5", "1"}, {"Edit6", "0"}},
        "Button1"}},
      {"N11", {{{"Edit1", "10"}, {"Edit2", "10"}, {"Edit3", "1"}, {"Edit4", "10"}, {"Edit5", "0"}}, "Button1"}},
      {"N12", {{{"Edit1", "100"}, {"Edit2", "30"}, {"Edit3", "10"}, {"Edit4", "20"}}, "Button1"}},
      {"N16",
       {{{"Edit1", "10"}, {"Edit2", "2000"}, {"Edit3", "20"}, {"Edit4", "10"}, {"Edit5", "5"}, {"Edit6", "0"}},
        "Button1"}},
      {"N14", {{{"Edit1", "10"}, {"Edit2", "10"}, {"Edit3", "30"}, {"Edit4", "5"}}, "Button1"}},
      {"N28", {{{"LabeledEdit1", "100"}, {"LabeledEdit2", "1"}, {"LabeledEdit3", "0"}}, "Button1"}},
      {"N24", {{{"Edit1", "0"}, {"Edit2", "2"}, {"Edit3", "6"}, {"Edit4", "0"}}, "Button1"}},
      {"R1R21", {{{"Edit1", "1"}, {"Edit2", "1"}, {"Edit3", "0"}}, "Button1"}},
      {"N20", {{{"Edit1", "12"}, {"Edit2", "5"}, {"Edit3", "1"}, {"Edit4", "0"}}, "Button1"}},
      {"N21",
       {{{"LabeledEdit3", "3"},
         {"LabeledEdit4", "2"},
         {"LabeledEdit5", "220"},
         {"LabeledEdit7", "12"},
         {"LabeledEdit8", "1"}},
        "Button1"}},
      {"N25", {{}, "S13", {"RadioButton1"}}},  // 4 bands, then orange in the first: one strip repainted
      {"N26", {{}, "S13"}},
  };
  return answers;
}

// Stamps the end of the next paint of a window other than the main window: at the first paint event
// it queues a zero timer, which runs once the toolkit has painted and flushed the whole window.
class PaintWatch : public QObject {
 public:
  explicit PaintWatch(const QWidget* mainWindow) : main_(mainWindow) { qApp->installEventFilter(this); }

  // Arms the watch; `then` runs in the zero timer (inside a modal dialog's loop, too).
  void Arm(std::function<void(QWidget*)> then = {}) {
    end_.reset();
    then_ = std::move(then);
    armed_ = true;
  }
  // Runs the event loop until the armed paint has ended; its end time. Ends the program when nothing
  // is painted for seconds.
  long long Wait() {
    const long long giveUp = Now() + 5000000000LL;
    while (!end_ && Now() < giveUp) QCoreApplication::processEvents(QEventLoop::AllEvents, 100);
    if (!end_) {
      std::fprintf(stderr, "nothing was painted\n");
      std::exit(3);
    }
    return *end_;
  }
  std::optional<long long> End() const { return end_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (armed_ && event->type() == QEvent::Paint && watched->isWidgetType()) {
      QWidget* window = static_cast<QWidget*>(watched)->window();
      if (window != main_) {
        armed_ = false;
        QTimer::singleShot(0, this, [this, window = QPointer<QWidget>(window)] {
          end_ = Now();
          if (then_) then_(window);
        });
      }
    }
    return false;
  }

 private:
  const QWidget* main_;
  bool armed_ = false;
  std::optional<long long> end_;
  std::function<void(QWidget*)> then_;
};

// The program's main window with its menu, shown and painted, and the plain form as one more item.
struct Bench {
  Bench() : watch(&main) {
    main.show();
    (void)QTest::qWaitForWindowExposed(&main);
    QCoreApplication::processEvents();
    for (QAction* item : ProgramWindows::MenuItems(&main))
      if (item->objectName() != QLatin1String("SMD1")) items.append(item);  // another program
    plain.setObjectName(QStringLiteral("plain"));
    QObject::connect(&plain, &QAction::triggered, [] { (new PlainForm)->show(); });
    items.prepend(&plain);
  }

  QAction* Item(const QString& name) const {
    for (QAction* item : items)
      if (item->objectName() == name) return item;
    return nullptr;
  }

  MainWindow main;
  PaintWatch watch;
  QAction plain;
  QList<QAction*> items;
};

QWidget* OpenWindow(const Bench& bench) {
  const QList<QWidget*> open = ProgramWindows::OpenWindows(&bench.main);
  return open.isEmpty() ? nullptr : open.first();
}

// One open through the menu, to the end of the window's first paint: nanoseconds; nothing for an
// item that opens no window (one still to come). A modal dialog is measured and closed inside its own
// loop by `modal`.
std::optional<long long> TimeOpen(Bench& bench, QAction* item, const std::function<void(QWidget*)>& modal = {}) {
  bench.watch.Arm([modal](QWidget* window) {
    if (window && window->isModal()) {
      if (modal) modal(window);
      ProgramWindows::CloseModal();
    }
  });
  const long long start = Now();
  item->trigger();
  if (!bench.watch.End() && !OpenWindow(bench)) return std::nullopt;
  return bench.watch.Wait() - start;
}

long long TimeRepaint(QWidget* window) {
  const long long start = Now();
  window->repaint();
  return Now() - start;
}

// The answer press to the end of the repaint it causes; nothing where the window has no answer.
std::optional<long long> TimeAnswer(Bench& bench, QWidget* window, const QString& name) {
  const auto answer = Answers().find(name);
  if (answer == Answers().end()) return std::nullopt;
  for (const auto& [field, text] : answer->second.texts)
    if (auto* edit = window->findChild<QLineEdit*>(QLatin1String(field))) edit->setText(QLatin1String(text));
  for (const char* click : answer->second.clicks)
    if (auto* button = window->findChild<QAbstractButton*>(QLatin1String(click))) button->click();
  QWidget* press = nullptr;  // the one on the shown tab
  for (QWidget* control : window->findChildren<QWidget*>(QLatin1String(answer->second.press)))
    if (control->isVisible()) press = control;
  if (!press) return std::nullopt;
  QCoreApplication::processEvents();  // the typed texts painted first
  bench.watch.Arm();
  const long long start = Now();
  if (auto* button = qobject_cast<QAbstractButton*>(press))
    button->click();
  else
    QTest::mousePress(press, Qt::LeftButton);
  return bench.watch.Wait() - start;
}

int First(Bench& bench, const QString& name) {
  QAction* item = bench.Item(name);
  if (!item) {
    std::fprintf(stderr, "no menu item %s\n", qPrintable(name));
    return 2;
  }
  const std::optional<long long> open = TimeOpen(bench, item);
  if (!open) {
    std::fprintf(stderr, "menu item %s opens no window\n", qPrintable(name));
    return 2;
  }
  std::printf("%lld\n", *open);
  return 0;
}

int Warm(Bench& bench, int rounds, const QStringList& wanted) {
  QList<QAction*> items = bench.items;
  if (!wanted.isEmpty())
    items.removeIf([&wanted](const QAction* item) {
      return item->objectName() != "plain" && !wanted.contains(item->objectName());
    });
  int boxes = 0;
  // A message box from the answer press means that its texts are wrong: counted and closed.
  ProgramWindows::ModalAnswerer answerer([&boxes] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      ++boxes;
      box->buttons().first()->click();
    }
  });
  qApp->installEventFilter(&answerer);
  for (int round = -1; round < rounds; ++round) {  // round -1 opens each once: not counted
    // Alternate the order so that no window always follows the same other.
    QList<QAction*> order = items;
    if (round % 2) std::reverse(order.begin(), order.end());
    for (QAction* item : order) {
      const QString name = item->objectName();
      QString dialogName;  // a modal dialog, measured inside its own loop
      long long dialogRepaint = -1;
      const std::optional<long long> open = TimeOpen(bench, item, [&](QWidget* dialog) {
        dialogName = dialog->objectName();
        dialogRepaint = TimeRepaint(dialog);
      });
      if (!open) {  // found in the first round
        items.removeOne(item);
        continue;
      }
      if (QWidget* window = OpenWindow(bench)) {
        const long long repaint = TimeRepaint(window);
        const std::optional<long long> answer = TimeAnswer(bench, window, name);
        if (round >= 0)
          std::printf("%s %s %lld %lld %lld\n", qPrintable(name), qPrintable(window->objectName()), *open, repaint,
                      answer.value_or(-1));
      } else if (round >= 0) {
        std::printf("%s %s %lld %lld -1\n", qPrintable(name), qPrintable(dialogName), *open, dialogRepaint);
      }
      ProgramWindows::CloseOpenWindows(&bench.main);
      QCoreApplication::processEvents();
    }
  }
  if (boxes) std::fprintf(stderr, "%d message boxes came up: the answer texts need mending\n", boxes);
  return boxes ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  // As the program does.
  ReturnLargeBlocksWhenFreed();
  KeepFillsOnOneThread();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments().mid(1);
  Bench bench;
  if (arguments.size() == 2 && arguments[0] == "first") return First(bench, arguments[1]);
  if (arguments.size() >= 2 && arguments[0] == "warm") return Warm(bench, arguments[1].toInt(), arguments.mid(2));
  std::fprintf(stderr, "usage: zortek_window_bench first <item> | warm <rounds> [item ...]\n");
  return 2;
}
