#pragma once
// Every window the gallery draws, in the order it draws them; a new window is one more line.

#include <QWidget>

#include "circuits/LcCircuitWindow.h"
#include "coils/SingleLayerCoilWindow.h"
#include "shell/MainWindow.h"
#include "shell/SettingsWindow.h"
#include "shell/AboutDialog.h"
#include "smd/SmdWindow.h"

struct GalleryWindow {
  const char* name;  // the class name, which names the picture files
  QWidget* (*create)();
};

template <class W>
QWidget* MakeWindow() {
  return new W();
}

// The SMD window with its longest result texts, a code read in the R form and a value in all schemes.
inline QWidget* MakeFilledSmdWindow() {
  auto* window = new SmdWindow();
  window->findChild<QLineEdit*>("Edit1")->setText("4R75");
  window->findChild<QLineEdit*>("Edit2")->setText(QString("4,75"));
  return window;
}

inline constexpr GalleryWindow kGalleryWindows[] = {
    {"TForm1", MakeWindow<MainWindow>},
    {"TForm2", MakeWindow<LcCircuitWindow>},
    {"TForm3", MakeWindow<SingleLayerCoilWindow>},
    {"TForm4", MakeWindow<AboutDialog>},  // a modal dialog in the program; shown plainly for the picture
    {"TForm16", MakeWindow<SettingsWindow>},
    {"SmdForm", MakeWindow<SmdWindow>},  // the window of the separate SMD-marking program
    {"SmdForm-filled", MakeFilledSmdWindow},
};
