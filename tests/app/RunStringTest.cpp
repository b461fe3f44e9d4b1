// Run String on the automaton windows: Ctrl+R and the right-click menu, the
// step keys while a run is on (and only then), Esc ending the run but not
// the window, asking for a string when none was accepted, and the same
// verdict in the NFA, DFA and minimised-DFA windows as Substrings Accepted
// gives for the whole string.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "tests/app/DiagramTestSupport.h"
#include "tests/app/GrammarDlgTestSupport.h"
#include "winlib/Menu.h"
#include "winlib/testing/Testing.h"

namespace diagram_test {
namespace {

// The worked example S->abA, A->bA, A->ab, S->@.
CGrammar Worked() { return MakeGrammar("SA", "ab", 'S', {"S->abA", "A->bA", "A->ab", "S->@"}); }

// One window to run strings in, opened by its command.
struct Window {
  const char* name;
  void (CMainDlg::*open)();
  std::function<CAutomatonDlg&(CMainDlg&)> window;
};

const Window kWindows[] = {
    {"NFA", &CMainDlg::OnNfaShow, [](CMainDlg& m) -> CAutomatonDlg& { return m.m_dlgNfa; }},
    {"DFA", &CMainDlg::OnDfaShow, [](CMainDlg& m) -> CAutomatonDlg& { return m.m_dlgDfa; }},
    {"minimised DFA", &CMainDlg::OnDfaMinimize, [](CMainDlg& m) -> CAutomatonDlg& { return m.m_dlgDfa; }},
};

class RunStringTest : public DiagramWindowTest {
 protected:
  CAutomatonDlg& Open(const Window& w) {
    (Main().*w.open)();
    CAutomatonDlg& window = w.window(Main());
    EXPECT_TRUE(window.IsWindow()) << w.name;
    return window;
  }
  void Accept(const CString& text) {
    Main().m_dlgString.m_bAccepted = true;
    Main().m_dlgString.m_strLastAccepted = text;
    Main().m_dlgString.m_strInput = text;
  }
  static int Step(CAutomatonDlg& w) { return w.GetDiagramRun().GetStep(); }
  // The last `n` entries of a menu (all of them when it has fewer).
  static std::vector<CString> Tail(const std::vector<CString>& items, std::size_t n) {
    return std::vector<CString>(items.end() - static_cast<std::ptrdiff_t>(std::min(n, items.size())), items.end());
  }
};

TEST_F(RunStringTest, KeysStepTheRunAndEscEndsItButNotTheWindow) {
  Main().m_grammar = Worked();
  Accept("ab");
  CAutomatonDlg& dfa = Open(kWindows[1]);
  const std::vector<CDrawOp> picture = dfa.GetKeptPicture();
  SendKeyToWindow(&dfa, 'R', MOD_CONTROL);
  ASSERT_TRUE(dfa.GetDiagramRun().IsActive());
  EXPECT_FALSE(dfa.GetOverlayPicture().empty());

  struct Key {
    int vk;
    int step;
  } const keys[] = {{VK_RIGHT, 1}, {VK_SPACE, 2}, {VK_RIGHT, 2}, {VK_LEFT, 1},
                    {VK_LEFT, 0},  {VK_LEFT, 0},  {VK_END, 2},   {VK_HOME, 0}};
  for (const Key& k : keys) {
    SendKeyToWindow(&dfa, k.vk);
    EXPECT_EQ(Step(dfa), k.step) << "after key " << k.vk;
  }
  EXPECT_EQ(dfa.GetKeptPicture().size(), picture.size());  // the picture itself is never redrawn

  SendKeyToWindow(&dfa, VK_ESCAPE);
  EXPECT_FALSE(dfa.GetDiagramRun().IsActive());
  EXPECT_TRUE(dfa.GetOverlayPicture().empty());
  EXPECT_TRUE(dfa.IsWindow()) << "Esc ended the run, not the window";
}

TEST_F(RunStringTest, WithoutARunTheStepKeysDoNothing) {
  Main().m_grammar = Worked();
  Accept("ab");
  CAutomatonDlg& nfa = Open(kWindows[0]);
  for (int vk : {VK_RIGHT, VK_SPACE, VK_LEFT, VK_HOME, VK_END}) {
    EXPECT_FALSE(nfa.OnKeyDown(static_cast<unsigned>(vk), 0)) << vk;
  }
  EXPECT_TRUE(nfa.GetOverlayPicture().empty());
}

TEST_F(RunStringTest, WithoutAnAcceptedStringItAsksAndRunsTheAnswer) {
  Main().m_grammar = Worked();
  CAutomatonDlg& dfa = Open(kWindows[1]);
  SendKeyToWindow(&dfa, 'R', MOD_CONTROL);
  EXPECT_FALSE(dfa.GetDiagramRun().IsActive());
  ASSERT_TRUE(Main().m_dlgString.IsWindow());
  grammar_dlg_test::Type(Main().m_dlgString, IDC_STRING_TEXT, "abab");
  Press(Main().m_dlgString, IDC_STRING_OK);
  ASSERT_TRUE(dfa.GetDiagramRun().IsActive());
  EXPECT_EQ(dfa.GetDiagramRun().GetRun()->GetInput(), "abab");
  // The next accepted string does not start another run by itself.
  dfa.GetDiagramRun().End();
  Main().OnStringAccept();
  Press(Main().m_dlgString, IDC_STRING_OK);
  EXPECT_FALSE(dfa.GetDiagramRun().IsActive());
}

TEST_F(RunStringTest, RightClickMenuOffersTheRunAndItsSteps) {
  Main().m_grammar = Worked();
  Accept("ab");
  CAutomatonDlg& nfa = Open(kWindows[0]);
  std::vector<CString> items;
  int answer = ID_RUN_STRING;
  const PopupMenuHandler previous = SetPopupMenuHandler([&](const CMenu& menu) {
    items.clear();
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) items.push_back(menu.GetMenuString(i));
    return answer;
  });
  nfa.OnContextMenu(CPoint{-1, -1});
  // The run's entries close the window's menu, below its view entries.
  EXPECT_EQ(Tail(items, 2), (std::vector<CString>{"", "&Run String...\tCtrl+R"}));
  ASSERT_TRUE(nfa.GetDiagramRun().IsActive());

  answer = ID_RUN_TO_END;
  nfa.OnContextMenu(CPoint{-1, -1});
  EXPECT_EQ(Tail(items, 8), (std::vector<CString>{"", "&Run String...\tCtrl+R", "", "&Step\tRight", "&Back\tLeft",
                                                  "Re&start\tHome", "Run to &End\tEnd", "&Close Run\tEsc"}));
  EXPECT_EQ(Step(nfa), 2);
  answer = ID_RUN_CLOSE;
  nfa.OnContextMenu(CPoint{-1, -1});
  EXPECT_FALSE(nfa.GetDiagramRun().IsActive());
  SetPopupMenuHandler(previous);
}

TEST_F(RunStringTest, ANewPictureEndsTheRun) {
  Main().m_grammar = Worked();
  Accept("ab");
  CAutomatonDlg& dfa = Open(kWindows[1]);
  SendKeyToWindow(&dfa, 'R', MOD_CONTROL);
  ASSERT_TRUE(dfa.GetDiagramRun().IsActive());
  Open(kWindows[2]);
  EXPECT_FALSE(dfa.GetDiagramRun().IsActive());
  EXPECT_TRUE(dfa.GetOverlayPicture().empty());
}

// Every window's verdict on the whole string is Substrings Accepted's.
TEST_F(RunStringTest, EveryWindowAgreesWithSubstringsAccepted) {
  const CGrammar grammars[] = {
      Worked(),
      MakeGrammar("SA", "ab", 'S', {"S->aS", "S->aA", "A->b"}),
      MakeGrammar("SAB", "ab", 'S', {"S->aS", "S->bS", "S->aA", "A->aB", "A->bB", "B->a", "B->b"}),
  };
  const CString strings[] = {"ab", "abab", "aab", "ba", "abba", "bbaab", "aaba"};
  for (const CGrammar& grammar : grammars) {
    for (const CString& text : strings) {
      Main().m_grammar = grammar;
      Accept(text);
      MessageBoxRecorder boxes;
      Main().OnSubstringsAccepted();
      const std::shared_ptr<const CSubstringRunResult>& listed = Main().m_dlgSubstrings.GetRun();
      const std::vector<CString> found = listed != nullptr ? listed->m_strAccepted.Texts() : std::vector<CString>();
      const bool whole =
          std::find(found.begin(), found.end(), text) != found.end() && !found.empty() && listed->m_nAccepted > 0;
      for (const Window& w : kWindows) {
        CAutomatonDlg& window = Open(w);
        SendKeyToWindow(&window, 'R', MOD_CONTROL);
        SendKeyToWindow(&window, VK_END);
        const CStringRun* run = window.GetDiagramRun().GetRun();
        ASSERT_NE(run, nullptr) << w.name;
        EXPECT_EQ(run->IsAccepted(), whole) << w.name << " on " << text;
        EXPECT_EQ(Step(window), run->GetLastStep()) << w.name;
      }
    }
  }
}

}  // namespace
}  // namespace diagram_test
