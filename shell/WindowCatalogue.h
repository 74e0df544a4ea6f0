#pragma once
// Every window of the program in one list: its designer name, the menu item that opens it and how
// that item opens it. The menu connects its items from here, and the gallery, the window churn, the
// random user and the tests take their windows from it. A new window is one row in the .cpp beside
// its own files.

#include <QAnyStringView>
#include <span>

class QWidget;

namespace WindowCatalogue {

enum class Opening {
  MainWindow,  // the window the program starts with; no menu item
  OnceAtATime,  // shown without being modal; while it is open the item only warns "Форма уже существует"
  Modal,        // created, run modally and freed (the About window)
  OtherProgram,  // the item starts a separate program, which shows this window
  HelpKey,       // the one help window, which F1 in any window opens on that window's page; no menu item
};

struct Window {
  const char* objectName;  // the designer name: "TForm2"
  const char* menuItem;    // the main window's item that opens it ("N7"); nullptr for the main and help windows
  Opening opening;
  void (*open)(QWidget* mainWindow);  // what the item does; nullptr without an item
  QWidget* (*create)();               // a new window as the program makes it; nullptr for another program's window
};

// In menu order, the main window first, the help window last.
std::span<const Window> Windows();

// The row of the window with that designer name, or nullptr.
const Window* Find(QAnyStringView objectName);

}  // namespace WindowCatalogue
