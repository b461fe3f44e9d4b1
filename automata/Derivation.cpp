// Derivation search: does the grammar derive a text, and by which productions?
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
// is therefore exactly what searching it again would have done, and the
// exploration order of everything else is untouched.  Successes need no memo:
// the first one ends the whole search.
//
// Cost: every step that does not complete consumes at least one terminal, so
// the rests are contiguous pieces of the text, and a pair is searched at most
// once.  With n the text's length, V the variables and P the productions, the
// search makes at most V·(n+1) searches of a pair, each trying P productions
// on a copy of a rest of at most n characters: O(V·P·n²) character work in the
// worst case, usually far less.  The recursion is at most n+1 levels deep.
//
// Characters that are not terminals: a text holding one is never derived.
// (Consume compares right sides with the rest, so a capital letter in the text
// could otherwise match a variable in a right side: "aB" would be "derived" by
// A->aB.)  The single exception is the text "@", which the substring command
// tests first to stand for the empty string: it is searched as it stands, and
// a production whose right side is exactly "@" completes it.

#include <unordered_set>

#include "grammar/Grammar.h"

namespace {

// True when every character of `text` is one of the grammar's terminals, or
// when `text` is exactly "@".
bool IsSearchable(const CGrammar& grammar, const CString& text) {
  if (text.size() == 1 && text[0] == EMPTY_SYMBOL) {
    return true;
  }
  bool isTerminal[256] = {};
  for (int i = 0; i < grammar.m_nTerminals && i < MAX_SYMBOLS; ++i) {
    isTerminal[static_cast<unsigned char>(grammar.m_terminals[i])] = true;
  }
  for (char c : text) {
    if (!isTerminal[static_cast<unsigned char>(c)]) {
      return false;
    }
  }
  return true;
}

// Writes production `production` as step `depth` of the path, growing the
// path when it is too short.
void WriteStep(std::vector<int>& path, int depth, int production) {
  const auto index = static_cast<std::size_t>(depth);
  if (path.size() <= index) {
    path.resize(index + 1);
  }
  path[index] = production;
}

// One search over one grammar, with its memo of failing pairs.
class CDerivationSearch {
 public:
  explicit CDerivationSearch(const CGrammar& grammar) : m_grammar(grammar) {}

  // The depth-first search described above; the arguments mean what they
  // mean for CGrammar::DeriveFrom.
  bool Search(const CString& rest, int& depth, std::vector<int>& path, char variable) {
    CString key;
    key.reserve(rest.size() + 1);
    key += variable;
    key += rest;
    if (m_failed.count(key) != 0) {
      return false;
    }
    for (int p = 0; p < m_grammar.m_nProductions; ++p) {
      const CProduction& production = m_grammar.m_productions[p];
      if (production.m_strLeft.empty() || production.m_strLeft[0] != variable) {
        continue;
      }
      CString shorter = rest;
      bool complete = false;
      char next = variable;
      if (!production.Consume(shorter, complete, next)) {
        continue;
      }
      if (complete) {
        WriteStep(path, depth, p);
        return true;
      }
      // A step that consumes nothing could only come from a right side that
      // is a single variable, which a grammar never stores; following it
      // could loop for ever, so it is not followed.
      if (shorter.size() >= rest.size()) {
        continue;
      }
      int nextDepth = depth + 1;
      if (Search(shorter, nextDepth, path, next)) {
        WriteStep(path, depth, p);
        depth = nextDepth;
        return true;
      }
    }
    m_failed.insert(std::move(key));
    return false;
  }

 private:
  const CGrammar& m_grammar;
  // The pairs known to have no derivation, each as its variable followed by
  // its rest.
  std::unordered_set<CString> m_failed;
};

}  // namespace

bool CGrammar::Derives(const CString& text, int& depth, std::vector<int>& path) const {
  return DeriveFrom(text, depth, path, m_chStart);
}

bool CGrammar::DeriveFrom(const CString& rest, int& depth, std::vector<int>& path,
                          char variable) const {
  if (depth < 0 || !IsSearchable(*this, rest)) {
    return false;
  }
  CDerivationSearch search(*this);
  return search.Search(rest, depth, path, variable);
}
