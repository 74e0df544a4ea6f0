// A random user over every window: from a fixed seed, opens the windows through the menu and clicks,
// types, pastes, closes and reopens at random, answering every box. After each action no field or
// label shows NaN or infinity, a result written into a field is a number, every box is one of the
// program's own, and the event loop still answers.
// ZORTEK_RANDOM_ACTIONS sets the number of actions, ZORTEK_RANDOM_SEED the seed (for long runs).

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <mutex>
#include <random>
#include <thread>

#include "core/NumberText.h"
#include "framework/Colours.h"
#include "framework/MessageBoxes.h"
#include "framework/NumberInput.h"
#include "shell/MainWindow.h"
#include "support/ProgramWindows.h"

namespace {

int FromEnvironment(const char* name, int fallback) {
  bool ok = false;
  const int value = qEnvironmentVariableIntValue(name, &ok);
  return ok && value > 0 ? value : fallback;
}

// The boxes the program shows: the answer's error boxes, the registry's warning, the SMD failure.
QString UnknownBox(const QMessageBox& box) {
  static const QStringList kErrors{QStringLiteral("Floating point division by zero."),
                                   QStringLiteral("Floating point overflow."),
                                   QStringLiteral("Invalid floating point operation.")};
  static const QRegularExpression kNotANumber(QStringLiteral("^'.*' is not a valid floating point value\\.$"),
                                              QRegularExpression::DotMatchesEverythingOption);
  const QString text = box.text();
  if (box.icon() == QMessageBox::Critical && box.windowTitle() == MessageBoxes::ApplicationTitle() &&
      (kErrors.contains(text) || kNotANumber.match(text).hasMatch()))
    return {};
  if (box.icon() == QMessageBox::Warning && box.windowTitle() == QLatin1String("Warning") &&
      text == QStringLiteral("Форма уже существует"))
    return {};
  if (box.icon() == QMessageBox::NoIcon && box.windowTitle() == QStringLiteral("сообщение") && !text.isEmpty())
    return {};  // the system's own text when the SMD program cannot start
  return QStringLiteral("unknown box \"%1\": \"%2\"").arg(box.windowTitle(), text.left(200));
}

// Stops the run loudly when the GUI thread hangs in a handler: no test timeout tells which action.
class Watchdog {
 public:
  Watchdog() : thread_([this] { Watch(); }) {}
  ~Watchdog() {
    done_ = true;
    thread_.join();
  }
  void Beat(const std::string& action) {
    const std::lock_guard lock(mutex_);
    action_ = action;
    ++beats_;
  }

 private:
  void Watch() {
    long seen = -1;
    int quietTicks = 0;
    while (!done_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      const std::lock_guard lock(mutex_);
      if (beats_ != seen) {
        seen = beats_;
        quietTicks = 0;
      } else if (++quietTicks > 5 * 60) {  // a minute in ticks of 200 ms
        std::fprintf(stderr, "the GUI thread hangs in: %s\n", action_.c_str());
        std::abort();
      }
    }
  }
  std::atomic<bool> done_{false};
  std::mutex mutex_;
  std::string action_;
  long beats_ = 0;
  std::thread thread_;
};

// The offscreen platform warns at every fixed-size window; nothing of ours.
void QuietOffscreenWarnings() {
  static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.contains(QLatin1String("propagateSizeHints"))) previous(type, context, message);
  });
}

}  // namespace

class RandomInputTest : public QObject {
  Q_OBJECT

 private:
  std::mt19937_64 random_;
  MainWindow* main_ = nullptr;
  QList<QAction*> items_;
  std::deque<QString> recent_;  // the last actions, for the report of a failure
  QString problem_;             // the first broken rule seen by the box answerer
  bool buttonClicked_ = false;  // the last action pressed a button: what changed, its handler wrote
  int boxes_ = 0;
  mutable int results_ = 0;  // results written, to show that the run reached the formulas
  QMap<QString, int> boxTexts_;
  struct FieldLook {
    QString text;
    bool yellow = false;
  };
  QHash<QLineEdit*, FieldLook> beforeButton_;

  int Below(int n) { return n <= 1 ? 0 : int(std::uniform_int_distribution<int>(0, n - 1)(random_)); }
  bool OneIn(int n) { return Below(n) == 0; }
  template <class T>
  T Pick(const QList<T>& list) {
    return list.at(Below(int(list.size())));
  }

  void Note(const QString& action) {
    recent_.push_back(action);
    if (recent_.size() > 25) recent_.pop_front();
  }

  QString Recent() const {
    QString out;
    for (const QString& action : recent_) out += "\n  " + action;
    return out;
  }

  // Answers the box or dialog that a handler runs modally, as a user does: OK, Enter or Escape.
  void AnswerModal() {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      ++boxes_;
      ++boxTexts_[box->text().left(60)];
      const QString unknown = UnknownBox(*box);
      if (!unknown.isEmpty() && problem_.isEmpty()) problem_ = unknown;
      static const QList<Qt::Key> kKeys{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space};
      if (OneIn(3)) {
        box->buttons().first()->click();
      } else {
        // Keys go where the box has put its focus, as on a desktop (Space only presses a focused button).
        QWidget* focus = box->focusWidget();
        const Qt::Key key = kKeys.at(Below(int(kKeys.size()) - (focus ? 0 : 1)));
        QTest::keyClick(focus ? focus : box, key);
        if (box->isVisible()) {  // a box with one OK closes with each of these keys
          if (problem_.isEmpty())
            problem_ = "the box \"" + box->text().left(80) + "\" ignores key " + QString::number(key, 16);
          box->done(0);
        }
      }
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->reject();  // the About window: closed with its frame's button
    }
  }

  // The widgets of the open windows that a user can click.
  QList<QWidget*> Clickable() const {
    QList<QWidget*> widgets;
    for (QWidget* window : ProgramWindows::OpenWindows(main_)) {
      if (QApplication::activeModalWidget()) break;
      for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible() || !widget->isEnabled() || widget->window() != window) continue;
        if (qobject_cast<QLineEdit*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
            qobject_cast<QLabel*>(widget) || qobject_cast<QComboBox*>(widget) || qobject_cast<QTabBar*>(widget) ||
            qobject_cast<QAbstractItemView*>(widget) || widget->property("brushColor").isValid())
          widgets.append(widget);
      }
    }
    return widgets;
  }

  QList<QLineEdit*> Fields() const {
    QList<QLineEdit*> fields;
    for (QWidget* window : ProgramWindows::OpenWindows(main_))
      for (QLineEdit* field : window->findChildren<QLineEdit*>())
        if (field->isVisible() && field->isEnabled()) fields.append(field);
    return fields;
  }

  static QString Name(const QWidget* widget) {
    return widget->window()->objectName() + "/" +
           (widget->objectName().isEmpty() ? widget->metaObject()->className() : widget->objectName());
  }

  QString RandomText() {
    static const QStringList kExtreme{"1e4932",
                                      "-0",
                                      QString(300, u'9'),
                                      "1E309",
                                      "1,79769313486232E308",
                                      "4,94065645841247E-324",
                                      "0," + QString(400, u'0') + "1",
                                      "NaN",
                                      "inf",
                                      "-inf",
                                      "1,5,5",
                                      "1.5",
                                      "0x10",
                                      " 12 ",
                                      "",
                                      "٣,٥",
                                      "１２",
                                      "−5",
                                      "1e-400",
                                      "9" + QString(5000, u'0'),
                                      "Ом",
                                      "2,5E-7",
                                      ",",
                                      "00000",
                                      "-1E-5"};
    if (OneIn(2)) return Pick(kExtreme);
    static const QString kAlphabet = QStringLiteral("0123456789012345678901234567890,.,.-+eE aбZ٣\t");
    QString text;
    for (int n = Below(40); n > 0; --n) text += kAlphabet.at(Below(int(kAlphabet.size())));
    return text;
  }

  void Click(QWidget* widget) {
    if (auto* selector = qobject_cast<QComboBox*>(widget)) {
      if (selector->count() == 0) return;
      const int index = Below(selector->count());  // the user picks an item from the list
      Note("pick item " + QString::number(index) + " of " + Name(widget));
      selector->setCurrentIndex(index);
      Q_EMIT selector->activated(index);
      return;
    }
    if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
      if (tabs->count() == 0) return;
      const int tab = Below(tabs->count());
      Note("click tab " + QString::number(tab) + " of " + Name(widget));
      QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(tab).center());
      return;
    }
    if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
      QAbstractItemModel* model = view->model();
      if (!model || model->rowCount(view->rootIndex()) == 0) return;
      const QModelIndex index = model->index(Below(model->rowCount(view->rootIndex())), 0, view->rootIndex());
      Note("click item " + QString::number(index.row()) + " of " + Name(widget));
      view->scrollTo(index);
      QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
      return;
    }
    const QPoint at(Below(widget->width()), Below(widget->height()));
    Note("click " + Name(widget));
    buttonClicked_ = qobject_cast<QAbstractButton*>(widget) != nullptr;
    if (buttonClicked_)
      QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    else
      QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
  }

  void Type(QWidget* target) {
    static const QList<Qt::Key> kKeys{Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Tab,  Qt::Key_Return, Qt::Key_Enter,
                                      Qt::Key_Left,      Qt::Key_Right,  Qt::Key_Home, Qt::Key_End};
    static const QString kCharacters = QStringLiteral("01234567890123456789,,..--++eEaz бЖ");
    if (OneIn(3)) {
      const Qt::Key key = Pick(kKeys);
      Note("key " + QString::number(key, 16) + " in " + Name(target));
      QTest::keyClick(target, key);
    } else if (OneIn(15)) {
      Note("select all in " + Name(target));
      QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    } else {
      const QChar c = kCharacters.at(Below(int(kCharacters.size())));
      Note("type '" + QString(c) + "' in " + Name(target));
      const int key = c.unicode() < 128 ? c.toUpper().unicode() : 0;
      QTest::sendKeyEvent(QTest::Click, target, Qt::Key(key), QString(c), Qt::NoModifier);
    }
  }

  void Paste(QLineEdit* field) {
    const QString text = RandomText();
    Note("paste \"" + text.left(40) + (text.size() > 40 ? "…" : "") + "\" into " + Name(field));
    QGuiApplication::clipboard()->setText(text);
    field->setFocus();
    if (OneIn(2)) QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  }

  // The user switches the regional settings: the other decimal separator from now on.
  void SwitchDecimalSeparator() {
    const char16_t separator = NumberInput::DecimalSeparator() == u',' ? u'.' : u',';
    Note(QStringLiteral("decimal separator now '%1'").arg(QChar(separator)));
    NumberInput::SetDecimalSeparator(separator);
  }

  void TriggerMenuItem() {
    QAction* item = Pick(items_);
    Note("menu " + item->objectName());
    item->trigger();
  }

  void CloseWindow(const QList<QWidget*>& open) {
    QWidget* window = Pick(open);
    Note("close " + window->objectName());
    window->close();
  }

  // Buttons as often as fields, and both more often than the rest.
  void ClickSomething() {
    const QList<QWidget*> widgets = Clickable();
    QList<QWidget*> buttons, fields;
    for (QWidget* widget : widgets) {
      if (qobject_cast<QAbstractButton*>(widget)) buttons.append(widget);
      if (qobject_cast<QLineEdit*>(widget)) fields.append(widget);
    }
    const int group = Below(3);
    const QList<QWidget*>& from = group == 0 && !buttons.isEmpty() ? buttons
                                : group == 1 && !fields.isEmpty()  ? fields
                                                                   : widgets;
    if (!from.isEmpty()) Click(Pick(from));
  }

  // Mostly into the field that has the focus, else into any field.
  void TypeSomewhere() {
    QWidget* focus = QApplication::focusWidget();
    const QList<QLineEdit*> fields = Fields();
    QWidget* target = focus && !OneIn(3) ? focus : fields.isEmpty() ? nullptr : Pick(fields);
    if (target) Type(target);
  }

  void PasteSomewhere() {
    const QList<QLineEdit*> fields = Fields();
    if (!fields.isEmpty()) Paste(Pick(fields));
  }

  void RandomAction() {
    const QList<QWidget*> open = ProgramWindows::OpenWindows(main_);
    const int kind = open.isEmpty() ? 0 : Below(100);
    buttonClicked_ = false;
    if (kind == 0 && OneIn(4))
      SwitchDecimalSeparator();
    else if (kind < 4)
      TriggerMenuItem();
    else if (kind < 6)
      CloseWindow(open);
    else if (kind < 45)
      ClickSomething();
    else if (kind < 88)
      TypeSomewhere();
    else if (kind < 94)
      PasteSomewhere();
    else
      FillInAndAnswer(Pick(open));
  }

  // A number a user might type: everyday values, and now and then a huge or a tiny one.
  QString RandomNumber() {
    switch (Below(6)) {
      case 0: return QString(Below(400) + 1, u'9');
      case 1: return "0," + QString(Below(400), u'0') + "1";
      case 2: return QString::number(Below(1000));
      default: return QString::number(Below(100000)) + (OneIn(2) ? "," : ".") + QString::number(Below(1000));
    }
  }

  // What a user does most: types a number into every field but one, leaves that one blank, and
  // presses "Ответ". This reaches the formulas far more often than single keys do.
  void FillInAndAnswer(QWidget* window) {
    QList<QLineEdit*> fields;
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
      if (field->isVisible() && !field->isReadOnly() && !qobject_cast<QComboBox*>(field->parentWidget()))
        fields.append(field);
    QList<QAbstractButton*> answers;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
      if (button->isVisible() && button->text() == QStringLiteral("Ответ")) answers.append(button);
    if (fields.isEmpty() || answers.isEmpty()) return;
    Note("fill in " + window->objectName() + " and answer");
    const QLineEdit* sought = Pick(fields);
    for (QLineEdit* field : fields) {
      QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClick(field, Qt::Key_Delete);
      if (field != sought) QTest::keyClicks(field, RandomNumber());
    }
    if (OneIn(4))
      for (QComboBox* selector : window->findChildren<QComboBox*>())
        if (selector->isVisible() && selector->count() > 0) {
          const int index = Below(selector->count());
          selector->setCurrentIndex(index);
          Q_EMIT selector->activated(index);
        }
    buttonClicked_ = true;
    RememberFieldTexts();  // what the user typed is no result
    QTest::mouseClick(Pick(answers), Qt::LeftButton);
  }

  // The event loop still turns: a posted call runs within a few seconds.
  static bool EventLoopAnswers() {
    bool answered = false;
    QTimer::singleShot(0, qApp, [&answered] { answered = true; });
    QElapsedTimer waited;
    waited.start();
    while (!answered && waited.elapsed() < 10000) QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return answered;
  }

  // The fields' texts just before a button is pressed.
  void RememberFieldTexts() {
    beforeButton_.clear();
    for (QLineEdit* field : Fields())
      beforeButton_.insert(field, {field->text(), field->palette().color(QPalette::Base) == Colours::Yellow});
  }

  // What a field must never show after an action; nothing when it shows none of it.
  QString BrokenFieldRule(QLineEdit* field) const {
    static const QRegularExpression kNanOrInf(QStringLiteral("nan|inf"), QRegularExpression::CaseInsensitiveOption);
    const QString text = field->text();
    if (kNanOrInf.match(text).hasMatch()) return "field " + Name(field) + " shows \"" + text.left(80) + "\"";
    // A result that a button's handler has just written into a yellow field is a number; emptied
    // while it turned yellow, it is a result that went missing. A field that only takes its colour
    // (an answer with nothing to compute) or a result emptied in its colour (a new calculation)
    // was written no number.
    const bool yellow = field->palette().color(QPalette::Base) == Colours::Yellow;
    const auto was = beforeButton_.constFind(field);
    if (was == beforeButton_.constEnd() || was->text == text || !buttonClicked_ || !yellow) return {};
    if (text.isEmpty()) return was->yellow ? QString() : "result field " + Name(field) + " turned yellow and empty";
    const auto parsed = NumberText::Parse(text.toStdU16String(), NumberInput::DecimalSeparator());
    // A number that the next answer reads back without an overflow.
    if (parsed.status != NumberText::Parsed::Status::Ok || !std::isfinite(double(parsed.value)))
      return "result field " + Name(field) + " shows \"" + text.left(80) + "\"";
    ++results_;
    return {};
  }

  // What a window must never show after an action; nothing when it shows none of it.
  QString BrokenWindowRule(QWidget* window) const {
    static const QRegularExpression kNanOrInfAfterNoLetter(QStringLiteral("(?<![a-z])(nan|inf)"),
                                                           QRegularExpression::CaseInsensitiveOption);
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
      if (qobject_cast<QComboBox*>(field->parentWidget())) continue;  // a unit selector's pasted text is the user's
      if (QString broken = BrokenFieldRule(field); !broken.isEmpty()) return broken;
    }
    for (QLabel* label : window->findChildren<QLabel*>())
      if (kNanOrInfAfterNoLetter.match(label->text()).hasMatch())
        return "label " + Name(label) + " shows \"" + label->text() + "\"";
    return {};
  }

  // What a user must never see after an action.
  QString BrokenRule() const {
    for (QWidget* window : ProgramWindows::OpenWindows(main_))
      if (QString broken = BrokenWindowRule(window); !broken.isEmpty()) return broken;
    return {};
  }

 private Q_SLOTS:
  void initTestCase() {
    QuietOffscreenWarnings();
    NumberInput::AutoErase = false;
    NumberInput::SetDecimalSeparator(u',');  // as on a Russian desktop
  }

  void randomUserBreaksNothing() {
    const int actions = FromEnvironment("ZORTEK_RANDOM_ACTIONS", 3000);
    const int seed = FromEnvironment("ZORTEK_RANDOM_SEED", 20261222);
    random_.seed(std::uint64_t(seed));
    main_ = new MainWindow();
    main_->show();
    items_ = ProgramWindows::MenuItems(main_);
    QVERIFY(!items_.isEmpty());

    // Every box and dialog is answered as soon as its own event loop turns.
    ProgramWindows::ModalAnswerer answerer([this] { AnswerModal(); });
    qApp->installEventFilter(&answerer);
    Watchdog watchdog;

    // Every window once, in menu order, then at random.
    for (QAction* item : items_) {
      Note("menu " + item->objectName());
      item->trigger();
    }
    for (int step = 0; step < actions; ++step) {
      RememberFieldTexts();
      RandomAction();
      watchdog.Beat(recent_.back().toStdString());
      const QString where =
          QStringLiteral("seed %1, action %2 of %3; the last actions:").arg(seed).arg(step + 1).arg(actions);
      QVERIFY2(EventLoopAnswers(), qPrintable("the event loop stopped; " + where + Recent()));
      QVERIFY2(problem_.isEmpty(), qPrintable(problem_ + "; " + where + Recent()));
      const QString broken = BrokenRule();
      QVERIFY2(broken.isEmpty(), qPrintable(broken + "; " + where + Recent()));
    }
    qInfo("%d actions, %d results written, %d boxes answered", actions, results_, boxes_);
    for (auto it = boxTexts_.cbegin(); it != boxTexts_.cend(); ++it)
      qInfo("  %5d x %s", it.value(), qPrintable(it.key()));
    qApp->removeEventFilter(&answerer);
  }

  // Also after a failure, so that the sanitizer's leak check sees only what the program leaks.
  void cleanup() {
    if (!main_) return;
    ProgramWindows::CloseModal();
    ProgramWindows::CloseOpenWindows(main_);
    delete main_;
    main_ = nullptr;
  }
};

QTEST_MAIN(RandomInputTest)
#include "random_input_test.moc"
