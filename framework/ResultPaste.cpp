#include "framework/ResultPaste.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include "core/NumberText.h"
#include "framework/NumberInput.h"

namespace ResultPaste {
namespace {

// Lives on the field as its child; watches the paste keys and the context menu.
class PasteWatcher : public QObject {
 public:
  explicit PasteWatcher(QLineEdit* field) : QObject(field), field_(field) {
    field->installEventFilter(this);
    connect(field, &QLineEdit::textEdited, this, [this] {
      if (!keeping_) NumberInput::FilterFieldEdit(field_);
    });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == field_ && !field_->isReadOnly()) {
      if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
        return PasteResult();
      if (event->type() == QEvent::ContextMenu) {
        ShowContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  // The clipboard's result written over the whole text; false (nothing done) for any other paste.
  bool PasteResult() {
    const bool wholeText = field_->text().isEmpty() || field_->selectedText() == field_->text();
    if (!wholeText) return false;
    const std::optional<std::u16string> result = NumberText::ResultWithExponent(
        QGuiApplication::clipboard()->text().toStdU16String(), NumberInput::DecimalSeparator());
    if (!result) return false;
    // Inserted as a user edit, so that it can be undone; the filter lets it pass.
    keeping_ = true;
    field_->selectAll();
    field_->insert(QString::fromStdU16String(*result));
    keeping_ = false;
    return true;
  }

  // The field's own menu, with its paste item taking results as the paste keys do.
  void ShowContextMenu(const QPoint& at) {
    QMenu* menu = field_->createStandardContextMenu();
    const QString pasteText = QLineEdit::tr("&Paste");
    for (QAction* action : menu->actions()) {
      if (action->text().section(u'\t', 0, 0) != pasteText) continue;
      disconnect(action, &QAction::triggered, field_, nullptr);
      connect(action, &QAction::triggered, this, [this] {
        if (!PasteResult()) field_->paste();
      });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(at);
  }

  QLineEdit* field_;
  bool keeping_ = false;
};

}  // namespace

void FilterEditsKeepingPastedResults(QLineEdit* field) { new PasteWatcher(field); }

}  // namespace ResultPaste
