#pragma once
// The gallery's further pictures of the catalogue's windows: modes and shapes clicked, fields filled
// in, the colour-code windows set up as a user leaves them. Keyed by the window's catalogue row; a
// window without an entry is drawn once, as it opens.

#include <QWidget>
#include <span>

#include "ColourCodeShots.h"
#include "framework/HelpWindow.h"
#include "smd/SmdWindow.h"

// One more picture of a window: `setUp` (if any) on a new window, made by `create` (if any), else
// going on from where the last picture left it; then the controls named in `clicks` are clicked in
// order, the fields named in `texts` get their texts, and `answer` (if any) is clicked.
struct GalleryPose {
  const char* suffix;  // <class>-<suffix>.png
  const char* clicks[4] = {};
  const char* texts[6][2] = {};  // {field, text}
  const char* answer = nullptr;
  void (*setUp)(QWidget* window) = nullptr;
  QWidget* (*create)() = nullptr;
};

struct GalleryPoses {
  const char* window;  // the catalogue row's objectName, which names the picture files
  std::span<const GalleryPose> poses = {};
  void (*setUp)(QWidget* window) = nullptr;  // before the first picture, <class>.png
  // A window made otherwise than the catalogue's row makes it: another program's window, which the
  // catalogue cannot make, or the help window on a page.
  QWidget* (*create)() = nullptr;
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
// The second tab, the balloon and a value field that no further typing can make a value, each on a
// window of its own.
inline constexpr GalleryPose kResistorCodePoses[] = {
    {"tab2", {}, {}, nullptr, ColourCodeShots::ResistorWriting},
    {"hint", {}, {}, nullptr, ColourCodeShots::ResistorHint},
    {"dead-end", {}, {}, nullptr, ColourCodeShots::ResistorDeadEnd},
};
inline constexpr GalleryPose kInductorCodePoses[] = {
    {"tab2", {}, {}, nullptr, ColourCodeShots::InductorWriting},
    {"hint", {}, {}, nullptr, ColourCodeShots::InductorHint},
    {"too-many", {}, {}, nullptr, ColourCodeShots::InductorTooMany},
};
// The longest result texts: a code read in the R form and a value in all schemes; a code that two
// schemes read, with a value in gigaohms.
inline constexpr GalleryPose kSmdPoses[] = {
    {"filled", {}, {{"Edit1", "4R75"}, {"Edit2", "4,75"}}},
    {"two-readings", {}, {{"Edit1", "96R"}, {"Edit2", "0"}}},
};

// The help window on a page with a picture, formulas and an example, then the contents, then back;
// the colour-code and SMD pages, each in a help window of its own.
template <const char16_t* page>
QWidget* HelpOn() {
  return HelpWindow::ShowPage(QString::fromUtf16(page));
}
inline constexpr char16_t kLcPage[] = u"lc_circuit.html";
inline constexpr char16_t kResistorCodePage[] = u"resistor_colour_code.html";
inline constexpr char16_t kSmdPage[] = u"smd.html";
inline constexpr char16_t kSmdReadingsPage[] = u"smd.html#two-readings";
inline constexpr char16_t kFieldsPage[] = u"fields.html#typing";
inline constexpr char16_t kInductorCodePage[] = u"inductor_colour_code.html#writing";
inline constexpr GalleryPose kHelpPoses[] = {
    {"contents", {"ContentsButton"}},
    {"back", {"BackButton"}},
    {"colour-code", {}, {}, nullptr, nullptr, HelpOn<kResistorCodePage>},
    {"smd", {}, {}, nullptr, nullptr, HelpOn<kSmdPage>},
    {"smd-readings", {}, {}, nullptr, nullptr, HelpOn<kSmdReadingsPage>},    // a code that two schemes read
    {"fields", {}, {}, nullptr, nullptr, HelpOn<kFieldsPage>},               // typing, pasting and the result format
    {"inductor-code", {}, {}, nullptr, nullptr, HelpOn<kInductorCodePage>},  // the red field, "Слишком много"
};

inline constexpr GalleryPoses kGalleryPoses[] = {
    {"TForm6", kLowPassPoses},
    {"TForm7", kHighPassPoses},
    {"TForm8", kBandPoses},
    {"TForm9", kMultiLayerPoses},
    {"TForm5", kFerriteRingPoses},
    {"TForm14", kSpiralPoses},
    // A few bands painted in the first picture.
    {"TForm12", kResistorCodePoses, ColourCodeShots::ResistorReading},
    {"TForm13", kInductorCodePoses, ColourCodeShots::InductorReading},
    // The window of the separate SMD-marking program.
    {"SmdForm", kSmdPoses, nullptr, MakeWindow<SmdWindow>},
    // F1 in any window; here on the LC circuit's page.
    {"HelpWindow", kHelpPoses, nullptr, HelpOn<kLcPage>},
};
