// From a minimal DFA to its right-linear grammar.
//
// The textbook reading: a state is a variable, a transition p -a-> q the
// production P->aQ, a final state P the production P->@.  The DFA has only
// live states (MinimalDfa.h), so no variable is useless.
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

}  // namespace

bool GrammarOfDfa(const CMinimalDfa& dfa, const CString& terminals, CGrammar& grammar, CString& reason) {
  const int n = dfa.m_nStates;
  const int k = dfa.Symbols();
  std::vector<CRule> rules;
  for (int p = 0; p < n; ++p) {
    for (int c = 0; c < k; ++c) {
      const int q = dfa.Next(p, c);
      if (q >= 0) {
        rules.push_back({p, CString(1, dfa.m_strSymbols[static_cast<std::size_t>(c)]), q});
      }
    }
    if (dfa.IsFinal(p)) {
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
      if (dfa.IsFinal(q) || live(in[static_cast<std::size_t>(q)], into) != 1 ||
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
