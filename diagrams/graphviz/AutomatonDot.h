// An automaton as a Graphviz DOT graph: what "Save as DOT" writes and what
// the layered layout hands to Graphviz.
#pragma once

#include <vector>

#include "automata/Automaton.h"
#include "diagrams/classic/AutomatonDiagram.h"

// One arrow of the layered picture: all the symbols that lead from one
// state to another, in alphabet order, written as one label "a,b".
struct CDotEdge {
  int m_nFrom = 0;
  int m_nTo = 0;
  CString m_strLabel;
};

// The arrows of `automaton`, one per (source, target) pair, in the
// diagram's visiting order.
std::vector<CDotEdge> ListDotEdges(const CAutomaton& automaton);

// The automaton as a DOT digraph, left to right: one node per state in
// position order (named by the state's name; the start state green, final
// states with a second ring, the others red), one edge per CDotEdge with
// its label.  Names are quoted and escaped, so any name is safe.
CString AutomatonToDot(const CAutomaton& automaton, const CDiagramScheme& scheme);
