#pragma once
// The menu bar from the keyboard, under every style: F10 opens the first menu, and Alt pressed and
// released alone highlights the menu bar, as desktop users expect.

class QMainWindow;

namespace MenuKeyboard {

void Enable(QMainWindow* window);

}  // namespace MenuKeyboard
