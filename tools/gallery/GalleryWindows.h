#pragma once
// Every window the gallery draws, in the order it draws them; a new window is one more line.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QWidget>
#include <span>

#include "circuits/BandFilterWindow.h"
#include "circuits/LcCircuitWindow.h"
#include "coils/FerriteRingCoilWindow.h"
#include "coils/MultiLayerCoilWindow.h"
#include "circuits/HighPassFilterWindow.h"
#include "circuits/LowPassFilterWindow.h"
#include "coils/SingleLayerCoilWindow.h"
#include "resistance/OhmsLawWindow.h"
#include "resistance/ParallelResistorsWindow.h"
#include "resistance/DroppingResistorWindow.h"
#include "shell/MainWindow.h"
#include "shell/SettingsWindow.h"
#include "shell/AboutDialog.h"
#include "transformer/MainsTransformerWindow.h"

// One more picture of a window, taken after clicking its controls named in `clicks` (in order, up to
// four); poses follow one another, each from where the last one left the window.
struct GalleryPose {
  const char* suffix;  // <class>-<suffix>.png
  const char* clicks[4];
};
#include "smd/SmdWindow.h"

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

// The band window after a click on "ЗФ".
inline QWidget* MakeBandStopWindow() {
  auto* window = new BandFilterWindow();
  QWidget* label = window->findChild<QWidget*>("Label11");
  const QPointF centre = QRectF(label->rect()).center();
  QMouseEvent release(QEvent::MouseButtonRelease, centre, label->mapToGlobal(centre), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(label, &release);
  return window;
}

// The band window after one press that solved a field in each column.
inline QWidget* MakeSolvedBandWindow() {
  BandFilterWindow::ResetState();
  auto* window = new BandFilterWindow();
  const char* typed[][2] = {{"Edit1", "0"},     {"Edit2", "1"}, {"Edit3", "1"},
                            {"Edit4", "12665,1479552922"}, {"Edit5", "1"}, {"Edit6", "0"}};
  for (const auto& [field, text] : typed) window->findChild<QLineEdit*>(field)->setText(QString::fromUtf8(text));
  window->findChild<QPushButton*>("Button1")->click();
  BandFilterWindow::ResetState();
  return window;
}

// A window with some of its fields typed and some of its buttons pressed, as a user leaves it.
inline QWidget* Prepared(QWidget* window, std::initializer_list<std::pair<const char*, const char*>> texts,
                         std::initializer_list<const char*> clicks) {
  for (const auto& [name, text] : texts) window->findChild<QLineEdit*>(name)->setText(QString::fromUtf8(text));
  for (const char* name : clicks) window->findChild<QAbstractButton*>(name)->click();
  return window;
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
    {"TForm8", MakeWindow<BandFilterWindow>},
    {"TForm8-band-stop", MakeBandStopWindow},
    {"TForm8-solved", MakeSolvedBandWindow},
    {"TForm3", MakeWindow<SingleLayerCoilWindow>},
    {"TForm6", MakeWindow<LowPassFilterWindow>, kLowPassPoses},
    {"TForm7", MakeWindow<HighPassFilterWindow>, kHighPassPoses},
    {"TForm4", MakeWindow<AboutDialog>},  // a modal dialog in the program; shown plainly for the picture
    {"TForm10", MakeWindow<ParallelResistorsWindow>},
    {"TForm15", MakeWindow<OhmsLawWindow>},
    {"TForm11", MakeWindow<DroppingResistorWindow>},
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
    {"TForm18", MakeWindow<MainsTransformerWindow>},
    {"SmdForm", MakeWindow<SmdWindow>},  // the window of the separate SMD-marking program
    {"SmdForm-filled", MakeFilledSmdWindow},
};
