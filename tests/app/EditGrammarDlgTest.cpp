// Grammar > Edit: the refusal, the copy it edits, OK writing back at once,
// Cancel never touching the working grammar, Delete Production with its
// paging and band, and Reset Linearity.
#include "tests/app/GrammarDlgTestSupport.h"

namespace grammar_dlg_test {
namespace {

// The text is compared exactly, including the space after the newline.
const CString kResetQuestion = "This operation will end in deleting linear productions.\n Do you want to continue?";
constexpr unsigned kResetBox = MB_OKCANCEL | MB_ICONWARNING;

class EditGrammarDlgTest : public MainWindowTest {
 protected:
  // A working grammar S, A / a, b / S with the given productions, as if it
  // had been entered and taken over.
  void SetWorkingGrammar(const std::vector<CString>& productions) {
    // The variables are "SA", the terminals are "ab" and the start variable is 'S'.
    Main().m_grammar = MakeGrammar("SA", "ab", 'S', productions);
  }
  // The ASSERT in this helper ends only the helper, not the calling test, so the test carries on
  // even after a failure.
  void OpenEdit() {
    ChooseEdit();
    ASSERT_TRUE(Edit().IsWindow());
  }
  CDeleteProductionDlg& Delete() { return Edit().m_dlgDeleteProduction; }
  void OpenDelete() {
    Press(Edit(), IDC_EDIT_DELETE_PRODUCTION);
    ASSERT_TRUE(Delete().IsWindow());
  }
  // The production the delete dialog paints, or "" for an empty band.
  CString Shown() {
    for (const CDrawOp& op : RecordPaint(&Delete())) {
      if (op.kind == CDrawOp::Text) return op.text;
    }
    return "";
  }
};

TEST_F(EditGrammarDlgTest, WithoutAGrammarEditIsRefused) {
  MessageBoxRecorder boxes;
  ChooseEdit();
  // With no grammar entered, Edit shows exactly this one error box and opens nothing.
  EXPECT_EQ(BoxesOf(boxes), (std::vector<Box>{{"You should enter a grammar first!", "Invalid operation", kErrorBox}}));
  EXPECT_FALSE(Edit().IsWindow());
}

TEST_F(EditGrammarDlgTest, AfterNewAndCancelWithNoEarlierGrammarEditIsRefused) {
  // New is cancelled after only a variable is typed and there is no earlier grammar, so Edit still
  // has nothing to work on.
  ChooseNew();
  EnterVariable(New(), "S");
  Press(New(), IDC_NEW_CANCEL);
  MessageBoxRecorder boxes;
  ChooseEdit();
  EXPECT_EQ(boxes.Count(), 1);
  EXPECT_FALSE(Edit().IsWindow());
}

TEST_F(EditGrammarDlgTest, EditTakesANewGrammarOverAndCopiesIt) {
  // The small grammar is left pending from New. Opening Edit takes it over, clears the pending
  // flag and works on its own copy in Edit().m_grammar.
  EnterSmallGrammar();
  OpenEdit();
  EXPECT_FALSE(Main().m_bNewGrammarPending);
  EXPECT_EQ(Productions(Edit().m_grammar), (std::vector<CString>{"S->aA", "A->b"}));
  EXPECT_EQ(Edit().m_grammar.GetLinearity(), LIN_RIGHT);
  EXPECT_EQ(Edit().m_grammar.GetStart(), 'S');
}

TEST_F(EditGrammarDlgTest, OkWritesTheGrammarBackAtOnceAndShowsTheSummary) {
  SetWorkingGrammar({"S->aA", "A->b"});
  OpenEdit();
  // The new variable and productions are added after the existing ones, in the order entered. OK
  // closes Edit and opens the summary listing V in that order.
  EnterVariable(Edit(), "B");
  EnterProduction(Edit(), "A->bB");
  EnterProduction(Edit(), "B->@");
  Press(Edit(), IDC_EDIT_OK);
  EXPECT_FALSE(Edit().IsWindow());
  EXPECT_EQ(Productions(Main().m_grammar), (std::vector<CString>{"S->aA", "A->b", "A->bB", "B->@"}));
  EXPECT_EQ(Variables(Main().m_grammar), "SAB");
  ASSERT_TRUE(Edit().m_dlgSummary.IsWindow());
  EXPECT_EQ(FieldText(Edit().m_dlgSummary, IDC_SUMMARY_VARIABLES), "V={ S , A , B }");
}

// '@' beside other symbols is refused in Edit as in New: the text stays for
// correction, and OK writes back the grammar without it.
TEST_F(EditGrammarDlgTest, EmptySymbolBesideOtherSymbolsIsRefusedAndNothingIsCommitted) {
  SetWorkingGrammar({"S->aA", "A->b"});
  OpenEdit();
  MessageBoxRecorder boxes;
  // The refused text stays in the Add Production dialog, which is still open and not accepted. OK
  // then writes back only the productions that were accepted.
  EnterProduction(Edit(), "A->a@");
  EXPECT_EQ(BoxesOf(boxes), (std::vector<Box>{{"Right of '->' contains '@' with other symbols", kError24, kErrorBox}}));
  ASSERT_TRUE(Edit().m_dlgAddProduction.IsWindow());
  EXPECT_FALSE(Edit().m_dlgAddProduction.m_bAccepted);
  EXPECT_EQ(FieldText(Edit().m_dlgAddProduction, IDC_PRODUCTION_TEXT), "A->a@");
  Press(Edit(), IDC_EDIT_OK);
  EXPECT_EQ(Productions(Main().m_grammar), (std::vector<CString>{"S->aA", "A->b"}));
}

TEST_F(EditGrammarDlgTest, SetAsStartChangesTheStartVariable) {
  SetWorkingGrammar({"S->aA", "A->b"});
  OpenEdit();
  ChooseStart(Edit(), "A");
  Press(Edit(), IDC_EDIT_OK);
  EXPECT_EQ(Main().m_grammar.GetStart(), 'A');
}

TEST_F(EditGrammarDlgTest, EditDeleteThenCancelLeavesTheWorkingGrammarUnchanged) {
  SetWorkingGrammar({"S->aA", "A->b"});
  OpenEdit();
  OpenDelete();
  // Deleting works on Edit's copy only. Cancel leaves Main's grammar as it was and empties the
  // copy's production and variable counts.
  Press(Delete(), IDC_DELETE_DELETE);
  EXPECT_FALSE(Delete().IsWindow());
  EXPECT_EQ(Productions(Edit().m_grammar), (std::vector<CString>{"A->b"}));
  Press(Edit(), IDC_EDIT_CANCEL);
  EXPECT_FALSE(Edit().IsWindow());
  EXPECT_EQ(Productions(Main().m_grammar), (std::vector<CString>{"S->aA", "A->b"}));
  EXPECT_EQ(Edit().m_grammar.GetProductionCount(), 0);  // Cancel empties the copy's counts
  EXPECT_EQ(Edit().m_grammar.GetVariableCount(), 0);
}

TEST_F(EditGrammarDlgTest, EscAndTheCloseBoxAreCancel) {
  SetWorkingGrammar({"S->aA", "A->b"});
  OpenEdit();
  OpenDelete();
  Press(Delete(), IDC_DELETE_DELETE);
  // OnClose and OnEscapeKey act as Cancel. Neither the deletion nor the terminal 'c' reaches the
  // working grammar.
  Edit().OnClose();
  EXPECT_FALSE(Edit().IsWindow());
  OpenEdit();
  EnterTerminal(Edit(), "c");
  Edit().OnEscapeKey();
  EXPECT_EQ(Productions(Main().m_grammar), (std::vector<CString>{"S->aA", "A->b"}));
  EXPECT_EQ(Terminals(Main().m_grammar), "ab");
}

TEST_F(EditGrammarDlgTest, DeleteWithOkReachesTheWorkingGrammar) {
  SetWorkingGrammar({"S->aA", "A->b", "A->a"});
  OpenEdit();
  OpenDelete();
  MessageBoxRecorder boxes;
  // After Next the index is 1, so Delete removes A->b. OK then writes back the shortened list
  // without any message box.
  Press(Delete(), IDC_DELETE_NEXT);
  EXPECT_EQ(Shown(), "A->b");
  Press(Delete(), IDC_DELETE_DELETE);
  Press(Edit(), IDC_EDIT_OK);
  EXPECT_EQ(boxes.Count(), 0);
  EXPECT_EQ(Productions(Main().m_grammar), (std::vector<CString>{"S->aA", "A->a"}));
}

TEST_F(EditGrammarDlgTest, DeletePagesThroughTheProductionsAndRefusesAtBothEnds) {
  SetWorkingGrammar({"S->aA", "A->b"});
  OpenEdit();
  OpenDelete();
  MessageBoxRecorder boxes;
  EXPECT_EQ(Shown(), "S->aA");
  // Paging past either end shows an info box and keeps the index, so the index is still 1 after
  // the refused Next.
  Press(Delete(), IDC_DELETE_PREV);
  EXPECT_EQ(BoxesOf(boxes), (std::vector<Box>{{"No previous production exists!", "Productions", kInfoBox}}));
  Press(Delete(), IDC_DELETE_NEXT);
  EXPECT_EQ(Shown(), "A->b");
  boxes.Clear();
  Press(Delete(), IDC_DELETE_NEXT);
  EXPECT_EQ(BoxesOf(boxes), (std::vector<Box>{{"No next production exists!", "Productions", kInfoBox}}));
  EXPECT_EQ(Delete().m_nIndex, 1);
  Press(Delete(), IDC_DELETE_PREV);
  EXPECT_EQ(Shown(), "S->aA");
  Press(Delete(), IDC_DELETE_CANCEL);
  EXPECT_FALSE(Delete().IsWindow());
  EXPECT_EQ(Edit().m_grammar.GetProductionCount(), 2);
}

TEST_F(EditGrammarDlgTest, WithOneProductionBothPagingButtonsRefuse) {
  SetWorkingGrammar({"S->a"});
  OpenEdit();
  OpenDelete();
  MessageBoxRecorder boxes;
  // With one production, Previous and Next each show a refusal box.
  Press(Delete(), IDC_DELETE_PREV);
  Press(Delete(), IDC_DELETE_NEXT);
  EXPECT_EQ(boxes.Count(), 2);
}

TEST_F(EditGrammarDlgTest, TheBandIsBlackWithTheProductionInWhite) {
  SetWorkingGrammar({"S->aA", "A->b"});
  OpenEdit();
  OpenDelete();
  CRect client;
  Delete().GetClientRect(&client);
  const std::vector<CDrawOp> ops = RecordPaint(&Delete());
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].kind, CDrawOp::Rectangle);
  // The band is drawn 40 pixels left of the client area. For a client area from 0 to 200 it would
  // run from -40 to 160.
  EXPECT_EQ((CRect{ops[0].x1, ops[0].y1, ops[0].x2, ops[0].y2}),
            (CRect{client.left - 40, client.top, client.right - 40, client.bottom}));
  EXPECT_EQ(ops[0].brushColor, RGB(0, 0, 0));
  EXPECT_EQ(ops[0].penColor, RGB(0, 0, 0));
  EXPECT_EQ(ops[1].kind, CDrawOp::Text);
  EXPECT_EQ(ops[1].text, "S->aA");
  CDC measure;
  // The text is centred on x = 100 at y = 10, so x1 is 100 minus half the measured width of
  // "S->aA". It is drawn white on an opaque black background.
  EXPECT_EQ(ops[1].x1, 100 - measure.GetTextExtent("S->aA").cx / 2);
  EXPECT_EQ(ops[1].y1, 10);
  EXPECT_EQ(ops[1].textColor, RGB(255, 255, 255));
  EXPECT_EQ(ops[1].bkColor, RGB(0, 0, 0));
  EXPECT_TRUE(ops[1].opaque);
}

TEST_F(EditGrammarDlgTest, DeletingAProductionThatOccursTwiceRemovesTheFirst) {
  SetWorkingGrammar({"S->aA", "A->b", "S->aA"});
  OpenEdit();
  OpenDelete();
  // Two Next presses show the second "S->aA" at index 2, yet deleting removes the first one, which
  // leaves A->b and then S->aA.
  Press(Delete(), IDC_DELETE_NEXT);
  Press(Delete(), IDC_DELETE_NEXT);
  Press(Delete(), IDC_DELETE_DELETE);
  EXPECT_EQ(Productions(Edit().m_grammar), (std::vector<CString>{"A->b", "S->aA"}));
}

TEST_F(EditGrammarDlgTest, DeleteProductionCommitsAPendingProductionSoItCanBeDeletedAtOnce) {
  SetWorkingGrammar({"S->a"});
  OpenEdit();
  // The pending production is committed when Delete opens, so the count is 2 and the new
  // production can be paged to and deleted at once.
  EnterProduction(Edit(), "S->b");
  OpenDelete();
  EXPECT_EQ(Edit().m_grammar.GetProductionCount(), 2);
  Press(Delete(), IDC_DELETE_NEXT);
  Press(Delete(), IDC_DELETE_DELETE);
  EXPECT_EQ(Productions(Edit().m_grammar), (std::vector<CString>{"S->a"}));
}

TEST_F(EditGrammarDlgTest, ResetLinearityAsksAndDoesNothingOnCancel) {
  SetWorkingGrammar({"S->aA", "A->b"});
  OpenEdit();
  // The recorder answers IDCANCEL, so the question is shown once and nothing changes.
  MessageBoxRecorder boxes({IDCANCEL});
  Press(Edit(), IDC_EDIT_RESET_LINEARITY);
  EXPECT_EQ(BoxesOf(boxes), (std::vector<Box>{{kResetQuestion, "Warning", kResetBox}}));
  EXPECT_EQ(Edit().m_grammar.GetProductionCount(), 2);
  EXPECT_EQ(Edit().m_grammar.GetLinearity(), LIN_RIGHT);
}

TEST_F(EditGrammarDlgTest, ResetLinearityConfirmedKeepsOnlyWhatFitsBoth) {
  SetWorkingGrammar({"S->aA", "A->b", "S->bS"});
  OpenEdit();
  MessageBoxRecorder boxes;
  // Reset keeps only productions that fit both linearities. S->aA and S->bS go, A->b stays, and
  // the linearity becomes LIN_NONE on the copy only.
  Press(Edit(), IDC_EDIT_RESET_LINEARITY);
  EXPECT_EQ(boxes.Count(), 1);
  EXPECT_EQ(Productions(Edit().m_grammar), (std::vector<CString>{"A->b"}));
  EXPECT_EQ(Edit().m_grammar.GetLinearity(), LIN_NONE);
  EXPECT_EQ(Main().m_grammar.GetProductionCount(), 3);  // only OK writes back
  // Now a left-linear production may be added.
  boxes.Clear();
  // With the linearity reset, a left-linear production is accepted with an info box, and OK makes
  // the working grammar left-linear.
  EnterProduction(Edit(), "S->Ab");
  EXPECT_EQ(BoxesOf(boxes), (std::vector<Box>{{"Grammar will be left linear because of recent production",
                                               "Linearity of grammar", kInfoBox}}));
  Press(Edit(), IDC_EDIT_OK);
  EXPECT_EQ(Main().m_grammar.GetLinearity(), LIN_LEFT);
}

TEST_F(EditGrammarDlgTest, ResetOnAnUndecidedGrammarChangesNothing) {
  // S->a and A->b already fit both linearities, so Reset still asks once but removes nothing.
  SetWorkingGrammar({"S->a", "A->b"});
  OpenEdit();
  MessageBoxRecorder boxes;
  Press(Edit(), IDC_EDIT_RESET_LINEARITY);
  EXPECT_EQ(boxes.Count(), 1);
  EXPECT_EQ(Edit().m_grammar.GetProductionCount(), 2);
}

TEST_F(EditGrammarDlgTest, WithNoProductionLeftDeleteAndOkRefuse) {
  SetWorkingGrammar({"S->aA", "A->aS"});
  OpenEdit();
  MessageBoxRecorder boxes;
  // Both productions have a variable on the right, so Reset removes them all.
  Press(Edit(), IDC_EDIT_RESET_LINEARITY);
  boxes.Clear();
  Press(Edit(), IDC_EDIT_DELETE_PRODUCTION);
  // With nothing left, Delete Production refuses with a plain MB_OK box.
  EXPECT_EQ(BoxesOf(boxes),
            (std::vector<Box>{{"This grammar has'nt any production to bd deleted!", "Invalid Operation", MB_OK}}));
  EXPECT_FALSE(Delete().IsWindow());
  boxes.Clear();
  Press(Edit(), IDC_EDIT_OK);
  // OK also refuses, and the Edit dialog and the working grammar stay as they were.
  EXPECT_EQ(BoxesOf(boxes), (std::vector<Box>{{"You have not entered a production yet!", "Error    ", kErrorBox}}));
  EXPECT_TRUE(Edit().IsWindow());
  EXPECT_EQ(Main().m_grammar.GetProductionCount(), 2);
}

TEST_F(EditGrammarDlgTest, WhenTheGrammarShrinksTheDeleteDialogShowsAndDeletesTheLastProduction) {
  SetWorkingGrammar({"S->a", "S->aS", "S->bS", "A->b"});
  OpenEdit();
  OpenDelete();
  MessageBoxRecorder boxes;
  // Three Next presses reach index 3 and show A->b.
  Press(Delete(), IDC_DELETE_NEXT);
  Press(Delete(), IDC_DELETE_NEXT);
  Press(Delete(), IDC_DELETE_NEXT);
  EXPECT_EQ(Shown(), "A->b");
  // After Reset the copy holds two productions, yet A->b is still shown. Previous then shows S->a,
  // and Next followed by Delete removes A->b.
  Press(Edit(), IDC_EDIT_RESET_LINEARITY);  // leaves S->a, A->b
  ASSERT_EQ(Edit().m_grammar.GetProductionCount(), 2);
  EXPECT_EQ(Shown(), "A->b");
  Press(Delete(), IDC_DELETE_PREV);
  EXPECT_EQ(Shown(), "S->a");
  Press(Delete(), IDC_DELETE_NEXT);
  Press(Delete(), IDC_DELETE_DELETE);
  EXPECT_EQ(Productions(Edit().m_grammar), (std::vector<CString>{"S->a"}));
}

TEST_F(EditGrammarDlgTest, WithNoProductionLeftTheDeleteDialogShowsAnEmptyBandAndOnlyCloses) {
  SetWorkingGrammar({"S->aA", "A->bS"});
  OpenEdit();
  OpenDelete();
  MessageBoxRecorder boxes;
  Press(Edit(), IDC_EDIT_RESET_LINEARITY);
  ASSERT_EQ(Edit().m_grammar.GetProductionCount(), 0);
  // With no productions left, the paint is the band rectangle alone.
  const std::vector<CDrawOp> ops = RecordPaint(&Delete());
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].kind, CDrawOp::Rectangle);
  boxes.Clear();
  Press(Delete(), IDC_DELETE_NEXT);
  Press(Delete(), IDC_DELETE_PREV);
  // Each paging button refuses once, and Delete only closes the dialog.
  EXPECT_EQ(boxes.Count(), 2);
  Press(Delete(), IDC_DELETE_DELETE);
  EXPECT_FALSE(Delete().IsWindow());
  EXPECT_EQ(Edit().m_grammar.GetProductionCount(), 0);
}

TEST_F(EditGrammarDlgTest, ReopeningDeleteStartsAgainAtTheFirstProduction) {
  SetWorkingGrammar({"S->aA", "A->b"});
  OpenEdit();
  OpenDelete();
  Press(Delete(), IDC_DELETE_NEXT);
  // Pressing Delete Production while the dialog is open creates it again, so the index goes back
  // to 0.
  OpenDelete();  // still open: created anew
  EXPECT_EQ(Delete().m_nIndex, 0);
  EXPECT_EQ(Shown(), "S->aA");
}

TEST_F(EditGrammarDlgTest, ChoosingEditAgainBringsTheOpenDialogToTheFrontUnchanged) {
  SetWorkingGrammar({"S->aA", "A->b"});
  OpenEdit();
  OpenDelete();
  Press(Delete(), IDC_DELETE_DELETE);
  // Choosing Edit again keeps the open copy, so the count of 1 left by the deletion shows it was
  // not copied from Main again.
  ChooseEdit();
  EXPECT_TRUE(Edit().IsWindow());
  EXPECT_EQ(Edit().m_grammar.GetProductionCount(), 1);  // not copied again
}

TEST_F(EditGrammarDlgTest, APendingValueOfTheEditDialogCarriesOverToItsNextOpening) {
  SetWorkingGrammar({"S->aA", "A->b"});
  OpenEdit();
  // The entered terminal 'c' stays pending through Cancel. The reopened copy still shows "ab", and
  // OK then commits the pending terminal, giving "abc".
  EnterTerminal(Edit(), "c");
  Press(Edit(), IDC_EDIT_CANCEL);
  OpenEdit();
  EXPECT_EQ(Terminals(Edit().m_grammar), "ab");
  Press(Edit(), IDC_EDIT_OK);
  EXPECT_EQ(Terminals(Main().m_grammar), "abc");
}

TEST_F(EditGrammarDlgTest, AProductionThatNoLongerFitsIsReportedWhenCommitted) {
  SetWorkingGrammar({"S->aA", "A->b"});
  OpenEdit();
  MessageBoxRecorder boxes;
  // The pending S->bS survives Cancel. When OK commits it into the now left-linear grammar, it is
  // refused with an error box, and Main keeps only S->Ab.
  EnterProduction(Edit(), "S->bS");  // accepted, pending
  Press(Edit(), IDC_EDIT_CANCEL);
  SetWorkingGrammar({"S->Ab"});  // meanwhile the grammar became left-linear
  OpenEdit();
  boxes.Clear();
  Press(Edit(), IDC_EDIT_OK);
  EXPECT_EQ(
      BoxesOf(boxes),
      (std::vector<Box>{{"Linearity of production does not match with linearity of grammar", "Error", kErrorBox}}));
  EXPECT_EQ(Productions(Main().m_grammar), (std::vector<CString>{"S->Ab"}));
}

}  // namespace
}  // namespace grammar_dlg_test
