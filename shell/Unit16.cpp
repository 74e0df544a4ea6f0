#include "shell/Unit16.h"

TForm16::TForm16(QWidget* parent) : FormWindow(parent) { setObjectName("TForm16"); }
