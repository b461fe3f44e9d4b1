// The command line: --help and --version, one grammar file, and the window
// system's own options left to it.
#include <gtest/gtest.h>

#include <vector>

#include "app/main/CommandLine.h"

namespace {

CCommandLine Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "orvex");
  return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

}  // namespace

TEST(CommandLineTest, Cases) {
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
  };
  for (const auto& c : cases) {
    const CCommandLine line = Parse(c.args);
    EXPECT_EQ(line.m_bHelp, c.help);
    EXPECT_EQ(line.m_bVersion, c.version);
    EXPECT_EQ(line.m_strFile, c.file);
    EXPECT_EQ(!line.m_strError.empty(), c.error);
  }
}

TEST(CommandLineTest, VersionAndHelpTexts) {
  EXPECT_EQ(VersionText().rfind("orvex ", 0), 0u);
  EXPECT_GT(VersionText().size(), 6u);
  EXPECT_NE(CommandLineHelp().find("--version"), CString::npos);
  EXPECT_NE(CommandLineHelp().find("FILE.grammar"), CString::npos);
}
