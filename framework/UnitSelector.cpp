#include "framework/UnitSelector.h"

#include <QApplication>
#include <QCompleter>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace UnitSelector {
namespace {

// Swallows every key that types a character (Backspace and Enter too); Tab, arrows, Delete and
// shortcuts such as Ctrl+V keep their effect.
class KeyGuard : public QObject {
 public:
  KeyGuard(QComboBox* selector) : QObject(selector), selector_(selector) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      // X11 and Wayland attach the text "\x7f" to Delete, which still types no character.
      const bool navigation = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab ||
                              key->key() == Qt::Key_Delete;
      const bool shortcut = key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier);
      if (!key->text().isEmpty() && !navigation && !shortcut) return true;
    } else if (event->type() == QEvent::InputMethod) {
      // An input method (a desktop's Cyrillic layout, say) types through these events, not key presses.
      const auto* input = static_cast<QInputMethodEvent*>(event);
      if (!input->commitString().isEmpty() || !input->preeditString().isEmpty()) return true;
    } else if (event->type() == QEvent::FocusOut) {
      RestoreUnmatchedText(selector_);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QComboBox* selector_;
};

// Makes `selector` editable the way QComboBox::setEditable does, less two things a selector never
// uses and that cost most of a window's build: the drop-down list, which the toolkit makes when it is
// first dropped down (with the same item look), and the completer that the toolkit makes for a new
// text field, which is given a stand-in here (one for the program) so that none is made.
void MakeEditable(QComboBox* selector) {
  static QCompleter* const standIn = new QCompleter(qApp);
  auto* field = new QLineEdit(selector);
  field->setPalette(selector->palette());
  field->setCompleter(standIn);
  selector->setLineEdit(field);
  selector->setCompleter(nullptr);
}

}  // namespace

void Install(QComboBox* selector) {
  if (!selector->isEditable()) MakeEditable(selector);
  selector->setInsertPolicy(QComboBox::NoInsert);
  selector->setCompleter(nullptr);
  auto* guard = new KeyGuard(selector);
  selector->installEventFilter(guard);
  if (selector->lineEdit()) selector->lineEdit()->installEventFilter(guard);
}

void InstallList(QComboBox* selector) {
  selector->setEditable(false);
  selector->installEventFilter(new KeyGuard(selector));
}

void RestoreUnmatchedText(QComboBox* selector) {
  if (selector->count() == 0) return;
  if (selector->findText(selector->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0) return;
  selector->setEditText(selector->itemText(selector->currentIndex() < 0 ? 0 : selector->currentIndex()));
}

void SetUnit(QComboBox* selector, const QString& name) {
  const int index = selector->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (index >= 0) selector->setCurrentIndex(index);
  selector->setEditText(name);
}

}  // namespace UnitSelector
