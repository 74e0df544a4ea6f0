#pragma once
// The options the program answers without opening a window: --help, --version and --check-install,
// which need no display.

#include <optional>

// The exit status when the arguments asked for one of them; nothing when the program should start.
std::optional<int> AnswerWithoutWindow(int& argc, char** argv);
