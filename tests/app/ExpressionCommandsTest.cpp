// Grammar > New from Expression, Show Expression and the three conversions,
// through the main window as a student uses them: the menu and its keys,
// the dialogs, the unsaved-changes question, refusals that change nothing,
// and the automaton windows that follow the new grammar.
#include <gtest/gtest.h>

#include "app/grammar/NewExpressionDlg.h"
#include "app/grammar/ShowExpressionDlg.h"
#include "expression/ExpressionParser.h"
#include "grammar/GrammarFile.h"
#include "language/LanguageBuilder.h"
#include "language/LanguageComparison.h"
#include "tests/app/DiagramTestSupport.h"
#include "tests/support/ModalHookScope.h"
#include "winlib/Clipboard.h"
#include "winlib/testing/Testing.h"

namespace diagram_test {
namespace {

using grammar_dlg_test::Box;
using grammar_dlg_test::BoxesOf;
using grammar_dlg_test::FieldText;
using grammar_dlg_test::kErrorBox;
using grammar_dlg_test::kInfoBox;
using grammar_dlg_test::MakeGrammar;
using grammar_dlg_test::Type;

const CString kNoGrammar = "You should first enter a grammar: with Grammar > New, New from Expression or Open.";
const Box kSaveQuestion = {"Save changes to the grammar?", "Orvex", MB_YESNOCANCEL | MB_ICONQUESTION};

// True when the grammar's language is that of the expression.
bool SameLanguage(const CGrammar& grammar, const CString& text) {
  CExpression expression;
  CString reason;
  CExpressionParser parser;
  if (!parser.Parse(text, expression, reason)) return false;
  CLanguageDfa a;
  CLanguageDfa b;
  if (!CLanguageBuilder::MinimalFromExpression(expression, a, reason)) return false;
  if (!CLanguageBuilder::MinimalFromGrammar(grammar, b, reason)) return false;
  return CLanguageComparison::Compare(a, b).m_bEquivalent;
}

bool SameLanguage(const CGrammar& first, const CGrammar& second) {
  CLanguageComparisonResult result;
  CString reason;
  return CLanguageComparison::CompareGrammars(first, second, result, reason) && result.m_bEquivalent;
}

// (a+b)*a(a+b)^5 as a right-linear grammar of 6 variables: its minimal DFA
// has 64 states, more than a grammar's 26 variables.
CGrammar SixthFromTheEndIsA() {
  return MakeGrammar("SABCDE", "ab", 'S',
                     {"S->aS", "S->bS", "S->aA", "A->aB", "A->bB", "B->aC", "B->bC", "C->aD", "C->bD", "D->aE", "D->bE",
                      "E->a", "E->b"});
}

// The 26th letter is an a, left-linearly with all 26 variables: S->Sa|Sb|Aa
// and a chain of 25 letters A ... Z.
CGrammar TwentySixthLetterIsALeftLinear() {
  const std::string names = "SABCDEFGHIJKLMNOPQRTUVWXYZ";
  std::vector<std::string> productions = {"S->Sa", "S->Sb", "S->Aa"};
  for (std::size_t i = 1; i + 1 < names.size(); ++i) {
    productions.push_back(std::string(1, names[i]) + "->" + names[i + 1] + "a");
    productions.push_back(std::string(1, names[i]) + "->" + names[i + 1] + "b");
  }
  productions.push_back("Z->a");
  productions.push_back("Z->b");
  return MakeGrammar(names, "ab", 'S', productions);
}

class ExpressionCommandsTest : public DiagramWindowTest {
 protected:
  // New from Expression with `text` typed and OK pressed; `inDialog` runs
  // in the dialog afterwards (it is still open when OK was refused).
  void EnterExpression(const CString& text, const std::function<void(CNewExpressionDlg&)>& inDialog = nullptr) {
    ModalHookScope modal([&](CDialog& dlg) {
      ASSERT_EQ(dlg.GetTemplateId(), IDD_NEW_EXPRESSION);
      Type(dlg, IDC_EXPRESSION_TEXT, text);
      grammar_dlg_test::Press(dlg, IDOK);
      if (inDialog) inDialog(static_cast<CNewExpressionDlg&>(dlg));
    });
    ChooseGrammarCommand(ID_GRAMMAR_NEW_EXPRESSION);
    ASSERT_EQ(modal.Count(), 1);
  }

  // Show Expression: the kind line, the expression and the width line.
  struct Shown {
    CString kind, expression, width;
  };
  Shown ShowExpression() {
    Shown shown;
    ModalHookScope modal([&](CDialog& dlg) {
      ASSERT_EQ(dlg.GetTemplateId(), IDD_SHOW_EXPRESSION);
      shown = {FieldText(dlg, IDC_SHOWN_KIND), FieldText(dlg, IDC_SHOWN_EXPRESSION), FieldText(dlg, IDC_SHOWN_WIDTH)};
    });
    ChooseGrammarCommand(ID_GRAMMAR_SHOW_EXPRESSION);
    EXPECT_EQ(modal.Count(), 1);
    return shown;
  }
};

// The walk-through: type (a+b)*abb, see its DFA, read back an expression of
// the same language.
TEST_F(ExpressionCommandsTest, AnExpressionBecomesTheGrammarItsDfaAndAnExpressionAgain) {
  {
    MessageBoxRecorder boxes;
    EnterExpression("(a+b)*abb");
    EXPECT_TRUE(boxes.Boxes().empty());
  }
  EXPECT_EQ(Productions(Main().m_grammar),
            (std::vector<CString>{"S->aA", "S->bS", "A->aA", "A->bB", "B->aA", "B->bC", "C->aA", "C->bS", "C->@"}));
  EXPECT_EQ(Terminals(Main().m_grammar), "ab");
  EXPECT_EQ(Main().m_grammar.m_nLinearity, LIN_RIGHT);
  // As New + OK: the summary opens, the grammar belongs to no file yet.
  EXPECT_TRUE(Main().m_dlgSummary.IsWindow());
  EXPECT_EQ(Main().m_dlgSummary.m_strStartLine, "S= S");
  EXPECT_EQ(Main().GetWindowText(), "*Untitled \xE2\x80\x94 Orvex");

  Main().OnDfaShow();
  ASSERT_TRUE(Main().m_dlgDfa.IsWindowVisible());
  EXPECT_EQ(Main().m_dlgDfa.GetAutomaton()->m_nStates, 4);
  Main().OnDfaMinimize();
  ASSERT_TRUE(Main().m_dlgDfa.IsWindowVisible());
  EXPECT_EQ(Main().m_dlgDfa.GetAutomaton()->m_nStates, 4);

  const Shown shown = ShowExpression();
  EXPECT_EQ(shown.kind, "An expression of the language of the right-linear grammar:");
  EXPECT_TRUE(SameLanguage(Main().m_grammar, shown.expression)) << shown.expression;
  EXPECT_EQ(shown.expression, "(a+b)*abb");
  EXPECT_EQ(shown.width, "alphabetic width: 5");
}

// A parse error names its column, puts the cursor there and keeps the
// dialog, its text and the working grammar.
TEST_F(ExpressionCommandsTest, AParseErrorNamesItsColumnAndChangesNothing) {
  struct Case {
    const char* text;
    const char* message;
    int cursor;  // in the field, after the message
  } cases[] = {
      {"a+", "The expression cannot be read: expected a symbol or '(' after '+' at column 3.", 2},
      {"(ab", "The expression cannot be read: unbalanced '(' at column 1.", 0},
      {"ab)c", "The expression cannot be read: unbalanced ')' at column 3.", 2},
      {"\xCE\xB5+A", "The expression cannot be read: unexpected capital letter 'A' at column 3.", 2},
  };
  EnterSmallGrammar();
  const CGrammar before = Main().m_grammar;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    MessageBoxRecorder boxes;
    bool open = false;
    int start = -1;
    int end = -1;
    EnterExpression(c.text, [&](CNewExpressionDlg& dlg) {
      open = dlg.IsWindow() && !dlg.IsEnded();
      EXPECT_EQ(FieldText(dlg, IDC_EXPRESSION_TEXT), c.text);
      static_cast<CEdit*>(dlg.GetDlgItem(IDC_EXPRESSION_TEXT))->GetSel(start, end);
    });
    EXPECT_EQ(BoxesOf(boxes),
              (std::vector<Box>{{CString(c.message) + "\nNothing was changed.", "New from Expression", kErrorBox}}));
    EXPECT_TRUE(open);
    EXPECT_EQ(start, c.cursor);
    EXPECT_EQ(end, c.cursor);
    EXPECT_TRUE(SameGrammar(Main().m_grammar, before));
  }
}

// The fifth letter from the end: 32 DFA states, too many for a grammar, so
// the smallest grammar found (5 variables) becomes the working grammar.
TEST_F(ExpressionCommandsTest, ALanguageTooLargeForItsMinimalDfaGetsTheSmallestGrammarFound) {
  EnterSmallGrammar();
  {
    MessageBoxRecorder boxes({IDNO});
    EnterExpression("(a+b)*a(a+b)(a+b)(a+b)(a+b)");
  }
  EXPECT_EQ(Main().m_grammar.GetVariableCount(), 5);
  EXPECT_TRUE(SameLanguage(Main().m_grammar, "(a+b)*a(a+b)(a+b)(a+b)(a+b)"));
  EXPECT_EQ(ShowExpression().expression, "(a+b)*a(a+b)(a+b)(a+b)(a+b)");
}

TEST_F(ExpressionCommandsTest, ALanguageTooLargeForAGrammarIsRefused) {
  EnterSmallGrammar();
  const CGrammar before = Main().m_grammar;
  MessageBoxRecorder boxes;
  bool open = false;
  // 27 letters in a row: 28 DFA states, and no smaller grammar than 27
  // variables is found.
  CString text;
  for (int i = 0; i < 27; ++i) text += "(a+b)";
  EnterExpression(text, [&](CNewExpressionDlg& dlg) { open = dlg.IsWindow() && !dlg.IsEnded(); });
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text.rfind("The grammar of this language's minimal DFA needs 28 variables and 55 productions "
                                    "and the smallest grammar found needs 27 variables and 54 productions; a grammar "
                                    "holds at most 26 variables and 100 productions.",
                                    0),
            0u)
      << boxes.Last().text;
  EXPECT_NE(boxes.Last().text.find("\nNothing was changed."), CString::npos);
  EXPECT_TRUE(open);
  EXPECT_TRUE(SameGrammar(Main().m_grammar, before));
}

// Unsaved changes are offered for saving once the expression has given a
// grammar; Cancel keeps the dialog with its text, No goes on.
TEST_F(ExpressionCommandsTest, UnsavedChangesAreAskedAboutAndCancelKeepsEverything) {
  EnterSmallGrammar();
  const CGrammar before = Main().m_grammar;
  {
    MessageBoxRecorder boxes({IDCANCEL});
    bool open = false;
    EnterExpression("ab*", [&](CNewExpressionDlg& dlg) {
      open = dlg.IsWindow() && !dlg.IsEnded();
      EXPECT_EQ(FieldText(dlg, IDC_EXPRESSION_TEXT), "ab*");
    });
    EXPECT_EQ(BoxesOf(boxes), (std::vector<Box>{kSaveQuestion}));
    EXPECT_TRUE(open);
    EXPECT_TRUE(SameGrammar(Main().m_grammar, before));
  }
  {
    MessageBoxRecorder boxes({IDNO});
    EnterExpression("ab*");
    EXPECT_EQ(BoxesOf(boxes), (std::vector<Box>{kSaveQuestion}));
    EXPECT_EQ(Productions(Main().m_grammar), (std::vector<CString>{"S->aA", "A->bA", "A->@"}));
  }
  // The dialog opens with the last expression, selected.
  ModalHookScope modal([](CDialog& dlg) {
    EXPECT_EQ(FieldText(dlg, IDC_EXPRESSION_TEXT), "ab*");
    int start = -1;
    int end = -1;
    static_cast<CEdit*>(dlg.GetDlgItem(IDC_EXPRESSION_TEXT))->GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 3);
  });
  ChooseGrammarCommand(ID_GRAMMAR_NEW_EXPRESSION);
  EXPECT_EQ(modal.Count(), 1);
}

TEST_F(ExpressionCommandsTest, CtrlEAndCtrlShiftEOpenTheDialogs) {
  {
    ModalHookScope modal;
    ASSERT_TRUE(PressMenuShortcut(&Main(), "Ctrl+E"));
    EXPECT_EQ(modal.TemplateIds(), (std::vector<int>{IDD_NEW_EXPRESSION}));
  }
  {
    MessageBoxRecorder boxes;
    ASSERT_TRUE(PressMenuShortcut(&Main(), "Ctrl+Shift+E"));
    EXPECT_EQ(BoxesOf(boxes), (std::vector<Box>{{kNoGrammar, "Invalid Operation", kErrorBox}}));
  }
  EnterSmallGrammar();
  ModalHookScope modal;
  ASSERT_TRUE(PressMenuShortcut(&Main(), "Ctrl+Shift+E"));
  EXPECT_EQ(modal.TemplateIds(), (std::vector<int>{IDD_SHOW_EXPRESSION}));
}

TEST_F(ExpressionCommandsTest, ShowExpressionGivesTheExpressionItsWidthAndCopiesIt) {
  struct Case {
    CGrammar grammar;
    const char* kind;
    const char* expression;
    const char* width;
  } cases[] = {
      {MakeGrammar("SA", "ab", 'S', {"S->aA", "A->b"}), "right-linear grammar", "ab", "alphabetic width: 2"},
      {MakeGrammar("SA", "ab", 'S', {"S->Ab", "A->a"}), "left-linear grammar", "ab", "alphabetic width: 2"},
      {MakeGrammar("S", "ab", 'S', {"S->aS"}), "right-linear grammar", "\xE2\x88\x85", "alphabetic width: 0"},
      {MakeGrammar("S", "ab", 'S', {"S->ab", "S->b"}), "grammar", "(@+a)b", "alphabetic width: 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expression);
    Main().m_grammar = c.grammar;
    const Shown shown = ShowExpression();
    EXPECT_EQ(shown.kind, CString("An expression of the language of the ") + c.kind + ":");
    EXPECT_EQ(shown.expression, c.expression);
    EXPECT_EQ(shown.width, c.width);
  }
  ModalHookScope modal([](CDialog& dlg) {
    // Read-only, but selectable: the whole expression is selected at the start.
    int start = -1;
    int end = -1;
    static_cast<CEdit*>(dlg.GetDlgItem(IDC_SHOWN_EXPRESSION))->GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 6);
    grammar_dlg_test::Press(dlg, IDC_SHOWN_COPY);
    EXPECT_EQ(GetClipboardText(), "(@+a)b");
    grammar_dlg_test::ExpectLabelsReadable(dlg);
  });
  ChooseGrammarCommand(ID_GRAMMAR_SHOW_EXPRESSION);
  EXPECT_EQ(modal.Count(), 1);
}

TEST_F(ExpressionCommandsTest, ConversionsReplaceTheGrammarWithOneOfTheSameLanguage) {
  EnterSmallGrammar();  // S->aA, A->b, unsaved
  const CGrammar right = New().m_grammar;
  {
    MessageBoxRecorder boxes({IDNO});
    ChooseGrammarCommand(ID_GRAMMAR_TO_LEFT_LINEAR);
    EXPECT_EQ(BoxesOf(boxes), (std::vector<Box>{kSaveQuestion}));
  }
  EXPECT_EQ(Main().m_grammar.m_nLinearity, LIN_LEFT);
  EXPECT_TRUE(SameLanguage(Main().m_grammar, right));
  EXPECT_TRUE(Main().m_dlgSummary.IsWindow());
  const CGrammar left = Main().m_grammar;
  {
    MessageBoxRecorder boxes({IDNO});
    ChooseGrammarCommand(ID_GRAMMAR_TO_RIGHT_LINEAR);
    EXPECT_EQ(BoxesOf(boxes), (std::vector<Box>{kSaveQuestion}));
  }
  EXPECT_EQ(Main().m_grammar.m_nLinearity, LIN_RIGHT);
  EXPECT_TRUE(SameLanguage(Main().m_grammar, left));

  // S->aA | aB, A->bA | @, B->bB | @: A and B accept the same strings, so
  // the smallest grammar found has one variable fewer.
  Main().m_grammar = MakeGrammar("SAB", "ab", 'S', {"S->aA", "S->aB", "A->bA", "B->bB", "A->@", "B->@"});
  Main().m_grammarSaved = Main().m_grammar;  // saved: no question
  const CGrammar loose = Main().m_grammar;
  {
    MessageBoxRecorder boxes;
    ChooseGrammarCommand(ID_GRAMMAR_SMALLEST);
    EXPECT_TRUE(boxes.Boxes().empty());
  }
  EXPECT_TRUE(SameLanguage(Main().m_grammar, loose));
  EXPECT_EQ(Productions(Main().m_grammar), (std::vector<CString>{"S->aA", "A->bA", "A->@"}));
}

TEST_F(ExpressionCommandsTest, AConversionAndANewExpressionAreUndoneAndRedone) {
  EnterSmallGrammar();  // S->aA, A->b, unsaved
  const CGrammar right = New().m_grammar;
  {
    MessageBoxRecorder boxes({IDNO});
    ChooseGrammarCommand(ID_GRAMMAR_TO_LEFT_LINEAR);
  }
  ASSERT_EQ(Main().m_grammar.m_nLinearity, LIN_LEFT);
  const CGrammar left = Main().m_grammar;
  Main().OnUndo();
  EXPECT_EQ(Productions(Main().m_grammar), Productions(right));
  EXPECT_EQ(Main().RedoName(), CString("Convert to Left-Linear"));
  Main().OnRedo();
  EXPECT_EQ(Productions(Main().m_grammar), Productions(left));
  EXPECT_EQ(Main().UndoName(), CString("Convert to Left-Linear"));
  Main().OnUndo();
  EXPECT_EQ(Productions(Main().m_grammar), Productions(right));
}

TEST_F(ExpressionCommandsTest, AConversionThatChangesNothingSaysSo) {
  struct Case {
    CGrammar grammar;
    int command;
    const char* caption;
    const char* text;
  } cases[] = {
      {MakeGrammar("SA", "ab", 'S', {"S->aA", "A->b"}), ID_GRAMMAR_TO_RIGHT_LINEAR, "Convert to Right-Linear",
       "The grammar is right-linear already: nothing was changed."},
      {MakeGrammar("SA", "ab", 'S', {"S->Ab", "A->a"}), ID_GRAMMAR_TO_LEFT_LINEAR, "Convert to Left-Linear",
       "The grammar is left-linear already: nothing was changed."},
      {MakeGrammar("SA", "ab", 'S', {"S->aA", "A->b"}), ID_GRAMMAR_SMALLEST, "Reduce Grammar",
       "Orvex found no smaller right-linear grammar of this language: nothing was changed."},
      // The textbook grammar of the sixth letter from the end: its minimal
      // DFA's grammar would need 64 variables, and nothing smaller is found.
      {SixthFromTheEndIsA(), ID_GRAMMAR_SMALLEST, "Reduce Grammar",
       "Orvex found no smaller right-linear grammar of this language: nothing was changed."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    Main().m_grammar = c.grammar;
    const CGrammar before = Main().m_grammar;
    MessageBoxRecorder boxes;
    ChooseGrammarCommand(c.command);
    EXPECT_EQ(BoxesOf(boxes), (std::vector<Box>{{c.text, c.caption, kInfoBox}}));
    EXPECT_TRUE(SameGrammar(Main().m_grammar, before));
  }
}

TEST_F(ExpressionCommandsTest, RefusalsSayWhyAndChangeNothing) {
  // No grammar yet: each command says how to enter one.
  for (int command :
       {ID_GRAMMAR_SHOW_EXPRESSION, ID_GRAMMAR_TO_RIGHT_LINEAR, ID_GRAMMAR_TO_LEFT_LINEAR, ID_GRAMMAR_SMALLEST}) {
    MessageBoxRecorder boxes;
    ChooseGrammarCommand(command);
    EXPECT_EQ(BoxesOf(boxes), (std::vector<Box>{{kNoGrammar, "Invalid Operation", kErrorBox}})) << command;
  }
  // A left-linear grammar whose right-linear grammars all need 27 variables
  // (one per letter read up to the 26th, and one after): refused before any
  // question, though the grammar has unsaved changes.
  Main().m_grammar = TwentySixthLetterIsALeftLinear();
  const CGrammar before = Main().m_grammar;
  MessageBoxRecorder boxes;
  ChooseGrammarCommand(ID_GRAMMAR_SMALLEST);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().caption, "Reduce Grammar");
  EXPECT_EQ(boxes.Last().text.rfind("Orvex cannot convert this grammar:\nThe grammar of this language's minimal DFA "
                                    "needs 27 variables and 54 productions and the smallest grammar found needs 27 "
                                    "variables and 54 productions; a grammar holds at most 26 variables and 100 "
                                    "productions.",
                                    0),
            0u)
      << boxes.Last().text;
  EXPECT_TRUE(SameGrammar(Main().m_grammar, before));
}

// The open automaton windows follow the converted grammar: a left-linear
// grammar has no automaton window, so they close; the classic commands keep
// their refusal for it.
TEST_F(ExpressionCommandsTest, AutomatonWindowsFollowAConversion) {
  EnterSmallGrammar();
  Main().OnNfaShow();
  ASSERT_TRUE(Main().m_dlgNfa.IsWindowVisible());
  {
    MessageBoxRecorder boxes({IDNO});
    ChooseGrammarCommand(ID_GRAMMAR_TO_LEFT_LINEAR);
  }
  EXPECT_FALSE(Main().m_dlgNfa.IsWindow() && Main().m_dlgNfa.IsWindowVisible());
  {
    MessageBoxRecorder boxes;
    Main().OnDfaShow();
    EXPECT_EQ(BoxesOf(boxes),
              (std::vector<Box>{{"This operation can not be done for left linear grammars.", "Orvex", MB_OK}}));
  }
  {
    MessageBoxRecorder boxes({IDNO});
    ChooseGrammarCommand(ID_GRAMMAR_TO_RIGHT_LINEAR);
  }
  Main().OnDfaShow();
  ASSERT_TRUE(Main().m_dlgDfa.IsWindowVisible());
  const int before = Main().m_dlgDfa.GetAutomaton()->m_nStates;
  {
    MessageBoxRecorder boxes({IDNO});
    EnterExpression("(a+b)*abb");
  }
  ASSERT_TRUE(Main().m_dlgDfa.IsWindowVisible());
  CDfa dfa;
  Main().m_grammar.BuildDfa(dfa);
  EXPECT_EQ(Main().m_dlgDfa.GetAutomaton()->m_nStates, dfa.m_nStates);
  EXPECT_NE(Main().m_dlgDfa.GetAutomaton()->m_nStates, before);
}

TEST_F(ExpressionCommandsTest, TheDialogsLabelsAreReadable) {
  ModalHookScope modal([](CDialog& dlg) { grammar_dlg_test::ExpectLabelsReadable(dlg); });
  ChooseGrammarCommand(ID_GRAMMAR_NEW_EXPRESSION);
  EXPECT_EQ(modal.Count(), 1);
}

}  // namespace
}  // namespace diagram_test
