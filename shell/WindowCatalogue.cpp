/*
 * A constant table ties each designer name to its menu item, opening rule and two function
 * pointers: one performs the menu action, the other makes a bare window. Templates generate most
 * of these pointers from the window class. Windows() and Find() only expose rows; a widget comes
 * into being when a caller invokes a row's pointer.
 */
#include "shell/WindowCatalogue.h"

#include "circuits/BandFilterWindow.h"
#include "circuits/HighPassFilterWindow.h"
#include "circuits/LcCircuitWindow.h"
#include "circuits/LowPassFilterWindow.h"
#include "coils/FerriteRingCoilWindow.h"
#include "coils/MultiLayerCoilWindow.h"
#include "coils/PrintedSpiralWindow.h"
#include "coils/SingleLayerCoilWindow.h"
#include "coils/StraightWireWindow.h"
#include "colourcode/InductorColourCodeWindow.h"
#include "colourcode/ResistorColourCodeWindow.h"
#include "framework/HelpWindow.h"
#include "framework/MessageBoxes.h"
#include "resistance/DroppingResistorWindow.h"
#include "resistance/OhmsLawWindow.h"
#include "resistance/ParallelResistorsWindow.h"
#include "shell/AboutDialog.h"
#include "shell/Launchers.h"
#include "shell/MainWindow.h"
#include "shell/SettingsWindow.h"
#include "shell/WindowRegistry.h"
#include "transformer/MainsTransformerWindow.h"

namespace WindowCatalogue {

namespace {

// Goes around WindowRegistry: the new window fills no slot and triggers no warning, even if
// another W is open. It gets no parent here, so the caller must see to its deletion.
template <class W>
QWidget* Create() {
  return new W();
}

// Drops the W* that Open returns, so the signature fits Window::open; the nullptr after a warning
// needs no handling.
template <class W>
void OpenOnce(QWidget* mainWindow) {
  WindowRegistry::Open<W>(mainWindow);
}

// Both pointers come from the same W, so a row cannot open one class and create another.
template <class W>
constexpr Window OnceAtATime(const char* objectName, const char* menuItem) {
  return {objectName, menuItem, Opening::OnceAtATime, &OpenOnce<W>, &Create<W>};
}

// The main window keeps the dialog on its stack while it runs.
void ShowAbout(QWidget*) {
  AboutDialog about;
  about.exec();
}

// The help window as F1 in the main window opens it: on the contents.
QWidget* CreateHelp() { return HelpWindow::ShowPage(HelpWindow::ContentsPage()); }

// An empty string from the launcher means success; any other text is shown to the user as the
// message.
void StartSmdProgram(QWidget*) {
  const QString failure = Launchers::StartSmdProgram();
  if (!failure.isEmpty()) MessageBoxes::ShowPlain(nullptr, QStringLiteral("сообщение"), failure);
}

// Test a pointer before calling it: "TForm1" and "HelpWindow" have no open, "SmdForm" has no
// create.
constexpr Window kWindows[] = {
    {"TForm1", nullptr, Opening::MainWindow, nullptr, &Create<MainWindow>},
    {"TForm4", "N6", Opening::Modal, &ShowAbout, &Create<AboutDialog>},
    OnceAtATime<SettingsWindow>("TForm16", "N22"),
    OnceAtATime<LcCircuitWindow>("TForm2", "N7"),
    OnceAtATime<LowPassFilterWindow>("TForm6", "N9"),
    OnceAtATime<HighPassFilterWindow>("TForm7", "N10"),
    OnceAtATime<BandFilterWindow>("TForm8", "N18"),
    OnceAtATime<SingleLayerCoilWindow>("TForm3", "N11"),
    OnceAtATime<MultiLayerCoilWindow>("TForm9", "N12"),
    OnceAtATime<PrintedSpiralWindow>("TForm14", "N14"),
    OnceAtATime<StraightWireWindow>("TForm17", "N28"),
    OnceAtATime<FerriteRingCoilWindow>("TForm5", "N16"),
    OnceAtATime<MainsTransformerWindow>("TForm18", "N21"),
    OnceAtATime<OhmsLawWindow>("TForm15", "N24"),
    OnceAtATime<ParallelResistorsWindow>("TForm10", "R1R21"),
    OnceAtATime<DroppingResistorWindow>("TForm11", "N20"),
    OnceAtATime<ResistorColourCodeWindow>("TForm12", "N25"),
    OnceAtATime<InductorColourCodeWindow>("TForm13", "N26"),
    // The separate SMD-marking program beside ours.
    {"SmdForm", "SMD1", Opening::OtherProgram, &StartSmdProgram, nullptr},
    {"HelpWindow", nullptr, Opening::HelpKey, nullptr, &CreateHelp},
};

}  // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const Window> Windows() { return kWindows; }

// Names must match exactly, case included: "TForm2" gives the LcCircuitWindow row, "tform2" gives
// nullptr.
const Window* Find(QAnyStringView objectName) {
  for (const Window& window : kWindows)
    if (QAnyStringView::equal(objectName, QLatin1String(window.objectName))) return &window;
  return nullptr;
}

}  // namespace WindowCatalogue
