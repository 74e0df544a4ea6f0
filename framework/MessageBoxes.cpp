#include "framework/MessageBoxes.h"

#include <QMessageBox>

namespace MessageBoxes {
namespace {

void run(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text) {
  QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
  box.exec();
}

}  // namespace

QString ApplicationTitle() { return QStringLiteral("Калькулятор ЗОРТЕК"); }

void ShowError(QWidget* parent, const QString& text) {
  run(parent, QMessageBox::Critical, ApplicationTitle(), text);
}

void ShowWarning(QWidget* parent, const QString& text) {
  run(parent, QMessageBox::Warning, QStringLiteral("Warning"), text);
}

void ShowPlain(QWidget* parent, const QString& caption, const QString& text) {
  run(parent, QMessageBox::NoIcon, caption, text);
}

}  // namespace MessageBoxes
