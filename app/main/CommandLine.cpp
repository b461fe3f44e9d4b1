#include "app/main/CommandLine.h"

#include <cstring>

#ifndef ORVEX_VERSION
#define ORVEX_VERSION "unknown"
#endif

namespace {

// Options of the window system that take a value of their own.
bool TakesValue(const char* option) {
  static const char* const kWithValue[] = {"-platform", "-display", "-style", "-geometry", "-qwindowgeometry",
                                           "-qwindowtitle", "-qwindowicon", "-stylesheet", "-platformtheme",
                                           "-plugin", "-title", "-name", "--platform", "--display"};
  for (const char* name : kWithValue) {
    if (std::strcmp(option, name) == 0) return true;
  }
  return false;
}

}  // namespace

CCommandLine ParseCommandLine(int argc, const char* const* argv) {
  CCommandLine line;
  bool onlyFiles = false;  // after "--" every argument is a file
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (arg == nullptr) continue;
    if (!onlyFiles && std::strcmp(arg, "--") == 0) {
      onlyFiles = true;
    } else if (!onlyFiles && (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0)) {
      line.m_bHelp = true;
    } else if (!onlyFiles && (std::strcmp(arg, "--version") == 0 || std::strcmp(arg, "-v") == 0)) {
      line.m_bVersion = true;
    } else if (!onlyFiles && arg[0] == '-' && arg[1] != '\0') {
      if (TakesValue(arg) && i + 1 < argc) ++i;  // the window system's: skip its value too
    } else if (line.m_strFile.empty()) {
      line.m_strFile = arg;
    } else {
      line.m_strError = "Only one grammar file can be opened.";
    }
  }
  return line;
}

CString CommandLineHelp() {
  return "Usage: orvex [OPTION] [FILE.grammar]\n"
         "Orvex, a teaching tool for regular grammars and finite automata.\n"
         "Opens FILE.grammar as the working grammar when one is given.\n"
         "\n"
         "  -h, --help     show this help and exit\n"
         "  -v, --version  show the version and exit\n";
}

CString VersionText() { return CString("orvex ") + ORVEX_VERSION; }
