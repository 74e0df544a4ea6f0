#pragma once
// Every window the gallery draws, in the order it draws them; a new window is one more line.

#include <QWidget>

#include "ColourCodeShots.h"
#include "circuits/LcCircuitWindow.h"
#include "coils/SingleLayerCoilWindow.h"
#include "shell/MainWindow.h"
#include "shell/SettingsWindow.h"
#include "shell/AboutDialog.h"

struct GalleryWindow {
  const char* name;  // the class name (and the shown tab), which names the picture files
  QWidget* (*create)();
};

template <class W>
QWidget* MakeWindow() {
  return new W();
}

inline constexpr GalleryWindow kGalleryWindows[] = {
    {"TForm1", MakeWindow<MainWindow>},
    {"TForm2", MakeWindow<LcCircuitWindow>},
    {"TForm3", MakeWindow<SingleLayerCoilWindow>},
    {"TForm4", MakeWindow<AboutDialog>},  // a modal dialog in the program; shown plainly for the picture
    {"TForm16", MakeWindow<SettingsWindow>},
    {"TForm12", ColourCodeShots::ResistorReading},
    {"TForm12-tab2", ColourCodeShots::ResistorWriting},
    {"TForm13", ColourCodeShots::InductorReading},
    {"TForm13-tab2", ColourCodeShots::InductorWriting},
    {"TForm12-hint", ColourCodeShots::ResistorHint},
    {"TForm13-hint", ColourCodeShots::InductorHint},
};
