// Message boxes.  Every box goes through one replaceable handler, so tests
// answer boxes and record their text, caption and type instead of blocking.
#pragma once

#include <functional>

#include "winlib/Types.h"

// The application's name: the caption of a message box given none.
constexpr const char* kAppName = "Orvex";

// Answers one message box: gets the text, the caption actually shown (never
// empty) and the type (buttons | icon); returns the button pressed (IDOK,
// IDCANCEL).
using MessageBoxHandler = std::function<int(const CString& text, const CString& caption, unsigned type)>;

// Installs `handler` (an empty function restores the real boxes) and returns
// the previous one.
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

class CWnd;
// Shows a box owned by `owner` (may be null).  An empty caption shows kAppName.
int ShowMessageBox(CWnd* owner, const CString& text, const CString& caption, unsigned type);
// A box with the application's name as caption.
int AfxMessageBox(const CString& text, unsigned type = MB_OK);
