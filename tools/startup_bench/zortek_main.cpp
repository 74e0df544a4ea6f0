// The calculator as the start-up benchmark runs it: the program body unchanged, with the probe on the
// main window, which ends the program at its first paint.

#include <QWidget>

#include "FirstPaintProbe.h"
#include "shell/ProgramBody.h"

int main(int argc, char** argv) {
  return RunProgram(argc, argv, [](QWidget* mainWindow) { FirstPaintProbe::Watch(mainWindow); });
}
