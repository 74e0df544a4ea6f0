/*
 * Defines a window whose Answer does nothing, and its class-wide state.
 */
#include "circuits/Unit2.h"

TForm2::State TForm2::state;

TForm2::TForm2(QWidget* parent) : CalcWindow(state.SolvedField, parent) { setObjectName("TForm2"); }
