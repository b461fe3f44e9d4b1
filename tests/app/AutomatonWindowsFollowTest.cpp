// The NFA and DFA windows are titled "...for current Regular Grammar": when
// the working grammar changes (Edit's OK, Open, New + OK), each open one
// shows the new grammar's automaton, built as its command builds it, or is
// closed, without a message, where its command would now be refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "automata/AutomatonText.h"
#include "automata/Dfa.h"
#include "automata/Nfa.h"
#include "tests/app/DiagramTestSupport.h"
#include "tests/support/FileDialogAnswer.h"
#include "winlib/testing/Testing.h"

namespace diagram_test {
namespace {

// One automaton command: how to run it, its window, and the automaton it
// shows for a grammar, in text form.
struct Window {
  const char* name;
  void (CMainDlg::*command)();
  std::function<CAutomatonDlg&(CMainDlg&)> window;
  std::function<CString(const CGrammar&)> expected;
};

CString NfaOf(const CGrammar& grammar) {
  CNfa nfa;
  grammar.BuildNfa(nfa);
  return ToText(nfa);
}

CString DfaOf(const CGrammar& grammar, bool minimize) {
  CDfa dfa;
  grammar.BuildDfa(dfa);
  if (minimize) dfa.Minimize();
  return ToText(dfa);
}

const Window kWindows[] = {
    {"NfaShow", &CMainDlg::OnNfaShow, [](CMainDlg& m) -> CAutomatonDlg& { return m.m_dlgNfa; }, NfaOf},
    {"DfaShow", &CMainDlg::OnDfaShow, [](CMainDlg& m) -> CAutomatonDlg& { return m.m_dlgDfa; },
     [](const CGrammar& g) { return DfaOf(g, false); }},
    {"DfaMinimize", &CMainDlg::OnDfaMinimize, [](CMainDlg& m) -> CAutomatonDlg& { return m.m_dlgDfa; },
     [](const CGrammar& g) { return DfaOf(g, true); }},
};

void PrintTo(const Window& w, std::ostream* os) { *os << w.name; }

CString Example(const CString& name) { return (std::filesystem::path(ORVEX_EXAMPLES_DIR) / name).string(); }

// Every box but the ones the change itself asks or tells.
std::vector<CString> Refusals(const MessageBoxRecorder& boxes) {
  std::vector<CString> texts;
  for (const Shown& box : Boxes(boxes)) {
    if (box.text.find("Operation") != CString::npos || box.text.find("enter a grammar") != CString::npos ||
        box.text.find("left linear grammars") != CString::npos || box.text.find("cannot be shown") != CString::npos) {
      texts.push_back(box.text);
    }
  }
  return texts;
}

class AutomatonWindowsFollowTest : public DiagramWindowTest, public testing::WithParamInterface<Window> {
 protected:
  CAutomatonDlg& Shown() { return GetParam().window(Main()); }

  // The working grammar S->aS | b, saved nowhere, with the window open on it.
  void OpenOnFirstGrammar() {
    Main().m_grammar = MakeGrammar("SA", "ab", 'S', {"S->aS", "S->b"});
    (Main().*GetParam().command)();
    ASSERT_TRUE(Shown().IsWindowVisible());
    m_strFirst = ToText(*Shown().GetAutomaton());
    ASSERT_EQ(m_strFirst, GetParam().expected(Main().m_grammar));
  }

  void ExpectShowsTheWorkingGrammar() {
    ASSERT_TRUE(Shown().IsWindow());
    EXPECT_TRUE(Shown().IsWindowVisible());
    ASSERT_NE(Shown().GetAutomaton(), nullptr);
    const CString shown = ToText(*Shown().GetAutomaton());
    EXPECT_EQ(shown, GetParam().expected(Main().m_grammar));
    EXPECT_NE(shown, m_strFirst);
  }

  CString m_strFirst;
};

TEST_P(AutomatonWindowsFollowTest, EditsOkRebuildsTheWindow) {
  OpenOnFirstGrammar();
  MessageBoxRecorder boxes;
  ChooseEdit();
  EnterVariable(Edit(), "B");
  EnterProduction(Edit(), "S->aB");
  EnterProduction(Edit(), "B->bS");
  Press(Edit(), IDC_EDIT_OK);
  EXPECT_FALSE(Edit().IsWindow());
  ExpectShowsTheWorkingGrammar();
  EXPECT_EQ(Refusals(boxes), std::vector<CString>{});
}

TEST_P(AutomatonWindowsFollowTest, EditsOkClosesTheWindowWhenTheGrammarTurnsLeftLinear) {
  Main().m_grammar = MakeGrammar("SA", "ab", 'S', {"S->a", "A->b"});
  (Main().*GetParam().command)();
  ASSERT_TRUE(Shown().IsWindowVisible());
  MessageBoxRecorder boxes;
  ChooseEdit();
  EnterProduction(Edit(), "S->Ab");
  Press(Edit(), IDC_EDIT_OK);
  EXPECT_EQ(Main().m_grammar.GetLinearity(), LIN_LEFT);
  EXPECT_FALSE(Shown().IsWindow());
  EXPECT_EQ(Refusals(boxes), std::vector<CString>{});
}

TEST_P(AutomatonWindowsFollowTest, OpenRebuildsOrClosesTheWindow) {
  OpenOnFirstGrammar();
  {
    MessageBoxRecorder boxes({IDNO});  // the first grammar is not saved
    FileDialogAnswer files({Example("ends-in-a-or-b.grammar")});
    ChooseGrammarCommand(ID_GRAMMAR_OPEN);
    ExpectShowsTheWorkingGrammar();
    EXPECT_EQ(Refusals(boxes), std::vector<CString>{});
  }
  {
    MessageBoxRecorder boxes;
    FileDialogAnswer files({Example("left-linear.grammar")});
    ChooseGrammarCommand(ID_GRAMMAR_OPEN);
    EXPECT_EQ(Main().m_grammar.GetLinearity(), LIN_LEFT);
    EXPECT_FALSE(Shown().IsWindow());
    EXPECT_EQ(Refusals(boxes), std::vector<CString>{});
  }
}

TEST_P(AutomatonWindowsFollowTest, NewAndOkRebuildsTheWindowForTheNewGrammar) {
  OpenOnFirstGrammar();
  ChooseNewAnsweringNo();
  MessageBoxRecorder boxes;
  EnterVariable(New(), "S");
  EnterTerminal(New(), "a");
  EnterTerminal(New(), "c");
  ChooseStart(New(), "S");
  EnterProduction(New(), "S->acS");
  EnterProduction(New(), "S->@");
  Press(New(), IDC_NEW_OK);
  EXPECT_FALSE(Main().m_bNewGrammarPending);  // the window's command took it over
  EXPECT_EQ(Main().m_grammar.GetProductionCount(), 2);
  ExpectShowsTheWorkingGrammar();
  EXPECT_EQ(Refusals(boxes), std::vector<CString>{});
  // The title's unsaved mark still holds for a grammar of no file.
  EXPECT_EQ(Main().GetWindowText().rfind("*Untitled", 0), 0u) << Main().GetWindowText();
}

// Without an open automaton window nothing is built and a New grammar waits
// to be taken over as before.
TEST_P(AutomatonWindowsFollowTest, ClosedWindowsStayClosed) {
  OpenOnFirstGrammar();
  Shown().DestroyWindow();
  ChooseNewAnsweringNo();
  EnterVariable(New(), "S");
  EnterTerminal(New(), "a");
  ChooseStart(New(), "S");
  EnterProduction(New(), "S->a");
  Press(New(), IDC_NEW_OK);
  EXPECT_TRUE(Main().m_bNewGrammarPending);
  EXPECT_FALSE(Main().m_dlgNfa.IsWindow());
  EXPECT_FALSE(Main().m_dlgDfa.IsWindow());
}

INSTANTIATE_TEST_SUITE_P(Table, AutomatonWindowsFollowTest, testing::ValuesIn(kWindows),
                         [](const testing::TestParamInfo<Window>& info) { return std::string(info.param.name); });

// Both windows open: each is rebuilt as its own command builds it, the DFA
// window minimised when it showed DFA > Minimize.
TEST_F(DiagramWindowTest, BothWindowsAreRebuiltEachAsItsCommand) {
  Main().m_grammar = MakeGrammar("SA", "ab", 'S', {"S->aS", "S->b"});
  Main().OnNfaShow();
  Main().OnDfaMinimize();
  MessageBoxRecorder boxes({IDNO});
  FileDialogAnswer files({Example("ends-in-a-or-b.grammar")});
  ChooseGrammarCommand(ID_GRAMMAR_OPEN);
  ASSERT_TRUE(Main().m_dlgNfa.IsWindowVisible());
  ASSERT_TRUE(Main().m_dlgDfa.IsWindowVisible());
  EXPECT_EQ(ToText(*Main().m_dlgNfa.GetAutomaton()), NfaOf(Main().m_grammar));
  EXPECT_EQ(ToText(*Main().m_dlgDfa.GetAutomaton()), DfaOf(Main().m_grammar, true));
  EXPECT_NE(DfaOf(Main().m_grammar, true), DfaOf(Main().m_grammar, false));
}

}  // namespace
}  // namespace diagram_test
