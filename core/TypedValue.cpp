#include "core/TypedValue.h"

#include <string>

namespace TypedValue {
namespace {

// Depth first over every continuation; the fields hold at most four characters, so a text of one
// character has at most 11 x 11 x 11 continuations, and most searches end at the first digit.
bool CanBecomeAccepted(std::u16string& text, std::size_t maxLength, char16_t separator,
                       const std::function<bool(std::u16string_view)>& accepted) {
  if (accepted(text)) return true;
  if (text.size() >= maxLength) return false;
  constexpr std::u16string_view kDigits = u"0123456789";
  for (std::size_t i = 0; i <= kDigits.size(); ++i) {
    text.push_back(i < kDigits.size() ? kDigits[i] : separator);
    const bool found = CanBecomeAccepted(text, maxLength, separator, accepted);
    text.pop_back();
    if (found) return true;
  }
  return false;
}

}  // namespace

bool IsDeadEnd(std::u16string_view text, std::size_t maxLength, char16_t separator,
               const std::function<bool(std::u16string_view)>& accepted) {
  if (text.empty()) return false;
  std::u16string growing(text);
  return !CanBecomeAccepted(growing, maxLength, separator, accepted);
}

}  // namespace TypedValue
