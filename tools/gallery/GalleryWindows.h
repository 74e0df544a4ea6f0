#pragma once
// Every window the gallery draws, in the order it draws them; a new window is one more line.

#include <QWidget>
#include <span>

#include "ColourCodeShots.h"

#include "circuits/BandFilterWindow.h"
#include "circuits/HighPassFilterWindow.h"
#include "circuits/LcCircuitWindow.h"
#include "circuits/LowPassFilterWindow.h"
#include "coils/FerriteRingCoilWindow.h"
#include "coils/MultiLayerCoilWindow.h"
#include "coils/PrintedSpiralWindow.h"
#include "coils/SingleLayerCoilWindow.h"
#include "coils/StraightWireWindow.h"
#include "framework/HelpWindow.h"
#include "resistance/DroppingResistorWindow.h"
#include "resistance/OhmsLawWindow.h"
#include "resistance/ParallelResistorsWindow.h"
#include "shell/AboutDialog.h"
#include "shell/MainWindow.h"
#include "shell/SettingsWindow.h"
#include "smd/SmdWindow.h"
#include "transformer/MainsTransformerWindow.h"

// One more picture of a window: the controls named in `clicks` are clicked in order, the fields named
// in `texts` get their texts, and then `answer` (if any) is clicked. Poses follow one another, each
// from where the last one left the window.
struct GalleryPose {
  const char* suffix;  // <class>-<suffix>.png
  const char* clicks[4];
  const char* texts[6][2] = {};  // {field, text}
  const char* answer = nullptr;
};

struct GalleryWindow {
  const char* name;  // the class name (and the shown tab), which names the picture files
  QWidget* (*create)();
  std::span<const GalleryPose> poses = {};  // further pictures, if any
};

template <class W>
QWidget* MakeWindow() {
  return new W();
}

// The filter windows in every mode and shape: " LC " / " RC " and the shape buttons.
inline constexpr GalleryPose kLowPassPoses[] = {
    {"LC-T", {"RadioButton2"}}, {"LC-P", {"RadioButton3"}}, {"RC-P", {"Label5"}},
    {"RC-T", {"RadioButton2"}}, {"RC-G", {"RadioButton1"}},
};
inline constexpr GalleryPose kHighPassPoses[] = {
    {"LC-T", {"RadioButton2"}}, {"LC-P", {"RadioButton3"}}, {"RC-P", {"Label6"}},
    {"RC-T", {"RadioButton2"}}, {"RC-G", {"RadioButton1"}},
};
// One press that solves a field in each column, then the band-stop switch.
inline constexpr GalleryPose kBandPoses[] = {
    {"solved",
     {},
     {{"Edit1", "0"}, {"Edit2", "1"}, {"Edit3", "1"}, {"Edit4", "12665,1479552922"}, {"Edit5", "1"}, {"Edit6", "0"}},
     "Button1"},
    {"band-stop", {"Label11"}},
};
inline constexpr GalleryPose kFerriteRingPoses[] = {
    {"rule-broken", {}, {{"Edit3", "10"}, {"Edit4", "12"}}, "Button1"},
};
inline constexpr GalleryPose kMultiLayerPoses[] = {
    {"turns", {"RadioButton2"}},
    {"inductance", {"RadioButton1"}, {{"Edit1", "100"}, {"Edit2", "30"}, {"Edit3", "10"}, {"Edit4", "20"}}, "Button1"},
};
// An inner side that breaks the rule: the warning and the result shown.
inline constexpr GalleryPose kSpiralPoses[] = {
    {"warning", {}, {{"Edit1", "10"}, {"Edit2", "20"}, {"Edit3", "30"}, {"Edit4", "5"}}, "Button1"},
};
// The longest result texts: a code read in the R form and a value in all schemes; a code that two
// schemes read, with a value in gigaohms.
inline constexpr GalleryPose kSmdPoses[] = {
    {"filled", {}, {{"Edit1", "4R75"}, {"Edit2", "4,75"}}},
    {"two-readings", {}, {{"Edit1", "96R"}, {"Edit2", "0"}}},
};

// The help window on a page with a picture, formulas and an example, then the contents, then back.
inline constexpr GalleryPose kHelpPoses[] = {
    {"contents", {"ContentsButton"}},
    {"back", {"BackButton"}},
};
template <const char16_t* page>
QWidget* HelpOn() {
  return HelpWindow::ShowPage(QString::fromUtf16(page));
}
inline constexpr char16_t kLcPage[] = u"lc_circuit.html";
inline constexpr char16_t kResistorCodePage[] = u"resistor_colour_code.html";
inline constexpr char16_t kSmdPage[] = u"smd.html";

inline constexpr GalleryWindow kGalleryWindows[] = {
    {"TForm1", MakeWindow<MainWindow>},
    {"TForm2", MakeWindow<LcCircuitWindow>},
    {"TForm6", MakeWindow<LowPassFilterWindow>, kLowPassPoses},
    {"TForm7", MakeWindow<HighPassFilterWindow>, kHighPassPoses},
    {"TForm8", MakeWindow<BandFilterWindow>, kBandPoses},
    {"TForm3", MakeWindow<SingleLayerCoilWindow>},
    {"TForm9", MakeWindow<MultiLayerCoilWindow>, kMultiLayerPoses},
    {"TForm5", MakeWindow<FerriteRingCoilWindow>, kFerriteRingPoses},
    {"TForm14", MakeWindow<PrintedSpiralWindow>, kSpiralPoses},
    {"TForm17", MakeWindow<StraightWireWindow>},
    {"TForm18", MakeWindow<MainsTransformerWindow>},
    {"TForm15", MakeWindow<OhmsLawWindow>},
    {"TForm10", MakeWindow<ParallelResistorsWindow>},
    {"TForm11", MakeWindow<DroppingResistorWindow>},
    {"TForm4", MakeWindow<AboutDialog>},  // a modal dialog in the program; shown plainly for the picture
    {"TForm16", MakeWindow<SettingsWindow>},
    {"SmdForm", MakeWindow<SmdWindow>, kSmdPoses},  // the window of the separate SMD-marking program
    {"TForm12", ColourCodeShots::ResistorReading},
    {"TForm12-tab2", ColourCodeShots::ResistorWriting},
    {"TForm13", ColourCodeShots::InductorReading},
    {"TForm13-tab2", ColourCodeShots::InductorWriting},
    {"TForm12-hint", ColourCodeShots::ResistorHint},
    {"TForm13-hint", ColourCodeShots::InductorHint},
    {"TForm12-dead-end", ColourCodeShots::ResistorDeadEnd},
    {"TForm13-too-many", ColourCodeShots::InductorTooMany},
    {"HelpWindow", HelpOn<kLcPage>, kHelpPoses},  // F1 in any window
    {"HelpWindow-colour-code", HelpOn<kResistorCodePage>},
    {"HelpWindow-smd", HelpOn<kSmdPage>},
};
