// A well-formed UTF-8 sequence is a lead byte that announces its length
// (0xC2-0xDF: two bytes, 0xE0-0xEF: three, 0xF0-0xF4: four) followed by that
// many continuation bytes 0x80-0xBF.  Anything else (a stray continuation
// byte, a truncated sequence, plain ASCII) counts as one byte on its own, so
// the result is never empty for a position inside the text and never reads
// past its end.
#include "grammar/TypedCharacter.h"

namespace {

bool IsContinuation(unsigned char b) { return b >= 0x80 && b <= 0xBF; }

// Length announced by a lead byte, 1 for anything that is not one.
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 1;
}

}  // namespace

CString TypedCharacterAt(const CString& text, std::size_t pos) {
  if (pos >= text.size()) {
    return CString();
  }
  const std::size_t length = SequenceLength(static_cast<unsigned char>(text[pos]));
  if (length == 1 || pos + length > text.size()) {
    return text.substr(pos, 1);
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (!IsContinuation(static_cast<unsigned char>(text[pos + i]))) {
      return text.substr(pos, 1);
    }
  }
  return text.substr(pos, length);
}
