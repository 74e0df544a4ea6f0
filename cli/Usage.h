#pragma once
// A usage error of the command line: its message names the bad word and the accepted ones, and the
// program ends with exit status 64.

#include <string>
#include <string_view>
#include <vector>

namespace Usage {

struct Error {
  std::string message;
};

// "a, b, c".
inline std::string Join(const std::vector<std::string>& words, std::string_view separator = ", ") {
  std::string joined;
  for (const std::string& word : words) {
    if (!joined.empty()) joined += separator;
    joined += word;
  }
  return joined;
}

}  // namespace Usage
