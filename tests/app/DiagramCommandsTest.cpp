// NFA > Show, DFA > Show and DFA > Minimize: their refusals in their order,
// and the pictures they leave in their windows.
#include <gtest/gtest.h>

#include <functional>

#include "automata/Nfa.h"
#include "tests/app/DiagramTestSupport.h"
#include "tests/diagrams/DrawOps.h"
#include "winlib/testing/Testing.h"

namespace diagram_test {
namespace {

using namespace diagram_colour;

const Shown kLeftLinear{"This operation can not be done for left linear grammars.", "Orvex", MB_OK};
const Shown kNoGrammar{"You should first enter a grammar.", "Invalid Operation", kErrorBox};
const Shown kTooBig{"The DFA of this grammar needs more than 1000 states and cannot be shown.", "Invalid Operation",
                    kErrorBox};

// One of the three commands with the window it opens.
struct Command {
  const char* name;
  void (CMainDlg::*run)();
  std::function<CDialog&(CMainDlg&)> window;
};

const Command kCommands[] = {
    {"NFA > Show", &CMainDlg::OnNfaShow, [](CMainDlg& m) -> CDialog& { return m.m_dlgNfa; }},
    {"DFA > Show", &CMainDlg::OnDfaShow, [](CMainDlg& m) -> CDialog& { return m.m_dlgDfa; }},
    {"DFA > Minimize", &CMainDlg::OnDfaMinimize, [](CMainDlg& m) -> CDialog& { return m.m_dlgDfa; }},
};

// S reads a, b, c freely and guesses the a that is 9th from the end (over
// a-d), or on d enters a machine guessing the b 9th from the end: its DFA
// needs more than 1000 states.
CGrammar TooBigForTheDfa() {
  std::vector<CString> p = {"S->aS", "S->bS", "S->cS", "S->aA", "S->dN", "N->aN", "N->bN", "N->bO"};
  const CString v1 = "ABCDEFGHI";
  const CString v2 = "NOPQRTUVW";
  for (int i = 0; i < 7; ++i)
    for (char c : CString("abcd")) p.push_back(CString(1, v1[i]) + "->" + c + v1[i + 1]);
  for (char c : CString("abcd")) p.push_back(CString("H->") + c);
  for (int i = 1; i < 8; ++i)
    for (char c : CString("ab")) p.push_back(CString(1, v2[i]) + "->" + c + v2[i + 1]);
  for (char c : CString("ab")) p.push_back(CString("W->") + c);
  return MakeGrammar("S" + v1 + v2, "abcd", 'S', p);
}

class DiagramCommandTest : public DiagramWindowTest {
 protected:
  void Run(const Command& c) { (Main().*c.run)(); }
  // Opens the command's window by hand, as a leftover of an earlier use.
  void OpenWindowBefore(const Command& c) {
    CDialog& window = c.window(Main());
    ASSERT_TRUE(window.Create(&Main()));
    window.ShowWindow(SW_SHOW);
  }
};

TEST_F(DiagramCommandTest, LeftLinearGrammarIsRefusedAfterTheOpenWindowIsClosed) {
  for (const Command& c : kCommands) {
    Main().m_grammar = MakeGrammar("SA", "ab", 'S', {"S->Ab", "A->a"});
    Main().m_dlgString.m_nTerminals = 0;
    OpenWindowBefore(c);
    MessageBoxRecorder boxes;
    Run(c);
    EXPECT_EQ(Boxes(boxes), std::vector<Shown>{kLeftLinear}) << c.name;
    EXPECT_FALSE(c.window(Main()).IsWindow()) << c.name;
    EXPECT_EQ(Main().m_dlgString.m_nTerminals, 0) << c.name << ": refused before the terminals are copied";
  }
}

TEST_F(DiagramCommandTest, GrammarWithoutProductionsIsRefusedAfterTheTerminalsAreCopied) {
  for (const Command& c : kCommands) {
    Main().m_grammar = MakeGrammar("S", "ab", 'S', {});
    Main().m_dlgString.m_nTerminals = 0;
    OpenWindowBefore(c);
    MessageBoxRecorder boxes;
    Run(c);
    EXPECT_EQ(Boxes(boxes), std::vector<Shown>{kNoGrammar}) << c.name;
    EXPECT_FALSE(c.window(Main()).IsWindow()) << c.name;
    EXPECT_EQ(Main().m_dlgString.m_nTerminals, 2) << c.name;
  }
}

TEST_F(DiagramCommandTest, DfaTooBigToShowIsRefusedAndNoWindowOpens) {
  Main().m_grammar = TooBigForTheDfa();
  for (const Command& c : {kCommands[1], kCommands[2]}) {
    OpenWindowBefore(c);
    MessageBoxRecorder boxes;
    Run(c);
    EXPECT_EQ(Boxes(boxes), std::vector<Shown>{kTooBig}) << c.name;
    EXPECT_FALSE(c.window(Main()).IsWindow()) << c.name;
  }
  // The NFA itself is small enough.
  MessageBoxRecorder boxes;
  Main().OnNfaShow();
  EXPECT_EQ(boxes.Count(), 0);
  EXPECT_TRUE(Main().m_dlgNfa.IsWindowVisible());
}

TEST_F(DiagramCommandTest, NfaShowTakesOverTheNewGrammarAndDrawsItsNfa) {
  // Variables S, A; terminals a, b; S->abA, A->bA, A->ab, S->@: states S, A,
  // @, b, bA at x = 280 ... 560; S is the start, S and @ are final.
  Main().m_dlgNewGrammar.m_grammar = MakeGrammar("SA", "ab", 'S', {"S->abA", "A->bA", "A->ab", "S->@"});
  Main().m_bNewGrammarPending = true;
  ChooseNfaShow();
  EXPECT_EQ(Main().m_grammar.GetProductionCount(), 4);
  CNfaDlg& window = Main().m_dlgNfa;
  ASSERT_TRUE(window.IsWindowVisible());
  EXPECT_EQ(window.GetWindowText(), "Equivalent NFA for current Regular Grammar");
  const std::vector<CDrawOp>& ops = window.GetKeptPicture();
  ASSERT_FALSE(ops.empty());
  CRect client;
  window.GetClientRect(&client);
  EXPECT_EQ(BoxesOf(ops).front(), (Box{CDrawOp::Rectangle, 0, 0, client.right, client.bottom, kBlue, kBlack, 1}));
  std::vector<Txt> names;
  for (const Txt& t : TextsOf(ops))
    if (t.bk == kRed || t.bk == kGreen) names.push_back(t);
  EXPECT_EQ(names, (std::vector<Txt>{{274, 122, "S", kBlack, kGreen},
                                     {344, 122, "A", kBlack, kRed},
                                     {414, 122, "@", kBlack, kRed},
                                     {484, 122, "b", kBlack, kRed},
                                     {554, 122, "bA", kBlack, kRed}}));
  int rings = 0;
  for (const Box& b : BoxesOf(ops)) rings += b.brush == kYellow;
  EXPECT_EQ(rings, 2);
}

TEST_F(DiagramCommandTest, DfaShowDrawsTheSubsetConstruction) {
  // S->aS, S->aA, A->b: q0 (start), q1, q2 (final); q0 -a-> q1, q1 -a-> q1,
  // q1 -b-> q2.
  Main().m_grammar = MakeGrammar("SA", "ab", 'S', {"S->aS", "S->aA", "A->b"});
  ChooseDfaShow();
  CDfaDlg& window = Main().m_dlgDfa;
  ASSERT_TRUE(window.IsWindowVisible());
  EXPECT_EQ(window.GetWindowText(), "Equivalent DFA for current Regular Grammar");
  const std::vector<CDrawOp>& ops = window.GetKeptPicture();
  EXPECT_EQ(BoxesOf(ops).front().brush, kLavender);
  const int wa = TextWidth("a");
  const std::vector<Txt> texts = TextsOf(ops);
  EXPECT_EQ(texts, (std::vector<Txt>{{382 - wa / 2, 55, "a", RGB(0, 20, 10), kLavender},
                                     {417 - wa / 2, 83, "a", RGB(255, 19, 9), kLavender},
                                     {452 - TextWidth("b") / 2, 55, "b", RGB(50, 70, 60), kLavender},
                                     {344, 122, "q0", kBlack, kGreen},
                                     {414, 122, "q1", kBlack, kRed},
                                     {484, 122, "q2", kBlack, kRed}}));
}

TEST_F(DiagramCommandTest, DfaMinimizeDrawsTheMergedStates) {
  // The DFA q0, q1, q2 of this grammar merges q1 and q2.
  Main().m_grammar =
      MakeGrammar("SAB", "ab", 'S', {"S->aA", "S->bB", "A->aA", "A->bB", "A->@", "B->aA", "B->bB", "B->@"});
  ChooseDfaMinimize();
  const std::vector<CDrawOp>& ops = Main().m_dlgDfa.GetKeptPicture();
  std::vector<Txt> names;
  for (const Txt& t : TextsOf(ops))
    if (t.bk == kRed || t.bk == kGreen) names.push_back(t);
  EXPECT_EQ(names, (std::vector<Txt>{{344, 122, "q0", kBlack, kGreen}, {414, 122, "q1+q2", kBlack, kRed}}));
  // Both loops of q1+q2 share one group, in the shade of -1 with a black comma.
  const int x0 = 417 - TextWidth("a,b") / 2;
  const int wa = TextWidth("a");
  std::vector<Txt> loopLabels;
  for (const Txt& t : TextsOf(ops))
    if (t.y == 83) loopLabels.push_back(t);
  EXPECT_EQ(loopLabels, (std::vector<Txt>{{x0, 83, "a", RGB(255, 19, 9), kLavender},
                                          {x0 + wa, 83, ",", kBlack, kLavender},
                                          {x0 + wa * 3 / 2, 83, "b", RGB(255, 19, 9), kLavender}}));
}

TEST_F(DiagramCommandTest, AnOpenWindowIsReplacedByTheNewPicture) {
  Main().m_grammar = MakeGrammar("S", "a", 'S', {"S->a"});
  Main().OnNfaShow();
  Main().m_grammar = MakeGrammar("S", "a", 'S', {"S->aS", "S->@"});
  Main().OnNfaShow();
  ASSERT_TRUE(Main().m_dlgNfa.IsWindowVisible());
  std::vector<CString> names;
  for (const Txt& t : TextsOf(Main().m_dlgNfa.GetKeptPicture()))
    if (t.bk == kGreen || t.bk == kRed) names.push_back(t.text);
  EXPECT_EQ(names, std::vector<CString>{"S"});
}

// A command draws its automaton once, after showing the window: handed the
// automaton the command is about to draw, the window draws nothing while it
// is created.  Without a hand-over it draws its own.
TEST_F(DiagramCommandTest, AHandedOverAutomatonIsDrawnOnlyByTheCommand) {
  Main().m_grammar = MakeGrammar("S", "a", 'S', {"S->aS", "S->@"});
  CNfa nfa;
  Main().m_grammar.BuildNfa(nfa);
  CNfaDlg& window = Main().m_dlgNfa;
  window.m_bDrawOnInit = true;
  window.m_pBuilt = &nfa;
  ASSERT_TRUE(window.Create(&Main()));
  window.m_pBuilt = nullptr;
  EXPECT_TRUE(window.GetKeptPicture().empty());
  ASSERT_TRUE(window.Create(&Main()));
  EXPECT_FALSE(window.GetKeptPicture().empty());
}

// The real painting of the windows matches the recorded picture.
TEST_F(DiagramCommandTest, WindowsPaintTheGreenStartStateOnTheirBackground) {
  struct Case {
    const Command& command;
    COLORREF background;
  } cases[] = {{kCommands[0], kBlue}, {kCommands[1], kLavender}, {kCommands[2], kLavender}};
  Main().m_grammar = MakeGrammar("S", "a", 'S', {"S->@"});  // one state: start and final
  for (const Case& c : cases) {
    Run(c.command);
    const CPixelImage image = GrabClientArea(&c.command.window(Main()));
    ASSERT_GT(image.width, 500) << c.command.name;
    EXPECT_EQ(image.GetPixel(100, 200), c.background) << c.command.name;
    EXPECT_EQ(image.GetPixel(700, 30), c.background) << c.command.name;
    EXPECT_EQ(image.GetPixel(420, 137), kGreen) << c.command.name << ": the start state's fill";
    EXPECT_EQ(image.GetPixel(420, 117), kYellow) << c.command.name << ": the final ring";
    EXPECT_EQ(image.GetPixel(440, 130), c.background) << c.command.name;
  }
}

}  // namespace
}  // namespace diagram_test
