/*
 * Holds the single decimal separator and passes it to the NumberText routines, converting between
 * QString and UTF-16 strings on the way. A new separator affects later calls only; texts already
 * in fields are not rewritten.
 */
#include "framework/NumberInput.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QLocale>

#include "core/NumberText.h"

namespace NumberInput {

bool AutoErase = false;

namespace {

char16_t systemDecimalPoint() {
  const QString point = QLocale::system().decimalPoint();
  // A decimal point that is not exactly one UTF-16 unit cannot be held in the return type, so '.'
  // stands in.
  return point.size() == 1 ? point.at(0).unicode() : u'.';
}

char16_t& separatorStore() {
  // Initialised on the first call, so the separator is ready whichever function asks first.
  static char16_t separator = systemDecimalPoint();
  return separator;
}

}  // namespace

char16_t DecimalSeparator() { return separatorStore(); }
void SetDecimalSeparator(char16_t separator) { separatorStore() = separator; }
void ReadDecimalSeparator() { separatorStore() = systemDecimalPoint(); }

QString FilterNumberText(const QString& text) {
  return QString::fromStdU16String(NumberText::FilterOnce(text.toStdU16String(), DecimalSeparator()));
}

void FilterFieldEdit(QLineEdit* field) {
  const NumberText::Edited filtered = NumberText::FilterEdit(
      field->text().toStdU16String(), static_cast<std::size_t>(field->cursorPosition()), DecimalSeparator());
  const QString text = QString::fromStdU16String(filtered.text);
  // Setting even an equal text would clear the field's undo history and move the caret.
  if (text == field->text()) return;
  field->setText(text);
  // setText may cut the text to the field's maximum length: caret 12 in a text cut to 10 becomes
  // 10.
  field->setCursorPosition(qMin(int(filtered.caret), int(field->text().size())));
}

QString NumberToText(double value) { return QString::fromStdU16String(NumberText::Format(value, DecimalSeparator())); }

}  // namespace NumberInput

namespace NumberInput {
namespace {

class LocaleWatcher : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::LocaleChange) ReadDecimalSeparator();
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void FollowSystemLocale(QCoreApplication* application) {
  application->installEventFilter(new LocaleWatcher(application));
}

}  // namespace NumberInput
