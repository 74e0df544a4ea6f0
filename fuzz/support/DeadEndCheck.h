#pragma once
// The dead-end rule of a colour-code value field on any text: a text that codes is none; the empty
// text is none; a dead end stays one whatever digit or separator is typed after it; and a text that
// is none and does not code yet grows, by one more character within the field's length, into a text
// that is none. `isDeadEnd` and `codes` judge a text in one band count and unit.

#include <cstddef>
#include <string>
#include <string_view>

#include "FuzzInput.h"

namespace DeadEndCheck {

template <class IsDeadEnd, class Codes>
void Check(const std::u16string& text, std::size_t fieldLength, char16_t separator, IsDeadEnd isDeadEnd, Codes codes) {
  const bool dead = isDeadEnd(std::u16string_view(text));
  const bool coded = codes(std::u16string_view(text));
  if (dead && coded) FuzzInput::Fail("a text that codes is no dead end", text);
  if (text.empty()) {
    if (dead) FuzzInput::Fail("the empty text is no dead end", text);
    return;
  }
  if (coded) return;
  if (text.size() >= fieldLength) {
    if (!dead) FuzzInput::Fail("a full field that does not code is a dead end", text);
    return;
  }
  bool goesOn = false;
  for (char16_t next : std::u16string_view(u"0123456789\0", 11)) {
    std::u16string longer = text;
    longer.push_back(next == 0 ? separator : next);
    const bool longerDead = isDeadEnd(std::u16string_view(longer));
    if (dead && !longerDead) FuzzInput::Fail("a dead end stays one as typing goes on", text, longer);
    goesOn |= !longerDead;
  }
  if (!dead && !goesOn) FuzzInput::Fail("a text on its way goes on to one that is no dead end", text);
}

}  // namespace DeadEndCheck
