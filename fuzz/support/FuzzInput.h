#pragma once
// Turns the fuzzer's bytes into what the number texts work on, and stops loudly when a rule breaks.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace FuzzInput {

// The first byte picks the decimal separator ("." or an odd byte: the point, otherwise the comma; so a
// seed file reads ",1.5" or ".1,5"), the rest is the text. ASCII stays ASCII; the other
// bytes stand for characters a paste can bring: Cyrillic, other scripts' digits, a no-break space,
// the Arabic decimal separator, lone surrogate halves.
struct Text {
  char16_t separator = u',';
  std::u16string text;
};

inline char16_t Separator(std::uint8_t first) { return first == '.' || (first & 1) ? u'.' : u','; }

// One byte of a text: itself below 0x80, otherwise one of the pasted characters.
inline char16_t Character(std::uint8_t byte) {
  static constexpr char16_t kOthers[] = {u'\u00A0', u'\u0430', u'\u0415', u'\u0660', u'\u0669', u'\u066B',
                                         u'\uFF10', u'\uFF19', u'\uFF0C', u'\uFF0E', u'\u2212', u'\u00B2',
                                         0xD800,    0xDC00,    u'\uFEFF', u'\u200B'};
  return byte < 0x80 ? char16_t(byte) : kOthers[byte % (sizeof kOthers / sizeof *kOthers)];
}

inline Text Decode(const std::uint8_t* data, std::size_t size) {
  Text out;
  if (size == 0) return out;
  out.separator = Separator(data[0]);
  out.text.reserve(size - 1);
  for (std::size_t i = 1; i < size; ++i) out.text.push_back(Character(data[i]));
  return out;
}

inline std::string Printable(std::u16string_view text) {
  std::string out;
  for (char16_t c : text) {
    if (c >= 0x20 && c < 0x7F) {
      out.push_back(static_cast<char>(c));
    } else {
      char escaped[12];
      std::snprintf(escaped, sizeof escaped, "\\u%04X", unsigned(c));
      out += escaped;
    }
  }
  return out;
}

// A broken rule: says which and what it was given, then aborts so the fuzzer keeps the input.
[[noreturn]] inline void Fail(const char* rule, std::u16string_view input, std::u16string_view output = {}) {
  std::fprintf(stderr, "broken: %s\n  input:  \"%s\"\n  output: \"%s\"\n", rule, Printable(input).c_str(),
               Printable(output).c_str());
  std::abort();
}

}  // namespace FuzzInput
