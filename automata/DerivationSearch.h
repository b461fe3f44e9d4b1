// The derivation search behind CGrammar::Derives and DeriveFrom, as an object
// that keeps what it has learnt between searches in one grammar: the
// substring run searches up to 100000 strings that share most of their
// pieces.
#pragma once

#include <vector>

#include "automata/StringSet.h"
#include "grammar/Grammar.h"

class CDerivationSearch {
 public:
  // The grammar must outlive the search object and stay unchanged while it
  // is used.
  explicit CDerivationSearch(const CGrammar& grammar);

  // What CGrammar::DeriveFrom answers: whether `variable` derives `text`; on
  // success `depth` is the index of the last step and path[depth on entry ..
  // depth] the productions of the first derivation in depth-first order.
  // Texts holding a character that is not a terminal of the grammar are never
  // derived, "@" excepted.  On failure `depth` and `path` are untouched.
  bool DeriveFrom(const CString& text, int& depth, std::vector<int>& path, char variable);

 private:
  bool Search(std::size_t level, int& depth, std::vector<int>& path, char variable);

  const CGrammar& m_grammar;
  bool m_isTerminal[256] = {};  // the grammar's terminals, by character code
  // For each character, the indexes of the productions whose left side
  // begins with it, in grammar order.
  std::vector<int> m_productionsOf[256];

  // m_keys[k] is the pair searched k steps deep: its variable followed by its
  // rest (a buffer per level, reused from one search to the next).
  std::vector<CString> m_keys;
  std::vector<CString> m_cuts;  // m_cuts[k]: the rest k steps deep as Consume cuts it
  // Every pair (as in m_keys) known to have no derivation, kept across the
  // searches of this object: whether a pair has a derivation depends on the
  // pair and the grammar alone.
  CStringSet m_failed;
};
