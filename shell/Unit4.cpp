/*
 * Construction hands the parent to QDialog and sets the object name "TForm4".
 */
#include "shell/Unit4.h"

TForm4::TForm4(QWidget* parent) : QDialog(parent) { setObjectName("TForm4"); }
