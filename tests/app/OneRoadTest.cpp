// The windows and orvex-cli ask the model the same questions by the same
// roads: on the same files, Multiple Run and `run`, Language Facts and
// `facts`, Compare With and `compare` give the same answers.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/res/LanguageTemplates.h"
#include "cli/Commands.h"
#include "tests/app/DiagramTestSupport.h"
#include "tests/support/TempCurrentFolder.h"

namespace diagram_test {
namespace {

using grammar_dlg_test::FieldText;

const std::string kExamples = ORVEX_EXAMPLES_DIR;

// A subcommand run in this process; its standard output.
std::string CliOut(int (*command)(CCliIo&, const std::vector<CString>&), const std::vector<CString>& args) {
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  CCliIo io{in, out, err};
  command(io, args);
  EXPECT_EQ(err.str(), "") << args[0];
  return out.str();
}

// Every string over a and b up to length 5, and two with another letter.
std::string StringsFile() {
  std::string text = "@\n";
  std::vector<std::string> level{""};
  for (int length = 1; length <= 5; ++length) {
    std::vector<std::string> next;
    for (const std::string& s : level) {
      for (const char c : {'a', 'b'}) {
        next.push_back(s + c);
        text += next.back() + "\n";
      }
    }
    level = next;
  }
  return text + "abc\nc\n";
}

// The quoted counterexample of a verdict, or "" when there is none.
std::string Quoted(const std::string& verdict) {
  const std::size_t open = verdict.find('"');
  return open == std::string::npos ? std::string() : verdict.substr(open + 1, verdict.find('"', open + 1) - open - 1);
}

class OneRoadTest : public DiagramWindowTest {};

TEST_F(OneRoadTest, TheWindowsAndTheCommandLineGiveTheSameAnswers) {
  TempCurrentFolder folder("orvex_one_road");
  const std::string strings = folder.Path() + "/strings.txt";
  std::ofstream(strings) << StringsFile();
  const std::vector<std::string> names = {"ab-b-star-ab",    "any-number-of-a", "ends-in-a-or-b",
                                          "fifth-from-last", "left-linear",     "student-answer"};
  for (const std::string& name : names) {
    const CString path = kExamples + "/" + name + ".grammar";
    ASSERT_TRUE(Main().OpenGrammarFile(path)) << name;

    // Multiple Run and run.
    Main().OnMultipleRun();
    CMultipleRunDlg& run = Main().m_dlgMultipleRun;
    ASSERT_TRUE(run.IsWindow()) << name;
    {
      MessageBoxRecorder clear({IDYES});  // Clear asks before it removes the rows
      run.OnClear();
    }
    ASSERT_TRUE(run.LoadFile(strings)) << name;
    std::string table;
    for (int r = 0; r < run.m_table.GetRowCount(); ++r) {
      const CMultipleRunTable::CRow& row = run.m_table.GetRow(r);
      table += (row.m_bAccepted ? "accepted\t" : "rejected\t") + row.m_strWritten + "\n";
    }
    EXPECT_EQ(table, CliOut(RunRunCommand, {path, strings})) << name;

    // Language Facts and facts: the counts and the first strings.
    CLanguageFactsText facts;
    CString reason;
    ASSERT_TRUE(DescribeLanguage(Main().m_grammar, facts, reason)) << reason;
    std::string counts;
    for (const CString& count : facts.m_counts) counts += " " + count;
    std::string first = " " + facts.m_strFirst;
    for (std::size_t at = first.find(", "); at != std::string::npos; at = first.find(", ")) first.replace(at, 2, " ");
    if (first.size() > 4 && first.compare(first.size() - 4, 4, " ...") == 0) first.resize(first.size() - 4);
    const std::string cli = CliOut(RunFactsCommand, {path});
    EXPECT_NE(cli.find("\ncounts by length 0-10:" + counts + "\n"), std::string::npos) << name << "\n" << cli;
    EXPECT_NE(cli.find("\nfirst strings:" + first + "\n"), std::string::npos) << name << "\n" << cli;

    // Compare With and compare, against every example.
    Main().OnCompareWith();
    for (const std::string& other : names) {
      const CString otherPath = kExamples + "/" + other + ".grammar";
      ASSERT_TRUE(Main().m_dlgCompare.CompareWithFile(otherPath)) << name << " " << other;
      const std::string verdict = FieldText(Main().m_dlgCompare, IDC_COMPARE_VERDICT);
      const std::string line = CliOut(RunCompareCommand, {path, otherPath});
      EXPECT_EQ(verdict == "Equivalent.", line == "equivalent\n") << name << " " << other;
      EXPECT_EQ(Quoted(verdict), Quoted(line)) << name << " " << other;
    }
  }
}

}  // namespace
}  // namespace diagram_test
