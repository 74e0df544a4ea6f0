// The SMD-marking program as the start-up benchmark runs it: its body unchanged, with the probe on its
// window, which ends the program at its first paint.

#include <QWidget>

#include "FirstPaintProbe.h"
#include "smd/SmdProgram.h"

int main(int argc, char** argv) {
  return RunSmdProgram(argc, argv, [](QWidget* window) { FirstPaintProbe::Watch(window); });
}
