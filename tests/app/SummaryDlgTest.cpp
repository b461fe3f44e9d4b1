// Grammar > Summary Info: the three lines, the productions browser with its
// paging and band, and the refusal without a grammar.
#include "tests/app/GrammarDlgTestSupport.h"

namespace grammar_dlg_test {
namespace {

class SummaryDlgTest : public MainWindowTest {
 protected:
  // Sets the main window's grammar directly, without going through New or Edit, so no summary
  // opens as a side effect.
  void SetWorkingGrammar(const CString& variables, const CString& terminals, char start,
                         const std::vector<CString>& productions) {
    Main().m_grammar = MakeGrammar(variables, terminals, start, productions);
  }
  CSummaryDlg& Summary() { return Main().m_dlgSummary; }
  CProductionsDlg& Browser() { return Summary().m_dlgProductions; }
  // Because this helper returns void, an ASSERT here returns only from the helper; the calling
  // test carries on.
  void OpenBrowser() {
    ChooseSummaryInfo();
    ASSERT_TRUE(Summary().IsWindow());
    Press(Summary(), IDC_SUMMARY_PRODUCTIONS);
    ASSERT_TRUE(Browser().IsWindow());
  }
  // The first text the browser paints is its production band; "" if it paints none.
  CString Shown() {
    for (const CDrawOp& op : RecordPaint(&Browser())) {
      if (op.kind == CDrawOp::Text) return op.text;
    }
    return "";
  }
};

// With one symbol or all 26 of each kind, every label shows its whole text:
// "P={" beside the Productions button, and V and T lines too long for their
// 330-pixel boxes, which narrow their letters and carry the text as tooltip.
TEST_F(SummaryDlgTest, EveryLabelShowsItsWholeText) {
  // Two cases: one symbol of each kind, and all 26 letters of each kind with S among the
  // variables.
  for (const CString variables : {"S", "SABCDEFGHIJKLMNOPQRTUVWXYZ"}) {
    const CString terminals = variables.size() == 1 ? "a" : "abcdefghijklmnopqrstuvwxyz";
    SCOPED_TRACE(variables);
    SetWorkingGrammar(variables, terminals, 'S', {"S->a"});
    ChooseSummaryInfo();
    ASSERT_TRUE(Summary().IsWindow());
    ExpectLabelsReadable(Summary());
    for (const CLabelLayout& label : GetLabelLayouts(&Summary())) {
      // rfind(..., 0) == 0 picks the V and T lines by prefix. They carry a tooltip only when their
      // text is too long for the box, that is, only in the 26-letter case.
      if (label.text.rfind("V={", 0) == 0 || label.text.rfind("T={", 0) == 0) {
        EXPECT_EQ(label.toolTip.empty(), variables.size() == 1) << label.text;
      }
    }
  }
}

TEST_F(SummaryDlgTest, WithoutAGrammarSummaryInfoIsRefused) {
  MessageBoxRecorder boxes;
  ChooseSummaryInfo();
  EXPECT_EQ(BoxesOf(boxes), (std::vector<Box>{{"You should first enter a grammar.", "Invalid Operation", kErrorBox}}));
  EXPECT_FALSE(Summary().IsWindow());
}

// The expected lines keep the dialog's spacing: "V={ S , A }", and with no terminals "T={  }" with
// two blanks.
struct LinesCase {
  CString variables, terminals;
  char start;
  std::vector<CString> productions;
  CString variableLine, terminalLine, startLine;
};

// Test names show the case's text, not the object's bytes.
void PrintTo(const LinesCase& c, std::ostream* os) { *os << testing::PrintToString(c.variables + "/" + c.terminals); }

class SummaryLines : public SummaryDlgTest, public testing::WithParamInterface<LinesCase> {};

TEST_P(SummaryLines, ShowTheGrammarAsGEqualsVTSP) {
  const LinesCase& c = GetParam();
  SetWorkingGrammar(c.variables, c.terminals, c.start, c.productions);
  ChooseSummaryInfo();
  ASSERT_TRUE(Summary().IsWindow());
  EXPECT_EQ(FieldText(Summary(), IDC_SUMMARY_VARIABLES), c.variableLine);
  EXPECT_EQ(FieldText(Summary(), IDC_SUMMARY_TERMINALS), c.terminalLine);
  EXPECT_EQ(FieldText(Summary(), IDC_SUMMARY_START), c.startLine);
  EXPECT_EQ(Summary().m_nProductions, static_cast<int>(c.productions.size()));
  // The first production is stored without blanks: "B -> Ac" is expected as "B->Ac".
  EXPECT_EQ(Summary().m_strProductions[0], RemoveBlanks(c.productions[0]));
}

// The last case's start is B, not the first variable, so "S= B" shows the chosen start symbol.
INSTANTIATE_TEST_SUITE_P(
    Table, SummaryLines,
    testing::Values(LinesCase{"SA", "ab", 'S', {"S->aA", "A->b"}, "V={ S , A }", "T={ a , b }", "S= S"},
                    LinesCase{"S", "a", 'S', {"S->a"}, "V={ S }", "T={ a }", "S= S"},
                    LinesCase{"S", "", 'S', {"S->@"}, "V={ S }", "T={  }", "S= S"},
                    LinesCase{"SAB", "abc", 'B', {"B -> Ac"}, "V={ S , A , B }", "T={ a , b , c }", "S= B"}));

TEST_F(SummaryDlgTest, TheBrowserPagesThroughTheProductionsAndRefusesAtBothEnds) {
  SetWorkingGrammar("SA", "ab", 'S', {"S->aA", "A->b"});
  OpenBrowser();
  MessageBoxRecorder boxes;
  EXPECT_EQ(Shown(), "S->aA");
  Press(Browser(), IDC_PRODUCTIONS_PREV);
  // At the first production, "<<" only reports; it does not move.
  EXPECT_EQ(BoxesOf(boxes), (std::vector<Box>{{"No previous production exists!", "Productions", kInfoBox}}));
  Press(Browser(), IDC_PRODUCTIONS_NEXT);
  EXPECT_EQ(Shown(), "A->b");
  // Cleared so that the next check sees only the refusal of ">>" at the end.
  boxes.Clear();
  Press(Browser(), IDC_PRODUCTIONS_NEXT);
  EXPECT_EQ(BoxesOf(boxes), (std::vector<Box>{{"No next production exists!", "Productions", kInfoBox}}));
  // After the refusal the browser stays on the last production, index 1.
  EXPECT_EQ(Browser().m_nCurrent, 1);
  Press(Browser(), IDC_PRODUCTIONS_OK);
  EXPECT_FALSE(Browser().IsWindow());
  // Opened again, it starts at the first production.
  Press(Summary(), IDC_SUMMARY_PRODUCTIONS);
  // A reopened browser starts again at the first production, not where it was closed.
  EXPECT_EQ(Browser().m_nCurrent, 0);
  EXPECT_EQ(Shown(), "S->aA");
}

TEST_F(SummaryDlgTest, WithOneProductionBothPagingButtonsRefuse) {
  SetWorkingGrammar("S", "", 'S', {"S->@"});
  OpenBrowser();
  MessageBoxRecorder boxes;
  Press(Browser(), IDC_PRODUCTIONS_PREV);
  Press(Browser(), IDC_PRODUCTIONS_NEXT);
  EXPECT_EQ(boxes.Count(), 2);
  EXPECT_EQ(Shown(), "S->@");
}

TEST_F(SummaryDlgTest, TheBrowserPaintsItsBandWhiteOnBlack) {
  SetWorkingGrammar("SA", "ab", 'S', {"S->aA", "A->b"});
  OpenBrowser();
  CRect client;
  Browser().GetClientRect(&client);
  const std::vector<CDrawOp> ops = RecordPaint(&Browser());
  // The band is exactly two operations: a black rectangle, then the production's text.
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].kind, CDrawOp::Rectangle);
  EXPECT_EQ((CRect{ops[0].x1, ops[0].y1, ops[0].x2, ops[0].y2}),
            (CRect{client.left - 40, client.top, client.right - 40, client.bottom}));
  EXPECT_EQ(ops[0].brushColor, RGB(0, 0, 0));
  EXPECT_EQ(ops[1].kind, CDrawOp::Text);
  CDC measure;
  // The text is centred on x = 100: a text 40 pixels wide starts at 100 - 20 = 80.
  EXPECT_EQ(ops[1].x1, 100 - measure.GetTextExtent("S->aA").cx / 2);
  EXPECT_EQ(ops[1].y1, 10);
  EXPECT_EQ(ops[1].textColor, RGB(255, 255, 255));
  EXPECT_EQ(ops[1].bkColor, RGB(0, 0, 0));
}

TEST_F(SummaryDlgTest, SummaryInfoAgainShowsTheFreshGrammarAndClosesTheOldBrowser) {
  SetWorkingGrammar("SA", "ab", 'S', {"S->aA", "A->b"});
  OpenBrowser();
  Press(Browser(), IDC_PRODUCTIONS_NEXT);
  SetWorkingGrammar("S", "c", 'S', {"S->c"});
  ChooseSummaryInfo();
  // Choosing Summary Info again closes the browser that was paging the old grammar.
  EXPECT_FALSE(Browser().IsWindow());
  ASSERT_TRUE(Summary().IsWindow());
  EXPECT_EQ(FieldText(Summary(), IDC_SUMMARY_VARIABLES), "V={ S }");
  EXPECT_EQ(Summary().m_nProductions, 1);
}

// One summary at a time, whichever command opened the earlier one: New's OK,
// Summary Info, Edit's OK; an open browser goes with its summary.
TEST_F(SummaryDlgTest, OneSummaryWindowAtATime) {
  EnterSmallGrammar();
  // Entering a grammar through New opens New's own summary, which is a separate window from the
  // main window's summary.
  ASSERT_TRUE(New().m_dlgSummary.IsWindow());
  Press(New().m_dlgSummary, IDC_SUMMARY_PRODUCTIONS);
  ASSERT_TRUE(New().m_dlgSummary.m_dlgProductions.IsWindow());
  ChooseSummaryInfo();
  // Summary Info closes New's summary, together with its open browser, before opening its own.
  EXPECT_FALSE(New().m_dlgSummary.IsWindow());
  EXPECT_FALSE(New().m_dlgSummary.m_dlgProductions.IsWindow());
  ASSERT_TRUE(Summary().IsWindow());
  EXPECT_EQ(FieldText(Summary(), IDC_SUMMARY_VARIABLES), "V={ S , A }");

  ChooseEdit();
  ASSERT_TRUE(Edit().IsWindow());
  Press(Edit(), IDC_EDIT_OK);
  // Edit's OK closes the main window's summary and opens Edit's own summary.
  EXPECT_FALSE(Summary().IsWindow());
  EXPECT_TRUE(Edit().m_dlgSummary.IsWindow());
  ChooseSummaryInfo();
  EXPECT_FALSE(Edit().m_dlgSummary.IsWindow());
  EXPECT_TRUE(Summary().IsWindow());
}

TEST_F(SummaryDlgTest, OkClosesTheSummary) {
  SetWorkingGrammar("S", "a", 'S', {"S->a"});
  ChooseSummaryInfo();
  // IDOK closes the summary rather than only hiding it, since IsWindow turns false.
  Press(Summary(), IDOK);
  EXPECT_FALSE(Summary().IsWindow());
}

}  // namespace
}  // namespace grammar_dlg_test
