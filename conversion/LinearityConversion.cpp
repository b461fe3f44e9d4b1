// Between left-linear and right-linear grammars, through the reversed
// language.
//
// The idea: the graph of a grammar (LinearGraph.h) reads its language from
// a start node to a final node.  Read off right-linearly, that graph is
// the grammar of the other kind: an edge X -w-> Y is the production X->wY,
// the final node F has F->@, and an empty move X -> Y gives X every
// production of Y (the unit production X->Y removed).  So a left-linear
// grammar becomes right-linear by reading its graph.  Towards left-linear,
// the graph is first turned round (the reversed language, read from the
// old final node to the old start), read off right-linearly as above, and
// every production is then mirrored: X->wY becomes X->Yw' and X->w
// becomes X->w', w' being w backwards.  Mirroring turns a right-linear
// grammar of the reversed language into a left-linear grammar of the
// language itself.
//
// Details that keep the result small: a final node without edges out is
// not made a variable (X->wF becomes X->w); variables that cannot be
// reached from the start or derive no string are dropped; equal
// productions are kept once.  Variables keep their letters; the one new
// variable (the graph's extra node) takes S when that is free, else the
// first free letter.
//
// When that grammar does not fit (27 variables, more than 100 productions,
// or a right side of 257 characters), the grammar of the minimal DFA is
// tried instead (DfaGrammar.h, mirrored towards left-linear), which folds
// chains.  If neither fits, the conversion is refused with the first reason.
//
// Cost: linear in the grammar, and quadratic at worst in its variables for
// the copies of the empty moves (one level only: empty moves touch only
// the extra node, which has no edges on the other side).
#include "conversion/LinearityConversion.h"

#include <algorithm>
#include <vector>

#include "conversion/AssembleGrammar.h"
#include "conversion/DfaGrammar.h"
#include "conversion/LinearGraph.h"

namespace {

// X reads `word` into `to` (-1: X->word, and X->@ when the word is empty).
struct CRule {
  int from;
  CString word;
  int to;
  bool operator==(const CRule& o) const { return from == o.from && word == o.word && to == o.to; }
};

constexpr std::size_t kMaxRightSide = 256;

// The graph read off right-linearly, without useless variables.
std::vector<CRule> ReadRightLinear(const CLinearGraph& graph) {
  const int n = graph.m_nNodes;
  const int f = graph.m_nFinal;
  std::vector<CRule> rules;
  bool finalLeaves = false;  // the final node has an edge out
  for (const CLinearGraph::Edge& e : graph.m_edges) {
    finalLeaves = finalLeaves || e.from == f;
  }
  const bool foldFinal = !finalLeaves && f != graph.m_nStart;
  const auto add = [&](const CRule& r) {
    if (std::find(rules.begin(), rules.end(), r) == rules.end()) {
      rules.push_back(r);
    }
  };
  for (const CLinearGraph::Edge& e : graph.m_edges) {
    if (!e.word.empty()) {
      add({e.from, e.word, foldFinal && e.to == f ? -1 : e.to});
    }
  }
  if (!foldFinal) {
    add({f, "", -1});
  }
  // Empty moves: X takes Y's productions (those read off the word edges
  // above, and Y->@ when Y is the final node).
  const std::size_t direct = rules.size();
  for (const CLinearGraph::Edge& e : graph.m_edges) {
    if (!e.word.empty()) {
      continue;
    }
    if (e.to == f) {
      add({e.from, "", -1});
    }
    for (std::size_t r = 0; r < direct; ++r) {
      if (rules[r].from == e.to && !(rules[r].word.empty() && e.to == f)) {
        add({e.from, rules[r].word, rules[r].to});
      }
    }
  }
  // Useful variables: deriving some string, and reachable from the start.
  std::vector<char> derives(static_cast<std::size_t>(n), 0);
  for (bool changed = true; changed;) {
    changed = false;
    for (const CRule& r : rules) {
      if (!derives[static_cast<std::size_t>(r.from)] && (r.to < 0 || derives[static_cast<std::size_t>(r.to)])) {
        derives[static_cast<std::size_t>(r.from)] = 1;
        changed = true;
      }
    }
  }
  std::vector<char> reached(static_cast<std::size_t>(n), 0);
  reached[static_cast<std::size_t>(graph.m_nStart)] = 1;
  for (bool changed = true; changed;) {
    changed = false;
    for (const CRule& r : rules) {
      if (reached[static_cast<std::size_t>(r.from)] && r.to >= 0 && derives[static_cast<std::size_t>(r.to)] &&
          !reached[static_cast<std::size_t>(r.to)]) {
        reached[static_cast<std::size_t>(r.to)] = 1;
        changed = true;
      }
    }
  }
  std::vector<CRule> useful;
  for (const CRule& r : rules) {
    const bool fromOk = reached[static_cast<std::size_t>(r.from)] && derives[static_cast<std::size_t>(r.from)];
    if (fromOk && (r.to < 0 || derives[static_cast<std::size_t>(r.to)])) {
      useful.push_back(r);
    }
  }
  return useful;
}

// Names the rules' variables and assembles the grammar; `mirror` writes
// each production left-linearly with its word backwards.
bool Assemble(const CLinearGraph& graph, const std::vector<CRule>& rules, bool mirror, CGrammar& result,
              CString& reason) {
  const int n = graph.m_nNodes;
  std::vector<char> used(static_cast<std::size_t>(n), 0);
  used[static_cast<std::size_t>(graph.m_nStart)] = 1;
  for (const CRule& r : rules) {
    used[static_cast<std::size_t>(r.from)] = 1;
    if (r.to >= 0) {
      used[static_cast<std::size_t>(r.to)] = 1;
    }
  }
  CString names = graph.m_strNames;  // '\0' for the extra node
  const int count = static_cast<int>(std::count(used.begin(), used.end(), 1));
  if (count > 26) {
    reason = "The converted grammar would need " + std::to_string(count) + " variables; a grammar holds at most 26.";
    return false;
  }
  if (static_cast<int>(rules.size()) > MAX_PRODUCTIONS) {
    reason = "The converted grammar would need " + std::to_string(rules.size()) +
             " productions; a grammar holds at most " + std::to_string(MAX_PRODUCTIONS) + ".";
    return false;
  }
  for (const CRule& r : rules) {
    if (r.word.size() + (r.to >= 0 ? 1 : 0) > kMaxRightSide) {
      reason = "The converted grammar would need a right side of " + std::to_string(r.word.size() + 1) +
               " characters; a right side holds at most 256.";
      return false;
    }
  }
  const int extra = graph.ExtraNode();
  if (used[static_cast<std::size_t>(extra)]) {
    CString taken;
    for (int i = 0; i < n; ++i) {
      if (used[static_cast<std::size_t>(i)] && i != extra) {
        taken += names[static_cast<std::size_t>(i)];
      }
    }
    for (const char c : CString("SABCDEFGHIJKLMNOPQRTUVWXYZ")) {
      if (taken.find(c) == CString::npos) {
        names[static_cast<std::size_t>(extra)] = c;
        break;
      }
    }
  }
  // The start first, then the other variables in the graph's order; the
  // productions in that order of their left sides.
  std::vector<int> order{graph.m_nStart};
  for (int i = 0; i < n; ++i) {
    if (used[static_cast<std::size_t>(i)] && i != graph.m_nStart) {
      order.push_back(i);
    }
  }
  CString variables;
  std::vector<CString> texts;
  for (const int v : order) {
    variables += names[static_cast<std::size_t>(v)];
    for (const CRule& r : rules) {
      if (r.from != v) {
        continue;
      }
      CString word = r.word;
      CString right;
      if (mirror) {
        std::reverse(word.begin(), word.end());
        right = (r.to >= 0 ? CString(1, names[static_cast<std::size_t>(r.to)]) : CString()) + word;
      } else {
        right = word + (r.to >= 0 ? CString(1, names[static_cast<std::size_t>(r.to)]) : CString());
      }
      texts.push_back(CString(1, names[static_cast<std::size_t>(v)]) + "->" + (right.empty() ? "@" : right));
    }
  }
  return AssembleGrammar(variables, graph.m_strTerminals, names[static_cast<std::size_t>(graph.m_nStart)], texts,
                         result, reason);
}

// The grammar of the minimal DFA of the graph's language, mirrored when
// `mirror` (the graph then reads the reversed language).
bool ViaMinimalDfa(const CLinearGraph& graph, bool mirror, CGrammar& result, CString& reason) {
  CLanguageDfa dfa;
  CGrammar right;
  if (!graph.MinimalDfa(dfa, reason) || !GrammarOfDfa(dfa, graph.m_strTerminals, right, reason)) {
    return false;
  }
  if (!mirror) {
    result = right;
    return true;
  }
  std::vector<CString> texts;
  for (int i = 0; i < right.GetProductionCount(); ++i) {
    const CProduction& p = right.m_productions[i];
    CString side = p.m_strRight;
    if (side != "@") {
      const bool variable = IsVariableSymbol(side.back());
      CString word = variable ? side.substr(0, side.size() - 1) : side;
      std::reverse(word.begin(), word.end());
      side = (variable ? CString(1, side.back()) : CString()) + word;
    }
    texts.push_back(p.m_strLeft + "->" + side);
  }
  return AssembleGrammar(CString(right.m_variables, right.m_variables + right.m_nVariables),
                         CString(right.m_terminals, right.m_terminals + right.m_nTerminals), right.m_chStart, texts,
                         result, reason);
}

bool Convert(const CGrammar& source, int target, CGrammar& result, CString& reason) {
  CLinearGraph graph;
  if (!CLinearGraph::FromGrammar(source, graph, reason)) {
    return false;
  }
  if (source.m_nLinearity == LIN_NONE || source.m_nLinearity == target) {
    result = source;
    return true;
  }
  const bool left = target == LIN_LEFT;
  if (left) {
    graph = graph.Reversed();
  }
  if (Assemble(graph, ReadRightLinear(graph), left, result, reason)) {
    return true;
  }
  CString fallback;
  return ViaMinimalDfa(graph, left, result, fallback);
}

}  // namespace

bool ConvertToRightLinear(const CGrammar& source, CGrammar& result, CString& reason) {
  return Convert(source, LIN_RIGHT, result, reason);
}

bool ConvertToLeftLinear(const CGrammar& source, CGrammar& result, CString& reason) {
  return Convert(source, LIN_LEFT, result, reason);
}
