#pragma once
// Every window the gallery draws, in the order it draws them; a new window is one more line.

#include <QAbstractButton>
#include <QLineEdit>
#include <QWidget>

#include "circuits/LcCircuitWindow.h"
#include "coils/FerriteRingCoilWindow.h"
#include "coils/MultiLayerCoilWindow.h"
#include "coils/SingleLayerCoilWindow.h"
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

// A window with some of its fields typed and some of its buttons pressed, as a user leaves it.
inline QWidget* Prepared(QWidget* window, std::initializer_list<std::pair<const char*, const char*>> texts,
                         std::initializer_list<const char*> clicks) {
  for (const auto& [name, text] : texts) window->findChild<QLineEdit*>(name)->setText(QString::fromUtf8(text));
  for (const char* name : clicks) window->findChild<QAbstractButton*>(name)->click();
  return window;
}

inline constexpr GalleryWindow kGalleryWindows[] = {
    {"TForm1", MakeWindow<MainWindow>},
    {"TForm2", MakeWindow<LcCircuitWindow>},
    {"TForm3", MakeWindow<SingleLayerCoilWindow>},
    {"TForm4", MakeWindow<AboutDialog>},  // a modal dialog in the program; shown plainly for the picture
    {"TForm5", MakeWindow<FerriteRingCoilWindow>},
    {"TForm5-rule-broken",
     [] { return Prepared(new FerriteRingCoilWindow, {{"Edit3", "10"}, {"Edit4", "12"}}, {"Button1"}); }},
    {"TForm9", MakeWindow<MultiLayerCoilWindow>},
    {"TForm9-inductance",
     [] {
       return Prepared(Prepared(new MultiLayerCoilWindow, {}, {"RadioButton1"}),
                       {{"Edit1", "100"}, {"Edit2", "30"}, {"Edit3", "10"}, {"Edit4", "20"}}, {"Button1"});
     }},
    {"TForm9-turns", [] { return Prepared(new MultiLayerCoilWindow, {}, {"RadioButton2"}); }},
    {"TForm16", MakeWindow<SettingsWindow>},
};
