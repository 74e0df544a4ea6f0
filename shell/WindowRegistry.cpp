/*
 * Defined here, the warning keeps MessageBoxes.h out of the template header.
 */
#include "shell/WindowRegistry.h"

#include "framework/MessageBoxes.h"

void WindowRegistry::WarnAlreadyOpen(QWidget* parent) {
  MessageBoxes::ShowWarning(parent, QStringLiteral("Форма уже существует"));
}
