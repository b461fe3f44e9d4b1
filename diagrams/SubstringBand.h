// The picture of the accepted-substrings browser: the substring shown, in
// white on black, centred between the paging buttons.
#pragma once

#include "grammar/Types.h"
#include "winlib/DC.h"

// Horizontal centre and top of the substring's text, in pixels.
constexpr int kSubstringCentreX = 110;
constexpr int kSubstringTop = 10;

// Blackens the client area `client` and writes `text` centred on x = 110.
void DrawSubstringBand(CDC& dc, const CRect& client, const CString& text);
