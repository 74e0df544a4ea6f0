#pragma once
// Every window the gallery draws, in the order it draws them; a new window is one more line.

#include <QWidget>
#include <span>

#include "circuits/HighPassFilterWindow.h"
#include "circuits/LcCircuitWindow.h"
#include "circuits/LowPassFilterWindow.h"
#include "coils/SingleLayerCoilWindow.h"
#include "shell/MainWindow.h"
#include "shell/SettingsWindow.h"
#include "shell/AboutDialog.h"

// One more picture of a window, taken after clicking its controls named in `clicks` (in order, up to
// four); poses follow one another, each from where the last one left the window.
struct GalleryPose {
  const char* suffix;  // <class>-<suffix>.png
  const char* clicks[4];
};

struct GalleryWindow {
  const char* name;  // the class name, which names the picture files
  QWidget* (*create)();
  std::span<const GalleryPose> poses = {};  // further pictures, if any
};

// The filter windows in every mode and shape: " LC " / " RC " and the shape buttons.
inline constexpr GalleryPose kLowPassPoses[] = {
    {"LC-T", {"RadioButton2"}}, {"LC-P", {"RadioButton3"}}, {"RC-P", {"Label5"}},
    {"RC-T", {"RadioButton2"}}, {"RC-G", {"RadioButton1"}},
};
inline constexpr GalleryPose kHighPassPoses[] = {
    {"LC-T", {"RadioButton2"}}, {"LC-P", {"RadioButton3"}}, {"RC-P", {"Label6"}},
    {"RC-T", {"RadioButton2"}}, {"RC-G", {"RadioButton1"}},
};

template <class W>
QWidget* MakeWindow() {
  return new W();
}

inline constexpr GalleryWindow kGalleryWindows[] = {
    {"TForm1", MakeWindow<MainWindow>},
    {"TForm2", MakeWindow<LcCircuitWindow>},
    {"TForm3", MakeWindow<SingleLayerCoilWindow>},
    {"TForm6", MakeWindow<LowPassFilterWindow>, kLowPassPoses},
    {"TForm7", MakeWindow<HighPassFilterWindow>, kHighPassPoses},
    {"TForm4", MakeWindow<AboutDialog>},  // a modal dialog in the program; shown plainly for the picture
    {"TForm16", MakeWindow<SettingsWindow>},
};
