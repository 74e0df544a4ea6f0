#pragma once
// zortek-calc: every calculator of the program on the command line, on the same core as the windows,
// so that it gives their numbers digit for digit.

#include <ostream>
#include <string>
#include <vector>

namespace CommandLine {

// Exit statuses.
enum Status { kSolved = 0, kNothingSolved = 1, kCalculationError = 2, kUsageError = 64 };

// Runs the arguments after the program's name; results are written with `separator`.
int Run(const std::vector<std::string>& arguments, char16_t separator, std::ostream& out, std::ostream& err);

}  // namespace CommandLine
