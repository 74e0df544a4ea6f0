#pragma once
// The body of the SMD-marking program: application, its one window, message loop.

#include <functional>

class QWidget;

// `beforeLoop`, when given, sees the shown window before the message loop starts (benchmarks).
int RunSmdProgram(int& argc, char** argv, const std::function<void(QWidget*)>& beforeLoop = {});
