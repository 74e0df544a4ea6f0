/*
 * Keeps the solved-field number in static state, shared by every window of this class.
 */
#include "coils/Unit3.h"

TForm3::State TForm3::state;

TForm3::TForm3(QWidget* parent) : CalcWindow(state.SolvedField, parent) { setObjectName("TForm3"); }
