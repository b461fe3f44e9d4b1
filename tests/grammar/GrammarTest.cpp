// The grammar record: symbols, start, copying, and the production list with
// its linearity.
#include <gtest/gtest.h>

#include <vector>

#include "grammar/Grammar.h"

namespace {

// The grammar's productions as one line, "S->ab S->aS".
CString ProductionList(const CGrammar& g) {
  CString list;
  for (int i = 0; i < g.GetProductionCount(); ++i) {
    list += (i ? " " : "") + g.GetProduction(i);
  }
  return list;
}

// Everything observable about a grammar, for "nothing changed" checks.
CString Snapshot(const CGrammar& g) {
  // Reads the public arrays only up to their counts, so entries left past a count do not show;
  // LIN_NONE, LIN_RIGHT and LIN_LEFT appear as 0, 1 and 2 in the expected strings below.
  return CString(g.m_variables, g.m_variables + g.m_nVariables) + "|" +
         CString(g.m_terminals, g.m_terminals + g.m_nTerminals) + "|" + g.m_chStart + "|" +
         std::to_string(g.m_nLinearity) + "|" + ProductionList(g);
}

TEST(Grammar, NewGrammarIsEmpty) {
  CGrammar g;
  EXPECT_EQ(g.GetVariableCount(), 0);
  EXPECT_EQ(g.GetTerminalCount(), 0);
  EXPECT_EQ(g.GetProductionCount(), 0);
  // A start of '@' means no start has been set.
  EXPECT_EQ(g.GetStart(), '@');
  EXPECT_EQ(g.GetLinearity(), LIN_NONE);
}

TEST(Grammar, SymbolsKeepEntryOrderWithoutDuplicates) {
  CGrammar g;
  EXPECT_TRUE(g.AddVariable('S'));
  EXPECT_TRUE(g.AddVariable('A'));
  // A duplicate is reported as accepted yet stored once, while a lowercase letter or '@' is
  // refused as a variable.
  EXPECT_TRUE(g.AddVariable('A'));
  EXPECT_FALSE(g.AddVariable('a'));
  EXPECT_FALSE(g.AddVariable('@'));
  EXPECT_TRUE(g.AddTerminal('b'));
  EXPECT_TRUE(g.AddTerminal('a'));
  EXPECT_TRUE(g.AddTerminal('b'));
  EXPECT_FALSE(g.AddTerminal('B'));
  EXPECT_FALSE(g.AddTerminal('@'));
  ASSERT_EQ(g.GetVariableCount(), 2);
  EXPECT_EQ(g.GetVariable(0), 'S');
  EXPECT_EQ(g.GetVariable(1), 'A');
  ASSERT_EQ(g.GetTerminalCount(), 2);
  EXPECT_EQ(g.GetTerminal(0), 'b');
  EXPECT_EQ(g.GetTerminal(1), 'a');
}

// Every byte value, twice: only the 26 letters of each case are taken.
TEST(Grammar, EveryByteValueAsASymbol) {
  CGrammar g;
  for (int round = 0; round < 2; ++round) {
    for (int b = 0; b < 256; ++b) {
      const char c = static_cast<char>(b);
      // Only uppercase letters become variables and only lowercase ones terminals; in the second
      // round every letter is a duplicate, so both counts stay at 26, and entry order follows byte
      // order.
      EXPECT_EQ(g.AddVariable(c), b >= 'A' && b <= 'Z') << b;
      EXPECT_EQ(g.AddTerminal(c), b >= 'a' && b <= 'z') << b;
    }
  }
  EXPECT_EQ(g.GetVariableCount(), 26);
  EXPECT_EQ(g.GetTerminalCount(), 26);
  EXPECT_EQ(g.GetVariable(25), 'Z');
  EXPECT_EQ(g.GetTerminal(0), 'a');
}

TEST(Grammar, SetStartTakesOnlyAVariable) {
  CGrammar g;
  EXPECT_FALSE(g.SetStart('@'));
  g.AddVariable('A');
  g.AddVariable('C');
  EXPECT_FALSE(g.SetStart('B'));
  EXPECT_EQ(g.GetStart(), '@');
  EXPECT_TRUE(g.SetStart('C'));
  EXPECT_FALSE(g.SetStart('B'));
  EXPECT_FALSE(g.SetStart('c'));
  EXPECT_EQ(g.GetStart(), 'C');
  // Only the variables in use count.
  g.m_nVariables = 1;
  EXPECT_FALSE(g.SetStart('C'));
  EXPECT_TRUE(g.SetStart('A'));
}

CGrammar SampleGrammar() {
  CGrammar g;
  CString reason;
  g.AddVariable('S');
  g.AddVariable('A');
  g.AddTerminal('a');
  g.AddTerminal('b');
  g.SetStart('S');
  // The right-linear "S->aA" decides the grammar as right linear, while "A->b", with terminals
  // only, fits either kind.
  g.AddProduction("S->aA", reason);
  g.AddProduction("A->b", reason);
  return g;
}

TEST(Grammar, CopiesAreEqualAndIndependent) {
  const CGrammar source = SampleGrammar();
  const CString before = Snapshot(source);
  ASSERT_EQ(before, "SA|ab|S|1|S->aA A->b");

  CGrammar constructed(source);
  CGrammar assigned;
  assigned = source;
  for (CGrammar* copy : {&constructed, &assigned}) {
    EXPECT_EQ(Snapshot(*copy), before);
    CString reason;
    copy->AddVariable('B');
    copy->AddTerminal('c');
    copy->SetStart('A');
    copy->AddProduction("A->cA", reason);
    // The first production is edited directly to S->bA, giving S->bA A->b A->cA; the reset then
    // drops the two productions with a variable on the right and reopens the linearity, while the
    // unchanged source shows that each copy owns its own list.
    copy->m_productions[0].m_strRight = "bA";
    copy->ResetLinearity();
    EXPECT_EQ(Snapshot(*copy), "SAB|abc|A|0|A->b");
  }
  EXPECT_EQ(Snapshot(source), before);
}

TEST(Grammar, AssigningAShorterGrammarTakesItsCount) {
  CGrammar g = SampleGrammar();
  CString reason;
  g.AddProduction("A->aA", reason);
  CGrammar small;
  // AddProduction needs no declared symbols: an empty grammar takes "S->Sa" and becomes left
  // linear, shown as 2.
  small.AddProduction("S->Sa", reason);
  g = small;
  EXPECT_EQ(Snapshot(g), "||@|2|S->Sa");
  const CGrammar& same = g;
  g = same;  // self-assignment keeps everything
  EXPECT_EQ(Snapshot(g), "||@|2|S->Sa");
}

// One step of a scripted session on a grammar and what must follow it.
enum class Op { Add, Delete, RemoveAt, Reset };
// The reason is checked only after a failing Add, the linearity and production list after every
// step; ok is ignored for RemoveAt and Reset.
struct Step {
  Op op;
  CString text;  // production text for Add and Delete
  int index;     // for RemoveAt
  bool ok;       // result of Add and Delete
  CString reason;
  int linearity;
  CString productions;
};

// kMismatch is given when the grammar's linearity is already decided, kNotLinear when it is still
// open and the production is of neither kind.
const char kMismatch[] = "Linearity of production does not match with linearity of grammar";
const char kNotLinear[] = "Production should be right linear or left linear";

void RunSteps(const std::vector<Step>& steps) {
  CGrammar g;
  int n = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE("step " + std::to_string(++n) + " \"" + s.text + "\"");
    // A successful Add must leave the reason exactly as it found it.
    CString reason = "untouched";
    switch (s.op) {
      case Op::Add:
        EXPECT_EQ(g.AddProduction(s.text, reason), s.ok);
        EXPECT_EQ(reason, s.ok ? CString("untouched") : s.reason);
        break;
      case Op::Delete: EXPECT_EQ(g.DeleteProduction(s.text), s.ok); break;
      case Op::RemoveAt: g.RemoveProductionAt(s.index); break;
      case Op::Reset: g.ResetLinearity(); break;
    }
    EXPECT_EQ(g.GetLinearity(), s.linearity);
    EXPECT_EQ(ProductionList(g), s.productions);
  }
}

TEST(Grammar, RightLinearSession) {
  // Blanks are removed before storing, so "S -> a S" is kept as "S->aS" and Delete matches it the
  // same way, removing the first equal entry; duplicates are allowed, out-of-range RemoveAt
  // indexes are ignored, and an emptied list stays right linear, so "S->Sb" still mismatches; once
  // decided, even "A->B" and "A>x->" get kMismatch.
  RunSteps({
      {Op::Add, "S->ab", 0, true, "", LIN_NONE, "S->ab"},
      {Op::Add, "S -> a S", 0, true, "", LIN_RIGHT, "S->ab S->aS"},
      {Op::Add, "S->Sa", 0, false, kMismatch, LIN_RIGHT, "S->ab S->aS"},
      {Op::Add, "A->B", 0, false, kMismatch, LIN_RIGHT, "S->ab S->aS"},
      {Op::Add, "A>x->", 0, false, kMismatch, LIN_RIGHT, "S->ab S->aS"},
      {Op::Add, "A->", 0, false, "Right of '->' contains no symbole", LIN_RIGHT, "S->ab S->aS"},
      {Op::Add, "A->a>", 0, false, "Additional symbole", LIN_RIGHT, "S->ab S->aS"},
      {Op::Add, "A->@", 0, true, "", LIN_RIGHT, "S->ab S->aS A->@"},
      {Op::Add, "S->aS", 0, true, "", LIN_RIGHT, "S->ab S->aS A->@ S->aS"},
      {Op::Delete, "S -> a S", 0, true, "", LIN_RIGHT, "S->ab A->@ S->aS"},
      {Op::Delete, "S->bS", 0, false, "", LIN_RIGHT, "S->ab A->@ S->aS"},
      {Op::Delete, "S->aS", 0, true, "", LIN_RIGHT, "S->ab A->@"},
      {Op::RemoveAt, "", 1, false, "", LIN_RIGHT, "S->ab"},
      {Op::RemoveAt, "", -1, false, "", LIN_RIGHT, "S->ab"},
      {Op::RemoveAt, "", 1, false, "", LIN_RIGHT, "S->ab"},
      {Op::RemoveAt, "", 0, false, "", LIN_RIGHT, ""},
      {Op::RemoveAt, "", 0, false, "", LIN_RIGHT, ""},
      {Op::Add, "S->Sb", 0, false, kMismatch, LIN_RIGHT, ""},
  });
}

TEST(Grammar, ResetLinearityPurgesAndUndecides) {
  // Each reset drops the productions with a variable on the right and reopens the linearity, so
  // S->aS S->bS S->a shrinks to S->a; terminal-only sides and A->@ survive, and the next linear
  // production decides the grammar anew.
  RunSteps({
      {Op::Reset, "", 0, false, "", LIN_NONE, ""},
      {Op::Add, "A->B", 0, false, kNotLinear, LIN_NONE, ""},
      {Op::Add, "A->", 0, false, "Right of '->' contains no symbole", LIN_NONE, ""},
      {Op::Add, "S->aS", 0, true, "", LIN_RIGHT, "S->aS"},
      {Op::Add, "S->bS", 0, true, "", LIN_RIGHT, "S->aS S->bS"},
      {Op::Add, "S->a", 0, true, "", LIN_RIGHT, "S->aS S->bS S->a"},
      {Op::Reset, "", 0, false, "", LIN_NONE, "S->a"},
      {Op::Reset, "", 0, false, "", LIN_NONE, "S->a"},
      {Op::Add, "S->Sb", 0, true, "", LIN_LEFT, "S->a S->Sb"},
      {Op::Add, "A->@", 0, true, "", LIN_LEFT, "S->a S->Sb A->@"},
      {Op::Add, "S->bS", 0, false, kMismatch, LIN_LEFT, "S->a S->Sb A->@"},
      {Op::Add, "S->Sb", 0, true, "", LIN_LEFT, "S->a S->Sb A->@ S->Sb"},
      {Op::Add, "A->Bab", 0, true, "", LIN_LEFT, "S->a S->Sb A->@ S->Sb A->Bab"},
      {Op::Reset, "", 0, false, "", LIN_NONE, "S->a A->@"},
      {Op::Add, "A->aB", 0, true, "", LIN_RIGHT, "S->a A->@ A->aB"},
  });
}

TEST(Grammar, ProductionsOfBothKindsLeaveTheLinearityOpen) {
  // Productions fitting both kinds, such as A->@ and A->abc, keep the linearity open; deleting
  // A->Ba does not reopen it, so A->aB then mismatches.
  RunSteps({
      {Op::Add, "A->@", 0, true, "", LIN_NONE, "A->@"},
      {Op::Add, "A->abc", 0, true, "", LIN_NONE, "A->@ A->abc"},
      {Op::Add, "A->aBa", 0, false, kNotLinear, LIN_NONE, "A->@ A->abc"},
      {Op::Delete, "A->@", 0, true, "", LIN_NONE, "A->abc"},
      {Op::Add, "A->Ba", 0, true, "", LIN_LEFT, "A->abc A->Ba"},
      {Op::Delete, "A->Ba", 0, true, "", LIN_LEFT, "A->abc"},
      {Op::Add, "A->aB", 0, false, kMismatch, LIN_LEFT, "A->abc"},
  });
}

// '@' stands for the empty string only as a whole right side; no linearity
// lets it in beside other symbols, and a refusal changes nothing.
TEST(Grammar, EmptySymbolBesideOtherSymbolsIsRefused) {
  const char kEmptyInside[] = "Right of '->' contains '@' with other symbols";
  // Whatever the grammar already holds, the empty-symbol refusal comes before any linearity check,
  // and the Snapshot comparison shows a refused Add changes nothing.
  for (const char* before : {"", "S->aS", "S->Sa"}) {
    for (const CString text : {"A->a@", "S->ab@", "S -> a b @", "A->a@B", "A->B@", "A->@@", "A-->@"}) {
      CGrammar g;
      CString reason;
      if (*before) {
        ASSERT_TRUE(g.AddProduction(before, reason));
      }
      const CString start = Snapshot(g);
      reason = "untouched";
      EXPECT_FALSE(g.AddProduction(text, reason)) << before << " then " << text;
      EXPECT_EQ(reason, kEmptyInside) << text;
      EXPECT_EQ(Snapshot(g), start);
    }
  }
  // '@' first in a longer side stays a linearity refusal.
  CGrammar g;
  CString reason;
  // In an undecided grammar a side starting with '@' and going on is of neither kind, hence
  // kNotLinear.
  EXPECT_FALSE(g.AddProduction("A->@a", reason));
  EXPECT_EQ(reason, kNotLinear);
}

TEST(Grammar, TheHundredAndFirstProductionIsRefused) {
  CGrammar g;
  CString reason;
  for (int i = 0; i < MAX_PRODUCTIONS; ++i) {
    // Alternating A->@ and S->a fills the list while keeping the linearity open, so the refusals
    // below cannot come from linearity.
    ASSERT_TRUE(g.AddProduction(i % 2 ? "S->a" : "A->@", reason)) << i;
  }
  ASSERT_EQ(g.GetLinearity(), LIN_NONE);
  const CString full = Snapshot(g);
  // A production that would also fix the linearity, a malformed one and an
  // unlinear one all get the capacity reason and change nothing.
  for (const CString text : {"S->aS", "S->Sa", "S->@", "A->", "A->B", ""}) {
    reason = "untouched";
    // The capacity check comes before every other check, even for the empty text.
    EXPECT_FALSE(g.AddProduction(text, reason)) << text;
    EXPECT_EQ(reason, "The grammar already holds 100 productions.");
    EXPECT_EQ(Snapshot(g), full);
  }
  const CGrammar copy = g;
  EXPECT_EQ(Snapshot(copy), full);
  // Room made by removing one is usable again.
  g.RemoveProductionAt(0);
  // Removing one frees a slot; the new production is appended at index MAX_PRODUCTIONS - 1 and
  // decides the grammar as right linear.
  EXPECT_TRUE(g.AddProduction("S->aS", reason));
  EXPECT_EQ(g.GetProductionCount(), MAX_PRODUCTIONS);
  EXPECT_EQ(g.GetProduction(MAX_PRODUCTIONS - 1), "S->aS");
  EXPECT_EQ(g.GetLinearity(), LIN_RIGHT);
}

TEST(Grammar, EmptyingByCountsReusesTheEntries) {
  CGrammar g = SampleGrammar();
  // Zeroing the counts empties the grammar without clearing the arrays; DeleteProduction searches
  // only in-use entries, so the old S->aA is not found, and the new production takes slot 0.
  g.m_nVariables = g.m_nTerminals = g.m_nProductions = 0;
  g.m_nLinearity = LIN_NONE;
  CString reason;
  EXPECT_FALSE(g.DeleteProduction("S->aA"));
  EXPECT_TRUE(g.AddProduction("B->Bb", reason));
  EXPECT_EQ(ProductionList(g), "B->Bb");
  EXPECT_EQ(g.GetLinearity(), LIN_LEFT);
}

}  // namespace
