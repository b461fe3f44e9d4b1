// How a string of a language is shown to the user, by every window and by
// orvex-cli: as it is, the empty string as "@".
#pragma once

#include "base/Types.h"

inline CString ShownString(const CString& text) { return text.empty() ? CString("@") : text; }
