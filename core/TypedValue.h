#pragma once
// Where a value typed into a colour-code value field can still go: the field takes digits and the
// decimal separator, up to its length. Plain functions without any toolkit type.

#include <cstddef>
#include <functional>
#include <string_view>

namespace TypedValue {

// True when neither `text` nor any longer text that begins with it, continues in digits and
// `separator` and has at most `maxLength` characters, is `accepted`: no further typing can make it a
// value. The empty text is never a dead end (it repaints the last value).
bool IsDeadEnd(std::u16string_view text, std::size_t maxLength, char16_t separator,
               const std::function<bool(std::u16string_view)>& accepted);

}  // namespace TypedValue
