// The subset construction works on an integer form of the NFA, which the
// grammar's NFA reads through the positions noted by its construction and
// any other NFA through its names.  Both must give exactly the DFA of the
// classic construction on names (Move and the set list), and the positions
// must give way to the names as soon as the records have changed.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "RandomGrammar.h"
#include "TestGrammar.h"
#include "automata/AutomatonText.h"
#include "automata/Dfa.h"
#include "automata/Nfa.h"
#include "tests/reference/NfaMoves.h"
#include "tests/reference/StateSet.h"

namespace {

// The classic subset construction, on names: sets moved with CNfa::Move and
// found in a CStateSetList, rescanning from q0 after each new state, then
// every (state, symbol) pair's transition.
CString ClassicDfaText(const CNfa& nfa) {
  CDfa dfa;
  dfa.m_symbols.assign(nfa.m_symbols.begin(), nfa.m_symbols.begin() + nfa.m_nSymbols);
  dfa.m_nSymbols = nfa.m_nSymbols;
  CStateSetList sets;
  std::vector<CString> start;
  if (nfa.FindState(nfa.m_strStart) >= 0) {
    start.push_back(nfa.m_strStart);
  }
  const CString q0 = dfa.NextStateName();
  dfa.AppendState(q0, nfa.IsFinalState(nfa.m_strStart));
  dfa.m_strStart = q0;
  sets.Add(q0, static_cast<int>(start.size()), start.data());
  const auto step = [&](int i, char symbol, std::vector<CString>& set, CString& name) {
    int count = 0;
    sets.GetAt(i, count, set, name);
    return NfaMove(nfa, symbol, count, set);
  };
  for (bool grew = true; grew;) {
    grew = false;
    for (int i = 0; i < sets.m_nCount && !grew; ++i) {
      for (char symbol : dfa.m_symbols) {
        std::vector<CString> set;
        CString name;
        const bool final = step(i, symbol, set, name);
        if (!set.empty() && sets.Find(static_cast<int>(set.size()), set.data()) < 0) {
          const CString added = dfa.NextStateName();
          dfa.AppendState(added, final);
          if (final) {
            dfa.m_strFinals.push_back(added);
            dfa.m_nFinals = static_cast<int>(dfa.m_strFinals.size());
          }
          sets.Add(added, static_cast<int>(set.size()), set.data());
          dfa.m_transitions.Add(name, symbol, 1, &added);
          grew = true;
          break;
        }
      }
    }
  }
  for (int i = 0; i < sets.m_nCount; ++i) {
    for (char symbol : dfa.m_symbols) {
      std::vector<CString> set;
      CString name;
      step(i, symbol, set, name);
      if (!set.empty()) {
        const CString to = sets.FindName(static_cast<int>(set.size()), set.data());
        dfa.m_transitions.Add(name, symbol, 1, &to);
      }
    }
  }
  return ToText(dfa);
}

// The same records without the noted positions: read by name.
CNfa RecordsOnly(const CNfa& nfa) {
  CNfa copy;
  static_cast<CAutomaton&>(copy) = nfa;
  return copy;
}

CString DfaText(const CNfa& nfa) {
  CDfa dfa;
  EXPECT_TRUE(nfa.ToDfa(dfa));
  return ToText(dfa);
}

// Random grammars: the NFA as built (read through its positions), its
// records alone (read by name) and the classic construction give the same
// DFA, state for state and transition for transition.
TEST(IntegerNfa, KeptFormRecordsAndClassicConstructionAgree) {
  std::mt19937 random(11);
  for (int round = 0; round < 300; ++round) {
    const CGrammar grammar = RandomGrammar(random, true);
    CNfa nfa;
    grammar.BuildNfa(nfa);
    const CString expected = ClassicDfaText(nfa);
    ASSERT_EQ(DfaText(nfa), expected) << ToText(nfa);
    ASSERT_EQ(DfaText(RecordsOnly(nfa)), expected) << ToText(nfa);
  }
}

// Long chains that share their ends and their starts, over several symbols:
// large sets, found again in other orders.
TEST(IntegerNfa, SharedChainsAgreeWithTheClassicConstruction) {
  const CGrammar grammar =
      MakeGrammar("SAB", "abc", 'S',
                  {"S->aS", "S->bS", "S->aaabA", "S->abab", "S->cabA", "A->abaB", "A->ab", "B->bbS", "B->aA", "B->@"});
  CNfa nfa;
  grammar.BuildNfa(nfa);
  const CString expected = ClassicDfaText(nfa);
  EXPECT_EQ(DfaText(nfa), expected);
  EXPECT_EQ(DfaText(RecordsOnly(nfa)), expected);
}

// Ninety-nine chains whose names of one length agree in their first and last
// characters and differ only in the middle: the check that the names are
// distinct compares them in full, or gives up and reads them by name; the
// DFA is the same either way.
TEST(IntegerNfa, NamesAlikeAtBothEnds) {
  const CGrammar grammar = ChainsAlikeAtBothEnds();
  CNfa nfa;
  grammar.BuildNfa(nfa);
  ASSERT_GT(nfa.m_nStates, 10000);
  EXPECT_EQ(DfaText(nfa), DfaText(RecordsOnly(nfa)));
}

// After an edit, through the operations or straight into the fields, the
// NFA's DFA is that of its records as they now are.
TEST(IntegerNfa, EditedRecordsAreReadAgain) {
  // States S, A, B (final, no transition), @, bA.
  const CGrammar grammar = MakeGrammar("SAB", "ab", 'S', {"S->aS", "S->abA", "A->b", "A->aS", "B->@"});
  const struct {
    const char* title;
    std::function<void(CNfa&)> edit;
  } edits[] = {
      {"a transition added", [](CNfa& nfa) { nfa.AddTransition("S", 'b', "A"); }},
      {"a transition removed", [](CNfa& nfa) { nfa.m_transitions.Remove("S", 'a', "S"); }},
      {"a state added", [](CNfa& nfa) { nfa.AddState("X"); }},
      {"a symbol added",
       [](CNfa& nfa) {
         nfa.AddSymbol('c');
         nfa.AddTransition("S", 'c', "S");
       }},
      {"another start", [](CNfa& nfa) { nfa.SetStartState("A"); }},
      {"a state made final through its flag", [](CNfa& nfa) { nfa.m_states[1].m_bFinal = true; }},
      {"a state made final", [](CNfa& nfa) { nfa.SetFinalState("bA"); }},
      {"a stray state count", [](CNfa& nfa) { nfa.m_nStates = 1; }},
      {"a stray transition count", [](CNfa& nfa) { nfa.m_transitions.m_nCount = 2; }},
      // Names rewritten in place: the same counts, the same arrays.
      {"a state renamed", [](CNfa& nfa) { nfa.m_states[1].m_strName = "X"; }},
      {"a state named as another", [](CNfa& nfa) { nfa.m_states[2].m_strName = "A"; }},
      {"a state named as the start", [](CNfa& nfa) { nfa.m_states[2].m_strName = "S"; }},
      {"a target renamed", [](CNfa& nfa) { nfa.m_transitions.m_items[0].m_strTargets[0] = "A"; }},
      {"a from-name renamed", [](CNfa& nfa) { nfa.m_transitions.m_items[1].m_strFrom = "A"; }},
      {"a symbol changed", [](CNfa& nfa) { nfa.m_transitions.m_items[0].m_chSymbol = 'a'; }},
      {"a second target",
       [](CNfa& nfa) {
         nfa.m_transitions.m_items[0].m_strTargets.push_back("A");
         nfa.m_transitions.m_items[0].m_nTargets = 2;
       }},
  };
  for (const auto& e : edits) {
    CNfa nfa;
    grammar.BuildNfa(nfa);
    e.edit(nfa);
    EXPECT_EQ(DfaText(nfa), DfaText(RecordsOnly(nfa))) << e.title;
    EXPECT_EQ(DfaText(nfa), ClassicDfaText(nfa)) << e.title;
  }
}

// Stores the transition as it is, whatever it names.
void AddRecord(CNfa& nfa, const CString& from, char symbol, const CString& to) {
  nfa.m_transitions.Add(from, symbol, 1, &to);
}

// Records that name what is not there: transitions from or to no state, on
// a symbol outside the alphabet, a name held by two states.  The records
// path reads around them as the classic construction does.
TEST(IntegerNfa, RecordsNamingMissingStates) {
  CNfa nfa;
  for (const char* name : {"X", "Y", "Y", "Z"}) {
    nfa.AppendState(name, false);
  }
  nfa.m_states[2].m_bFinal = true;  // the second "Y"
  nfa.AddSymbol('a');
  nfa.AddSymbol('b');
  nfa.SetStartState("X");
  AddRecord(nfa, "X", 'a', "Y");
  AddRecord(nfa, "X", 'a', "W");  // to no state
  AddRecord(nfa, "W", 'a', "Z");  // from no state
  AddRecord(nfa, "Y", 'c', "Z");  // not in the alphabet
  AddRecord(nfa, "Y", 'b', "Z");
  AddRecord(nfa, "Z", 'a', "X");
  EXPECT_EQ(DfaText(nfa), ClassicDfaText(nfa));
  EXPECT_EQ(DfaText(nfa),
            "symbols a b\nstate q0 start\nstate q1 final\nstate q2\nstart q0\nfinals q1\n"
            "q0 -a-> q1\nq1 -b-> q2\nq2 -a-> q0\n");
}

}  // namespace
