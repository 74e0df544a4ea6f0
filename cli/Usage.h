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

// The message for a value written with a unit word of the windows that SI reads otherwise ("5мГц").
inline std::string WindowOnlyUnit(const std::string& value, std::u16string_view word) {
  struct Meaning {
    std::u16string_view word;
    std::string_view text, meaning, instead;
  };
  constexpr Meaning kMeanings[] = {{u"мГц", "мГц", "мегагерц", "M или МГц"},
                                   {u"гГц", "гГц", "гигагерц", "G или ГГц"},
                                   {u"мОм", "мОм", "мегаом", "M или МОм"},
                                   {u"гОм", "гОм", "гигаом", "G или ГОм"}};
  for (const Meaning& m : kMeanings)
    if (m.word == word)
      return "«" + value + "»: «" + std::string(m.text) + "» в окнах значит " + std::string(m.meaning) + "; пишите " +
             std::string(m.instead) + " (m — милли)";
  return "«" + value + "»";
}

}  // namespace Usage
