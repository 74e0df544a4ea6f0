#pragma once
// Drives one calculation window as a user does: opens it fresh with the class-wide state reset,
// finds its numbered fields, types texts over them, presses "Ответ" and "Очистить", reads the
// fields' texts, numbers, yellow marks and the results a click gives back, and checks at the end
// that only the expected message boxes came up. A window test derives from it (after QObject) and
// keeps only what is its own.

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <memory>
#include <utility>

#include "core/NumberText.h"
#include "framework/Colours.h"
#include "framework/NumberInput.h"
#include "support/TestSupport.h"

namespace TestSupport {

// Auto-erase off and "," as the decimal separator, as every test starts.
inline void ResetInput() {
  NumberInput::AutoErase = false;
  NumberInput::SetDecimalSeparator(u',');
}

template <class Window>
class WindowDriver {
 public:
  // Whether the window's message boxes are caught (and must be the expected ones) or left alone.
  enum class Boxes { Caught, NotCaught };
  // What opening waits for: the window on screen, or also holding the focus.
  enum class Shown { Exposed, Active };

  // `fields` is how many numbered fields enter(), texts() and yellowFields() span; `fieldName` is
  // their objectName with %1 for the number.
  explicit WindowDriver(int fields, QString fieldName = QStringLiteral("Edit%1"), Shown shown = Shown::Exposed)
      : fields_(fields), fieldName_(std::move(fieldName)), shown_(shown) {}

  Window* window = nullptr;
  std::unique_ptr<BoxCatcher> boxes;
  QStringList expectedBoxes;

  // For windows of several classes with one base (Window): how to make one and reset its class-wide
  // state. By default Window's own.
  void makeWindowsWith(Window* (*make)(), void (*resetState)()) {
    make_ = make;
    resetState_ = resetState;
  }

  // From program start: input reset, the window's class-wide state reset, a fresh window.
  void start(Boxes caught = Boxes::Caught) {
    ResetInput();
    resetState_();
    boxes.reset();
    if (caught == Boxes::Caught) boxes = std::make_unique<BoxCatcher>();
    expectedBoxes.clear();
    open();
  }
  // Closes every window; where boxes were caught, they must be the expected ones.
  void finish() {
    CloseAllWindows();
    if (!boxes) return;
    const QStringList shown = boxes->texts();
    boxes.reset();
    QCOMPARE(shown, expectedBoxes);
  }
  void open() {
    window = make_();
    if (!window) qFatal("no way to make the window");
    window->show();
    if (shown_ == Shown::Active)
      QVERIFY(QTest::qWaitForWindowActive(window));
    else
      QVERIFY(QTest::qWaitForWindowExposed(window));
  }
  // Closes the window and opens a new one; the class-wide state stays.
  void reopen() {
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    open();
  }

  // A control by objectName; a missing one stops the test run.
  template <class W = QWidget>
  W* control(const QString& name) const {
    W* found = window->template findChild<W*>(name);
    if (!found) qFatal("no control %s", qPrintable(name));
    return found;
  }
  QLineEdit* field(int n) const { return control<QLineEdit>(fieldName_.arg(n)); }
  QLabel* label(int n) const { return control<QLabel>(QStringLiteral("Label%1").arg(n)); }
  QPushButton* button(int n) const { return control<QPushButton>(QStringLiteral("Button%1").arg(n)); }
  QComboBox* combo(int n) const { return control<QComboBox>(QStringLiteral("ComboBox%1").arg(n)); }

  // Empties field n and types `text` into it; an empty text leaves it empty.
  void enter(int n, const QString& text) {
    Erase(field(n));
    Type(field(n), text);
  }
  // Types one text into each field, first to last.
  void enter(const QStringList& texts) {
    for (int n = 1; n <= fields_; ++n) enter(n, texts[n - 1]);
  }
  void answer() { Click(button(1)); }
  void clear() { Click(button(2)); }
  void clickField(int n) { Click(field(n)); }

  QStringList texts() const {
    QStringList result;
    for (int n = 1; n <= fields_; ++n) result << field(n)->text();
    return result;
  }
  // Field n's text read as the answer reads it, with the separator in use.
  double number(int n) const {
    return double(NumberText::Parse(field(n)->text().toStdU16String(), NumberInput::DecimalSeparator()).value);
  }
  bool yellow(int n) const { return field(n)->palette().color(QPalette::Base) == Colours::Yellow; }
  // The fields that hold a result of the last answer: a click on another field gives it back.
  QList<int> resultFields() const {
    QList<QLineEdit*> all;
    for (int n = 1; n <= fields_; ++n) all << field(n);
    return ResultFields(all);
  }
  // The numbers of the yellow fields, in order.
  QList<int> yellowFields() const {
    QList<int> result;
    for (int n = 1; n <= fields_; ++n)
      if (yellow(n)) result << n;
    return result;
  }

 private:
  // A base of several window classes, which needs what its derived class gives it, makes none of
  // its own.
  static Window* MakeOwnWindow() {
    if constexpr (requires { new Window(); })
      return new Window();
    else
      return nullptr;
  }
  static void ResetOwnState() {
    if constexpr (requires { Window::ResetState(); }) Window::ResetState();
  }

  int fields_;
  QString fieldName_;
  Shown shown_;
  Window* (*make_)() = &MakeOwnWindow;
  void (*resetState_)() = &ResetOwnState;
};

}  // namespace TestSupport
