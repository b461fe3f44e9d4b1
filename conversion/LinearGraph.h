// The automaton of a linear grammar as a graph whose edges read words.
#pragma once

#include <vector>

#include "conversion/LetterNfa.h"
#include "grammar/Grammar.h"
#include "language/LanguageDfa.h"

class CLinearGraph {
 public:
  // An edge reads `word` (terminals; empty for an empty move).
  struct Edge {
    int from;
    CString word;
    int to;
  };

  // Nodes 0 .. variables - 1 are the grammar's variables in its order; the
  // last node is the one extra node (see FromGrammar).
  int m_nNodes = 0;
  CString m_strNames;  // per node, its variable; '\0' for the extra node
  int m_nStart = -1;   // the node words begin in
  int m_nFinal = -1;   // the node words end in
  std::vector<Edge> m_edges;
  CString m_strTerminals;  // the grammar's terminals, in its order

  // The grammar's automaton.  Right-linear (or undecided): start is the
  // start variable, final the extra node; A->wB reads w from A to B, A->w
  // from A to the extra node, A->@ is an empty move from A to it.
  // Left-linear: start is the extra node, final the start variable;
  // A->Bw reads w from B to A, A->w from the extra node to A, A->@ is an
  // empty move from the extra node to A.  So empty moves only enter the
  // extra node (right) or only leave it (left), and it has no other edges
  // on that side.  False, with `reason`, when the grammar has no start
  // variable.
  static bool FromGrammar(const CGrammar& grammar, CLinearGraph& graph, CString& reason);

  // The graph of the reversed language: edges turned round, words read
  // backwards, start and final exchanged.
  CLinearGraph Reversed() const;
  int ExtraNode() const { return m_nNodes - 1; }
  // The graph's automaton on letters: each word spelled out through fresh
  // states after the graph's nodes, empty moves resolved (conversion/LinearGraph.cpp).
  CLetterNfa SpelledOut() const;
  // The minimal complete DFA of the graph's language, over its terminals
  // (conversion/LinearGraph.cpp).  False, with the reason, when the
  // automaton is too large to build.
  bool MinimalDfa(CLanguageDfa& dfa, CString& reason) const;
};
