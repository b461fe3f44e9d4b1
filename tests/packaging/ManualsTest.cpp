// The manual pages and the user guide as a reader gets them.  The pages are
// rendered by man itself and held to the program's own tables: every menu
// command with its keys, every option, every subcommand's whole --help
// text; so a command added, renamed or rekeyed, or a help text changed,
// cannot leave the manuals behind, and a character that roff would eat
// (a backslash, a quote, a dash) shows as it is.  The guide's links to its
// own sections land on a heading, and its links to files name files that
// are installed beside it.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/main/CommandLine.h"
#include "app/main/KeyboardHelp.h"
#include "app/res/ResourceIds.h"
#include "cli/Commands.h"

namespace {

// Runs of blanks, tabs and line ends as one blank, so a text can be found
// whatever the width it was filled to.
std::string Squeezed(const std::string& text) {
  std::string out;
  for (const char c : text) {
    if (std::isspace(static_cast<unsigned char>(c))) {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  return out;
}

// The page as `man` shows it, on a line wide enough that nothing is
// hyphenated, without overstrikes.
std::string RenderedPage(const std::string& path) {
  const std::string command = "LC_ALL=C.UTF-8 MANWIDTH=1000 MAN_KEEP_FORMATTING= man -l '" + path + "' 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  EXPECT_NE(pipe, nullptr) << command;
  std::string text;
  if (pipe == nullptr) return text;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
  EXPECT_EQ(pclose(pipe), 0) << command << "\n" << text;
  std::string plain;
  for (const char c : text) {
    if (c == '\b') {
      if (!plain.empty()) plain.pop_back();
    } else {
      plain += c;
    }
  }
  EXPECT_EQ(plain.find("warning"), std::string::npos) << plain;
  return Squeezed(plain);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The example of the substrings rule, which both pages and both help texts give.
const char* const kSubstringsExample = "abab lists aa (aba less its b), while aba lists nothing";

TEST(ManualsTest, OrvexPageHoldsEveryMenuCommandWithItsKeysAndEveryOption) {
  RegisterAppResources();
  const std::string page = RenderedPage(ORVEX_MANUAL);
  const std::vector<CShortcutRow> commands = CollectShortcuts();
  ASSERT_GE(commands.size(), 20u);
  for (const CShortcutRow& row : commands) {
    // A command's name, then its shortcut and menu keys as the menus give
    // them (the page may name other keys too: "Ctrl+Shift+Z or Ctrl+Y").
    const std::string first = !row.keys.empty() ? row.keys : row.access;
    const std::size_t at = page.find(Squeezed(row.command + " " + first));
    ASSERT_NE(at, std::string::npos) << row.menu << " > " << row.command << " " << first;
    EXPECT_NE(page.substr(at, 200).find(row.access), std::string::npos) << row.command << ": " << row.access;
    EXPECT_NE(page.find(row.menu), std::string::npos) << row.menu;
  }
  for (const CCommandLineOption& option : CommandLineOptions()) {
    EXPECT_NE(page.find(option.m_pNames), std::string::npos) << option.m_pNames;
    EXPECT_NE(page.find(Squeezed(option.m_pText + 1)), std::string::npos) << option.m_pText;
  }
  EXPECT_NE(page.find(Squeezed(kSubstringsExample)), std::string::npos);
}

TEST(ManualsTest, OrvexCliPageHoldsEverySubcommandsHelpTextAsItIs) {
  const std::string page = RenderedPage(ORVEX_CLI_MANUAL);
  ASSERT_GE(CliCommands().size(), 8u);
  for (const CCliCommand& command : CliCommands()) {
    EXPECT_NE(page.find(Squeezed(command.m_pHelp)), std::string::npos) << command.m_pName << "'s help:\n"
                                                                       << command.m_pHelp;
    EXPECT_NE(page.find(Squeezed(command.m_pSummary)), std::string::npos) << command.m_pName;
  }
  EXPECT_NE(page.find(Squeezed(kSubstringsExample)), std::string::npos);
  // Escapes that once rendered wrongly: a tab shown as "\tt", JSON quotes
  // eaten by a macro, an empty string written as a pair of quotes.
  EXPECT_EQ(page.find("\\tt"), std::string::npos);
  EXPECT_NE(page.find("{\"substring\": \"ab\", \"productions\": [\"S->aA\", \"A->b\"]}"), std::string::npos);
  EXPECT_EQ(page.find("empty string is ;"), std::string::npos);
}

TEST(ManualsTest, TheHelpTextsGiveTheSubstringsRule) {
  for (const CCliCommand& command : CliCommands()) {
    if (std::string(command.m_pName) != "substrings") continue;
    EXPECT_NE(Squeezed(command.m_pHelp).find(Squeezed(kSubstringsExample)), std::string::npos);
  }
  const std::string readme = ReadFile(ORVEX_README);
  EXPECT_NE(Squeezed(readme).find("`abab` lists `aa` (`aba` less its `b`), while `aba` lists nothing"),
            std::string::npos);
}

TEST(ManualsTest, UserGuideLinksLandOnAHeadingOrAnInstalledFile) {
  const std::string guide = ReadFile(std::string(ORVEX_GUIDE_DIR) + "/README.html");
  std::set<std::string> ids;
  for (std::size_t at = 0; (at = guide.find(" id=\"", at)) != std::string::npos;) {
    at += 5;
    ids.insert(guide.substr(at, guide.find('"', at) - at));
  }
  EXPECT_EQ(ids.count("menu-commands-and-keys"), 1u);
  int sectionLinks = 0;
  for (std::size_t at = 0; (at = guide.find("href=\"", at)) != std::string::npos;) {
    at += 6;
    const std::string target = guide.substr(at, guide.find('"', at) - at);
    if (target.rfind("http", 0) == 0 || target.rfind("mailto:", 0) == 0) continue;
    if (target[0] == '#') {
      ++sectionLinks;
      EXPECT_EQ(ids.count(target.substr(1)), 1u) << "no heading for the link " << target;
    } else {
      EXPECT_TRUE(std::ifstream(std::string(ORVEX_GUIDE_DIR) + "/" + target).good())
          << "the guide links " << target << ", which is not installed beside it";
    }
  }
  EXPECT_GE(sectionLinks, 3);
}

}  // namespace
