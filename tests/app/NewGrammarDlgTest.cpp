// The New Regular Grammar dialog: the road from Grammar > New to the summary
// and the main window's take-over, the pending values carried across buttons
// and openings, the OK checks, Cancel, and the capacities.
#include "tests/app/GrammarDlgTestSupport.h"

namespace grammar_dlg_test {
namespace {

using NewGrammarDlgTest = MainWindowTest;

// EnterSmallGrammar is expected to leave the New dialog closed by OK and the main window's pending
// flag set, while the New dialog's own summary window stays open. The field texts show the entered
// grammar: variables S and A, terminals a and b, start S.
TEST_F(NewGrammarDlgTest, TheWholeRoadFromNewToSummaryAndTakeOver) {
  EnterSmallGrammar();
  EXPECT_FALSE(New().IsWindow());
  EXPECT_TRUE(Main().m_bNewGrammarPending);
  // The summary of the New dialog stays on screen after it closed.
  CSummaryDlg& summary = New().m_dlgSummary;
  ASSERT_TRUE(summary.IsWindow());
  EXPECT_EQ(FieldText(summary, IDC_SUMMARY_VARIABLES), "V={ S , A }");
  EXPECT_EQ(FieldText(summary, IDC_SUMMARY_TERMINALS), "T={ a , b }");
  EXPECT_EQ(FieldText(summary, IDC_SUMMARY_START), "S= S");
  // The working grammar is still the old one until a command reads it.
  EXPECT_EQ(Main().m_grammar.GetProductionCount(), 0);

  // Summary Info is the command that reads the pending grammar. Afterwards the flag is cleared,
  // and the main window's grammar holds the productions in the order they were entered. It is
  // classed LIN_RIGHT because S->aA and A->b each put their variable, if any, at the right end.
  ChooseSummaryInfo();
  EXPECT_FALSE(Main().m_bNewGrammarPending);
  const CGrammar& g = Main().m_grammar;
  EXPECT_EQ(Variables(g), "SA");
  EXPECT_EQ(Terminals(g), "ab");
  EXPECT_EQ(g.GetStart(), 'S');
  EXPECT_EQ(Productions(g), (std::vector<CString>{"S->aA", "A->b"}));
  EXPECT_EQ(g.GetLinearity(), LIN_RIGHT);
  // The main window then opens its own summary, which shows the same variable text as the New
  // dialog's summary.
  ASSERT_TRUE(Main().m_dlgSummary.IsWindow());
  EXPECT_EQ(FieldText(Main().m_dlgSummary, IDC_SUMMARY_VARIABLES), "V={ S , A }");
}

// Reopening New, with the question answered No, resets the dialog's grammar to no symbols and no
// productions, start '@' and LIN_NONE, although the previous grammar was entered in the same
// dialog.
TEST_F(NewGrammarDlgTest, OpeningEmptiesTheDialogsGrammar) {
  EnterSmallGrammar();
  ChooseNewAnsweringNo();
  EXPECT_EQ(New().m_grammar.GetVariableCount(), 0);
  EXPECT_EQ(New().m_grammar.GetTerminalCount(), 0);
  EXPECT_EQ(New().m_grammar.GetProductionCount(), 0);
  EXPECT_EQ(New().m_grammar.GetStart(), '@');
  EXPECT_EQ(New().m_grammar.GetLinearity(), LIN_NONE);
}

// The captions differ only in trailing spaces, and the box comparison is exact, so each check's
// box is told apart by its caption as well as its text.
TEST_F(NewGrammarDlgTest, OkChecksTheStartVariableFirstThenTheProductions) {
  ChooseNew();
  {
    MessageBoxRecorder boxes;
    // The dialog is empty, so both checks would fail, but only the start-variable box appears,
    // which fixes the order of the checks.
    Press(New(), IDC_NEW_OK);
    EXPECT_EQ(BoxesOf(boxes),
              (std::vector<Box>{{"A valid start variable has not been determined!", "Error   ", kErrorBox}}));
    EXPECT_TRUE(New().IsWindow());
  }
  EnterVariable(New(), "S");
  ChooseStart(New(), "S");
  {
    MessageBoxRecorder boxes;
    Press(New(), IDC_NEW_OK);
    EXPECT_EQ(BoxesOf(boxes), (std::vector<Box>{{"You have not entered a production yet!", "Error    ", kErrorBox}}));
    EXPECT_TRUE(New().IsWindow());
    // A refused OK must not hand anything to the main window.
    EXPECT_FALSE(Main().m_bNewGrammarPending);
  }
}

// If OK ran its checks before committing the typed production, it would refuse with "no production
// yet" and the dialog would stay open; the closed window and the single production show that the
// commit comes first.
TEST_F(NewGrammarDlgTest, OkCommitsAPendingProductionBeforeItsChecks) {
  ChooseNew();
  EnterVariable(New(), "S");
  EnterTerminal(New(), "a");
  ChooseStart(New(), "S");
  EnterProduction(New(), "S->a");
  EXPECT_EQ(New().m_grammar.GetProductionCount(), 0);  // pending
  Press(New(), IDC_NEW_OK);
  EXPECT_FALSE(New().IsWindow());
  EXPECT_EQ(Productions(New().m_grammar), (std::vector<CString>{"S->a"}));
}

// The terminal "a" confirmed in the Add Terminal dialog waits there, outside the grammar, until a
// button that takes terminals is pressed; only Add Productions takes it here.
TEST_F(NewGrammarDlgTest, EachButtonCommitsOnlyItsOwnPendingValues) {
  ChooseNew();
  CGrammar& g = New().m_grammar;
  EnterVariable(New(), "S");
  Press(New(), IDC_NEW_ADD_TERMINALS);  // the variable is not this button's
  EXPECT_EQ(g.GetVariableCount(), 0);
  Type(New().m_dlgAddTerminal, IDC_TERMINAL_NAME, "a");
  Press(New().m_dlgAddTerminal, IDC_TERMINAL_OK);
  Press(New(), IDC_NEW_ADD_VARIABLES);  // commits S, not the terminal
  EXPECT_EQ(Variables(g), "S");
  EXPECT_EQ(g.GetTerminalCount(), 0);
  Press(New().m_dlgAddVariable, IDC_VARIABLE_CANCEL);
  Press(New(), IDC_NEW_DETERMINE_START);  // variable and start only
  EXPECT_EQ(g.GetTerminalCount(), 0);
  Press(New().m_dlgStartVariable, IDC_START_CANCEL);
  Press(New(), IDC_NEW_ADD_PRODUCTIONS);  // variable, terminal, production
  EXPECT_EQ(Terminals(g), "a");
  // The production dialog is given the counts as they stand after its button's commit, one
  // variable and one terminal.
  EXPECT_EQ(New().m_dlgAddProduction.m_nTerminals, 1);
  EXPECT_EQ(New().m_dlgAddProduction.m_nVariables, 1);
}

// The Add Variable dialog keeps its pending character across Cancel and across the next opening.
// Reopening empties the grammar but not that field, so the old "B" lands in the new grammar.
TEST_F(NewGrammarDlgTest, AVariableLeftPendingOverCancelReachesTheNextOpening) {
  ChooseNew();
  EnterVariable(New(), "B");
  Press(New(), IDC_NEW_CANCEL);
  EXPECT_FALSE(New().IsWindow());
  EXPECT_EQ(New().m_dlgAddVariable.m_chVariable, 'B');

  ChooseNew();
  EXPECT_EQ(New().m_grammar.GetVariableCount(), 0);
  Press(New(), IDC_NEW_ADD_TERMINALS);
  EXPECT_EQ(New().m_grammar.GetVariableCount(), 0);
  Press(New().m_dlgAddTerminal, IDC_TERMINAL_CANCEL);
  // Determine Start is the first button here that takes variables; it commits B and resets the
  // pending field to '@'.
  Press(New(), IDC_NEW_DETERMINE_START);
  EXPECT_EQ(Variables(New().m_grammar), "B");
  EXPECT_EQ(New().m_dlgAddVariable.m_chVariable, '@');
}

// After the take-over and a fresh opening, ChooseStart is never called, yet OK gives start S: the
// selection made for the earlier grammar is applied again.
TEST_F(NewGrammarDlgTest, TheStartSelectionIsAppliedAgainInALaterGrammar) {
  EnterSmallGrammar();
  ChooseSummaryInfo();
  ChooseNewAnsweringNo();
  EnterVariable(New(), "S");
  EnterTerminal(New(), "c");
  EnterProduction(New(), "S->c");
  Press(New(), IDC_NEW_OK);  // no Determine Start pressed in this opening
  EXPECT_FALSE(New().IsWindow());
  EXPECT_EQ(New().m_grammar.GetStart(), 'S');
}

// Cancel on a reopened dialog clears the pending flag, so the grammar entered before is dropped
// rather than taken over. Summary Info then finds no grammar and shows its error, and the main
// grammar still has no productions.
TEST_F(NewGrammarDlgTest, ReopeningBeforeTheTakeOverAndCancellingKeepsTheOldGrammar) {
  EnterSmallGrammar();  // pending, not taken over
  ChooseNewAnsweringNo();
  EXPECT_TRUE(Main().m_bNewGrammarPending);
  Press(New(), IDC_NEW_CANCEL);
  EXPECT_FALSE(Main().m_bNewGrammarPending);
  MessageBoxRecorder boxes;
  ChooseSummaryInfo();
  EXPECT_EQ(Main().m_grammar.GetProductionCount(), 0);
  EXPECT_EQ(BoxesOf(boxes), (std::vector<Box>{{"You should first enter a grammar.", "Invalid Operation", kErrorBox}}));
}

// Cancel empties the counts of the dialog's grammar but leaves the start, set by Determine Start,
// and the linearity that the committed S->aS produced.
TEST_F(NewGrammarDlgTest, CancelEmptiesTheCountsAndKeepsStartAndLinearity) {
  MessageBoxRecorder boxes;
  ChooseNew();
  EnterVariable(New(), "S");
  EnterTerminal(New(), "a");
  ChooseStart(New(), "S");
  EnterProduction(New(), "S->aS");
  Press(New(), IDC_NEW_ADD_PRODUCTIONS);  // commits it
  Press(New().m_dlgAddProduction, IDC_PRODUCTION_CANCEL);
  Press(New(), IDC_NEW_DETERMINE_START);  // applies the start selection
  EXPECT_EQ(New().m_grammar.GetStart(), 'S');
  Press(New().m_dlgStartVariable, IDC_START_CANCEL);
  Press(New(), IDC_NEW_CANCEL);
  const CGrammar& g = New().m_grammar;
  EXPECT_EQ(g.GetVariableCount() + g.GetTerminalCount() + g.GetProductionCount(), 0);
  EXPECT_EQ(g.GetStart(), 'S');
  EXPECT_EQ(g.GetLinearity(), LIN_RIGHT);
}

// The second entry of the same variable leaves a single S once Add Variables commits.
TEST_F(NewGrammarDlgTest, AVariableEnteredTwiceIsAddedOnceWithoutAMessage) {
  ChooseNew();
  EnterVariable(New(), "S");
  EnterVariable(New(), "S");
  Press(New(), IDC_NEW_ADD_VARIABLES);
  EXPECT_EQ(Variables(New().m_grammar), "S");
}

TEST_F(NewGrammarDlgTest, EnterAndEscRunTheDialogsOwnHandlers) {
  ChooseNew();
  New().OnEscapeKey();
  EXPECT_FALSE(New().IsWindow());
  // The flag is set by hand so that OnClose can be seen clearing it, as Cancel does.
  Main().m_bNewGrammarPending = true;
  ChooseNew();
  New().OnClose();
  EXPECT_FALSE(Main().m_bNewGrammarPending);  // the close box is Cancel

  ChooseNew();
  MessageBoxRecorder boxes;
  // The dialog is empty, so OK's first check, the start variable, gives the single box and the
  // window stays open.
  New().OnEnterKey();  // OK's checks run
  EXPECT_EQ(boxes.Count(), 1);
  EXPECT_TRUE(New().IsWindow());
}

// A second Choose New while the dialog is open keeps that window, not a fresh empty one. Pressing
// Add Variables while its dialog is open brings that dialog forward with "X" still in the field,
// neither committed nor cleared.
TEST_F(NewGrammarDlgTest, AnOpenWindowIsBroughtToTheFrontWithWhatWasTyped) {
  ChooseNew();
  ChooseNew();
  EXPECT_TRUE(New().IsWindow());
  Press(New(), IDC_NEW_ADD_VARIABLES);
  Type(New().m_dlgAddVariable, IDC_VARIABLE_NAME, "X");
  Press(New(), IDC_NEW_ADD_VARIABLES);
  ASSERT_TRUE(New().m_dlgAddVariable.IsWindow());
  EXPECT_EQ(FieldText(New().m_dlgAddVariable, IDC_VARIABLE_NAME), "X");
}

// The production dialog stays open while B is added elsewhere. The second press refreshes its
// counts to two variables and keeps the typed "S->aB", so its OK can accept a production that uses
// B.
TEST_F(NewGrammarDlgTest, AnOpenProductionDialogGetsTheNewSymbolsBeforeItComesToTheFront) {
  MessageBoxRecorder boxes;
  ChooseNew();
  EnterVariable(New(), "S");
  EnterTerminal(New(), "a");
  Press(New(), IDC_NEW_ADD_PRODUCTIONS);
  Type(New().m_dlgAddProduction, IDC_PRODUCTION_TEXT, "S->aB");
  EnterVariable(New(), "B");
  Press(New(), IDC_NEW_ADD_PRODUCTIONS);  // still open: refreshed, text kept
  CAddProductionDlg& dlg = New().m_dlgAddProduction;
  ASSERT_TRUE(dlg.IsWindow());
  EXPECT_EQ(FieldText(dlg, IDC_PRODUCTION_TEXT), "S->aB");
  EXPECT_EQ(dlg.m_nVariables, 2);
  Press(dlg, IDC_PRODUCTION_OK);
  EXPECT_TRUE(dlg.m_bAccepted);
  EXPECT_FALSE(dlg.IsWindow());
}

TEST_F(NewGrammarDlgTest, AnOpenStartDialogListsTheVariablesAddedMeanwhile) {
  ChooseNew();
  EnterVariable(New(), "S");
  Press(New(), IDC_NEW_DETERMINE_START);
  EnterVariable(New(), "A");
  Press(New(), IDC_NEW_DETERMINE_START);
  CComboBox& combo = New().m_dlgStartVariable.m_comboStart;
  // The list is an empty entry followed by the variables, A ahead of S although S was entered
  // first.
  ASSERT_EQ(combo.GetCount(), 3);
  EXPECT_EQ(combo.GetLBText(0), "");
  EXPECT_EQ(combo.GetLBText(1), "A");
  EXPECT_EQ(combo.GetLBText(2), "S");
}

// The capacities: A to Z as variables, a to z as terminals, and MAX_PRODUCTIONS productions, which
// the counts below give as 100.
TEST_F(NewGrammarDlgTest, TwentySixVariablesTwentySixTerminalsAndAHundredProductions) {
  MessageBoxRecorder boxes;
  ChooseNew();
  for (char c = 'A'; c <= 'Z'; ++c) EnterVariable(New(), CString(1, c));
  for (char c = 'a'; c <= 'z'; ++c) EnterTerminal(New(), CString(1, c));
  ChooseStart(New(), "S");
  for (int i = 0; i < MAX_PRODUCTIONS; ++i) {
    // i % 26 picks the terminal and i / 26 the variable, so all 100 productions differ; for
    // example, i = 27 gives "S->bB".
    EnterProduction(New(), CString("S->") + static_cast<char>('a' + i % 26) + static_cast<char>('A' + i / 26));
  }
  EXPECT_EQ(boxes.Count(), 1);  // the right-linear announcement only
  boxes.Clear();
  Press(New(), IDC_NEW_OK);
  EXPECT_EQ(boxes.Count(), 0);
  EXPECT_EQ(New().m_grammar.GetVariableCount(), 26);
  EXPECT_EQ(New().m_grammar.GetTerminalCount(), 26);
  EXPECT_EQ(New().m_grammar.GetProductionCount(), 100);
  ChooseSummaryInfo();
  // The text is "V={ " (4), the 26 letters, 25 separators " , " (3 each) and " }" (2), 107
  // characters in all. The same rule gives 4 + 2 + 3 + 2 = 11 for "V={ S , A }".
  EXPECT_EQ(FieldText(Main().m_dlgSummary, IDC_SUMMARY_VARIABLES).size(), 4 + 26 + 25 * 3 + 2);
  // For i = 99, 'a' + 99 % 26 = 'a' + 21 = 'v' and 'A' + 99 / 26 = 'A' + 3 = 'D'.
  EXPECT_EQ(Main().m_dlgSummary.m_strProductions[99], "S->vD");
}

// All 101 entries are the same text, yet the count reaches 100, so identical productions each
// count toward the limit. Entering them raises no box; the refusal comes only when OK commits the
// 101st.
TEST_F(NewGrammarDlgTest, TheHundredAndFirstProductionIsRefusedWithItsReason) {
  MessageBoxRecorder boxes;
  ChooseNew();
  EnterVariable(New(), "S");
  EnterTerminal(New(), "a");
  ChooseStart(New(), "S");
  for (int i = 0; i < MAX_PRODUCTIONS + 1; ++i) EnterProduction(New(), "S->a");
  EXPECT_EQ(boxes.Count(), 0);
  Press(New(), IDC_NEW_OK);  // commits the 101st
  EXPECT_EQ(BoxesOf(boxes), (std::vector<Box>{{"The grammar already holds 100 productions.", "Error", kErrorBox}}));
  EXPECT_EQ(New().m_grammar.GetProductionCount(), 100);
}

}  // namespace
}  // namespace grammar_dlg_test
