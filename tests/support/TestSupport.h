#pragma once
// What the window tests share: driving fields and selectors as a user does, catching the message
// boxes that a handler runs modally, and finding windows by name.

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QWidget>

class QComboBox;
class QLineEdit;

namespace TestSupport {

// Types `text` key by key into the focused `field` (Cyrillic too, which QTest::keyClicks rejects).
void Type(QWidget* field, const QString& text);
// Empties a field the way a user does: select all, then Delete.
void Erase(QWidget* field);
// A left-button click in the middle of a widget.
void Click(QWidget* widget);
// Picks the item with `text` from a selector's list.
void Pick(QComboBox* selector, const QString& text);

// The fields that hold a result of the last answer, as the click rule knows them, numbered from 1 in
// the order of `fields`: a field holds one when a click on another field puts it back to "0". Seen
// without a trace: with every field showing "7" and auto-erase off, each enabled field is clicked in
// turn; then the texts, carets, focus and auto-erase are put back. In field order; empty when the
// last answer solved nothing, or nothing a click gives back.
QList<int> ResultFields(const QList<QLineEdit*>& fields);

// A top-level window by object name, or nullptr.
QWidget* TopLevel(const QString& objectName);
// How many top-level windows with that name are open (not yet deleted).
int CountTopLevel(const QString& objectName);
// Deletes every top-level window except those named in `keep`, and runs pending deletions.
void CloseAllWindows();

// One message box as it was shown.
struct Box {
  QString caption;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
};

// While alive, every modal message box is recorded and answered with its first button.
class BoxCatcher : public QObject {
 public:
  BoxCatcher();
  const QList<Box>& boxes() const { return boxes_; }
  // The texts only, in order.
  QStringList texts() const;

 private:
  void poll();
  QTimer timer_;
  QList<Box> boxes_;
};

}  // namespace TestSupport
