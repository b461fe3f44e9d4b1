// From a minimal DFA to its right-linear grammar.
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

// A production in the making: from reads `word` into `to` (-1: P->word,
// with an empty word P->@).
struct CRule {
  int from;
  CString word;
  int to;
  bool removed = false;
};

constexpr int kMaxVariables = 26;
constexpr std::size_t kMaxRightSide = 256;

// The live states of a complete DFA, numbered breadth-first from the start.
struct CLiveStates {
  CString symbols;          // the DFA's symbols, in the order of the terminals
  int count = 1;            // live states; the start alone when none is live
  std::vector<int> next;    // state * symbols + symbol -> live state, -1 for none
  std::vector<char> final;  // per live state
};

CLiveStates LiveStates(const CLanguageDfa& dfa, const CString& terminals) {
  CLiveStates result;
  std::vector<int> column;  // per symbol of result.symbols, its index in the DFA
  for (const char c : terminals) {
    const int index = dfa.SymbolIndex(c);
    if (index >= 0 && result.symbols.find(c) == CString::npos) {
      result.symbols += c;
      column.push_back(index);
    }
  }
  const int n = dfa.m_nStates;
  const int k = static_cast<int>(result.symbols.size());
  const auto at = [](int i) { return static_cast<std::size_t>(i); };
  // Live: some string leads the state to a final state.
  const std::vector<char> live = dfa.CanReachFinal();
  // Breadth-first numbering of the live states from the start.
  std::vector<int> number(at(n), -1);
  std::vector<int> order;
  if (n > 0 && live[at(dfa.m_start)]) {
    number[at(dfa.m_start)] = 0;
    order.push_back(dfa.m_start);
  }
  for (std::size_t done = 0; done < order.size(); ++done) {
    for (int c = 0; c < k; ++c) {
      const int q = dfa.Next(order[done], column[at(c)]);
      if (live[at(q)] && number[at(q)] < 0) {
        number[at(q)] = static_cast<int>(order.size());
        order.push_back(q);
      }
    }
  }
  result.count = std::max<int>(1, static_cast<int>(order.size()));
  result.next.assign(at(result.count) * at(k), -1);
  result.final.assign(at(result.count), 0);
  for (std::size_t s = 0; s < order.size(); ++s) {
    const int p = order[s];
    result.final[s] = dfa.IsFinal(p) ? 1 : 0;
    for (int c = 0; c < k; ++c) {
      const int q = dfa.Next(p, column[at(c)]);
      result.next[s * at(k) + at(c)] = live[at(q)] ? number[at(q)] : -1;
    }
  }
  return result;
}

}  // namespace

bool GrammarOfDfa(const CLanguageDfa& minimal, const CString& terminals, CGrammar& grammar, CString& reason) {
  const CLiveStates dfa = LiveStates(minimal, terminals);
  const int n = dfa.count;
  const int k = static_cast<int>(dfa.symbols.size());
  const auto next = [&](int p, int c) {
    return dfa.next[static_cast<std::size_t>(p) * static_cast<std::size_t>(k) + static_cast<std::size_t>(c)];
  };
  const auto isFinal = [&](int p) { return dfa.final[static_cast<std::size_t>(p)] != 0; };
  std::vector<CRule> rules;
  for (int p = 0; p < n; ++p) {
    for (int c = 0; c < k; ++c) {
      const int q = next(p, c);
      if (q >= 0) {
        rules.push_back({p, CString(1, dfa.symbols[static_cast<std::size_t>(c)]), q});
      }
    }
    if (isFinal(p)) {
      rules.push_back({p, "", -1});
    }
  }
  std::vector<char> kept(static_cast<std::size_t>(n), 1);
  int variables = n;
  int productions = static_cast<int>(rules.size());

  if (variables > kMaxVariables || productions > MAX_PRODUCTIONS) {
    // The rules in and out of each state.
    std::vector<std::vector<int>> in(static_cast<std::size_t>(n));
    std::vector<std::vector<int>> out(static_cast<std::size_t>(n));
    for (std::size_t r = 0; r < rules.size(); ++r) {
      out[static_cast<std::size_t>(rules[r].from)].push_back(static_cast<int>(r));
      if (rules[r].to >= 0) {
        in[static_cast<std::size_t>(rules[r].to)].push_back(static_cast<int>(r));
      }
    }
    // Invariant: rule r is live exactly when !removed; in/out list each
    // state's live rules (plus removed ones, skipped).
    const auto live = [&](const std::vector<int>& list, int& only) {
      int count = 0;
      for (const int r : list) {
        if (!rules[static_cast<std::size_t>(r)].removed) {
          ++count;
          only = r;
        }
      }
      return count;
    };
    for (int q = 1; q < n; ++q) {
      int into = -1;
      int outOf = -1;
      if (isFinal(q) || live(in[static_cast<std::size_t>(q)], into) != 1 ||
          live(out[static_cast<std::size_t>(q)], outOf) != 1) {
        continue;
      }
      CRule& first = rules[static_cast<std::size_t>(into)];
      CRule& second = rules[static_cast<std::size_t>(outOf)];
      if (first.from == q || first.word.size() + second.word.size() + 1 > kMaxRightSide) {
        continue;
      }
      // P->wQ and Q->vR become P->wvR.
      first.word += second.word;
      first.to = second.to;
      second.removed = true;
      if (first.to >= 0) {
        in[static_cast<std::size_t>(first.to)].push_back(into);
      }
      kept[static_cast<std::size_t>(q)] = 0;
      --variables;
      --productions;
    }
  }
  if (variables > kMaxVariables || productions > MAX_PRODUCTIONS) {
    reason = "The smallest right-linear grammar of this language needs " + std::to_string(variables) +
             " variables and " + std::to_string(productions) +
             " productions; a grammar holds at most 26 variables and " + std::to_string(MAX_PRODUCTIONS) +
             " productions.";
    return false;
  }

  // Names: S for the start, then A, B, C, ... skipping S.
  std::vector<char> name(static_cast<std::size_t>(n), '\0');
  CString names;
  char letter = 'A';
  for (int p = 0; p < n; ++p) {
    if (!kept[static_cast<std::size_t>(p)]) {
      continue;
    }
    if (p == 0) {
      name[0] = 'S';
    } else {
      letter += letter == 'S' ? 1 : 0;
      name[static_cast<std::size_t>(p)] = letter++;
    }
    names += name[static_cast<std::size_t>(p)];
  }
  // Productions state by state, in the order the rules were made (a fold
  // changes a rule's word and target, never the state it leaves, so the
  // rules are still in state order).
  std::vector<CString> texts;
  for (const CRule& r : rules) {
    if (r.removed || !kept[static_cast<std::size_t>(r.from)]) {
      continue;
    }
    CString right = r.word;
    if (r.to >= 0) {
      right += name[static_cast<std::size_t>(r.to)];
    }
    texts.push_back(CString(1, name[static_cast<std::size_t>(r.from)]) + "->" + (right.empty() ? "@" : right));
  }
  return AssembleGrammar(names, terminals, 'S', texts, grammar, reason);
}
