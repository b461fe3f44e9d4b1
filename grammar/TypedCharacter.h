// The character a user typed (or a file holds), as it stands in an 8-bit text.
//
// Field texts arrive as UTF-8, so one typed character outside ASCII is a
// sequence of two to four bytes.  A message that names a refused character
// must show the whole character, not its first byte alone.
#pragma once

#include <cstddef>

#include "grammar/Types.h"

// The character starting at byte `pos` of `text`: the whole UTF-8 sequence
// when a well-formed one starts there, otherwise the single byte.
CString TypedCharacterAt(const CString& text, std::size_t pos);
