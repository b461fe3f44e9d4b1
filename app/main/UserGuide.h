// Where the user guide (README.md rendered as HTML at build time) is looked
// for, and opening it in the desktop's browser.
//
// An installed Orvex keeps it in its data folder (share/orvex/help beside
// the bin folder that holds the program, found from the program's own
// location as the start-up picture is); a build tree keeps it in help/ next
// to the program.  The first candidate that is a regular file is opened.
#pragma once

#include <vector>

#include "grammar/Types.h"

// The user guide's file name.
extern const char* const kUserGuideName;

// The files tried, in order, for a program that lives in `programFolder`.
std::vector<CString> UserGuideCandidates(const CString& programFolder);

// Opens the first candidate that is a regular file in the desktop's
// browser.  False, with a message for the user in `reason`, when none is
// there or no browser could be started.
bool OpenUserGuide(const std::vector<CString>& candidates, CString& reason);
