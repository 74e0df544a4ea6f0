#pragma once
// The few boxes the program shows: the error box of a stopped answer, the registry's warning and a
// plain message box. Each is a real QMessageBox run modally.

#include <QString>

class QWidget;

namespace MessageBoxes {

// The application title, also the caption of every error box.
QString ApplicationTitle();

// Critical icon, the application title as caption, one OK.
void ShowError(QWidget* parent, const QString& text);

// Warning icon, caption "Warning", one OK.
void ShowWarning(QWidget* parent, const QString& text);

// No icon, the given caption, one OK.
void ShowPlain(QWidget* parent, const QString& caption, const QString& text);

}  // namespace MessageBoxes
