// The program's command line:  orvex [--help] [--version] [--reset-settings] [FILE.grammar]
//
// --help and --version are answered before any window exists, so they work
// without a display.  Options the window system itself understands (such as
// -platform offscreen or -display :1) are left to it; any other option is
// an error, which main() answers with the usage on stderr and status 2.
#pragma once

#include <vector>

#include "grammar/Types.h"

struct CCommandLine {
  bool m_bHelp = false;
  bool m_bVersion = false;
  bool m_bResetSettings = false;  // forget the settings kept between runs, then start
  CString m_strFile;              // the grammar file to open at start-up; empty: none
  CString m_strError;             // not empty when the line cannot be understood
};

CCommandLine ParseCommandLine(int argc, const char* const* argv);

// The first lines of --help, also the manual page's synopsis and summary.
inline constexpr const char* kCommandLineUsage = "Usage: orvex [OPTION] [FILE.grammar]";
inline constexpr const char* kCommandLineAbout =
    "Orvex, a teaching tool for regular grammars and finite automata.\n"
    "Opens FILE.grammar as the working grammar when one is given.";

// One option of the program's own, as --help and the manual page list it.
struct CCommandLineOption {
  const char* m_pNames;  // "-h, --help"
  const char* m_pText;   // what it does, one sentence without a full stop
};
const std::vector<CCommandLineOption>& CommandLineOptions();

// What --help prints: the usage, then the options in aligned columns.
CString CommandLineHelp();
// What --version prints: "orvex " and the version.
CString VersionText();
