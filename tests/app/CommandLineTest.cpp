// The command line: --help and --version, one grammar file, and the window
// system's own options left to it.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/main/CommandLine.h"

namespace {

// Prepends "orvex" as the program name, so each case lists only its arguments; the vector outlives
// the call that reads it.
CCommandLine Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "orvex");
  return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

}  // namespace

TEST(CommandLineTest, Cases) {
  // The window system's options are passed over together with any value they take. In
  // "-qwindowtitle -odd a.grammar" the "-odd" is read as the title, not as an unknown option, and
  // a lone "-platform" gives no error. After "--", a name starting with a dash is taken as the
  // file. A second file keeps the first and sets an error.
  const struct {
    std::vector<const char*> args;
    bool help;
    bool version;
    const char* file;
    bool error;
  } cases[] = {
      {{}, false, false, "", false},
      {{"--help"}, true, false, "", false},
      {{"-h"}, true, false, "", false},
      {{"--version"}, false, true, "", false},
      {{"worked.grammar"}, false, false, "worked.grammar", false},
      {{"-platform", "offscreen", "a.grammar"}, false, false, "a.grammar", false},
      {{"-display", ":1"}, false, false, "", false},
      {{"--", "-odd.grammar"}, false, false, "-odd.grammar", false},
      {{"a.grammar", "b.grammar"}, false, false, "a.grammar", true},
      {{"-platform"}, false, false, "", false},
      {{"--platform", "offscreen", "-style=Fusion", "-reverse", "a.grammar"}, false, false, "a.grammar", false},
      {{"-qwindowtitle", "-odd", "a.grammar"}, false, false, "a.grammar", false},
  };
  for (const auto& c : cases) {
    const CCommandLine line = Parse(c.args);
    EXPECT_EQ(line.m_bHelp, c.help);
    EXPECT_EQ(line.m_bVersion, c.version);
    EXPECT_EQ(line.m_strFile, c.file);
    EXPECT_EQ(!line.m_strError.empty(), c.error);
  }
}

// Options nobody understands are refused, naming the first one, whatever
// else the line holds.
TEST(CommandLineTest, UnknownOptionsAreErrors) {
  // The first unknown option is the one named, even after --help or before a second unknown one.
  // "--version=2" and "-platformx" show that options are matched whole, not by prefix.
  const struct {
    std::vector<const char*> args;
    const char* error;
  } cases[] = {
      {{"--bogus"}, "Unknown option '--bogus'."},
      {{"-x", "a.grammar"}, "Unknown option '-x'."},
      {{"a.grammar", "--verbose"}, "Unknown option '--verbose'."},
      {{"--help", "--helpme"}, "Unknown option '--helpme'."},
      {{"--version=2"}, "Unknown option '--version=2'."},
      {{"-platformx", "offscreen"}, "Unknown option '-platformx'."},
      {{"--bogus", "--worse"}, "Unknown option '--bogus'."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Parse(c.args).m_strError, c.error) << c.args.front();
  }
}

TEST(CommandLineTest, VersionAndHelpTexts) {
  // rfind from position 0 can only match at the start, so this is a starts-with test.
  EXPECT_EQ(VersionText().rfind("orvex ", 0), 0u);
  EXPECT_GT(VersionText().size(), 6u);
  EXPECT_NE(CommandLineHelp().find("--version"), CString::npos);
  EXPECT_NE(CommandLineHelp().find("FILE.grammar"), CString::npos);
}

// An option line's text begins at the first non-space after the first double space past index 2.
// In "  --version  Show" the gap at 11 puts the text at 13. The first option line fixes that
// column, and later option lines and wrapped non-empty lines must start there. Lines before the
// first option are not checked.
TEST(CommandLineTest, HelpListsEveryOptionWithItsTextStartingInOneColumn) {
  std::istringstream help(CommandLineHelp());
  std::size_t column = 0;
  std::size_t options = 0;
  for (CString line; std::getline(help, line);) {
    EXPECT_LE(line.size(), 79u) << line;
    if (line.rfind("  -", 0) == 0) {
      ++options;
      const std::size_t text = line.find_first_not_of(' ', line.find("  ", 2));
      if (column == 0) column = text;
      EXPECT_EQ(text, column) << line;
    } else if (column != 0 && !line.empty()) {
      EXPECT_EQ(line.find_first_not_of(' '), column) << "a wrapped line: " << line;
    }
  }
  EXPECT_EQ(options, CommandLineOptions().size());
}

namespace {

// status stays -1 when the child did not exit normally, for example when a signal ended it.
struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the program with `environment` before it (an `env` argument list)
// and the arguments `args`, bounded by `timeout` in case it would start.
Outcome RunProgram(const std::string& environment, const std::string& args) {
  const std::string dir = testing::TempDir();
  // The process id in the names keeps concurrent test processes from writing the same files.
  const std::string out = dir + "/orvex-cli-" + std::to_string(getpid()) + ".out";
  const std::string err = dir + "/orvex-cli-" + std::to_string(getpid()) + ".err";
  // The program path is single-quoted so spaces in it survive, while `args` is pasted unquoted for
  // the shell to split. Reading stdin from /dev/null keeps the program from waiting on input.
  const std::string command = "cd " + dir + " && env " + environment + " timeout 30 '" + ORVEX_PROGRAM + "' " + args +
                              " >" + out + " 2>" + err + " </dev/null";
  const int raw = std::system(command.c_str());
  Outcome outcome;
  outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream o(out), e(err);
  std::ostringstream ot, et;
  ot << o.rdbuf();
  et << e.rdbuf();
  outcome.out = ot.str();
  outcome.err = et.str();
  std::remove(out.c_str());
  std::remove(err.c_str());
  return outcome;
}

}  // namespace

TEST(CommandLineProgram, AnUnknownOptionGivesTheUsageOnStderrAndStatusTwo) {
  // With both display variables unset, the bad option still gives status 2 and nothing on stdout.
  // Stderr holds the message followed by the whole help.
  const Outcome o = RunProgram("-u DISPLAY -u WAYLAND_DISPLAY", "--bogus");
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(o.out, "");
  EXPECT_EQ(o.err, "orvex: Unknown option '--bogus'.\n" + CommandLineHelp());
}

TEST(CommandLineProgram, WithoutADisplayOneLineSaysSoAndTheStatusIsOne) {
  // Each environment stops the window system from starting in a different way: no display variable
  // at all, a display :987 expected not to answer, or a platform name that does not exist.
  const struct {
    const char* environment;
    const char* says;
  } cases[] = {
      {"-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM", "DISPLAY is not set"},
      {"-u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:987", "the display :987 cannot be opened"},
      {"-u DISPLAY QT_QPA_PLATFORM=nosuchplatform", "the window system cannot be started"},
  };
  for (const auto& c : cases) {
    const Outcome o = RunProgram(c.environment, "worked.grammar");
    EXPECT_EQ(o.status, 1) << c.environment << "\n" << o.err;
    EXPECT_EQ(o.err.rfind("orvex: ", 0), 0u) << o.err;
    EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
    // Exactly one newline means only the reason is printed, with no help text after it.
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
    EXPECT_EQ(o.out, "");
  }
}
