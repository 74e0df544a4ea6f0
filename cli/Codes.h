#pragma once
// The colour codes and SMD markings on the command line: bands read as a value, a value written as
// bands, an SMD code read, a value written as SMD codes. Thin glue over the core's codes.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace Codes {

struct Command {
  std::string_view name;
  std::string_view about;      // one line, in Russian
  std::string_view arguments;  // as help writes them
  std::string_view details;    // what the arguments take, for help
  std::string_view example;    // the arguments after the name
  // The words after the name; results written with `separator`. Throws Usage::Error.
  int (*run)(const std::vector<std::string>& words, char16_t separator, std::ostream& out, std::ostream& err);
};

const std::vector<Command>& Commands();
const Command* Find(std::string_view name);

}  // namespace Codes
