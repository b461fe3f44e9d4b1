// String > Substrings Accepted end to end: the refusals, the browser and its
// paging, and the derivation tree of a substring.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "app/res/DiagramTemplates.h"
#include "app/res/GrammarTemplates.h"
#include "tests/app/DiagramTestSupport.h"
#include "tests/diagrams/DrawOps.h"

namespace diagram_test {
namespace {

using namespace diagram_colour;

const Shown kNothingToSearch{"You should first enter both a grammar and a string.", "Invalid Operation", kErrorBox};
const Shown kNoNext{"No next string exists!", "Substrings Accepted", kInfoBox};
const Shown kNoPrevious{"No previous string exists!", "Substrings Accepted", kInfoBox};

class SubstringsCommandTest : public DiagramWindowTest {
 protected:
  // String > Accept, type `text`, OK: the string dialog checks it.
  void AcceptString(const CString& text) {
    ChooseStringAccept();
    CStringDlg& dlg = Main().m_dlgString;
    ASSERT_TRUE(dlg.IsWindow());
    CEdit* field = dynamic_cast<CEdit*>(dlg.GetDlgItem(IDC_STRING_TEXT));
    ASSERT_NE(field, nullptr);
    field->SetWindowText("");
    field->TypeText(text);
    Press(dlg, IDC_STRING_OK);
  }
  CSubstringsDlg& Browser() { return Main().m_dlgSubstrings; }
  CDerivationTreeDlg& Tree() { return Main().m_dlgDerivationTree; }
  // The run the main window holds; an empty one when it holds none.
  const CSubstringRunResult& Run() {
    static const CSubstringRunResult kNone("", CTextList(), false, CTextList(), CDerivationList());
    const std::shared_ptr<const CSubstringRunResult>& run = Main().GetSubstringRun();
    return run != nullptr ? *run : kNone;
  }
  // The text the browser paints.
  std::vector<Txt> BrowserTexts() { return TextsOf(RecordPaint(&Browser())); }
};

TEST_F(SubstringsCommandTest, RefusedWithoutAGrammarOrWithoutAString) {
  MessageBoxRecorder boxes;
  Main().OnSubstringsAccepted();  // neither
  Main().m_grammar = MakeGrammar("S", "ab", 'S', {"S->aS", "S->b"});
  Main().OnSubstringsAccepted();  // no string yet
  Main().m_grammar = MakeGrammar("S", "ab", 'S', {});
  Main().m_dlgString.m_bAccepted = true;
  Main().OnSubstringsAccepted();  // no production
  EXPECT_EQ(Boxes(boxes), (std::vector<Shown>(3, kNothingToSearch)));
  EXPECT_FALSE(Browser().IsWindow());
}

TEST_F(SubstringsCommandTest, WorkedExampleListsPagesAndDrawsTheTreeOfA) {
  Main().m_grammar = MakeGrammar("S", "ab", 'S', {"S->aS", "S->b", "S->@"});
  AcceptString("ab");
  MessageBoxRecorder boxes;
  ChooseSubstringsAccepted();
  EXPECT_EQ(boxes.Count(), 0);
  EXPECT_EQ(Main().m_strString, "ab");
  EXPECT_EQ(Run().m_strString, "ab");
  EXPECT_EQ(Run().m_strSubstrings, (std::vector<CString>{"b", "a"}));
  EXPECT_EQ(Run().m_nSubstrings, 2);
  ASSERT_TRUE(Browser().IsWindowVisible());
  EXPECT_EQ(Browser().GetWindowText(), "Accepted Substrings");
  EXPECT_EQ(Browser().GetRun(), Main().GetSubstringRun()) << "the browser shows the main window's run";
  EXPECT_EQ(Run().m_strAccepted, (std::vector<CString>{"@", "ab", "b", "a"}));
  EXPECT_EQ(Run().m_nAccepted, 4);
  EXPECT_EQ(Run().m_nLastStep, (std::vector<int>{0, 1, 0, 1}));
  EXPECT_EQ(Run().m_strSteps,
            (std::vector<std::vector<CString>>{{"S->@"}, {"S->aS", "S->b"}, {"S->b"}, {"S->aS", "S->@"}}));

  // The browser starts at "@"; ">>" three times reaches "a", a fourth says
  // there is no next; "<<" goes back.
  EXPECT_EQ(BrowserTexts(), (std::vector<Txt>{{110 - TextWidth("@") / 2, 10, "@", kWhite, kBlack}}));
  Press(Browser(), IDC_SUBSTRINGS_PREV);
  for (int i = 0; i < 4; ++i) Press(Browser(), IDC_SUBSTRINGS_NEXT);
  EXPECT_EQ(Boxes(boxes), (std::vector<Shown>{kNoPrevious, kNoNext}));
  EXPECT_EQ(Browser().m_nCurrent, 3);
  EXPECT_EQ(BrowserTexts(), (std::vector<Txt>{{110 - TextWidth("a") / 2, 10, "a", kWhite, kBlack}}));

  // The tree of "a": S->aS, then S->@.
  Press(Browser(), IDC_SUBSTRINGS_DERIVATION_TREE);
  ASSERT_TRUE(Tree().IsWindowVisible());
  EXPECT_EQ(Tree().GetWindowText(), "Derivation Tree");
  EXPECT_EQ(Tree().m_nSelected, 3);
  EXPECT_EQ(Tree().GetRun(), Main().GetSubstringRun()) << "the tree draws from the same run";
  const std::vector<CDrawOp> ops = RecordPaint(&Tree());
  EXPECT_EQ(BoxesOf(ops), (std::vector<Box>{{CDrawOp::Rectangle, 0, 0, 800, 600, kBlack, kBlack, 1}}));
  EXPECT_EQ(
      LinesOf(ops),
      (std::vector<Seg>{{400, 47, 360, 95, kWhite, 3}, {400, 47, 440, 95, kWhite, 3}, {440, 97, 420, 145, kWhite, 3}}));
  EXPECT_EQ(TextsOf(ops), (std::vector<Txt>{{406, 25, "S", kWhite, kBlack},
                                            {360, 100, "a", kRed, kBlack},
                                            {446, 75, "S", kWhite, kBlack},
                                            {446, 75, "S", kWhite, kBlack},
                                            {420, 150, "@", kRed, kBlack}}));

  // Back to "ab": its own tree replaces the window.
  Press(Browser(), IDC_SUBSTRINGS_PREV);
  Press(Browser(), IDC_SUBSTRINGS_PREV);
  Press(Browser(), IDC_SUBSTRINGS_DERIVATION_TREE);
  EXPECT_EQ(Tree().m_nSelected, 1);
  EXPECT_EQ(TextsOf(RecordPaint(&Tree())).back(), (Txt{420, 150, "b", kRed, kBlack}));

  // "&OK" closes the browser; listing again starts at the first substring.
  Press(Browser(), IDC_SUBSTRINGS_OK);
  EXPECT_FALSE(Browser().IsWindowVisible());
  Main().OnSubstringsAccepted();
  EXPECT_EQ(Browser().m_nCurrent, 0);
  EXPECT_FALSE(Tree().IsWindow()) << "the tree of the old list is closed with it";
  EXPECT_EQ(boxes.Count(), 2);
}

TEST_F(SubstringsCommandTest, ADerivationTreeOpensWholeWhenItFitsElseOnItsRootAndFirstLeaves) {
  Main().m_grammar = MakeGrammar("S", "ab", 'S', {"S->aS", "S->bS", "S->a", "S->b"});
  for (const CString string : {"abbbbbaabab", "abbbbbaababbbabababa"}) {
    AcceptString(string);
    ChooseSubstringsAccepted();
    ASSERT_TRUE(Browser().IsWindowVisible());
    ASSERT_EQ(Run().m_strAccepted[0], string);  // the browser starts on the whole string
    Press(Browser(), IDC_SUBSTRINGS_DERIVATION_TREE);
    ASSERT_TRUE(Tree().IsWindowVisible());
    const CRect drawn = GetDrawnBounds(Tree().GetWholePicture()), visible = Tree().GetVisiblePicture();
    EXPECT_LE(visible.left, drawn.left) << string << ": the first leaf is in view";
    EXPECT_LE(visible.top, drawn.top) << string << ": the root is in view";
    if (drawn.Width() < visible.Width()) {
      EXPECT_GE(visible.right, drawn.right) << string << ": the last leaf is in view, not on the edge";
    }
    Press(Browser(), IDC_SUBSTRINGS_OK);
  }
}

TEST_F(SubstringsCommandTest, NothingDerivedSaysSoAndOpensNoBrowser) {
  Main().m_grammar = MakeGrammar("S", "ab", 'S', {"S->b"});
  AcceptString("aa");
  MessageBoxRecorder boxes;
  Main().OnSubstringsAccepted();
  EXPECT_EQ(Boxes(boxes), (std::vector<Shown>{{"No substring accepted!", "Orvex", MB_OK}}));
  EXPECT_FALSE(Browser().IsWindow());
}

// A run is held while the browser or its tree window can show it, and freed
// once neither is open: a run of a long string holds hundreds of thousands of
// texts.  Each window lets go of the run when it closes; the main window
// holds it until both are closed.
TEST_F(SubstringsCommandTest, TheRunIsFreedOnceTheBrowserAndTheTreeAreClosed) {
  Main().m_grammar = MakeGrammar("S", "ab", 'S', {"S->aS", "S->b", "S->@"});
  AcceptString("ab");
  Main().OnSubstringsAccepted();
  Press(Browser(), IDC_SUBSTRINGS_DERIVATION_TREE);
  ASSERT_TRUE(Tree().IsWindowVisible());
  std::weak_ptr<const CSubstringRunResult> run = Main().GetSubstringRun();
  const auto held = [this, &run] {
    return !run.expired() && Main().GetSubstringRun() == run.lock() && Run().m_nSubstrings == 2 &&
           Run().m_strSubstrings.size() == 2 && Run().m_nAccepted == 4 && Run().m_strAccepted.size() == 4 &&
           Run().m_strSteps.size() == 4 && Run().m_nLastStep.size() == 4;
  };
  const auto freed = [this, &run] {
    return run.expired() && Main().GetSubstringRun() == nullptr && Browser().GetRun() == nullptr &&
           Browser().m_dlgList.GetRun() == nullptr && Tree().GetRun() == nullptr;
  };
  // The browser (with its list) closes first: the tree still draws from the
  // run.
  Browser().OnList();
  ASSERT_EQ(Browser().m_dlgList.GetRun(), run.lock());
  Press(Browser(), IDC_SUBSTRINGS_OK);
  EXPECT_TRUE(held());
  EXPECT_EQ(Browser().GetRun(), nullptr);
  EXPECT_EQ(Browser().m_dlgList.GetRun(), nullptr);
  EXPECT_EQ(Tree().GetRun(), run.lock());
  EXPECT_EQ(Tree().GetSelectedSteps(), (std::vector<CString>{"S->@"}));
  Tree().OnClose();
  EXPECT_TRUE(freed());

  // The tree closes first: the browser can open it again.
  Main().OnSubstringsAccepted();
  run = Main().GetSubstringRun();
  Press(Browser(), IDC_SUBSTRINGS_NEXT);
  Press(Browser(), IDC_SUBSTRINGS_DERIVATION_TREE);
  Tree().OnClose();
  EXPECT_TRUE(held());
  EXPECT_EQ(Tree().GetRun(), nullptr);
  Press(Browser(), IDC_SUBSTRINGS_DERIVATION_TREE);
  EXPECT_EQ(Tree().GetSelectedSteps(), (std::vector<CString>{"S->aS", "S->b"}));
  Tree().OnClose();
  Browser().OnClose();
  EXPECT_TRUE(freed());

  // Nothing accepted: no window shows the run, which goes at once.
  Main().m_grammar = MakeGrammar("S", "ab", 'S', {"S->bb"});
  {
    MessageBoxRecorder boxes;
    Main().OnSubstringsAccepted();
    EXPECT_EQ(boxes.Count(), 1);
  }
  EXPECT_EQ(Main().GetSubstringRun(), nullptr);
}

// A new run replaces the old one in every window at once: the old run is
// freed before the new one is shown, and no window keeps it.
TEST_F(SubstringsCommandTest, ANewRunLeavesNoWindowWithTheOldOne) {
  Main().m_grammar = MakeGrammar("S", "ab", 'S', {"S->aS", "S->b", "S->@"});
  AcceptString("ab");
  Main().OnSubstringsAccepted();
  Browser().OnList();
  Press(Browser(), IDC_SUBSTRINGS_DERIVATION_TREE);
  const std::weak_ptr<const CSubstringRunResult> old = Main().GetSubstringRun();
  ASSERT_FALSE(old.expired());
  ASSERT_EQ(Browser().m_dlgList.GetRun(), old.lock());
  ASSERT_EQ(Tree().GetRun(), old.lock());

  AcceptString("b");
  Main().OnSubstringsAccepted();
  EXPECT_TRUE(old.expired()) << "the old run is freed";
  const std::shared_ptr<const CSubstringRunResult>& fresh = Main().GetSubstringRun();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->m_strAccepted, (std::vector<CString>{"@", "b"}));
  EXPECT_EQ(Browser().GetRun(), fresh);
  EXPECT_FALSE(Tree().IsWindow());
  EXPECT_EQ(Tree().GetRun(), nullptr);
  Browser().OnList();
  Press(Browser(), IDC_SUBSTRINGS_NEXT);
  Press(Browser(), IDC_SUBSTRINGS_DERIVATION_TREE);
  EXPECT_EQ(Browser().m_dlgList.GetRun(), fresh);
  EXPECT_EQ(Tree().GetRun(), fresh);
  EXPECT_EQ(Tree().GetSelectedSteps(), (std::vector<CString>{"S->b"}));
  EXPECT_EQ(fresh.use_count(), 4) << "the main window, the browser, its list and the tree";
}

// The empty entered string is the empty string: one string, listed once.
TEST_F(SubstringsCommandTest, TheEmptyStringIsListedAsAtOnce) {
  Main().m_grammar = MakeGrammar("S", "a", 'S', {"S->aS", "S->@"});
  AcceptString("");
  Main().OnSubstringsAccepted();
  EXPECT_EQ(Run().m_strAccepted, (std::vector<CString>{"@"}));
  EXPECT_EQ(Run().m_strSteps, (std::vector<std::vector<CString>>{{"S->@"}}));
}

TEST_F(SubstringsCommandTest, TheLastAcceptedStringIsSearchedNotARefusedOne) {
  Main().m_grammar = MakeGrammar("S", "ab", 'S', {"S->aS", "S->b"});
  AcceptString("ab");
  {
    MessageBoxRecorder boxes;  // "Unknown identifier X"
    AcceptString("aX");
    EXPECT_EQ(boxes.Count(), 1);
  }
  ASSERT_TRUE(Main().m_dlgString.IsWindow()) << "the refused text stays in the open dialog";
  Main().OnSubstringsAccepted();
  EXPECT_EQ(Main().m_strString, "ab");
  EXPECT_EQ(Run().m_strString, "ab");
  EXPECT_EQ(Run().m_strAccepted, (std::vector<CString>{"ab", "b"}));
}

TEST_F(SubstringsCommandTest, LeftLinearGrammarsAreSearchedToo) {
  Main().m_grammar = MakeGrammar("S", "ab", 'S', {"S->Sa", "S->b"});
  AcceptString("baa");
  Main().OnSubstringsAccepted();
  EXPECT_EQ(Run().m_strAccepted, (std::vector<CString>{"baa", "ba", "b"}));
  EXPECT_EQ(Run().m_strSteps[0], (std::vector<CString>{"S->Sa", "S->Sa", "S->b"}));
}

TEST_F(SubstringsCommandTest, LongStringsSayOnlyTheFirstCandidatesWereTested) {
  Main().m_grammar = MakeGrammar("S", "ab", 'S', {"S->aS", "S->b", "S->@"});
  std::mt19937 random(5);
  CString text;
  for (int i = 0; i < 300; ++i) text += "ab"[random() % 2];
  AcceptString(text);
  MessageBoxRecorder boxes;
  Main().OnSubstringsAccepted();
  EXPECT_EQ(Boxes(boxes),
            (std::vector<Shown>{{"The string has too many substrings: only the first 100000 candidates were tested.",
                                 "Substrings Accepted", kInfoBox}}));
  EXPECT_EQ(Run().m_nSubstrings, 100000);
  EXPECT_TRUE(Run().m_bTruncated);
  EXPECT_TRUE(Browser().IsWindowVisible());
  EXPECT_EQ(Run().m_strAccepted.front(), "@");
}

}  // namespace
}  // namespace diagram_test
