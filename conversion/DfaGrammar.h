// The right-linear grammar of an automaton: of a minimal DFA, or of a
// small NFA (conversion/LetterNfa.h).
#pragma once

#include <vector>

#include "conversion/LetterNfa.h"
#include "conversion/LinearGraph.h"
#include "grammar/Grammar.h"
#include "language/LanguageDfa.h"

// A right-linear grammar in the making: state 0 is the start, every rule
// P->wQ reads `word` from `from` into `to` (-1: P->w, or P->@ for an empty
// word).  Rules are grouped by the state they leave, in state order.
struct CGrammarRules {
  struct Rule {
    int from;
    CString word;
    int to;
    bool removed = false;
  };
  int states = 1;
  std::vector<Rule> rules;
  CString terminals;  // the terminals to declare, in order
  int variables = 1;  // after FoldToFit
  int productions = 0;

  // The plain reading of a minimal complete DFA (language/LanguageMinimizer.h):
  // one variable per live state (one from which a final state can be
  // reached), numbered breadth-first from the start, successors in the
  // order of `terminals`; P->aQ per transition between live states and P->@
  // per final state, state by state, transitions in the order of
  // `terminals`.  `terminals` holds the DFA's alphabet, and may hold more.
  static CGrammarRules OfDfa(const CLanguageDfa& dfa, const CString& terminals);
  // The reading of an NFA the same way; a final state without moves out
  // (other than the start) is no variable: a move into it is P->a.  Several
  // initial states get a new start (CLetterNfa::SingleStart).
  static CGrammarRules OfNfa(const CLetterNfa& nfa, const CString& terminals);
  // The grammar's own productions, from the graph of a right-linear grammar
  // (conversion/LinearGraph.h): only the variables that are reached from
  // the start and derive a string, numbered breadth-first, each with its
  // productions in the grammar's order.
  static CGrammarRules OfGraph(const CLinearGraph& graph);
  // Whether the grammar fits: at most 26 variables and MAX_PRODUCTIONS
  // productions.
  bool Fits() const;
  // When the grammar does not fit, chains of states with one way in and
  // one way out are folded into longer right sides (A->abB); sets
  // `variables` and `productions` to the counts after that.
  void FoldToFit();
  // "N variables and M productions".
  CString Size() const;
  // Whether this grammar is smaller than `other`: fewer variables, then
  // fewer productions.
  bool SmallerThan(const CGrammarRules& other) const;
  // The grammar: S for the start, then A, B, C, ... in state order,
  // skipping S.  False with the grammar's reason when it is refused.
  bool Assemble(CGrammar& grammar, CString& reason) const;
};

// Each of `candidates` folded to fit, and the smallest of them (the first
// of equals); `candidates` is not empty.
CGrammarRules SmallestOf(std::vector<CGrammarRules> candidates);
// "a grammar holds at most 26 variables and 100 productions."
CString GrammarLimits();

// The grammar of a minimal DFA (CGrammarRules::OfDfa, folded to fit).
// False with a reason, `grammar` unchanged, when even folded it does not
// fit.
bool GrammarOfDfa(const CLanguageDfa& dfa, const CString& terminals, CGrammar& grammar, CString& reason);
