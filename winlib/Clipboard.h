// Plain text on the system clipboard.
#pragma once

#include "winlib/Types.h"

// Puts `text` (UTF-8) on the clipboard; false with a reason when there is
// no clipboard.
bool CopyTextToClipboard(const CString& text, CString& reason);
// The clipboard's text (UTF-8); empty when it holds none.
CString GetClipboardText();
