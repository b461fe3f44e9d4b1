// The walk of the grammar-to-NFA construction, written once for the sinks
// that follow it: the records of CGrammar::BuildNfa (GrammarToNfa.cpp), the
// numbered moves of CGrammar::BuildDfa (GrammarToDfa.cpp), and the recorded
// steps of the construction (steps/NfaSteps.cpp).  It fixes
// the order of creation, which is the drawing's left-to-right order and the
// DFA's discovery order; see GrammarToNfa.cpp for the construction itself.
#pragma once

#include <algorithm>

#include "grammar/Grammar.h"

namespace nfa_walk {

// The construction's walk, written once for every sink.  A sink offers
//   AddSymbol(c), AddState(name), SetFinal(name), SetStart(name),
//   Production(i)                (production i is taken next, by the pass
//                                  that handles it; each is taken once),
//   Begin(from, right) -> Node   (Node::at < 0 when `from` is no state),
//   Step(node, right, k) -> Node (state right[k ..], entered on right[k - 1]),
//   Last(node, symbol, last)     (the move into the name `last`, which need
//                                  not be a state).

// Reads right[0 .. reads) from `from`: chain states right[k ..] for
// k = 1 .. reads-1, then the last read into `last`.
template <typename Sink>
void AddChain(Sink& sink, const CString& from, const CString& right, int reads, const CString& last) {
  if (reads < 1) {
    return;  // AddTransition would refuse every transition of the chain
  }
  auto current = sink.Begin(from, right);
  if (current.at < 0) {
    return;
  }
  for (int k = 1; k < reads; ++k) {
    current = sink.Step(current, right, k);
  }
  sink.Last(current, right[reads - 1], last);
}

// Only grammars of undecided or right linearity have an NFA here.
inline bool Builds(const CGrammar& grammar) {
  return grammar.m_nLinearity == LIN_NONE || grammar.m_nLinearity == LIN_RIGHT;
}

// The order of creation (see the top of the file): variables, first pass,
// start, second pass.  False when the grammar's linearity is not built.
template <typename Sink>
bool WalkNfa(const CGrammar& grammar, Sink& sink) {
  if (!Builds(grammar)) {
    return false;
  }
  const int terminals = std::clamp(grammar.m_nTerminals, 0, MAX_SYMBOLS);
  const int variables = std::clamp(grammar.m_nVariables, 0, MAX_SYMBOLS);
  const int productions = std::clamp(grammar.m_nProductions, 0, MAX_PRODUCTIONS);
  const CString accepting(1, EMPTY_SYMBOL);

  for (int i = 0; i < terminals; ++i) {
    sink.AddSymbol(grammar.m_terminals[i]);
  }
  for (int i = 0; i < variables; ++i) {
    sink.AddState(CString(1, grammar.m_variables[i]));
  }
  // First pass: empty right sides and all-terminal right sides.
  for (int i = 0; i < productions; ++i) {
    const CProduction& production = grammar.m_productions[i];
    const CString& left = production.m_strLeft;
    const CString& right = production.m_strRight;
    if (!right.empty() && right[0] == EMPTY_SYMBOL) {
      sink.Production(i);
      sink.AddState(left);
      sink.SetFinal(left);
    } else if (production.IsTerminating()) {
      sink.Production(i);
      sink.AddState(accepting);
      sink.SetFinal(accepting);
      AddChain(sink, left, right, static_cast<int>(right.size()), accepting);
    }
  }
  sink.SetStart(CString(1, grammar.m_chStart));
  // Second pass: right sides that end in a variable.
  for (int i = 0; i < productions; ++i) {
    const CProduction& production = grammar.m_productions[i];
    if (production.IsTerminating()) {
      continue;
    }
    sink.Production(i);
    const CString& right = production.m_strRight;
    const int length = static_cast<int>(right.size());
    AddChain(sink, production.m_strLeft, right, length - 1, right.substr(length - 1));
  }
  return true;
}

// The letters of all right sides: every letter read adds at most one state
// and one transition.
inline int Letters(const CGrammar& grammar) {
  const int productions = std::clamp(grammar.m_nProductions, 0, MAX_PRODUCTIONS);
  int letters = 0;
  for (int i = 0; i < productions; ++i) {
    letters += static_cast<int>(grammar.m_productions[i].m_strRight.size());
  }
  return letters;
}

}  // namespace nfa_walk
