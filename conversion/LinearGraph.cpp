// The automaton of a linear grammar, on words.
//
// Every conversion between grammars and expressions starts here.  The
// textbook builds an NFA with one state per variable and a chain of states
// per long right side; a graph whose edges read whole words is that NFA
// before the chains are spelled out, and it serves state elimination (an
// edge's word is its first label), the reading of a grammar of the other
// linearity, and the subset construction (MinimalDfa below spells the chains
// out) alike.
//
// A left-linear grammar is read the way its derivations produce a string:
// S => Bw => Cvw => ... => uvw, so the word u of a terminating production
// is read first and S is reached last.  That is the automaton of the
// right-linear grammar of the reversed language (A->Bw turned into
// A->w'B, w' the word backwards) with its edges turned round.
//
// SpelledOut needs no closure for the empty moves: they only enter the
// extra node, which has no edge out (a right-linear grammar: the state they
// leave is made final), or only leave it, and it has no edge in (a
// left-linear grammar: the extra node gets the first moves of each state it
// reaches, and is final when one of those is).  The rest is the language
// layer's (language/LanguageBuilder.h, language/LanguageMinimizer.h), reached
// through CLetterNfa.
//
// Cost: linear in the grammar.  Guarantee: the words from start to final
// are exactly the grammar's language.
#include "conversion/LinearGraph.h"

#include <algorithm>
#include <utility>

bool CLinearGraph::FromGrammar(const CGrammar& grammar, CLinearGraph& graph, CString& reason) {
  const int variables = std::clamp(grammar.m_nVariables, 0, MAX_SYMBOLS);
  int startAt = -1;
  for (int i = 0; i < variables; ++i) {
    if (grammar.m_variables[i] == grammar.m_chStart) {
      startAt = i;
    }
  }
  if (startAt < 0) {
    reason = "The grammar has no start variable.";
    return false;
  }
  CLinearGraph g;
  g.m_nNodes = variables + 1;
  g.m_strNames.assign(grammar.m_variables, grammar.m_variables + variables);
  g.m_strNames += '\0';
  g.m_strTerminals.assign(grammar.m_terminals, grammar.m_terminals + std::clamp(grammar.m_nTerminals, 0, MAX_SYMBOLS));
  const bool left = grammar.m_nLinearity == LIN_LEFT;
  const int extra = variables;
  g.m_nStart = left ? extra : startAt;
  g.m_nFinal = left ? startAt : extra;
  const auto node = [&](char c) { return static_cast<int>(g.m_strNames.find(c)); };
  const int productions = std::clamp(grammar.m_nProductions, 0, MAX_PRODUCTIONS);
  for (int i = 0; i < productions; ++i) {
    const CProduction& p = grammar.m_productions[i];
    const CString& right = p.m_strRight;
    if (p.m_strLeft.size() != 1 || right.empty()) {
      continue;  // no stored production looks like this
    }
    const int from = node(p.m_strLeft[0]);
    if (from < 0 || from >= variables) {
      continue;
    }
    if (right == "@") {
      g.m_edges.push_back(left ? Edge{extra, "", from} : Edge{from, "", extra});
    } else if (IsVariableSymbol(right.back()) && !left) {
      const int to = node(right.back());
      if (to >= 0 && to < variables) {
        g.m_edges.push_back({from, right.substr(0, right.size() - 1), to});
      }
    } else if (IsVariableSymbol(right.front()) && left) {
      const int to = node(right.front());
      if (to >= 0 && to < variables) {
        g.m_edges.push_back({to, right.substr(1), from});
      }
    } else {
      g.m_edges.push_back(left ? Edge{extra, right, from} : Edge{from, right, extra});
    }
  }
  graph = std::move(g);
  return true;
}

CLinearGraph CLinearGraph::Reversed() const {
  CLinearGraph r = *this;
  std::swap(r.m_nStart, r.m_nFinal);
  for (Edge& e : r.m_edges) {
    std::swap(e.from, e.to);
    std::reverse(e.word.begin(), e.word.end());
  }
  return r;
}

CLetterNfa CLinearGraph::SpelledOut() const {
  const CLinearGraph& graph = *this;
  CLetterNfa nfa;
  nfa.m_symbols = graph.m_strTerminals;
  int symbolIndex[256];
  std::fill(std::begin(symbolIndex), std::end(symbolIndex), -1);
  for (std::size_t c = 0; c < nfa.m_symbols.size(); ++c) {
    symbolIndex[static_cast<unsigned char>(nfa.m_symbols[c])] = static_cast<int>(c);
  }
  // The word chains spelled out: fresh states after the graph's nodes.
  int states = graph.m_nNodes;
  std::vector<char>& finals = nfa.m_final;
  finals.assign(static_cast<std::size_t>(states), 0);
  finals[static_cast<std::size_t>(graph.m_nFinal)] = 1;
  std::vector<CLetterNfa::Move>& moves = nfa.m_moves;
  std::vector<int> emptyTargets;  // the nodes the extra node moves to emptily
  for (const CLinearGraph::Edge& e : graph.m_edges) {
    if (e.word.empty()) {
      if (e.to == graph.m_nFinal && e.to == graph.ExtraNode()) {
        finals[static_cast<std::size_t>(e.from)] = 1;
      } else if (e.from == graph.ExtraNode()) {
        emptyTargets.push_back(e.to);
      }
      continue;
    }
    int from = e.from;
    for (std::size_t i = 0; i < e.word.size(); ++i) {
      const int c = symbolIndex[static_cast<unsigned char>(e.word[i])];
      const bool last = i + 1 == e.word.size();
      const int to = last ? e.to : states++;
      if (!last) {
        finals.push_back(0);
      }
      if (c < 0) {
        break;  // a letter that is no terminal reads nothing
      }
      moves.push_back({from, c, to});
      from = to;
    }
  }
  // The extra node's empty moves: it takes over the first moves of every
  // node it reaches, and their finality.  (It has no edge in, so one level
  // is all there is.)
  if (!emptyTargets.empty()) {
    const int extra = graph.ExtraNode();
    const std::size_t count = moves.size();
    for (const int target : emptyTargets) {
      if (finals[static_cast<std::size_t>(target)]) {
        finals[static_cast<std::size_t>(extra)] = 1;
      }
      for (std::size_t m = 0; m < count; ++m) {
        if (moves[m].from == target) {
          moves.push_back({extra, moves[m].symbol, moves[m].to});
        }
      }
    }
  }
  nfa.m_nStates = states;
  nfa.m_initial.assign(static_cast<std::size_t>(states), 0);
  nfa.m_initial[static_cast<std::size_t>(graph.m_nStart)] = 1;
  nfa.Normalize();
  return nfa;
}

bool CLinearGraph::MinimalDfa(CLanguageDfa& dfa, CString& reason) const { return SpelledOut().MinimalDfa(dfa, reason); }
