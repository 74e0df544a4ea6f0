/*
 * Sends keys, clicks and selections to widgets, finds and deletes top-level windows, and answers
 * message boxes from a timer. ResultFields builds on Click and restores the state it disturbs.
 * BoxCatcher relies on its timer firing inside a box's own event loop, while the code that opened
 * the box is still waiting.
 */
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <algorithm>

#include "framework/NumberInput.h"

namespace TestSupport {

void Type(QWidget* field, const QString& text) {
  field->setFocus();
  for (const QChar c : text) {
    const QString one(c);
    // ASCII letters and digits get a key code: 'a' becomes 65, which is Qt::Key_A. A comma or 'б'
    // goes with code 0 and is carried by the event's text alone.
    const int key = c.isLetterOrNumber() && c.unicode() < 128 ? c.toUpper().unicode() : 0;
    QTest::sendKeyEvent(QTest::Press, field, Qt::Key(key), one, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, field, Qt::Key(key), one, Qt::NoModifier);
  }
}

void Erase(QWidget* field) {
  field->setFocus();
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_Delete);
}

void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center()); }

void Pick(QComboBox* selector, const QString& text) {
  const int index = selector->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  QVERIFY2(index >= 0, qPrintable("no unit " + text));
  selector->setCurrentIndex(index);
  // setCurrentIndex doesn't emit activated, which Qt keeps for a user's choice, so it is emitted
  // by hand, even when the item was already current.
  Q_EMIT selector->activated(index);
}

QList<int> ResultFields(const QList<QLineEdit*>& fields) {
  if (fields.isEmpty()) return {};
  // Every edit of the window but a selector's own, so that what a click writes elsewhere goes back too.
  QList<QLineEdit*> edits;
  for (QLineEdit* edit : fields.first()->window()->findChildren<QLineEdit*>())
    if (!qobject_cast<QComboBox*>(edit->parentWidget())) edits.append(edit);
  QList<QPair<QString, int>> kept;
  for (QLineEdit* edit : edits) kept.append({edit->text(), edit->cursorPosition()});
  // A QPointer turns null if the widget is deleted during the clicks.
  const QPointer<QWidget> focus = QApplication::focusWidget();
  const bool autoErase = NumberInput::AutoErase;
  NumberInput::AutoErase = false;

  QList<int> holding;
  for (QLineEdit* clicked : fields) {
    if (!clicked->isEnabled()) continue;
    // Refilled before each click, so a "0" found afterwards comes from that click. If field 3
    // holds a result, clicking field 1 turns it from "7" to "0" and 3 is noted; a later click that
    // does the same adds no duplicate.
    for (QLineEdit* field : fields) field->setText(QStringLiteral("7"));
    Click(clicked);
    for (int n = 1; n <= fields.size(); ++n)
      if (fields[n - 1]->text() == u"0" && !holding.contains(n)) holding.append(n);
  }

  NumberInput::AutoErase = autoErase;
  // The caret is set after the text, because setText moves it to the end.
  for (int i = 0; i < edits.size(); ++i) {
    edits[i]->setText(kept[i].first);
    edits[i]->setCursorPosition(kept[i].second);
  }
  if (focus)
    focus->setFocus();
  else if (QWidget* clicked = QApplication::focusWidget())
    clicked->clearFocus();
  // Numbers are found in click order: field 1's click may give 3 and field 3's click 1, so {3, 1}
  // becomes {1, 3}.
  std::sort(holding.begin(), holding.end());
  return holding;
}

QWidget* TopLevel(const QString& objectName) {
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == objectName) return window;
  return nullptr;
}

int CountTopLevel(const QString& objectName) {
  int count = 0;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == objectName) ++count;
  return count;
}

void CloseAllWindows() {
  // Deleting one window may delete another in the list; its QPointer is then null, and deleting
  // null does nothing. Windows with a parent are left to that parent's deletion.
  QList<QPointer<QWidget>> windows;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (!window->parentWidget()) windows.append(window);
  for (const QPointer<QWidget>& window : windows) delete window.data();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

BoxCatcher::BoxCatcher() {
  timer_.setInterval(5);
  connect(&timer_, &QTimer::timeout, this, &BoxCatcher::poll);
  timer_.start();
}

QStringList BoxCatcher::texts() const {
  QStringList result;
  for (const Box& box : boxes_) result.append(box.text);
  return result;
}

void BoxCatcher::poll() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box || !box->isVisible()) return;
  // Recorded before the click, which closes the box and lets its opener continue.
  boxes_.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
  box->buttons().first()->click();
}

}  // namespace TestSupport
