// Grammar > Compare With... and Language Facts through the windows: the
// answers in words, Show Derivation and Run on DFA, the refusals that change
// nothing, and the keys.
#include <gtest/gtest.h>

#include <fstream>

#include "app/res/LanguageTemplates.h"
#include "tests/app/DiagramTestSupport.h"
#include "tests/support/FileDialogAnswer.h"
#include "tests/support/TempCurrentFolder.h"

namespace diagram_test {
namespace {

using grammar_dlg_test::FieldText;
using grammar_dlg_test::Type;

// The working grammar of most tests: (ab)*, right-linear.
CGrammar AbStar() { return MakeGrammar("SA", "ab", 'S', {"S->aA", "S->@", "A->bS"}); }

// The temporary stream is flushed and closed at the end of the statement, so the file is whole
// before a dialog opens it. Relative paths land in the current folder.
void WriteFile(const CString& path, const CString& text) { std::ofstream(path) << text; }

class CompareWithTest : public DiagramWindowTest {
 protected:
  CCompareDlg& Compare() { return Main().m_dlgCompare; }
  // A failing ASSERT_TRUE returns only from this helper, not from the calling test.
  void CompareExpression(const CString& text) {
    ASSERT_TRUE(Compare().IsWindow());
    Type(Compare(), IDC_COMPARE_EXPRESSION, text);
    Press(Compare(), IDC_COMPARE_WITH_EXPRESSION);
  }
  CString Line(int id) { return FieldText(Compare(), id); }
};

// Against (ab)*, each row's verdict gives the shortest string found on one side only. "ab(ab)*"
// misses the empty string "@", so the grammar is not inside the expression while the other
// direction holds. Under "(a+b)*", "a" is the shortest extra string. The "c" row shows that a
// terminal unknown to the grammar is compared rather than refused.
TEST_F(CompareWithTest, ExpressionsEquivalentOrWithTheShortestCounterexample) {
  Main().m_grammar = AbStar();
  Main().OnCompareWith();
  struct Case {
    const char* expression;
    const char* verdict;
    const char* firstInSecond;
    const char* secondInFirst;
  } const cases[] = {
      {"(ab)*", "Equivalent.", "Every string of this grammar is in the expression (ab)*.",
       "Every string of the expression (ab)* is in this grammar."},
      {"@+ab(ab)*", "Equivalent.", "Every string of this grammar is in the expression @+ab(ab)*.",
       "Every string of the expression @+ab(ab)* is in this grammar."},
      {"ab(ab)*", "Not equivalent: \"@\" is derived by this grammar but not by the expression.",
       "Not every string of this grammar is in the expression ab(ab)*: \"@\" is not.",
       "Every string of the expression ab(ab)* is in this grammar."},
      {"(a+b)*", "Not equivalent: \"a\" matches the expression but is not derived by this grammar.",
       "Every string of this grammar is in the expression (a+b)*.",
       "Not every string of the expression (a+b)* is in this grammar: \"a\" is not."},
      // A terminal only the expression knows: the alphabet is the union.
      {"(ab)*+c", "Not equivalent: \"c\" matches the expression but is not derived by this grammar.",
       "Every string of this grammar is in the expression (ab)*+c.",
       "Not every string of the expression (ab)*+c is in this grammar: \"c\" is not."},
  };
  for (const Case& c : cases) {
    CompareExpression(c.expression);
    EXPECT_EQ(Line(IDC_COMPARE_VERDICT), c.verdict) << c.expression;
    EXPECT_EQ(Line(IDC_COMPARE_FIRST_IN_SECOND), c.firstInSecond) << c.expression;
    EXPECT_EQ(Line(IDC_COMPARE_SECOND_IN_FIRST), c.secondInFirst) << c.expression;
    // Show Derivation and Run on DFA are enabled only when there is a counterexample, that is,
    // when the verdict is not "Equivalent.".
    const bool differ = CString(c.verdict) != "Equivalent.";
    EXPECT_EQ(Compare().GetDlgItem(IDC_COMPARE_DERIVATION)->IsWindowEnabled(), differ) << c.expression;
    EXPECT_EQ(Compare().GetDlgItem(IDC_COMPARE_RUN)->IsWindowEnabled(), differ) << c.expression;
  }
}

// A valid comparison first fixes a verdict. Three bad expressions and three file choices must then
// each leave it and the grammar alone. broken.grammar fails on its fifth line, "S -> bX", because
// X is not a declared variable. "a**)" fails at column 4, its ')'. The cancelled third choice
// shows no box, so six attempts give five boxes.
TEST_F(CompareWithTest, BadOperandsAreRefusedWithTheirPlaceAndChangeNothing) {
  TempCurrentFolder folder("orvex_compare_bad");
  WriteFile("broken.grammar", "variables: S\nterminals: a b\nstart: S\nS -> aS\nS -> bX\n");
  Main().m_grammar = AbStar();
  Main().OnCompareWith();
  CompareExpression("(ab)*+a");
  const CString verdict = Line(IDC_COMPARE_VERDICT);
  ASSERT_EQ(verdict, "Not equivalent: \"a\" matches the expression but is not derived by this grammar.");

  MessageBoxRecorder boxes;
  CompareExpression("(ab");
  CompareExpression("a**)");
  CompareExpression("   ");
  {
    // The answers are handed out in order, one per press. Count 3 shows the dialog was asked every
    // time, and Last().open shows it was an open-file dialog.
    FileDialogAnswer files({folder.Path() + "/broken.grammar", folder.Path() + "/missing.grammar", ""});
    Press(Compare(), IDC_COMPARE_WITH_FILE);
    Press(Compare(), IDC_COMPARE_WITH_FILE);
    Press(Compare(), IDC_COMPARE_WITH_FILE);  // cancelled: nothing at all
    EXPECT_EQ(files.Count(), 3);
    EXPECT_TRUE(files.Last().open);
  }
  const std::vector<Shown> shown = Boxes(boxes);
  ASSERT_EQ(shown.size(), 5u);
  EXPECT_NE(shown[0].text.find("unbalanced '(' at column 1"), CString::npos) << shown[0].text;
  EXPECT_NE(shown[1].text.find("column 4"), CString::npos) << shown[1].text;
  EXPECT_NE(shown[2].text.find("Type an expression"), CString::npos) << shown[2].text;
  EXPECT_NE(shown[3].text.find("broken.grammar"), CString::npos) << shown[3].text;
  EXPECT_NE(shown[3].text.find("Line 5"), CString::npos) << shown[3].text;
  EXPECT_NE(shown[4].text.find("missing.grammar"), CString::npos) << shown[4].text;
  for (const Shown& s : shown) {
    EXPECT_EQ(s.caption, "Compare With");
    EXPECT_EQ(s.type, kErrorBox);
    EXPECT_NE(s.text.find("Nothing was changed."), CString::npos) << s.text;
  }
  EXPECT_EQ(Line(IDC_COMPARE_VERDICT), verdict) << "the answer shown stays";
  EXPECT_EQ(Main().m_grammar.GetProductionCount(), 3) << "the working grammar stays";
}

// Through S -> Tb and T -> ab, answer.grammar derives "abb" followed by any number of ab, besides
// (ab)*. So "abb" is its shortest extra string, and the verdict names the file. The derivation is
// drawn in the file's grammar, S->Tb then T->ab, and the run starts on "abb".
TEST_F(CompareWithTest, AFileNamedInTheAnswerAndItsDerivationDrawnFromIt) {
  TempCurrentFolder folder("orvex_compare_file");
  // A left-linear answer that also derives "abb".
  WriteFile("answer.grammar", "variables: S T\nterminals: a b\nstart: S\nS -> Sab\nS -> @\nS -> Tb\nT -> ab\n");
  Main().m_grammar = AbStar();
  Main().OnCompareWith();
  FileDialogAnswer files({folder.Path() + "/answer.grammar"});
  Press(Compare(), IDC_COMPARE_WITH_FILE);
  EXPECT_EQ(Line(IDC_COMPARE_VERDICT), "Not equivalent: \"abb\" is derived by answer.grammar but not by this grammar.");
  EXPECT_EQ(Line(IDC_COMPARE_FIRST_IN_SECOND), "Every string of this grammar is in answer.grammar.");

  Press(Compare(), IDC_COMPARE_DERIVATION);
  CDerivationTreeDlg& tree = Main().m_dlgDerivationTree;
  ASSERT_TRUE(tree.IsWindow());
  EXPECT_EQ(tree.GetSelectedSteps(), (std::vector<CString>{"S->Tb", "T->ab"}));

  Press(Compare(), IDC_COMPARE_RUN);
  ASSERT_TRUE(Main().m_dlgDfa.IsWindow());
  ASSERT_TRUE(Main().m_dlgDfa.GetDiagramRun().IsActive());
  EXPECT_EQ(Main().m_dlgDfa.GetDiagramRun().GetRun()->GetInput(), "abb");
}

// Run on DFA answers for the grammar as it was compared, as Show Derivation
// does, even after the working grammar has changed.
TEST_F(CompareWithTest, RunOnDfaRunsOnTheGrammarAsCompared) {
  // "b" matches only the expression, and the working grammar is then replaced by S->b, which
  // derives "b". The run rejecting "b" shows that the DFA was built from (ab)*, the grammar the
  // comparison used.
  Main().m_grammar = AbStar();
  Main().OnCompareWith();
  CompareExpression("(ab)*+b");  // "b" matches the expression only
  Main().m_grammar = MakeGrammar("S", "b", 'S', {"S->b"});
  Press(Compare(), IDC_COMPARE_RUN);
  ASSERT_TRUE(Main().m_dlgDfa.IsWindow());
  const CStringRun* run = Main().m_dlgDfa.GetDiagramRun().GetRun();
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->GetInput(), "b");
  EXPECT_FALSE(run->IsAccepted()) << "(ab)* rejects b; the grammar changed since derives it";
}

// The student's case the README tells: an answer that lets more than one b
// follow the last a, compared with the key.
TEST_F(CompareWithTest, AStudentsAnswerAgainstTheKey) {
  // The key derives the strings ending in "ab". The answer lets A repeat b, so it derives any
  // string ending in a followed by one or more b. "abb" is the shortest string in the answer only,
  // and its derivation S->aA, A->bA, A->b is drawn from the working grammar.
  TempCurrentFolder folder("orvex_compare_key");
  WriteFile("key.grammar", "variables: S A\nterminals: a b\nstart: S\nS -> aS\nS -> bS\nS -> aA\nA -> b\n");
  Main().m_grammar = MakeGrammar("SA", "ab", 'S', {"S->aS", "S->bS", "S->aA", "A->bA", "A->b"});
  EXPECT_TRUE(PressMenuShortcut(&Main(), "Ctrl+K"));
  FileDialogAnswer files({folder.Path() + "/key.grammar"});
  Press(Compare(), IDC_COMPARE_WITH_FILE);
  EXPECT_EQ(Line(IDC_COMPARE_VERDICT), "Not equivalent: \"abb\" is derived by this grammar but not by key.grammar.");
  EXPECT_EQ(Line(IDC_COMPARE_FIRST_IN_SECOND), "Not every string of this grammar is in key.grammar: \"abb\" is not.");
  EXPECT_EQ(Line(IDC_COMPARE_SECOND_IN_FIRST), "Every string of key.grammar is in this grammar.");
  Press(Compare(), IDC_COMPARE_DERIVATION);
  EXPECT_EQ(Main().m_dlgDerivationTree.GetSelectedSteps(), (std::vector<CString>{"S->aA", "A->bA", "A->b"}));
}

// A counterexample on the expression side has no tree: "b" is in (ab)*+b only, so a box refuses
// and no tree window opens. With "ab", the counterexample "@" comes from the working grammar, and
// its tree is the single step S->@.
TEST_F(CompareWithTest, AnExpressionHasNoDerivationTreeAndTheWorkingGrammarsIsDrawn) {
  Main().m_grammar = AbStar();
  Main().OnCompareWith();
  CompareExpression("(ab)*+b");
  MessageBoxRecorder boxes;
  Press(Compare(), IDC_COMPARE_DERIVATION);
  ASSERT_EQ(Boxes(boxes).size(), 1u);
  EXPECT_NE(Boxes(boxes)[0].text.find("an expression has no derivation tree"), CString::npos);
  EXPECT_FALSE(Main().m_dlgDerivationTree.IsWindow());

  CompareExpression("ab");  // "@" is derived by this grammar only
  Press(Compare(), IDC_COMPARE_DERIVATION);
  ASSERT_TRUE(Main().m_dlgDerivationTree.IsWindow());
  EXPECT_EQ(Main().m_dlgDerivationTree.GetSelectedSteps(), (std::vector<CString>{"S->@"}));
}

// Before a grammar is set, Ctrl+K is refused with one box and no window. Once a grammar is set,
// the same key opens the dialog.
TEST_F(CompareWithTest, CtrlKOpensItAndWithoutAGrammarItIsRefused) {
  MessageBoxRecorder boxes;
  EXPECT_TRUE(PressMenuShortcut(&Main(), "Ctrl+K"));
  EXPECT_FALSE(Main().m_dlgCompare.IsWindow());
  ASSERT_EQ(Boxes(boxes).size(), 1u);
  EXPECT_EQ(Boxes(boxes)[0].caption, "Compare With");
  Main().m_grammar = AbStar();
  EXPECT_TRUE(PressMenuShortcut(&Main(), "Ctrl+K"));
  EXPECT_TRUE(Main().m_dlgCompare.IsWindow());
}

// m_counts holds the number of strings of each length from 0 through 10. (ab)* has one string at
// every even length, while {a, b, ab} has 2 of length 1 and 1 of length 2. An infinite language
// lists its first 20 strings and then "...", and a finite one lists them all. In S->aA, A has no
// production, so nothing is derived.
TEST_F(CompareWithTest, LanguageFactsInWords) {
  struct Case {
    CGrammar grammar;
    const char* kind;
    const char* states;
    const char* first;
    std::vector<CString> counts;
  };
  const Case cases[] = {
      {AbStar(),
       "The language is infinite.",
       "Its minimal DFA has 3 states (a dead state included, if any).",
       "@, ab, abab, ababab, abababab, ababababab, abababababab, ababababababab, abababababababab, "
       "ababababababababab, abababababababababab, ababababababababababab, abababababababababababab, "
       "ababababababababababababab, abababababababababababababab, ababababababababababababababab, "
       "abababababababababababababababab, ababababababababababababababababab, "
       "abababababababababababababababababab, ababababababababababababababababababab, ...",
       {"1", "0", "1", "0", "1", "0", "1", "0", "1", "0", "1"}},
      {MakeGrammar("S", "ab", 'S', {"S->a", "S->b", "S->ab"}),
       "The language is finite: 3 strings.",
       "Its minimal DFA has 4 states (a dead state included, if any).",
       "a, b, ab",
       {"0", "2", "1", "0", "0", "0", "0", "0", "0", "0", "0"}},
      {MakeGrammar("SA", "a", 'S', {"S->aA"}),
       "The language is empty: the grammar derives no string.",
       "Its minimal DFA has 1 state (a dead state included, if any).",
       "(none)",
       {"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
  };
  for (const Case& c : cases) {
    CLanguageFactsText facts;
    CString reason;
    ASSERT_TRUE(DescribeLanguage(c.grammar, facts, reason)) << reason;
    EXPECT_EQ(facts.m_strKind, c.kind);
    EXPECT_EQ(facts.m_strStates, c.states);
    EXPECT_EQ(facts.m_strFirst, c.first);
    EXPECT_EQ(facts.m_counts, c.counts);
  }
  // The dialog shows the same facts: 11 rows, one per length, with "2" at row 1, column 1, the
  // count of strings of length 1.
  Main().m_grammar = cases[1].grammar;
  ChooseGrammarCommand(ID_GRAMMAR_FACTS);
  CLanguageFactsDlg& window = Main().m_dlgFacts;
  ASSERT_TRUE(window.IsWindow());
  EXPECT_EQ(FieldText(window, IDC_FACTS_KIND), "The language is finite: 3 strings.");
  EXPECT_EQ(window.m_lstCounts.GetItemCount(), 11);
  EXPECT_EQ(window.m_lstCounts.GetItemText(1, 1), "2");
}

TEST_F(CompareWithTest, LanguageFactsOpensWithTheFirstStringsShownFromTheirStart) {
  // S->aS, S->bS and S->a derive every string ending in a, an infinite language whose first
  // strings fill a long line.
  Main().m_grammar = MakeGrammar("S", "ab", 'S', {"S->aS", "S->bS", "S->a"});  // a long line of first strings
  ChooseGrammarCommand(ID_GRAMMAR_FACTS);
  CLanguageFactsDlg& window = Main().m_dlgFacts;
  ASSERT_TRUE(window.IsWindow());
  CEdit* first = dynamic_cast<CEdit*>(window.GetDlgItem(IDC_FACTS_FIRST));
  ASSERT_NE(first, nullptr);
  ASSERT_GT(first->GetWindowText().size(), 40u);
  int start = -1, end = -1;
  first->GetSel(start, end);
  // A selection from 0 to 0 puts the caret at the start with nothing selected, so the field shows
  // its beginning.
  EXPECT_EQ(start, 0) << "the line shows its start, not its end";
  EXPECT_EQ(end, 0);
}

// Without a grammar, Language Facts shows one box captioned with the command's name and opens no
// window.
TEST_F(CompareWithTest, LanguageFactsWithoutAGrammarIsRefused) {
  MessageBoxRecorder boxes;
  ChooseGrammarCommand(ID_GRAMMAR_FACTS);
  EXPECT_FALSE(Main().m_dlgFacts.IsWindow());
  ASSERT_EQ(Boxes(boxes).size(), 1u);
  EXPECT_EQ(Boxes(boxes)[0].caption, "Language Facts");
}

}  // namespace
}  // namespace diagram_test
