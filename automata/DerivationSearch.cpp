// Derivation search: does a variable derive a text, and by which productions?
//
// The search walks a derivation backwards over the text.  It holds the part
// of the text not yet produced (the rest) and the variable that must produce
// it, and asks every production of that variable, in grammar order, whether it
// produces the whole rest or a piece of it (CProduction::Consume: a
// right-linear production cuts terminals off the front of the rest, a
// left-linear one off its end).  A production that completes the rest ends the
// search; one that cuts a piece off hands the shorter rest to its variable,
// depth first; when that fails the next production is tried.  So the answer is
// the first derivation in depth-first order, productions tried in grammar
// order at every step, and the path is written only on the way back from a
// success.
//
// Where it departs from the textbook backtracking search: it remembers every
// (variable, rest) pair that has been searched without success and never
// searches it again.  Without that an ambiguous grammar such as S->aS, S->aA,
// A->aS, A->aA, A->b makes the search try 2^n ways of consuming n a's before
// it gives up.  Memoising only the failures leaves the first derivation
// unchanged: the outcome of searching a pair, and the path it would write,
// depend on the pair alone (not on how the search got there), and a search
// that fails writes nothing.  Answering a known failing pair with "no" at once
// is therefore exactly what searching it again would have done, and the order
// in which everything else is tried is untouched.  Successes need no memo: the
// first one ends the whole search.  The memo is kept by the
// object across searches (the substring run asks about up to 100000 strings
// that share most of their rests), keyed by the variable and the rest's
// characters, since whether a pair has a derivation depends on the pair and
// the grammar alone.
//
// Cost: each step that does not complete consumes at least one terminal, so a
// text of n characters has a derivation of at most n + 1 steps, the recursion
// is at most n + 1 deep, and its rests are the O(n) heads or tails of the text
// (O(n²) pieces at most, for rests cut at both ends, which no stored grammar
// does).  Each pair is searched at most once, trying the variable's
// productions on a copy of its rest: O(V·P·n²) character work for V variables
// and P productions in the worst case, usually far less.  A production whose
// first terminal (or, for B w, last terminal) cannot match is passed over on
// one character without the copy.
//
// Characters that are not terminals: a text holding one is never derived.
// (Consume compares right sides with the rest, so a capital letter in the text
// could otherwise match a variable in a right side: "aB" would be "derived" by
// A->aB.)  The single exception is the text "@", which the substring command
// tests first to stand for the empty string: it is searched as it stands, and
// a production whose right side is exactly "@" completes it.
#include "automata/DerivationSearch.h"

#include <algorithm>

namespace {

// Writes `production` as step `depth` of the path, growing the path when it
// is too short.
void WriteStep(std::vector<int>& path, int depth, int production) {
  const auto index = static_cast<std::size_t>(depth);
  if (path.size() <= index) {
    path.resize(index + 1);
  }
  path[index] = production;
}

unsigned char Code(char c) { return static_cast<unsigned char>(c); }

// True when Consume is sure to refuse `right` on `rest`: a right side that
// starts with a terminal (or '@') must start the rest, one of the shape B w
// must end it, and only "@" produces an empty rest.  A cheap look at one
// character spares most calls in a long search; everything else is left to
// Consume.
bool IsSurelyRefused(const CString& right, const char* rest, std::size_t length) {
  if (right.empty()) {
    return false;
  }
  if (length == 0) {
    return !(right.size() == 1 && right[0] == EMPTY_SYMBOL);
  }
  if (!IsVariableSymbol(right[0])) {
    return right[0] != rest[0];
  }
  return right.size() >= 2 && !IsVariableSymbol(right.back()) && right.back() != rest[length - 1];
}

}  // namespace

CDerivationSearch::CDerivationSearch(const CGrammar& grammar) : m_grammar(grammar) {
  for (int i = 0; i < std::clamp(grammar.m_nTerminals, 0, MAX_SYMBOLS); ++i) {
    m_isTerminal[Code(grammar.m_terminals[i])] = true;
  }
  for (int p = 0; p < std::clamp(grammar.m_nProductions, 0, MAX_PRODUCTIONS); ++p) {
    const CString& left = grammar.m_productions[p].m_strLeft;
    if (!left.empty()) {
      m_productionsOf[Code(left[0])].push_back(p);
    }
  }
}

bool CDerivationSearch::DeriveFrom(const CString& text, int& depth, std::vector<int>& path, char variable) {
  if (depth < 0) {
    return false;
  }
  if (!(text.size() == 1 && text[0] == EMPTY_SYMBOL)) {
    for (char c : text) {
      if (!m_isTerminal[Code(c)]) {
        return false;
      }
    }
  }
  if (m_keys.size() < text.size() + 2) {
    m_keys.resize(text.size() + 2);
    m_cuts.resize(text.size() + 2);
  }
  m_keys[0].assign(1, variable);
  m_keys[0] += text;
  return Search(0, depth, path, variable);
}

bool CDerivationSearch::Search(std::size_t level, int& depth, std::vector<int>& path, char variable) {
  const CString& key = m_keys[level];
  if (m_failed.Contains(key.data(), key.size())) {
    return false;
  }
  const char* const rest = key.data() + 1;
  const std::size_t length = key.size() - 1;
  CString& shorter = m_cuts[level];
  CString& next = m_keys[level + 1];
  for (int p : m_productionsOf[Code(variable)]) {
    const CProduction& production = m_grammar.m_productions[p];
    if (IsSurelyRefused(production.m_strRight, rest, length)) {
      continue;
    }
    shorter.assign(rest, length);
    bool complete = false;
    char nextVariable = variable;
    if (!production.Consume(shorter, complete, nextVariable)) {
      continue;
    }
    if (complete) {
      WriteStep(path, depth, p);
      return true;
    }
    // A step that consumes nothing could only come from a right side that
    // is a single variable, which a grammar never stores; following it could
    // loop for ever, so it is not followed.
    if (shorter.size() >= length) {
      continue;
    }
    next.assign(1, nextVariable);
    next += shorter;
    int nextDepth = depth + 1;
    if (Search(level + 1, nextDepth, path, nextVariable)) {
      WriteStep(path, depth, p);
      depth = nextDepth;
      return true;
    }
  }
  m_failed.Insert(key.data(), key.size());
  return false;
}
