// Undo and Redo in the main window: for every command that changes the
// working grammar, Ctrl+Z gives back the grammar, its file and the caption
// as they were (the '*' included), the open NFA window follows, and
// Ctrl+Shift+Z and Ctrl+Y do the command again; the items are named after
// the step and greyed when there is none; at least 100 steps are kept.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "automata/AutomatonText.h"
#include "automata/Nfa.h"
#include "grammar/GrammarFile.h"
#include "tests/app/GrammarDlgTestSupport.h"
#include "tests/support/FileDialogAnswer.h"
#include "winlib/testing/Testing.h"

namespace grammar_dlg_test {
namespace {

namespace fs = std::filesystem;

const CString kDash = "\xE2\x80\x94";

// Builds a fresh NFA from the grammar and returns its text form. The open NFA window's automaton
// can then be compared by text with what the grammar yields at that moment.
CString NfaOf(const CGrammar& grammar) {
  CNfa nfa;
  grammar.BuildNfa(nfa);
  return ToText(nfa);
}

// Each test gets its own scratch directory holding two grammar files: first.grammar with variables
// S and A, and second.grammar with S only. Open and Open Recent then switch between two different
// grammars.
class UndoRedoTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // The name carries the process id and the test name, so concurrent runs and separate tests
    // never write to the same files. remove_all first clears whatever an earlier run left there.
    m_dir = fs::temp_directory_path() / ("orvex-undo-" + std::to_string(::getpid()) + "-" +
                                         testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
    Write("first.grammar", "variables: S A\nterminals: a b\nstart: S\nS -> aA | b\nA -> b | bS\n");
    Write("second.grammar", "variables: S\nterminals: c\nstart: S\nS -> cS | c\n");
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    fs::remove_all(m_dir);
  }
  // The full path of a file inside this test's directory.
  CString Temp(const CString& name) const { return (m_dir / name).string(); }
  // Binary mode keeps the "\n" line ends exactly as given, and an existing file is overwritten.
  void Write(const CString& name, const CString& text) { std::ofstream(Temp(name), std::ios::binary) << text; }

  // Opens `path` through the Grammar menu with the file dialog's answer prepared in advance. The
  // assertion requires the helper to report a Count of 1 afterwards.
  void OpenThroughMenu(const CString& path) {
    FileDialogAnswer files({path});
    ChooseGrammarCommand(ID_GRAMMAR_OPEN);
    ASSERT_EQ(files.Count(), 1);
  }
  // The item of the Grammar menu with command `id`: its text and whether it
  // is greyed.
  CString ItemText(int id) { return Find(id).first; }
  // MF_GRAYED is one bit of the menu state, so it is tested by mask; other flags may be set
  // alongside it.
  bool Greyed(int id) { return (Find(id).second & MF_GRAYED) != 0; }
  std::pair<CString, unsigned> Find(int id) {
    CMenu* grammar = Main().GetMenu()->GetSubMenu(0);
    for (int i = 0; i < grammar->GetMenuItemCount(); ++i) {
      if (grammar->GetMenuItemID(i) == id) return {grammar->GetMenuString(i), grammar->GetMenuState(i)};
    }
    return {"<none>", 0};
  }
  // The working grammar as a user sees it: a New grammar still pending
  // counts.
  const CGrammar& Shown() { return Main().m_bNewGrammarPending ? New().m_grammar : Main().m_grammar; }

  // The scratch directory: created in SetUp, deleted in TearDown.
  fs::path m_dir;
};

// Everything Undo must give back, and Redo bring again.
struct Seen {
  CGrammar grammar;
  // The whole window caption, including a leading '*' while the grammar is unsaved.
  CString title;
  // The working file's path; it is empty when no file is open.
  CString path;
  CString nfa;  // the open NFA window's automaton
};

// Each case opens first.grammar, clears the history, shows the NFA window and records the state.
// It then acts and checks Undo by Ctrl+Z, Redo by Ctrl+Shift+Z, then Undo by the menu item and
// Redo by Ctrl+Y.
TEST_F(UndoRedoTest, EveryCommandThatChangesTheGrammarIsUndoneAndRedone) {
  struct Case {
    const char* command;
    std::function<void()> act;
    const char* step;  // the name in "Undo ..."
  };
  // With step "Edit", the expected items are "&Undo Edit\tCtrl+Z" and "&Redo Edit\tCtrl+Shift+Z".
  const Case cases[] = {
      {"New + OK", [this] { EnterSmallGrammar(); }, "New"},
      {"Edit's OK after adding",
       [this] {
         ChooseEdit();
         MessageBoxRecorder boxes;
         EnterProduction(Edit(), "A->a");
         Press(Edit(), IDC_EDIT_OK);
       },
       "Edit"},
      {"Edit's OK after Delete Production",
       [this] {
         ChooseEdit();
         MessageBoxRecorder boxes;
         Press(Edit(), IDC_EDIT_DELETE_PRODUCTION);
         ASSERT_TRUE(Edit().m_dlgDeleteProduction.IsWindow());
         Press(Edit().m_dlgDeleteProduction, IDC_DELETE_DELETE);
         Press(Edit(), IDC_EDIT_OK);
       },
       "Edit"},
      {"Edit's OK after Reset Linearity",
       [this] {
         ChooseEdit();
         // The one queued answer, IDOK, is given to the message box Reset Linearity raises.
         MessageBoxRecorder boxes({IDOK});
         Press(Edit(), IDC_EDIT_RESET_LINEARITY);
         Press(Edit(), IDC_EDIT_OK);
       },
       "Edit"},
      {"Open", [this] { OpenThroughMenu(Temp("second.grammar")); }, "Open"},
      {"Open Recent",
       [this] {
         Main().AddRecentFile(Temp("second.grammar"));
         // Position 13 of the Grammar menu is taken to be the recent-files submenu. Its entry 0 is
         // expected to be second.grammar, the file just added.
         CMenu* recent = Main().GetMenu()->GetSubMenu(0)->GetSubMenu(13);
         ASSERT_NE(recent, nullptr);
         recent->Choose(0);
       },
       "Open"},
      {"a command that replaces the grammar",
       [this] {
         // Stands for any converting command: the new grammar goes in together with the step name
         // the menu will show.
         Main().ReplaceWorkingGrammar(MakeGrammar("SB", "ab", 'S', {"S->aB", "B->b"}), "Convert to Right-Linear");
       },
       "Convert to Right-Linear"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // Each case runs on a fresh fixture, with a new directory and new files. It calls SetUp here
    // and TearDown at the end of the loop body.
    SetUp();
    OpenThroughMenu(Temp("first.grammar"));
    // Clearing the history after the Open leaves the case's action as the only step. A single Undo
    // must then return to `before` and grey the item again.
    Main().m_history.Clear();
    // The items are refreshed by hand after the clear, so the greyed check below sees the empty
    // history.
    Main().UpdateUndoItems();
    // The NFA window is open before the action, so the test can check that it follows both Undo
    // and Redo.
    Main().OnNfaShow();
    ASSERT_TRUE(Main().m_dlgNfa.IsWindow());
    EXPECT_TRUE(Greyed(ID_GRAMMAR_UNDO));
    const Seen before{Main().m_grammar, Main().GetWindowText(), Main().m_strPathName, NfaOf(Main().m_grammar)};
    EXPECT_EQ(before.title, "first.grammar " + kDash + " Orvex");

    c.act();
    // New + OK leaves its grammar pending in the New dialog. Taking it over here puts the result
    // in m_grammar for every case alike, so `after` is read the same way each time.
    Main().TakeOverNewGrammar();
    const Seen after{Main().m_grammar, Main().GetWindowText(), Main().m_strPathName, NfaOf(Main().m_grammar)};
    // If the action changed nothing there would be no step, and the Undo checks below would prove
    // nothing.
    ASSERT_FALSE(SameGrammar(after.grammar, before.grammar));
    EXPECT_EQ(ItemText(ID_GRAMMAR_UNDO), CString("&Undo ") + c.step + "\tCtrl+Z");
    EXPECT_FALSE(Greyed(ID_GRAMMAR_UNDO));
    EXPECT_TRUE(Greyed(ID_GRAMMAR_REDO));
    ASSERT_TRUE(Main().m_dlgNfa.IsWindow());
    // The NFA window must show the new grammar's automaton right after the command, not only after
    // Undo or Redo.
    EXPECT_EQ(ToText(*Main().m_dlgNfa.GetAutomaton()), after.nfa);

    const auto expectSeen = [&](const Seen& seen) {
      EXPECT_TRUE(SameGrammar(Main().m_grammar, seen.grammar));
      EXPECT_EQ(Main().GetWindowText(), seen.title);
      EXPECT_EQ(Main().m_strPathName, seen.path);
      ASSERT_TRUE(Main().m_dlgNfa.IsWindow());
      EXPECT_EQ(ToText(*Main().m_dlgNfa.GetAutomaton()), seen.nfa);
    };
    EXPECT_TRUE(PressMenuShortcut(&Main(), "Ctrl+Z"));
    expectSeen(before);  // the '*' goes with the change
    EXPECT_TRUE(Greyed(ID_GRAMMAR_UNDO));
    // With nothing left to undo, the item loses its step name.
    EXPECT_EQ(ItemText(ID_GRAMMAR_UNDO), "&Undo\tCtrl+Z");
    EXPECT_EQ(ItemText(ID_GRAMMAR_REDO), CString("&Redo ") + c.step + "\tCtrl+Shift+Z");
    EXPECT_FALSE(Greyed(ID_GRAMMAR_REDO));

    EXPECT_TRUE(PressMenuShortcut(&Main(), "Ctrl+Shift+Z"));
    expectSeen(after);
    EXPECT_TRUE(Greyed(ID_GRAMMAR_REDO));

    // Ctrl+Y is Redo's second key; the menu items do the same.
    ChooseGrammarCommand(ID_GRAMMAR_UNDO);
    expectSeen(before);
    SendKeyToWindow(&Main(), 'Y', MOD_CONTROL);
    expectSeen(after);
    TearDown();
  }
}

// With an empty history, neither keys nor handlers may raise a message box or change the empty
// grammar or the bare caption.
TEST_F(UndoRedoTest, NothingToUndoOrRedoGreysBothAndTheKeysChangeNothing) {
  EXPECT_EQ(ItemText(ID_GRAMMAR_UNDO), "&Undo\tCtrl+Z");
  EXPECT_EQ(ItemText(ID_GRAMMAR_REDO), "&Redo\tCtrl+Shift+Z");
  EXPECT_TRUE(Greyed(ID_GRAMMAR_UNDO));
  EXPECT_TRUE(Greyed(ID_GRAMMAR_REDO));
  MessageBoxRecorder boxes;
  PressMenuShortcut(&Main(), "Ctrl+Z");
  SendKeyToWindow(&Main(), 'Y', MOD_CONTROL);
  Main().OnUndo();
  Main().OnRedo();
  EXPECT_EQ(boxes.Count(), 0);
  EXPECT_EQ(Main().m_grammar.GetProductionCount(), 0);
  EXPECT_EQ(Main().GetWindowText(), "Orvex");
}

TEST_F(UndoRedoTest, APendingNewGrammarIsTheStepNewAndItsCancelLeavesNone) {
  EnterSmallGrammar();
  EXPECT_TRUE(Main().m_bNewGrammarPending);
  EXPECT_EQ(ItemText(ID_GRAMMAR_UNDO), "&Undo New\tCtrl+Z");
  // Undoing a pending New withdraws it: the grammar stays empty and the caption bare.
  PressMenuShortcut(&Main(), "Ctrl+Z");
  EXPECT_FALSE(Main().m_bNewGrammarPending);
  EXPECT_EQ(Main().m_grammar.GetProductionCount(), 0);
  EXPECT_EQ(Main().GetWindowText(), "Orvex");
  PressMenuShortcut(&Main(), "Ctrl+Shift+Z");
  // Redo brings back the grammar EnterSmallGrammar entered.
  EXPECT_EQ(Productions(Main().m_grammar), (std::vector<CString>{"S->aA", "A->b"}));
  // New + OK, New again and Cancel withdraws the hand-over: no step is left
  // for i
  Main().m_history.Clear();
  Main().m_grammarSaved = Main().m_grammar;  // as if saved: New asks nothing
  EnterSmallGrammar();
  ChooseNew();
  Press(New(), IDC_NEW_CANCEL);
  EXPECT_FALSE(Main().m_bNewGrammarPending);
  // The history was cleared first, so a greyed Undo shows that the cancelled New left no step.
  EXPECT_TRUE(Greyed(ID_GRAMMAR_UNDO));
}

TEST_F(UndoRedoTest, ASaveMovesTheUnsavedMarkAlongTheSteps) {
  OpenThroughMenu(Temp("first.grammar"));
  Main().ReplaceWorkingGrammar(MakeGrammar("S", "ab", 'S', {"S->aS", "S->b"}), "Convert");
  EXPECT_EQ(Main().GetWindowText(), "*first.grammar " + kDash + " Orvex");
  ChooseGrammarCommand(ID_GRAMMAR_SAVE);
  EXPECT_EQ(Main().GetWindowText(), "first.grammar " + kDash + " Orvex");
  // Back to the grammar the file no longer holds: unsaved again.
  Main().OnUndo();
  EXPECT_EQ(Main().GetWindowText(), "*first.grammar " + kDash + " Orvex");
  Main().OnRedo();
  EXPECT_EQ(Main().GetWindowText(), "first.grammar " + kDash + " Orvex");
  // Undoing the Open gives back the file before it: none, nothing unsaved.
  Main().OnUndo();
  // The first Undo goes back past Convert, the second past the Open.
  Main().OnUndo();
  EXPECT_EQ(Main().m_strPathName, "");
  EXPECT_EQ(Main().GetWindowText(), "Orvex");
}

// 120 steps are made, but only the last 100 are kept. Undoing therefore stops at the grammar of
// Step 20, "S->" followed by 20 a's.
TEST_F(UndoRedoTest, KeepsTheLastHundredStepsAndANewStepEmptiesRedo) {
  for (int i = 1; i <= 120; ++i) {
    Main().ReplaceWorkingGrammar(MakeGrammar("S", "a", 'S', {"S->" + CString(static_cast<std::size_t>(i), 'a')}),
                                 "Step " + std::to_string(i));
  }
  int undone = 0;
  while (Main().CanUndo()) {
    // The item always names the newest remaining step: after k undos it is Step 120−k.
    EXPECT_EQ(ItemText(ID_GRAMMAR_UNDO), "&Undo Step " + std::to_string(120 - undone) + "\tCtrl+Z");
    PressMenuShortcut(&Main(), "Ctrl+Z");
    ++undone;
  }
  EXPECT_EQ(undone, 100);
  EXPECT_EQ(Main().m_grammar.GetProduction(0), "S->" + CString(20, 'a'));
  Main().OnRedo();
  EXPECT_EQ(Main().m_grammar.GetProduction(0), "S->" + CString(21, 'a'));
  // A new step made after an Undo discards everything that could have been redone.
  Main().ReplaceWorkingGrammar(MakeGrammar("S", "b", 'S', {"S->b"}), "Other");
  EXPECT_FALSE(Main().CanRedo());
  EXPECT_TRUE(Greyed(ID_GRAMMAR_REDO));
}

// With the history cleared, any step recorded here could only come from the Edit dialog's OK with
// no change made.
TEST_F(UndoRedoTest, AnEditThatChangesNothingIsNoStep) {
  OpenThroughMenu(Temp("first.grammar"));
  Main().m_history.Clear();
  ChooseEdit();
  {
    MessageBoxRecorder boxes;
    Press(Edit(), IDC_EDIT_OK);
  }
  EXPECT_FALSE(Main().CanUndo());
}

TEST_F(UndoRedoTest, AnOpenSummaryFollowsAndClosesBeforeTheFirstGrammar) {
  OpenThroughMenu(Temp("first.grammar"));
  ASSERT_TRUE(Main().m_dlgSummary.IsWindow());
  // The Open was not cleared from the history, so undoing it goes back to no grammar, and the
  // summary window closes.
  Main().OnUndo();
  EXPECT_FALSE(Main().m_dlgSummary.IsWindow());
  Main().OnRedo();
  Main().OnSummaryInfo();
  Main().ReplaceWorkingGrammar(MakeGrammar("S", "c", 'S', {"S->c"}), "Convert");
  ASSERT_TRUE(Main().m_dlgSummary.IsWindow());
  EXPECT_EQ(FieldText(Main().m_dlgSummary, IDC_SUMMARY_VARIABLES), "V={ S }");
  Main().OnUndo();
  ASSERT_TRUE(Main().m_dlgSummary.IsWindow());
  // first.grammar's variables S and A, back after the Undo.
  EXPECT_EQ(FieldText(Main().m_dlgSummary, IDC_SUMMARY_VARIABLES), "V={ S , A }");
}

}  // namespace
}  // namespace grammar_dlg_test
