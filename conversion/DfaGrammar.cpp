// From an automaton to its right-linear grammar.
//
// The textbook reading: a state is a variable, a transition p -a-> q the
// production P->aQ, a final state P the production P->@.  Only live states
// (those from which a final state can be reached) are read, so no variable
// is useless: the dead state of the complete DFA, and the moves into it,
// have no production.  The live states are numbered breadth-first from the
// start, successors in the order of the terminals, which is canonical: two
// expressions of one language with their letters in one order give one
// grammar.  The empty language is the start alone, without productions.
//
// An NFA is read the same way, with one saving: a final state without
// moves out (other than the start) accepts only the empty string, so it
// needs no variable; a move into it, P -a-> F, is the production P->a.
// This is how textbooks write the grammars of small NFAs (D->a|b rather
// than D->aF|bF, F->@).
//
// Folding: a grammar holds at most 26 variables and 100 productions.  A
// state other than the start that is not final and has exactly one
// transition in and one out is only a stop on a path; its variable can go,
// its two productions P->aQ and Q->bR becoming P->abR.  Folding is done
// only when the plain reading does not fit, and then for every such state
// (in state order, so the result does not depend on anything but the DFA);
// chains fold state after state into one right side, as long as the right
// side stays within 256 characters.  The remaining states are then named
// in state order as above.  Folding keeps the language: the folded state
// could be entered and left in only one way.
//
// Cost: O(states × symbols) plus the length of the folded words.
#include "conversion/DfaGrammar.h"

#include <algorithm>
#include <vector>

#include "conversion/AssembleGrammar.h"

namespace {

constexpr int kMaxVariables = 26;
constexpr std::size_t kMaxRightSide = 256;

std::size_t At(int i) { return static_cast<std::size_t>(i); }

}  // namespace

CGrammarRules CGrammarRules::OfDfa(const CLanguageDfa& dfa, const CString& terminals) {
  // The live states, breadth-first from the start (CLetterNfa::OfDfa
  // numbers them so, successors in the order of `terminals`).
  const CLetterNfa live = CLetterNfa::OfDfa(dfa, terminals);
  CGrammarRules result;
  result.terminals = terminals;
  result.states = std::max(1, live.m_nStates);
  // The moves are sorted by state, then symbol (the order of `terminals`).
  std::size_t next = 0;
  for (int p = 0; p < live.m_nStates; ++p) {
    for (; next < live.m_moves.size() && live.m_moves[next].from == p; ++next) {
      const CLetterNfa::Move& m = live.m_moves[next];
      result.rules.push_back({p, CString(1, live.m_symbols[At(m.symbol)]), m.to});
    }
    if (live.m_final[At(p)]) {
      result.rules.push_back({p, "", -1});
    }
  }
  result.variables = result.states;
  result.productions = static_cast<int>(result.rules.size());
  return result;
}

CGrammarRules CGrammarRules::OfNfa(const CLetterNfa& nfa, const CString& terminals) {
  const CLetterNfa s = nfa.SingleStart();
  CGrammarRules result;
  result.terminals = terminals;
  // Final states without moves out, other than the start, are no variables.
  std::vector<char> leaves(At(s.m_nStates), 0);
  for (const CLetterNfa::Move& m : s.m_moves) {
    leaves[At(m.from)] = 1;
  }
  std::vector<int> number(At(s.m_nStates), -1);
  int states = 0;
  for (int p = 0; p < s.m_nStates; ++p) {
    if (p == 0 || leaves[At(p)] || !s.m_final[At(p)]) {
      number[At(p)] = states++;
    }
  }
  result.states = std::max(1, states);
  const auto rank = [&](int symbol) { return terminals.find(s.m_symbols[At(symbol)]); };
  std::size_t next = 0;  // the moves are sorted by the state they leave
  for (int p = 0; p < s.m_nStates; ++p) {
    std::vector<Rule> out;
    for (; next < s.m_moves.size() && s.m_moves[next].from == p; ++next) {
      const CLetterNfa::Move& m = s.m_moves[next];
      out.push_back({number[At(p)], CString(1, s.m_symbols[At(m.symbol)]), number[At(m.to)]});
    }
    if (number[At(p)] < 0) {
      continue;
    }
    // In the order of the terminals, then P->aQ by Q, P->a first.
    std::sort(out.begin(), out.end(), [&](const Rule& a, const Rule& b) {
      const std::size_t ra = rank(static_cast<int>(s.m_symbols.find(a.word[0])));
      const std::size_t rb = rank(static_cast<int>(s.m_symbols.find(b.word[0])));
      return ra != rb ? ra < rb : a.to < b.to;
    });
    out.erase(std::unique(out.begin(), out.end(),
                          [](const Rule& a, const Rule& b) { return a.word == b.word && a.to == b.to; }),
              out.end());
    result.rules.insert(result.rules.end(), out.begin(), out.end());
    if (s.m_final[At(p)]) {
      result.rules.push_back({number[At(p)], "", -1});
    }
  }
  result.variables = result.states;
  result.productions = static_cast<int>(result.rules.size());
  return result;
}

CGrammarRules CGrammarRules::OfGraph(const CLinearGraph& graph) {
  const int n = graph.m_nNodes;
  const int extra = graph.ExtraNode();
  // Useful: reaches the extra node.
  std::vector<char> useful(At(n), 0);
  useful[At(extra)] = 1;
  for (bool changed = true; changed;) {
    changed = false;
    for (const CLinearGraph::Edge& e : graph.m_edges) {
      if (useful[At(e.to)] && !useful[At(e.from)]) {
        useful[At(e.from)] = 1;
        changed = true;
      }
    }
  }
  std::vector<int> number(At(n), -1);
  std::vector<int> order;
  if (graph.m_nStart != extra && useful[At(graph.m_nStart)]) {
    number[At(graph.m_nStart)] = 0;
    order.push_back(graph.m_nStart);
  }
  for (std::size_t done = 0; done < order.size(); ++done) {
    for (const CLinearGraph::Edge& e : graph.m_edges) {
      if (e.from == order[done] && e.to != extra && useful[At(e.to)] && number[At(e.to)] < 0) {
        number[At(e.to)] = static_cast<int>(order.size());
        order.push_back(e.to);
      }
    }
  }
  CGrammarRules result;
  result.terminals = graph.m_strTerminals;
  result.states = std::max<int>(1, static_cast<int>(order.size()));
  for (const int p : order) {
    for (const CLinearGraph::Edge& e : graph.m_edges) {
      if (e.from == p && (e.to == extra || number[At(e.to)] >= 0)) {
        result.rules.push_back({number[At(p)], e.word, e.to == extra ? -1 : number[At(e.to)]});
      }
    }
  }
  result.variables = result.states;
  result.productions = static_cast<int>(result.rules.size());
  return result;
}

bool CGrammarRules::Fits() const { return variables <= kMaxVariables && productions <= MAX_PRODUCTIONS; }

CString CGrammarRules::Size() const {
  return std::to_string(variables) + " variables and " + std::to_string(productions) + " productions";
}

bool CGrammarRules::SmallerThan(const CGrammarRules& other) const {
  return variables != other.variables ? variables < other.variables : productions < other.productions;
}

void CGrammarRules::FoldToFit() {
  const int n = states;
  variables = n;
  productions = 0;
  for (const Rule& r : rules) {
    productions += r.removed ? 0 : 1;
  }
  if (Fits()) {
    return;
  }
  // The rules in and out of each state.
  std::vector<std::vector<int>> in(At(n));
  std::vector<std::vector<int>> out(At(n));
  for (std::size_t r = 0; r < rules.size(); ++r) {
    out[At(rules[r].from)].push_back(static_cast<int>(r));
    if (rules[r].to >= 0) {
      in[At(rules[r].to)].push_back(static_cast<int>(r));
    }
  }
  // Invariant: rule r is live exactly when !removed; in/out list each
  // state's live rules (plus removed ones, skipped).
  const auto live = [&](const std::vector<int>& list, int& only) {
    int count = 0;
    for (const int r : list) {
      if (!rules[At(r)].removed) {
        ++count;
        only = r;
      }
    }
    return count;
  };
  for (int q = 1; q < n; ++q) {
    int into = -1;
    int outOf = -1;
    if (live(in[At(q)], into) != 1 || live(out[At(q)], outOf) != 1) {
      continue;
    }
    Rule& first = rules[At(into)];
    Rule& second = rules[At(outOf)];
    // A final state stays a variable, as in the plain reading.
    if (first.from == q || (second.to < 0 && second.word.empty()) ||
        first.word.size() + second.word.size() + 1 > kMaxRightSide) {
      continue;
    }
    // P->wQ and Q->vR become P->wvR.
    first.word += second.word;
    first.to = second.to;
    second.removed = true;
    if (first.to >= 0) {
      in[At(first.to)].push_back(into);
    }
    --variables;
    --productions;
  }
}

bool CGrammarRules::Assemble(CGrammar& grammar, CString& reason) const {
  // A state is kept when some live rule leaves it, or it is the start.
  std::vector<char> kept(At(states), 0);
  kept[0] = 1;
  for (const Rule& r : rules) {
    if (!r.removed) {
      kept[At(r.from)] = 1;
    }
  }
  // Names: S for the start, then A, B, C, ... skipping S.
  std::vector<char> name(At(states), '\0');
  CString names;
  char letter = 'A';
  for (int p = 0; p < states; ++p) {
    if (!kept[At(p)]) {
      continue;
    }
    if (p == 0) {
      name[0] = 'S';
    } else {
      letter += letter == 'S' ? 1 : 0;
      name[At(p)] = letter++;
    }
    names += name[At(p)];
  }
  // Productions state by state, in the order the rules were made (a fold
  // changes a rule's word and target, never the state it leaves, so the
  // rules are still in state order).
  std::vector<CString> texts;
  for (const Rule& r : rules) {
    if (r.removed) {
      continue;
    }
    CString right = r.word;
    if (r.to >= 0) {
      right += name[At(r.to)];
    }
    texts.push_back(CString(1, name[At(r.from)]) + "->" + (right.empty() ? "@" : right));
  }
  return AssembleGrammar(names, terminals, 'S', texts, grammar, reason);
}

CGrammarRules SmallestOf(std::vector<CGrammarRules> candidates) {
  std::size_t best = 0;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    candidates[i].FoldToFit();
    if (candidates[i].SmallerThan(candidates[best])) {
      best = i;
    }
  }
  return candidates[best];
}

CString GrammarLimits() {
  return "a grammar holds at most " + std::to_string(kMaxVariables) + " variables and " +
         std::to_string(MAX_PRODUCTIONS) + " productions.";
}

bool GrammarOfDfa(const CLanguageDfa& minimal, const CString& terminals, CGrammar& grammar, CString& reason) {
  CGrammarRules rules = CGrammarRules::OfDfa(minimal, terminals);
  rules.FoldToFit();
  if (!rules.Fits()) {
    reason = "The grammar of this language's minimal DFA needs " + rules.Size() + "; " + GrammarLimits();
    return false;
  }
  return rules.Assemble(grammar, reason);
}
