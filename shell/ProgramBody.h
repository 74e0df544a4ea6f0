#pragma once
// The program body: application, main window, message loop, and every open window destroyed at the end.

#include <functional>

class QWidget;

// `beforeLoop`, when given, sees the shown main window before the message loop starts (benchmarks).
int RunProgram(int& argc, char** argv, const std::function<void(QWidget*)>& beforeLoop = {});
