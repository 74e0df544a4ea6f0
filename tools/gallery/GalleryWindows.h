#pragma once
// Every window the gallery draws, in the order it draws them; a new window is one more line.

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "circuits/LcCircuitWindow.h"
#include "coils/PrintedSpiralWindow.h"
#include "coils/SingleLayerCoilWindow.h"
#include "coils/StraightWireWindow.h"
#include "shell/MainWindow.h"
#include "shell/SettingsWindow.h"
#include "shell/AboutDialog.h"

struct GalleryWindow {
  const char* name;  // the class name, which names the picture files
  QWidget* (*create)();
};

template <class W>
QWidget* MakeWindow() {
  return new W();
}

// The spiral after an answer whose inner side breaks the rule: the warning and the result shown.
inline QWidget* MakeSpiralWithWarning() {
  auto* window = new PrintedSpiralWindow();
  const char* texts[] = {"10", "20", "30", "5"};
  for (int n = 1; n <= 4; ++n) window->findChild<QLineEdit*>(QStringLiteral("Edit%1").arg(n))->setText(texts[n - 1]);
  window->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
  return window;
}

inline constexpr GalleryWindow kGalleryWindows[] = {
    {"TForm1", MakeWindow<MainWindow>},
    {"TForm2", MakeWindow<LcCircuitWindow>},
    {"TForm3", MakeWindow<SingleLayerCoilWindow>},
    {"TForm4", MakeWindow<AboutDialog>},  // a modal dialog in the program; shown plainly for the picture
    {"TForm14", MakeWindow<PrintedSpiralWindow>},
    {"TForm14-warning", MakeSpiralWithWarning},
    {"TForm17", MakeWindow<StraightWireWindow>},
    {"TForm16", MakeWindow<SettingsWindow>},
};
