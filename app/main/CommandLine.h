// The program's command line:  orvex [--help] [--version] [--reset-settings] [FILE.grammar]
//
// --help and --version are answered before any window exists, so they work
// without a display.  Options the window system itself understands (such as
// -platform offscreen or -display :1) are left to it; any other option is
// an error, which main() answers with the usage on stderr and status 2.
#pragma once

#include "grammar/Types.h"

struct CCommandLine {
  bool m_bHelp = false;
  bool m_bVersion = false;
  bool m_bResetSettings = false;  // forget the settings kept between runs, then start
  CString m_strFile;              // the grammar file to open at start-up; empty: none
  CString m_strError;             // not empty when the line cannot be understood
};

CCommandLine ParseCommandLine(int argc, const char* const* argv);

// What --help prints.
CString CommandLineHelp();
// What --version prints: "orvex " and the version.
CString VersionText();
