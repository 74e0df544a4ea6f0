#pragma once
// Every window the gallery draws, in the order it draws them; a new window is one more line.

#include <QWidget>

#include "circuits/Unit2.h"
#include "coils/Unit3.h"
#include "shell/Unit1.h"
#include "shell/Unit16.h"
#include "shell/Unit4.h"

struct GalleryWindow {
  const char* name;  // the class name, which names the picture files
  QWidget* (*create)();
};

template <class W>
QWidget* MakeWindow() {
  return new W();
}

inline constexpr GalleryWindow kGalleryWindows[] = {
    {"TForm1", MakeWindow<TForm1>},
    {"TForm2", MakeWindow<TForm2>},
    {"TForm3", MakeWindow<TForm3>},
    {"TForm4", MakeWindow<TForm4>},  // a modal dialog in the program; shown plainly for the picture
    {"TForm16", MakeWindow<TForm16>},
};
