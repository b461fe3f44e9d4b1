// The derivation search behind CGrammar::Derives and DeriveFrom, as an object
// that keeps its working storage between searches in one grammar, and can
// share what it learns about a list of strings between those searches (the
// substring run searches up to 100000 candidates that are mostly each other's
// tails and heads).
#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "grammar/Grammar.h"

class CCandidateIndex;

class CDerivationSearch {
 public:
  // The grammar must outlive the search object and stay unchanged while it
  // is used.
  explicit CDerivationSearch(const CGrammar& grammar);

  // From now on, remembers across searches which variables fail to derive
  // the strings of `index` (which must outlive this object, its list no longer
  // growing).
  void ShareFailures(const CCandidateIndex& index, std::size_t count);

  // What CGrammar::DeriveFrom answers: whether `variable` derives `text`; on
  // success `depth` is the index of the last step and path[depth on entry ..
  // depth] the productions of the first derivation in depth-first order.
  // Texts holding a character that is not a terminal of the grammar are never
  // derived, "@" excepted.  On failure `depth` and `path` are untouched.
  bool DeriveFrom(const CString& text, int& depth, std::vector<int>& path, char variable);

 private:
  static constexpr std::size_t kNoPiece = static_cast<std::size_t>(-1);

  bool Search(std::size_t level, std::size_t begin, std::size_t end, int& depth, std::vector<int>& path,
              char variable);
  // Where the current search notes that `variable` fails on text[begin, end),
  // or null when that piece is not a head or a tail of the text.
  std::uint32_t* StampOf(char variable, std::size_t begin, std::size_t end);

  const CGrammar& m_grammar;
  bool m_isTerminal[256] = {};  // the grammar's terminals, by character code
  // For each character, the indexes of the productions whose left side
  // begins with it, in grammar order.
  std::vector<int> m_productionsOf[256];

  // m_rests[k] holds the rest k steps deep, the piece text[begin, end) of the
  // searched text m_rests[0] (buffers reused from one search to the next).
  std::vector<CString> m_rests;

  // Failures noted by the current search.  A rest that is a tail or a head of
  // the text (the only rests a right- or left-linear grammar makes) has an
  // entry (variable · 2 + side) · (n + 1) + length in m_stamps holding the
  // number of the search that found it failing, so a new search needs no
  // clearing.  Other pieces go to m_failedPieces, packed into 64 bits.
  std::vector<std::uint32_t> m_stamps;
  std::uint32_t m_nSearch = 0;  // number of the current search
  std::unordered_set<std::uint64_t> m_failedPieces;

  // Failures shared between searches: for each string of m_shared, one bit
  // per variable A-Z that does not derive it.
  const CCandidateIndex* m_shared = nullptr;
  std::vector<std::uint32_t> m_sharedFailures;
};
