#include <clocale>
#include <iostream>

#include "cli/CommandLine.h"

int main(int argc, char** argv) {
  // The results follow the regional decimal separator, as the windows do.
  std::setlocale(LC_ALL, "");
  const char point = *std::localeconv()->decimal_point;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return CommandLine::Run(arguments, point == ',' ? u',' : u'.', std::cout, std::cerr);
}
