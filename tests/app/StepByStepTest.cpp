// Build Step by Step and Try It Yourself in the automaton windows: Ctrl+B
// and the right-click menu, the run's keys stepping the construction, the
// panel saying what each step did, the partial pictures drawing only what
// was built (each part where the finished picture has it), the last step
// giving the window's classic picture pixel for pixel, Esc putting back the
// picture and keeping the window; practice answers right, wrong and
// malformed with the score; and a change of grammar ending step mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "app/automata/FillingTableDlg.h"
#include "app/automata/StepAnswerDlg.h"
#include "diagrams/FillingTable.h"
#include "tests/app/DiagramTestSupport.h"
#include "tests/diagrams/DrawOps.h"
#include "tests/support/ModalHookScope.h"
#include "winlib/ImageDC.h"
#include "winlib/Menu.h"
#include "winlib/testing/Testing.h"

namespace diagram_test {
namespace {

using namespace diagram_colour;

// The worked example S->abA, A->bA, A->ab, S->@.
CGrammar Worked() { return MakeGrammar("SA", "ab", 'S', {"S->abA", "A->bA", "A->ab", "S->@"}); }

// Small grammars for the pictures: loops, several symbols on one pair of
// states (one label group), backward edges, equivalent states that merge,
// and a row wider than the window.
struct Case {
  const char* name;
  CGrammar (*make)();
};
const Case kGrammars[] = {
    {"worked example", Worked},
    {"loops on two symbols",
     [] {
       return MakeGrammar("S", "ab", 'S', {"S->aS", "S->bS", "S->a"});
     }},
    {"backward edges",
     [] {
       return MakeGrammar("SA", "ab", 'S', {"S->aA", "A->bS", "A->b", "S->b"});
     }},
    {"equivalent states",
     [] {
       return MakeGrammar("SAB", "ab", 'S', {"S->aA", "S->bB", "A->a", "B->a"});
     }},
    {"long chain",
     [] {
       return MakeGrammar(
           "SABCDEFGHIJ", "ab", 'S',
           {"S->aA", "A->aB", "B->aC", "C->aD", "D->aE", "E->aF", "F->aG", "G->aH", "H->aI", "I->aJ", "J->b"});
     }},
};

enum Which { NFA, DFA, MINIMISED };
const char* const kWhich[] = {"NFA", "DFA", "minimised DFA"};

class StepByStepTest : public DiagramWindowTest {
 protected:
  CAutomatonDlg& Open(Which which) {
    if (which == NFA) Main().OnNfaShow();
    if (which == DFA) Main().OnDfaShow();
    if (which == MINIMISED) Main().OnDfaMinimize();
    CAutomatonDlg& window = which == NFA ? static_cast<CAutomatonDlg&>(Main().m_dlgNfa) : Main().m_dlgDfa;
    EXPECT_TRUE(window.IsWindow());
    return window;
  }
  // The whole picture as a PNG file's bytes, as Save Picture writes it.
  static std::string Png(CAutomatonDlg& window) {
    const std::vector<CDrawOp> picture = window.GetWholePicture();
    CImageDC image(CImageDC::Png, GetPictureBounds(picture));
    image.Play(picture);
    std::string bytes;
    CString reason;
    EXPECT_TRUE(image.GetBytes(bytes, reason)) << reason;
    return bytes;
  }
  static const CDiagramSteps& Steps(CAutomatonDlg& window) { return window.GetDiagramSteps(); }
  // The names written on state ellipses (red or green) of a picture.
  static std::vector<Txt> StateNames(const std::vector<CDrawOp>& picture) {
    std::vector<Txt> names;
    for (const Txt& t : TextsOf(picture)) {
      if (t.bk == kRed || t.bk == kGreen) names.push_back(t);
    }
    return names;
  }
};

TEST_F(StepByStepTest, CtrlBStepsWithTheRunsKeysAndEscLeavesButKeepsTheWindow) {
  Main().m_grammar = Worked();
  CAutomatonDlg& dfa = Open(DFA);
  const std::vector<CDrawOp> classic = dfa.GetKeptPicture();
  SendKeyToWindow(&dfa, 'B', MOD_CONTROL);
  ASSERT_TRUE(Steps(dfa).IsActive());
  EXPECT_FALSE(Steps(dfa).IsPractising());
  EXPECT_EQ(Steps(dfa).GetCount(), 10);  // 5 DFA states x 2 symbols
  EXPECT_EQ(Steps(dfa).GetPosition(), 0);
  SendKeyToWindow(&dfa, VK_RIGHT);
  SendKeyToWindow(&dfa, VK_SPACE);
  EXPECT_EQ(Steps(dfa).GetPosition(), 2);
  SendKeyToWindow(&dfa, VK_LEFT);
  EXPECT_EQ(Steps(dfa).GetPosition(), 1);
  SendKeyToWindow(&dfa, VK_END);
  EXPECT_EQ(Steps(dfa).GetPosition(), 10);
  SendKeyToWindow(&dfa, VK_RIGHT);  // no further than the end
  EXPECT_EQ(Steps(dfa).GetPosition(), 10);
  SendKeyToWindow(&dfa, VK_HOME);
  EXPECT_EQ(Steps(dfa).GetPosition(), 0);
  SendKeyToWindow(&dfa, VK_LEFT);  // no further back than the start
  EXPECT_EQ(Steps(dfa).GetPosition(), 0);
  SendKeyToWindow(&dfa, VK_ESCAPE);
  EXPECT_FALSE(Steps(dfa).IsActive());
  EXPECT_TRUE(dfa.IsWindow());
  EXPECT_TRUE(dfa.GetViewPanel().empty());
  EXPECT_EQ(BoxesOf(dfa.GetKeptPicture()), BoxesOf(classic));
  EXPECT_EQ(LinesOf(dfa.GetKeptPicture()), LinesOf(classic));
  EXPECT_EQ(TextsOf(dfa.GetKeptPicture()), TextsOf(classic));
  // Without step mode the arrows are left to the window.
  SendKeyToWindow(&dfa, VK_RIGHT);
  EXPECT_FALSE(Steps(dfa).IsActive());
}

TEST_F(StepByStepTest, TheRightClickMenuOffersStepModeAndItsStepsWithTheirKeys) {
  Main().m_grammar = Worked();
  CAutomatonDlg& nfa = Open(NFA);
  std::vector<CString> items;
  int answer = ID_STEPS_BUILD;
  const PopupMenuHandler previous = SetPopupMenuHandler([&](const CMenu& menu) {
    items.clear();
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) items.push_back(menu.GetMenuString(i));
    return answer;
  });
  nfa.OnContextMenu(CPoint{-1, -1});
  EXPECT_NE(std::find(items.begin(), items.end(), "B&uild Step by Step\tCtrl+B"), items.end());
  EXPECT_NE(std::find(items.begin(), items.end(), "&Try It Yourself\tCtrl+T"), items.end());
  EXPECT_EQ(std::find(items.begin(), items.end(), "&Next Step\tRight"), items.end());
  ASSERT_TRUE(Steps(nfa).IsActive());
  answer = ID_STEPS_NEXT;
  nfa.OnContextMenu(CPoint{-1, -1});
  for (const char* item :
       {"&Next Step\tRight", "Pre&vious Step\tLeft", "Fi&rst Step\tHome", "Las&t Step\tEnd", "L&eave Steps\tEsc"}) {
    EXPECT_NE(std::find(items.begin(), items.end(), item), items.end()) << item;
  }
  EXPECT_EQ(Steps(nfa).GetPosition(), 1);
  answer = ID_STEPS_CLOSE;
  nfa.OnContextMenu(CPoint{-1, -1});
  EXPECT_FALSE(Steps(nfa).IsActive());
  // The string run's entries still close the menu.
  EXPECT_EQ(items.back(), "&Run String...\tCtrl+R");
  SetPopupMenuHandler(previous);
}

TEST_F(StepByStepTest, ThePanelSaysWhatEachStepDidAndWhichStepItIs) {
  Main().m_grammar = Worked();
  CAutomatonDlg& nfa = Open(NFA);
  SendKeyToWindow(&nfa, 'B', MOD_CONTROL);
  const std::vector<CString> expected = {
      "nothing built yet; Right or Space takes the first step.",
      "Symbols a, b; one state per variable: S, A",
      "A->ab: new accepting state @; new chain state b; edges A -a-> b, b -b-> @",
      "S->@: S becomes final",
      "Start state S",
      "S->abA: new chain state bA; edges S -a-> bA, bA -b-> A",
      "A->bA: edge A -b-> A  Done: this is the finished automaton.",
  };
  ASSERT_EQ(Steps(nfa).GetCount() + 1, static_cast<int>(expected.size()));
  for (int k = 0; k <= Steps(nfa).GetCount(); ++k) {
    EXPECT_EQ(Steps(nfa).GetPanel().m_strStep, "Step " + std::to_string(k) + " of 6");
    EXPECT_EQ(Steps(nfa).GetPanel().m_strText, expected[static_cast<std::size_t>(k)]);
    // The panel is drawn in the window's client pixels, from its top edge.
    const std::vector<Txt> texts = TextsOf(nfa.GetViewPanel());
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front().text.rfind("Step " + std::to_string(k) + " of 6:", 0), 0u) << texts.front().text;
    SendKeyToWindow(&nfa, VK_RIGHT);
  }
}

TEST_F(StepByStepTest, TheSubsetTableGrowsOneRowPerStateWithTheCurrentCellMarked) {
  Main().m_grammar = Worked();
  CAutomatonDlg& dfa = Open(DFA);
  SendKeyToWindow(&dfa, 'B', MOD_CONTROL);
  using Rows = std::vector<std::vector<CString>>;
  const std::vector<CString> heading{"DFA state", "NFA set", "a", "b"};
  EXPECT_EQ(Steps(dfa).GetPanel().m_table, (Rows{heading, {"q0", "{S}", "", ""}}));
  for (int k = 0; k < 5; ++k) SendKeyToWindow(&dfa, VK_RIGHT);
  EXPECT_EQ(Steps(dfa).GetPanel().m_strText, "q2 = {A} on a → {b}: new state q3");
  EXPECT_EQ(Steps(dfa).GetPanel().m_table, (Rows{heading,
                                                 {"q0", "{S}", "q1", "∅"},
                                                 {"q1", "{bA}", "∅", "q2"},
                                                 {"q2", "{A}", "q3", ""},
                                                 {"q3", "{b}", "", ""}}));
  EXPECT_EQ(Steps(dfa).GetPanel().m_nCurrentRow, 3);     // q2's row
  EXPECT_EQ(Steps(dfa).GetPanel().m_nCurrentColumn, 2);  // on a
  // The marked cell is drawn in the mark colour with the target's name.
  bool marked = false;
  for (const CDrawOp& op : dfa.GetViewPanel()) {
    if (op.kind == CDrawOp::Text && op.text == "q3" && op.bkColor == kStepMarkColor) marked = true;
  }
  EXPECT_TRUE(marked);
  SendKeyToWindow(&dfa, VK_END);
  EXPECT_EQ(Steps(dfa).GetPanel().m_table.size(), 6u);
  EXPECT_EQ(Steps(dfa).GetPanel().m_table.back(), (std::vector<CString>{"q4", "{@}", "∅", "∅"}));
}

TEST_F(StepByStepTest, ALongSubsetTableShowsTheRowsAroundTheCurrentOne) {
  Main().m_grammar = kGrammars[4].make();  // 12 DFA states
  CAutomatonDlg& dfa = Open(DFA);
  SendKeyToWindow(&dfa, 'B', MOD_CONTROL);
  SendKeyToWindow(&dfa, VK_END);
  EXPECT_EQ(Steps(dfa).GetPanel().m_table.size(), 13u);  // the heading and 12 rows
  std::vector<CString> names;
  bool counted = false;
  for (const Txt& t : TextsOf(dfa.GetViewPanel())) {
    if (t.text.size() >= 2 && t.text[0] == 'q' && std::isdigit(static_cast<unsigned char>(t.text[1])) && t.x < 40) {
      names.push_back(t.text);
    }
    counted = counted || t.text == "rows 7-12 of 12";
  }
  // The last six rows, the current one (q11's) among them.
  EXPECT_EQ(names, (std::vector<CString>{"q6", "q7", "q8", "q9", "q10", "q11"}));
  EXPECT_TRUE(counted);
}

TEST_F(StepByStepTest, ThePracticeMenuOffersTheAnswerAndShowsTheAnswers) {
  Main().m_grammar = Worked();
  CAutomatonDlg& dfa = Open(DFA);
  std::vector<CString> items;
  int answer = ID_STEPS_PRACTICE;
  const PopupMenuHandler previous = SetPopupMenuHandler([&](const CMenu& menu) {
    items.clear();
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) items.push_back(menu.GetMenuString(i));
    return answer;
  });
  dfa.OnContextMenu(CPoint{-1, -1});
  ASSERT_TRUE(Steps(dfa).IsPractising());
  answer = ID_STEPS_SHOW_NEXT;
  dfa.OnContextMenu(CPoint{-1, -1});
  for (const char* item : {"&Answer...\tEnter", "Show &Next\tRight", "Show A&ll\tEnd", "L&eave Steps\tEsc"}) {
    EXPECT_NE(std::find(items.begin(), items.end(), item), items.end()) << item;
  }
  EXPECT_EQ(std::find(items.begin(), items.end(), "&Next Step\tRight"), items.end());
  EXPECT_EQ(Steps(dfa).GetPosition(), 1);
  EXPECT_EQ(Steps(dfa).GetAnswered(), 0);
  answer = ID_STEPS_SHOW_ALL;
  dfa.OnContextMenu(CPoint{-1, -1});
  EXPECT_EQ(Steps(dfa).GetPosition(), Steps(dfa).GetCount());
  SetPopupMenuHandler(previous);
}

TEST_F(StepByStepTest, EachPartialPictureDrawsOnlyWhatWasBuiltWhereTheFinishedPictureHasIt) {
  Main().m_grammar = Worked();
  CAutomatonDlg& nfa = Open(NFA);
  const std::vector<Txt> finished = StateNames(nfa.GetKeptPicture());
  const std::vector<Seg> finishedLines = LinesOf(nfa.GetKeptPicture());
  SendKeyToWindow(&nfa, 'B', MOD_CONTROL);
  // Nothing built: the background alone, as large as the finished picture's.
  EXPECT_TRUE(StateNames(nfa.GetKeptPicture()).empty());
  EXPECT_TRUE(LinesOf(nfa.GetKeptPicture()).empty());
  const std::vector<std::size_t> statesAfter = {0, 2, 4, 4, 4, 5, 5};
  for (int k = 0; k <= Steps(nfa).GetCount(); ++k) {
    const std::vector<Txt> names = StateNames(nfa.GetKeptPicture());
    EXPECT_EQ(names.size(), statesAfter[static_cast<std::size_t>(k)]) << "step " << k;
    // Every state and every line drawn is one of the finished picture's, in
    // its place and colour (the start state is green only from step 4 on).
    for (const Txt& name : names) {
      bool found = false;
      for (const Txt& f : finished) found = found || (f.text == name.text && f.x == name.x && f.y == name.y);
      EXPECT_TRUE(found) << name << " at step " << k;
      if (name.text == "S") {
        EXPECT_EQ(name.bk, k >= 4 ? kGreen : kRed) << "step " << k;
      }
    }
    for (const Seg& line : LinesOf(nfa.GetKeptPicture())) {
      EXPECT_NE(std::find(finishedLines.begin(), finishedLines.end(), line), finishedLines.end())
          << line << " at step " << k;
    }
    SendKeyToWindow(&nfa, VK_RIGHT);
  }
}

TEST_F(StepByStepTest, TheLastStepGivesTheClassicPicturePixelForPixelInEveryWindow) {
  for (const Case& c : kGrammars) {
    for (Which which : {NFA, DFA, MINIMISED}) {
      Main().m_grammar = c.make();
      CAutomatonDlg& window = Open(which);
      const std::vector<CDrawOp> classic = window.GetKeptPicture();
      const std::string classicPng = Png(window);
      const CPixelImage classicClient = GrabClientArea(&window);
      ASSERT_TRUE(window.StartSteps(false)) << c.name << ", " << kWhich[which];
      // Before the first step less is built (minimisation starts from the
      // DFA before it, which may be minimal already).
      if (which != MINIMISED) {
        EXPECT_FALSE(Png(window) == classicPng) << c.name << ", " << kWhich[which] << ": step 0 shows less";
      }
      SendKeyToWindow(&window, VK_END);
      EXPECT_TRUE(Png(window) == classicPng) << c.name << ", " << kWhich[which];
      EXPECT_EQ(TextsOf(window.GetKeptPicture()), TextsOf(classic)) << c.name << ", " << kWhich[which];
      EXPECT_EQ(LinesOf(window.GetKeptPicture()), LinesOf(classic)) << c.name << ", " << kWhich[which];
      EXPECT_EQ(BoxesOf(window.GetKeptPicture()), BoxesOf(classic)) << c.name << ", " << kWhich[which];
      SendKeyToWindow(&window, VK_ESCAPE);
      const CPixelImage after = GrabClientArea(&window);
      EXPECT_EQ(after.pixels, classicClient.pixels) << c.name << ", " << kWhich[which];
      window.DestroyWindow();
    }
  }
}

TEST_F(StepByStepTest, ThePanelIsNoPartOfTheSavedPictureAndStaysAtTheEdgeWhenZoomed) {
  Main().m_grammar = Worked();
  CAutomatonDlg& dfa = Open(DFA);
  SendKeyToWindow(&dfa, 'B', MOD_CONTROL);
  SendKeyToWindow(&dfa, VK_RIGHT);
  for (const CDrawOp& op : dfa.GetWholePicture()) {
    EXPECT_FALSE(op.kind == CDrawOp::Text && op.text.rfind("Step ", 0) == 0) << op.text;
  }
  dfa.ZoomIn();
  dfa.ZoomIn();
  dfa.ScrollTo(CPoint{200, 40});
  const std::vector<Txt> texts = TextsOf(dfa.GetViewPanel());
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front().y, 4);  // the client area's top edge, whatever the view
  EXPECT_EQ(texts.front().text.rfind("Step 1 of 10:", 0), 0u);
}

TEST_F(StepByStepTest, MinimisationMarksRoundsThenMergesOneClassPerStepIntoTheShownNames) {
  Main().m_grammar = kGrammars[3].make();  // q1 and q2 are equivalent
  CAutomatonDlg& dfa = Open(MINIMISED);
  const std::vector<Txt> minimal = StateNames(dfa.GetKeptPicture());
  SendKeyToWindow(&dfa, 'B', MOD_CONTROL);
  ASSERT_EQ(Steps(dfa).GetKind(), CDiagramSteps::KIND_FILLING);
  // Before the merges the picture is the DFA before minimisation.
  EXPECT_EQ(StateNames(dfa.GetKeptPicture()).size(), 4u);
  SendKeyToWindow(&dfa, VK_RIGHT);
  EXPECT_EQ(Steps(dfa).GetPanel().m_strText.rfind("Round 0 marks final against non-final", 0), 0u)
      << Steps(dfa).GetPanel().m_strText;
  SendKeyToWindow(&dfa, VK_END);
  EXPECT_NE(Steps(dfa).GetPanel().m_strText.find("q1+q2"), CString::npos) << Steps(dfa).GetPanel().m_strText;
  EXPECT_EQ(StateNames(dfa.GetKeptPicture()), minimal);
}

TEST_F(StepByStepTest, PractiseAnswersRightWrongAndMalformedWithHintsAndAScore) {
  Main().m_grammar = Worked();
  CAutomatonDlg& dfa = Open(DFA);
  SendKeyToWindow(&dfa, 'T', MOD_CONTROL);
  CDiagramSteps& steps = dfa.GetDiagramSteps();
  ASSERT_TRUE(steps.IsPractising());
  EXPECT_EQ(steps.GetPanel().m_strText.rfind("Your turn: q0 = {S} on a reaches which NFA set?", 0), 0u)
      << steps.GetPanel().m_strText;
  EXPECT_EQ(steps.GetScoreText(), "Right at the first try: 0 of 0 answered");
  // The question is about the step to come.
  EXPECT_EQ(steps.GetPanel().m_strStep, "Step 1 of " + std::to_string(steps.GetCount()));

  // Malformed answers: a hint, and nothing changes (not even the score).
  const std::vector<CString> malformed = {"Z",        "a",    "{bA", "bA}",   CString(10000, 'b'),
                                          "\xC3\xA9", "bA,,", "",    "{{bA}}"};
  for (const CString& text : malformed) {
    const CSetAnswer::Verdict verdict = steps.Answer(text);
    EXPECT_FALSE(verdict.judged) << text.substr(0, 20);
    EXPECT_FALSE(verdict.hint.empty()) << text.substr(0, 20);
    EXPECT_EQ(steps.GetPosition(), 0);
    EXPECT_EQ(steps.GetVerdict().rfind("That answer cannot be read: ", 0), 0u) << steps.GetVerdict();
  }
  EXPECT_EQ(steps.GetAnswered(), 0);

  // Wrong first: the hint, the step stays; right then: the step is taken,
  // but it does not count as right at the first try.
  CSetAnswer::Verdict verdict = steps.Answer("A");
  EXPECT_TRUE(verdict.judged);
  EXPECT_FALSE(verdict.right);
  EXPECT_EQ(steps.GetVerdict().rfind("Not right. ", 0), 0u) << steps.GetVerdict();
  EXPECT_NE(steps.GetVerdict().find("From S on a you reach bA"), CString::npos) << steps.GetVerdict();
  EXPECT_EQ(steps.GetPosition(), 0);
  verdict = steps.Answer("{bA}");
  EXPECT_TRUE(verdict.right);
  EXPECT_EQ(steps.GetPosition(), 1);
  EXPECT_EQ(steps.GetVerdict(), "Right: {bA}.");
  EXPECT_EQ(steps.GetPanel().m_strStep, "Step 2 of " + std::to_string(steps.GetCount()));
  // q0 on b reaches nothing: {} is right at the first try.
  EXPECT_TRUE(steps.Answer("{}").right);
  EXPECT_EQ(steps.GetScoreText(), "Right at the first try: 1 of 2 answered");
  // The panel shows the score.
  bool shown = false;
  for (const Txt& t : TextsOf(dfa.GetViewPanel())) shown = shown || t.text == steps.GetScoreText();
  EXPECT_TRUE(shown);

  // Show Next gives the answer unscored; Show All goes to the end.
  SendKeyToWindow(&dfa, VK_RIGHT);
  EXPECT_EQ(steps.GetPosition(), 3);
  EXPECT_EQ(steps.GetAnswered(), 2);
  SendKeyToWindow(&dfa, VK_END);
  EXPECT_EQ(steps.GetPosition(), steps.GetCount());
  EXPECT_TRUE(steps.GetQuestion().empty());
  EXPECT_FALSE(steps.Answer("bA").judged);
}

TEST_F(StepByStepTest, EnterAsksForTheAnswerInADialogAndJudgesIt) {
  Main().m_grammar = Worked();
  CAutomatonDlg& dfa = Open(DFA);
  SendKeyToWindow(&dfa, 'T', MOD_CONTROL);
  CString question;
  CString typed = "B,@";  // B is no state of this NFA
  ModalHookScope modal([&](CDialog& dlg) {
    auto* answer = dynamic_cast<CStepAnswerDlg*>(&dlg);
    ASSERT_NE(answer, nullptr);
    question = dlg.GetDlgItem(IDC_STEPS_ANSWER_PROMPT)->GetWindowText();
    dlg.GetDlgItem(IDC_STEPS_ANSWER_TEXT)->SetWindowText(typed);
    dlg.OnOK();
  });
  SendKeyToWindow(&dfa, VK_RETURN);
  EXPECT_EQ(question.rfind("Your turn: q0 = {S} on a", 0), 0u) << question;
  EXPECT_EQ(dfa.GetDiagramSteps().GetPosition(), 0);
  EXPECT_EQ(dfa.GetDiagramSteps().GetVerdict().rfind("That answer cannot be read: ", 0), 0u);
  typed = "bA";
  SendKeyToWindow(&dfa, VK_RETURN);
  EXPECT_EQ(dfa.GetDiagramSteps().GetPosition(), 1);
  EXPECT_EQ(dfa.GetDiagramSteps().GetScoreText(), "Right at the first try: 1 of 1 answered");
}

TEST_F(StepByStepTest, PracticeIsOfferedInTheDfaWindowsOnly) {
  Main().m_grammar = Worked();
  CAutomatonDlg& nfa = Open(NFA);
  SendKeyToWindow(&nfa, 'T', MOD_CONTROL);
  EXPECT_FALSE(nfa.GetDiagramSteps().IsActive());
}

TEST_F(StepByStepTest, ChangingTheGrammarEndsStepModeAndShowsTheNewAutomaton) {
  Main().m_grammar = Worked();
  CAutomatonDlg& dfa = Open(DFA);
  CAutomatonDlg& nfa = Open(NFA);
  SendKeyToWindow(&dfa, 'B', MOD_CONTROL);
  SendKeyToWindow(&dfa, VK_RIGHT);
  SendKeyToWindow(&nfa, 'B', MOD_CONTROL);
  ASSERT_TRUE(dfa.GetDiagramSteps().IsActive());
  Main().m_grammar = kGrammars[1].make();
  Main().RebuildAutomatonWindows();
  for (CAutomatonDlg* window : {&dfa, &nfa}) {
    EXPECT_FALSE(window->GetDiagramSteps().IsActive());
    EXPECT_TRUE(window->GetViewPanel().empty());
    ASSERT_TRUE(window->IsWindow());
  }
  // The new picture is the classic one of the new grammar.
  const std::vector<Txt> names = StateNames(dfa.GetKeptPicture());
  EXPECT_EQ(names.size(), 2u);
  // And stepping works on it.
  SendKeyToWindow(&dfa, 'B', MOD_CONTROL);
  EXPECT_TRUE(dfa.GetDiagramSteps().IsActive());
}

TEST_F(StepByStepTest, EditsOkEndsStepModeInTheMinimisedWindowAndHidesTheTable) {
  Main().m_grammar = Worked();
  CAutomatonDlg& dfa = Open(MINIMISED);
  SendKeyToWindow(&dfa, 'T', MOD_CONTROL);
  SendKeyToWindow(&dfa, VK_RIGHT);
  ASSERT_NE(dfa.GetFillingTable(), nullptr);
  ChooseEdit();
  EnterProduction(Edit(), "A->a");
  Press(Edit(), IDC_EDIT_OK);
  EXPECT_FALSE(Edit().IsWindow());
  EXPECT_FALSE(dfa.GetDiagramSteps().IsActive());
  EXPECT_TRUE(dfa.GetViewPanel().empty());
  EXPECT_FALSE(dfa.GetFillingTable()->IsWindow() && dfa.GetFillingTable()->IsWindowVisible());
  // The window shows the new grammar's minimised DFA, and steps through it.
  ASSERT_TRUE(dfa.IsWindow());
  SendKeyToWindow(&dfa, 'B', MOD_CONTROL);
  EXPECT_TRUE(dfa.GetDiagramSteps().IsActive());
  EXPECT_EQ(dfa.GetDiagramSteps().GetKind(), CDiagramSteps::KIND_FILLING);
}

TEST_F(StepByStepTest, AWindowDrawnForAnEarlierGrammarRefusesStepModeWithAMessage) {
  Main().m_grammar = Worked();
  CAutomatonDlg& dfa = Open(DFA);
  Main().m_grammar = kGrammars[1].make();  // changed behind the window's back
  MessageBoxRecorder boxes;
  EXPECT_FALSE(dfa.StartSteps(false));
  EXPECT_FALSE(dfa.GetDiagramSteps().IsActive());
  ASSERT_EQ(boxes.Count(), 1);
}

// Practice on minimisation is answered in the table, which is drawn for at
// most 60 states: a larger DFA is refused with the reason, and Build Step
// by Step still plays it.  (The seventh letter from the end is a: 128
// states.)
TEST_F(StepByStepTest, PracticeOnATableTooLargeToDrawIsRefusedWithTheReason) {
  Main().m_grammar = MakeGrammar("SABCDEF", "ab", 'S',
                                 {"S->aS", "S->bS", "S->aA", "A->aB", "A->bB", "B->aC", "B->bC", "C->aD", "C->bD",
                                  "D->aE", "D->bE", "E->aF", "E->bF", "F->a", "F->b"});
  CAutomatonDlg& dfa = Open(MINIMISED);
  {
    MessageBoxRecorder boxes;
    SendKeyToWindow(&dfa, 'T', MOD_CONTROL);
    EXPECT_EQ(Boxes(boxes),
              (std::vector<Shown>{{"Try It Yourself on minimisation is answered by clicking pairs in the table, which "
                                   "is drawn for at most 60 states; this table has 128.  Build Step by Step (Ctrl+B) "
                                   "shows every round instead.",
                                   "Build Step by Step", kInfoBox}}));
  }
  EXPECT_FALSE(dfa.GetDiagramSteps().IsActive());
  SendKeyToWindow(&dfa, 'B', MOD_CONTROL);
  EXPECT_TRUE(dfa.GetDiagramSteps().IsActive());
}

TEST_F(StepByStepTest, AStringRunAndStepModeEndEachOther) {
  Main().m_grammar = Worked();
  CAutomatonDlg& dfa = Open(DFA);
  ASSERT_TRUE(dfa.RunInput("ab"));
  SendKeyToWindow(&dfa, 'B', MOD_CONTROL);
  EXPECT_FALSE(dfa.GetDiagramRun().IsActive());
  EXPECT_TRUE(dfa.GetDiagramSteps().IsActive());
  ASSERT_TRUE(dfa.RunInput("ab"));
  EXPECT_FALSE(dfa.GetDiagramSteps().IsActive());
  EXPECT_TRUE(dfa.GetDiagramRun().IsActive());
}

TEST_F(StepByStepTest, LeavingPutsBackTheLayeredPicture) {
  Main().m_grammar = Worked();
  CAutomatonDlg::SetSessionLayout(CAutomatonDlg::Layered);
  CAutomatonDlg& dfa = Open(DFA);
  CAutomatonDlg::SetSessionLayout(CAutomatonDlg::Classic);
  ASSERT_EQ(dfa.GetShownLayout(), CAutomatonDlg::Layered);
  const std::string layered = Png(dfa);
  SendKeyToWindow(&dfa, 'B', MOD_CONTROL);
  SendKeyToWindow(&dfa, VK_RIGHT);
  SendKeyToWindow(&dfa, VK_ESCAPE);
  EXPECT_TRUE(Png(dfa) == layered);
  EXPECT_EQ(dfa.GetShownLayout(), CAutomatonDlg::Layered);
}

TEST_F(StepByStepTest, TheTableFillingWindowOpensOnTheScreenAndShowsItsWholeTable) {
  Main().m_grammar = Worked();
  CAutomatonDlg& dfa = Open(MINIMISED);
  const CRect work = GetWorkArea(&dfa);
  CRect frame;
  dfa.GetWindowRect(&frame);
  // The DFA window against the screen's right edge: no room on its right.
  dfa.MoveWindow(work.right - frame.Width() - 4, work.top + 10, frame.Width(), frame.Height());
  SendKeyToWindow(&dfa, 'B', MOD_CONTROL);
  CFillingTableDlg* table = dfa.GetFillingTable();
  ASSERT_NE(table, nullptr);
  ASSERT_TRUE(table->IsWindowVisible());
  SendKeyToWindow(&dfa, VK_END);  // every round: the longest title
  CRect rect;
  table->GetWindowRect(&rect);
  EXPECT_GE(rect.left, work.left);
  EXPECT_GE(rect.top, work.top);
  EXPECT_LE(rect.right, work.right);
  EXPECT_LE(rect.bottom, work.bottom);
  const CRect extent = table->GetPictureExtent(), visible = table->GetVisiblePicture();
  EXPECT_LE(visible.left, extent.left);
  EXPECT_GE(visible.right, extent.right) << "the table and its title are whole";
  EXPECT_GE(visible.bottom, extent.bottom);
}

TEST_F(StepByStepTest, TheTableFillingWindowShowsEachRoundsMarksBesideTheMinimisedDfa) {
  Main().m_grammar = Worked();
  CAutomatonDlg& dfa = Open(MINIMISED);
  SendKeyToWindow(&dfa, 'B', MOD_CONTROL);
  CFillingTableDlg* table = dfa.GetFillingTable();
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(table->IsWindowVisible());
  // Each cell's label: the round that marked it and, from round 1 on, its
  // reason symbol.
  const auto labels = [&]() {
    std::vector<CString> texts;
    for (const Txt& t : TextsOf(table->GetKeptPicture())) {
      if (t.text.size() <= 3 && (std::isdigit(static_cast<unsigned char>(t.text[0])) || t.text == "=")) {
        texts.push_back(t.text);
      }
    }
    std::sort(texts.begin(), texts.end());
    return texts;
  };
  EXPECT_TRUE(labels().empty());
  // The DFA lacks moves, so the table has the trap row ∅: round 0 marks q0
  // and q4 against q1, q2, q3 and ∅; round 1 the pairs moving on b to
  // (q2, q4) or (q4, ∅).
  EXPECT_EQ(dfa.GetDiagramSteps().GetFilling()->StateName(5), "∅");
  SendKeyToWindow(&dfa, VK_RIGHT);
  EXPECT_EQ(labels(), (std::vector<CString>(8, "0")));
  SendKeyToWindow(&dfa, VK_RIGHT);
  EXPECT_EQ(labels(), (std::vector<CString>{"0", "0", "0", "0", "0", "0", "0", "0", "1 b", "1 b", "1 b"}));
  // The keys work in the table's window too.
  SendKeyToWindow(table, VK_LEFT);
  EXPECT_EQ(dfa.GetDiagramSteps().GetPosition(), 1);
  SendKeyToWindow(table, VK_ESCAPE);
  EXPECT_FALSE(dfa.GetDiagramSteps().IsActive());
  EXPECT_FALSE(table->IsWindowVisible());
  EXPECT_TRUE(dfa.IsWindow());
}

TEST_F(StepByStepTest, PractiseTableFillingByClickingThePairsOfEachRound) {
  Main().m_grammar = Worked();
  CAutomatonDlg& dfa = Open(MINIMISED);
  SendKeyToWindow(&dfa, 'T', MOD_CONTROL);
  CDiagramSteps& steps = dfa.GetDiagramSteps();
  ASSERT_TRUE(steps.IsPractising());
  CFillingTableDlg* table = dfa.GetFillingTable();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(steps.GetRoundAsked(), 0);
  // A click on a cell picks its pair, a second click drops it.
  const CDC measure;
  const CFillingTableLayout layout(*steps.GetFilling(), measure);
  const auto click = [&](int p, int q) {
    const CRect box = layout.CellBox(p, q);
    LeftClickAt(table, CPoint{(box.left + box.right) / 2, (box.top + box.bottom) / 2});
  };
  click(1, 2);
  EXPECT_EQ(steps.GetPicked(), (std::vector<std::pair<int, int>>{{1, 2}}));
  click(1, 2);
  EXPECT_TRUE(steps.GetPicked().empty());
  // Wrong: (q1, q2) is not marked in round 0; the hint says why, the round stays.
  click(1, 2);
  SendKeyToWindow(&dfa, VK_RETURN);
  EXPECT_EQ(steps.GetPosition(), 0);
  EXPECT_EQ(steps.GetVerdict().rfind("Not right. ", 0), 0u) << steps.GetVerdict();
  click(1, 2);
  // The trap row ∅ (position 5) is picked like any other.
  for (const std::pair<int, int>& pair :
       std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {0, 3}, {0, 5}, {1, 4}, {2, 4}, {3, 4}, {4, 5}}) {
    click(pair.first, pair.second);
  }
  SendKeyToWindow(table, VK_RETURN);
  EXPECT_EQ(steps.GetPosition(), 1);
  EXPECT_EQ(steps.GetVerdict(), "Right: round 0 marks 8 pairs.");
  // A pair marked in an earlier round cannot be picked again.
  EXPECT_FALSE(steps.TogglePair(0, 1));
  EXPECT_TRUE(steps.GetPicked().empty());
  EXPECT_NE(steps.GetVerdict().find("(q0, q1) was marked in round 0 already"), CString::npos) << steps.GetVerdict();
  // Rounds 1 to 4, right at the first try: a pair moving to (q3, ∅) waits
  // for the round after it.
  const std::vector<std::vector<std::pair<int, int>>> rounds = {
      {{1, 3}, {2, 3}, {3, 5}}, {{1, 2}, {2, 5}}, {{1, 5}}, {{0, 4}}};
  for (std::size_t r = 0; r < rounds.size(); ++r) {
    for (const std::pair<int, int>& pair : rounds[r]) click(pair.first, pair.second);
    SendKeyToWindow(&dfa, VK_RETURN);
    EXPECT_EQ(steps.GetPosition(), static_cast<int>(r) + 2) << steps.GetVerdict();
  }
  EXPECT_EQ(steps.GetScoreText(), "Right at the first try: 4 of 5 answered");
  // Round 5 marks nothing: Enter with nothing picked is right.
  SendKeyToWindow(&dfa, VK_RETURN);
  EXPECT_EQ(steps.GetPosition(), 6);
  EXPECT_EQ(steps.GetScoreText(), "Right at the first try: 5 of 6 answered");
  EXPECT_TRUE(steps.GetQuestion().empty());
}

}  // namespace
}  // namespace diagram_test
