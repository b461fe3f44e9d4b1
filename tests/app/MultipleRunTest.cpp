// String > Multiple Run...: the table of strings with their results and
// expectations (alone, then through the window), loading strings files and
// refusing bad ones without losing rows, saving CSV, and a row's
// derivation tree or run on the DFA.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/res/LanguageTemplates.h"
#include "tests/app/DiagramTestSupport.h"
#include "tests/support/FileDialogAnswer.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TempCurrentFolder.h"
#include "winlib/Clipboard.h"
#include "winlib/testing/Testing.h"

namespace diagram_test {
namespace {

using grammar_dlg_test::FieldText;
using grammar_dlg_test::Type;

// Strings ending in "ab", right-linear; and the same language left-linear.
CGrammar EndsInAb() { return MakeGrammar("SA", "ab", 'S', {"S->aS", "S->bS", "S->aA", "A->b"}); }
// A left-linear grammar for the same language as EndsInAb. Both grammars must yield the same table
// in ResultsExpectationsAndStepsForBothLinearities.
CGrammar EndsInAbLeft() { return MakeGrammar("ST", "ab", 'S', {"S->Tab", "S->ab", "T->Ta", "T->Tb", "T->a", "T->b"}); }

// Parses strings-file text with ReadStringsText. If parsing fails, the test records a failure and
// the function still returns whatever strings were read. The line number it reports is not used.
std::vector<CRunString> Strings(const CString& text) {
  std::vector<CRunString> strings;
  int line = 0;
  CString reason;
  EXPECT_TRUE(ReadStringsText(text, strings, line, reason)) << reason;
  return strings;
}

// Copies every column of every row into one nested vector, so a whole table can be compared with a
// single literal.
std::vector<std::vector<CString>> Cells(const CMultipleRunTable& table) {
  std::vector<std::vector<CString>> cells;
  for (int r = 0; r < table.GetRowCount(); ++r) {
    cells.emplace_back();
    for (int c = 0; c < CMultipleRunTable::COLUMN_COUNT; ++c) cells.back().push_back(table.GetText(r, c));
  }
  return cells;
}

// The two marks shown in the "As expected" column: kCheck where the result matches the expectation
// and kCross where it does not.
const char kCheck[] = "\xE2\x9C\x93";
const char kCross[] = "\xE2\x9C\x97";

// The file has seven lines, and its blank line is skipped, giving six rows. A word after a space
// or tab sets the expectation: accept or + means Accepted, reject or - means Rejected, and no word
// leaves both Expected and As expected empty. Five rows carry expectations and four of them match;
// only "aab -" is accepted against its expectation. This gives "4 of 5 as expected (1 without an
// expectation)".
TEST(MultipleRunTable, ResultsExpectationsAndStepsForBothLinearities) {
  const CString file = "ab accept\n@\treject\n\nbab +\naab -\nba\nabc reject\n";
  const std::vector<std::vector<CString>> expected = {
      {"1", "ab", "Accepted", "Accepted", kCheck, "2"},
      {"2", "@", "Rejected", "Rejected", kCheck, "0"},
      {"3", "bab", "Accepted", "Accepted", kCheck, "3"},
      {"4", "aab", "Accepted", "Rejected", kCross, "3"},
      {"5", "ba", "Rejected", "", "", "2"},
      {"6", "abc", "Rejected", "Rejected", kCheck, "2"},
  };
  for (const CGrammar& grammar : {EndsInAb(), EndsInAbLeft()}) {
    CMultipleRunTable table;
    CString reason;
    table.SetGrammar(grammar);
    ASSERT_TRUE(table.Add(Strings(file), reason)) << reason;
    EXPECT_EQ(Cells(table), expected);
    EXPECT_EQ(table.GetSummary(), "4 of 5 as expected (1 without an expectation)");
  }
}

// In CSV the "As expected" column says "yes" instead of a mark. A string containing a comma is
// quoted. A string containing quotes is quoted, with each inner quote doubled: "x" becomes
// """x""".
TEST(MultipleRunTable, SummaryWithoutExpectationsAndCsv) {
  CMultipleRunTable table;
  CString reason;
  table.SetGrammar(EndsInAb());
  EXPECT_EQ(table.GetSummary(), "No strings yet: type one above, or load a file of strings.");
  ASSERT_TRUE(table.Add(Strings("ab\nb,a\n"), reason));
  EXPECT_EQ(table.GetSummary(), "2 strings: 1 accepted, 1 rejected");
  ASSERT_TRUE(table.Add(Strings("\"x\" -\n"), reason));
  EXPECT_EQ(table.ToCsv(),
            "No.,String,Result,Expected,As expected,Steps\n"
            "1,ab,Accepted,,,2\n"
            "2,\"b,a\",Rejected,,,1\n"
            "3,\"\"\"x\"\"\",Rejected,Rejected,yes,0\n");
  // Another grammar judges the rows again.
  table.SetGrammar(MakeGrammar("S", "ab", 'S', {"S->bS", "S->a"}));
  EXPECT_EQ(table.GetText(0, CMultipleRunTable::COL_RESULT), "Rejected");
  EXPECT_EQ(table.GetText(1, CMultipleRunTable::COL_RESULT), "Rejected");
}

// Window returns the Multiple Run dialog that the main window owns.
class MultipleRunTest : public DiagramWindowTest {
 protected:
  CMultipleRunDlg& Window() { return Main().m_dlgMultipleRun; }
};

TEST_F(MultipleRunTest, TypedAndLoadedStringsFillTheTableAndBadFilesChangeNothing) {
  TempCurrentFolder folder("orvex_multirun");
  std::ofstream("good.txt") << "ab +\r\nba -\r\n@ reject\r\n";
  std::ofstream("missing-word.txt") << "ab\nba \n";
  std::ofstream("unknown-word.txt") << "ab maybe\n";
  std::ofstream("empty.txt") << "\n\n";
  // The length argument keeps the NUL and the byte after it in the string; a plain literal would
  // end at the NUL.
  std::ofstream("binary.txt") << CString("ab\0\1", 4);
  std::ofstream("accents.txt") << "ab\n\xC3\xA9t\xC3\xA9\n";
  std::ofstream("long.txt") << CString(20000, 'a') << "\n";
  {
    std::ofstream many("many.txt");
    for (int i = 0; i <= MAX_RUN_STRINGS; ++i) many << "a\n";
  }

  Main().m_grammar = EndsInAb();
  EXPECT_TRUE(PressMenuShortcut(&Main(), "Ctrl+M"));
  ASSERT_TRUE(Window().IsWindow());
  Type(Window(), IDC_MULTI_INPUT, "aab accept");
  Press(Window(), IDC_MULTI_ADD);
  EXPECT_EQ(FieldText(Window(), IDC_MULTI_INPUT), "");
  EXPECT_EQ(FieldText(Window(), IDC_MULTI_SUMMARY), "1 of 1 as expected");
  {
    FileDialogAnswer files({folder.Path() + "/good.txt"});
    Press(Window(), IDC_MULTI_LOAD);
  }
  // One typed row plus good.txt's three rows makes four. Index 2 is good.txt's second line, "ba",
  // which shows that the CRLF line ends are stripped.
  EXPECT_EQ(Window().m_lstRuns.GetItemCount(), 4);
  EXPECT_EQ(FieldText(Window(), IDC_MULTI_SUMMARY), "4 of 4 as expected");
  EXPECT_EQ(Window().m_lstRuns.GetItemText(2, CMultipleRunTable::COL_STRING), "ba");

  MessageBoxRecorder boxes;
  for (const char* name : {"missing-word.txt", "unknown-word.txt", "empty.txt", "binary.txt", "accents.txt", "long.txt",
                           "many.txt", "nowhere.txt"}) {
    EXPECT_FALSE(Window().LoadFile(folder.Path() + "/" + name)) << name;
  }
  Type(Window(), IDC_MULTI_INPUT, "ab sure");
  Press(Window(), IDC_MULTI_ADD);
  const std::vector<Shown> shown = Boxes(boxes);
  // The nine boxes are the eight refused loads plus the typed line with the unknown word "sure".
  // Only the first seven boxes have their specific reasons checked.
  ASSERT_EQ(shown.size(), 9u);
  EXPECT_NE(shown[0].text.find("line 2"), CString::npos) << shown[0].text;
  EXPECT_NE(shown[0].text.find("expectation is missing"), CString::npos) << shown[0].text;
  EXPECT_NE(shown[1].text.find("'maybe' is no expectation"), CString::npos) << shown[1].text;
  EXPECT_NE(shown[2].text.find("no strings"), CString::npos) << shown[2].text;
  EXPECT_NE(shown[3].text.find("NUL"), CString::npos) << shown[3].text;
  EXPECT_NE(shown[4].text.find("outside ASCII"), CString::npos) << shown[4].text;
  EXPECT_NE(shown[5].text.find("longer than"), CString::npos) << shown[5].text;
  EXPECT_NE(shown[6].text.find("more than"), CString::npos) << shown[6].text;
  for (const Shown& s : shown) {
    EXPECT_EQ(s.caption, "Multiple Run");
    EXPECT_NE(s.text.find("Nothing was added."), CString::npos) << s.text;
  }
  EXPECT_EQ(Window().m_lstRuns.GetItemCount(), 4) << "the rows stay";
  EXPECT_EQ(FieldText(Window(), IDC_MULTI_INPUT), "ab sure") << "the typed text stays";
}

TEST_F(MultipleRunTest, EveryColumnFitsTheTableWhichWidensWithTheWindow) {
  Main().m_grammar = EndsInAb();
  EXPECT_TRUE(PressMenuShortcut(&Main(), "Ctrl+M"));
  ASSERT_TRUE(Window().IsWindow());
  CListCtrl& list = Window().m_lstRuns;
  const auto columnsWidth = [&list] {
    int sum = 0;
    for (int c = 0; c < CMultipleRunTable::COLUMN_COUNT; ++c) sum += list.GetColumnWidth(c);
    return sum;
  };
  // Column widths may settle only after events are processed, so the test waits, within the limit
  // given, until they fit the visible width.
  PumpEventsUntil([&] { return columnsWidth() <= list.GetViewWidth(); }, 1000);
  EXPECT_LE(columnsWidth(), list.GetViewWidth()) << "the Steps column is cut";
  EXPECT_GE(list.GetColumnWidth(CMultipleRunTable::COL_STEPS), 50);
  const int string = list.GetColumnWidth(CMultipleRunTable::COL_STRING);
  CRect frame, client, clientBefore, close, closeBefore;
  Window().GetWindowRect(&frame);
  Window().GetClientRect(&clientBefore);
  Window().GetDlgItem(IDC_MULTI_CLOSE)->GetWindowRect(&closeBefore);
  // The frame is widened by 200 and heightened by 100. The String column must absorb most of the
  // extra width. The Close button must move by exactly the change in client size.
  Window().MoveWindow(frame.left, frame.top, frame.Width() + 200, frame.Height() + 100);
  Window().GetClientRect(&client);
  ASSERT_GE(client.Width(), clientBefore.Width() + 200);
  PumpEventsUntil([&] { return list.GetColumnWidth(CMultipleRunTable::COL_STRING) > string; }, 1000);
  EXPECT_GE(list.GetColumnWidth(CMultipleRunTable::COL_STRING), string + 150) << "the String column takes the room";
  EXPECT_LE(columnsWidth(), list.GetViewWidth());
  Window().GetDlgItem(IDC_MULTI_CLOSE)->GetWindowRect(&close);
  EXPECT_EQ(close.left - closeBefore.left, client.Width() - clientBefore.Width()) << "Close keeps to the right edge";
  EXPECT_EQ(close.top - closeBefore.top, client.Height() - clientBefore.Height()) << "and to the bottom";
}

TEST_F(MultipleRunTest, ClearAsksBeforeItRemovesTheRows) {
  Main().m_grammar = EndsInAb();
  EXPECT_TRUE(PressMenuShortcut(&Main(), "Ctrl+M"));
  ASSERT_TRUE(Window().IsWindow());
  for (const char* line : {"aab accept", "ba reject"}) {
    Type(Window(), IDC_MULTI_INPUT, line);
    Press(Window(), IDC_MULTI_ADD);
  }
  ASSERT_EQ(Window().m_lstRuns.GetItemCount(), 2);
  {
    // Each recorder answers the confirmation: No first, then Yes. The final Clear on an empty
    // table must show no box at all.
    MessageBoxRecorder boxes({IDNO});
    Press(Window(), IDC_MULTI_CLEAR);
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, "Remove all 2 strings of the table?");
    EXPECT_EQ(boxes.Last().caption, "Multiple Run");
    EXPECT_EQ(Window().m_lstRuns.GetItemCount(), 2) << "No keeps the rows";
  }
  {
    MessageBoxRecorder boxes({IDYES});
    Press(Window(), IDC_MULTI_CLEAR);
    EXPECT_EQ(boxes.Count(), 1);
    EXPECT_EQ(Window().m_lstRuns.GetItemCount(), 0);
  }
  MessageBoxRecorder none;
  Press(Window(), IDC_MULTI_CLEAR);
  EXPECT_EQ(none.Count(), 0) << "an empty table has nothing to ask about";
}

TEST_F(MultipleRunTest, PastedLinesBecomeRowsAndBadOnesChangeNothing) {
  Main().m_grammar = EndsInAb();
  EXPECT_TRUE(PressMenuShortcut(&Main(), "Ctrl+M"));
  ASSERT_TRUE(Window().IsWindow());
  CString reason;
  // The blank line is skipped, so three lines become three rows. The bad pastes that follow are an
  // unknown expectation, an empty clipboard and a line outside ASCII; each is refused and adds
  // nothing.
  ASSERT_TRUE(CopyTextToClipboard("ab +\nbb -\n\n@ reject\n", reason)) << reason;
  Press(Window(), IDC_MULTI_PASTE);
  EXPECT_EQ(Window().m_lstRuns.GetItemCount(), 3);
  EXPECT_EQ(FieldText(Window(), IDC_MULTI_SUMMARY), "3 of 3 as expected");
  EXPECT_EQ(Window().m_lstRuns.GetItemText(1, CMultipleRunTable::COL_STRING), "bb");
  MessageBoxRecorder boxes;
  for (const char* bad : {"ab maybe\n", "", "\xC3\xA9\n"}) {
    ASSERT_TRUE(CopyTextToClipboard(bad, reason)) << reason;
    Press(Window(), IDC_MULTI_PASTE);
  }
  const std::vector<Shown> shown = Boxes(boxes);
  ASSERT_EQ(shown.size(), 3u);
  for (const Shown& s : shown) EXPECT_NE(s.text.find("Nothing was added."), CString::npos) << s.text;
  EXPECT_EQ(Window().m_lstRuns.GetItemCount(), 3) << "the rows stay";
}

TEST_F(MultipleRunTest, ADoubleClickShowsTheTreeOrTheRunAndResultsSaveAsCsv) {
  TempCurrentFolder folder("orvex_multirun_show");
  Main().m_grammar = EndsInAb();
  Main().OnMultipleRun();
  ASSERT_TRUE(Window().IsWindow());
  Type(Window(), IDC_MULTI_INPUT, "bab");
  Press(Window(), IDC_MULTI_ADD);
  Type(Window(), IDC_MULTI_INPUT, "abba");
  Press(Window(), IDC_MULTI_ADD);

  // Double-clicking row 0, the accepted "bab", opens the derivation tree with its three steps.
  // Double-clicking row 1, the rejected "abba", starts a run of that input on the DFA window.
  ASSERT_TRUE(DoubleClickListItem(&Window().m_lstRuns, 0));
  ASSERT_TRUE(Main().m_dlgDerivationTree.IsWindow());
  EXPECT_EQ(Main().m_dlgDerivationTree.GetSelectedSteps(), (std::vector<CString>{"S->bS", "S->aA", "A->b"}));

  ASSERT_TRUE(DoubleClickListItem(&Window().m_lstRuns, 1));
  ASSERT_TRUE(Main().m_dlgDfa.IsWindow());
  ASSERT_TRUE(Main().m_dlgDfa.GetDiagramRun().IsActive());
  EXPECT_EQ(Main().m_dlgDfa.GetDiagramRun().GetRun()->GetInput(), "abba");

  {
    FileDialogAnswer files({folder.Path() + "/results.csv"});
    Press(Window(), IDC_MULTI_SAVE);
    // The dialog that was answered must have been a save dialog, not an open dialog.
    EXPECT_FALSE(files.Last().open);
  }
  std::ifstream in(folder.Path() + "/results.csv");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "No.,String,Result,Expected,As expected,Steps\n1,bab,Accepted,,,3\n2,abba,Rejected,,,4\n");
  // Showing rows must leave the working grammar's four productions unchanged.
  EXPECT_EQ(Main().m_grammar.GetProductionCount(), 4);
}

// Save CSV over an old file on a full disk: told, the old file as it was.
TEST_F(MultipleRunTest, SavingCsvOntoAFullDiskKeepsTheOldFile) {
  // The old results.csv is written before the disk is filled. After the failed save, its content
  // must be unchanged and it must be the only name in the folder. The table's row must also stay.
  CFullDisk disk;
  ASSERT_FALSE(disk.Dir().empty());
  const std::string path = disk.Path("results.csv");
  std::ofstream(path) << "No.,String\n1,old\n";
  disk.Fill();
  Main().m_grammar = EndsInAb();
  Main().OnMultipleRun();
  ASSERT_TRUE(Window().IsWindow());
  Type(Window(), IDC_MULTI_INPUT, "bab");
  Press(Window(), IDC_MULTI_ADD);
  MessageBoxRecorder boxes;
  FileDialogAnswer files({path});
  Press(Window(), IDC_MULTI_SAVE);
  ASSERT_EQ(Boxes(boxes).size(), 1u);
  EXPECT_EQ(Boxes(boxes)[0].text, "Orvex cannot save the results to " + path + ":\n" + disk.Reason());
  disk.Empty();
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "No.,String\n1,old\n");
  EXPECT_EQ(disk.Names(), std::vector<std::string>{"results.csv"});
  EXPECT_EQ(Window().m_lstRuns.GetItemCount(), 1) << "the row stays";
}

// A left-linear grammar's rejected row runs on the DFA of the grammar
// converted to right-linear, as orvex-cli show draws it, where the DFA
// command itself refuses left-linear grammars.
TEST_F(MultipleRunTest, ARejectedRowOfALeftLinearGrammarRunsOnItsConvertedDfa) {
  Main().m_grammar = EndsInAbLeft();
  Main().OnMultipleRun();
  ASSERT_TRUE(Window().IsWindow());
  Type(Window(), IDC_MULTI_INPUT, "abba");
  Press(Window(), IDC_MULTI_ADD);
  MessageBoxRecorder boxes;
  ASSERT_TRUE(DoubleClickListItem(&Window().m_lstRuns, 0));
  EXPECT_TRUE(Boxes(boxes).empty()) << Boxes(boxes)[0].text;
  ASSERT_TRUE(Main().m_dlgDfa.IsWindow());
  ASSERT_TRUE(Main().m_dlgDfa.GetDiagramRun().IsActive());
  EXPECT_EQ(Main().m_dlgDfa.GetDiagramRun().GetRun()->GetInput(), "abba");
  EXPECT_EQ(Main().m_grammar.GetLinearity(), LIN_LEFT) << "the working grammar stays";
}

// Ctrl+M is still handled without a grammar, but only a box captioned "Multiple Run" appears, and
// the window stays closed.
TEST_F(MultipleRunTest, WithoutAGrammarItIsRefused) {
  MessageBoxRecorder boxes;
  EXPECT_TRUE(PressMenuShortcut(&Main(), "Ctrl+M"));
  EXPECT_FALSE(Window().IsWindow());
  ASSERT_EQ(Boxes(boxes).size(), 1u);
  EXPECT_EQ(Boxes(boxes)[0].caption, "Multiple Run");
}

}  // namespace
}  // namespace diagram_test
