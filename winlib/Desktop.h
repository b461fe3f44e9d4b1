// Handing a local file to the desktop: the program the desktop opens it
// with (a web browser, for an HTML page), started without waiting for it.
#pragma once

#include <functional>

#include "winlib/Types.h"

// Opens `path` as the desktop would on a double-click.  False when no
// program could be started for it; the file itself is not read here.
bool OpenWithDesktop(const CString& path);

// Answers OpenWithDesktop instead of the desktop: the path asked for, and
// whether a program started.  Tests install one so that no browser starts;
// an empty function restores the desktop.  Returns the previous handler.
using DesktopOpenHandler = std::function<bool(const CString& path)>;
DesktopOpenHandler SetDesktopOpenHandler(DesktopOpenHandler handler);
