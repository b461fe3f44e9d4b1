/*
 * Parses the program's arguments into a CCommandLine: help, version and reset flags, one grammar
 * file and an error text. Options that the window system reads are passed over, with the value
 * that follows them when they take one. It also builds the help text from the option table, each
 * description wrapped to 79 columns, and the version line.
 */
#include "app/main/CommandLine.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#ifndef ORVEX_VERSION
// Used when the build defines no version.
#define ORVEX_VERSION "unknown"
#endif

namespace {

// The options Qt's application object reads (with one dash or two), those
// that take a value of their own first.
const char* const kWithValue[] = {"platform",
                                  "platformpluginpath",
                                  "platformtheme",
                                  "plugin",
                                  "qwindowgeometry",
                                  "qwindowicon",
                                  "qwindowtitle",
                                  "style",
                                  "stylesheet",
                                  "session",
                                  "display",
                                  "geometry",
                                  "title",
                                  "name",
                                  "visual",
                                  "ncols",
                                  "cmap",
                                  "qmljsdebugger"};
// Options taken without a value; they are passed over and raise no error.
const char* const kWithoutValue[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// The option's name without its dashes and any "=value".
std::string OptionName(const char* arg) {
  // One or two dashes are skipped and "=value" dropped: "--style=x" gives "style", "-geometry"
  // gives "geometry".
  std::string name = arg + (arg[1] == '-' ? 2 : 1);
  return name.substr(0, name.find('='));
}

bool Listed(const std::string& name, const char* const* begin, const char* const* end) {
  return std::find_if(begin, end, [&](const char* listed) { return name == listed; }) != end;
}

}  // namespace

CCommandLine ParseCommandLine(int argc, const char* const* argv) {
  CCommandLine line;
  bool onlyFiles = false;  // after "--" every argument is a file
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    // Null entries are skipped.
    if (arg == nullptr) continue;
    if (!onlyFiles && std::strcmp(arg, "--") == 0) {
      onlyFiles = true;
    } else if (!onlyFiles && (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0)) {
      line.m_bHelp = true;
    } else if (!onlyFiles && (std::strcmp(arg, "--version") == 0 || std::strcmp(arg, "-v") == 0)) {
      line.m_bVersion = true;
    } else if (!onlyFiles && std::strcmp(arg, "--reset-settings") == 0) {
      line.m_bResetSettings = true;
    } else if (!onlyFiles && arg[0] == '-' && arg[1] != '\0') {
      const std::string name = OptionName(arg);
      const bool inlineValue = std::strchr(arg, '=') != nullptr;
      if (Listed(name, std::begin(kWithValue), std::end(kWithValue))) {
        // "-style fusion" also skips "fusion", while "--style=fusion" is one argument; a listed
        // option that comes last simply ends the list.
        if (!inlineValue && i + 1 < argc) ++i;  // the window system's: skip its value too
      } else if (!Listed(name, std::begin(kWithoutValue), std::end(kWithoutValue)) && line.m_strError.empty()) {
        line.m_strError = CString("Unknown option '") + arg + "'.";
      }
    } else if (line.m_strFile.empty()) {
      line.m_strFile = arg;
    } else {
      line.m_strError = "Only one grammar file can be opened.";
    }
  }
  return line;
}

const std::vector<CCommandLineOption>& CommandLineOptions() {
  static const std::vector<CCommandLineOption> options = {
      {"-h, --help", "show this help and exit"},
      {"-v, --version", "show the version and exit"},
      {"--reset-settings",
       "forget the settings kept between runs (recent files, last folder, window places and sizes, zooms, "
       "layout), then start"},
  };
  return options;
}

CString CommandLineHelp() {
  CString text = CString(kCommandLineUsage) + "\n" + kCommandLineAbout + "\n\n";
  std::size_t width = 0;
  // Descriptions start two blanks past the longest names: "--reset-settings" has 16 characters, so
  // column = 2 + 16 + 2 = 20.
  for (const CCommandLineOption& option : CommandLineOptions()) width = std::max(width, std::strlen(option.m_pNames));
  // The descriptions start in one column and wrap within 79 characters.
  const std::size_t column = 2 + width + 2;
  for (const CCommandLineOption& option : CommandLineOptions()) {
    CString line = CString("  ") + option.m_pNames;
    line.resize(column, ' ');
    std::size_t used = column;
    const std::string words = option.m_pText;
    std::size_t at = 0;
    bool first = true;
    while (at < words.size()) {
      std::size_t end = words.find(' ', at);
      if (end == std::string::npos) end = words.size();
      const std::string word = words.substr(at, end - at);
      // A word that would end past column 79 starts a new line indented to the column. The first
      // word on a line is placed even when it is longer, so a line is never left empty.
      if (!first && used + 1 + word.size() > 79) {
        text += line + "\n";
        line.assign(column, ' ');
        used = column;
        first = true;
      }
      if (!first) {
        line += ' ';
        ++used;
      }
      line += word;
      used += word.size();
      first = false;
      at = end + 1;
    }
    text += line + "\n";
  }
  return text;
}

CString VersionText() { return CString("orvex ") + ORVEX_VERSION; }
