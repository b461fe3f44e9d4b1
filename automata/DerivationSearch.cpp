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
// first one ends the whole search.
//
// Every rest is a piece text[begin, end) of the searched text, since each
// step cuts a head or a tail off the previous rest; the pair is known by
// (variable, begin, end).  Which piece a cut left is read off the text itself
// (the shorter rest is compared with the head and the tail of the old one),
// so the memo never names a piece by a guess.  A right-linear grammar only
// makes tails of the text and a left-linear one only heads: those pairs have
// a flat table, stamped with the number of the search so that nothing needs
// clearing between searches; other pieces (which no stored grammar makes) go
// to a hash set.
//
// Shared failures: whether a pair has a derivation depends on the pair and the
// grammar alone, so the substring run lets the search remember failures across
// its searches too, for the rests that are themselves candidates (found in the
// candidate index, which compares characters, so the sharing is exact).  The
// candidates are mostly each other's tails and heads, so most searches stop
// one step deep; and the sharing costs no memory beyond one word per
// candidate.
//
// Cost: each step that does not complete consumes at least one terminal, so a
// text of n characters has a derivation of at most n + 1 steps, the recursion
// is at most n + 1 deep, and its rests are the O(n) heads or tails of the text
// (O(n²) pieces at most, for rests cut at both ends, which no stored grammar
// does).  Each pair is searched at most once, trying the variable's
// productions on a copy of its rest, so a right- or left-linear grammar of P
// productions costs O(P·n²) character work at worst, usually far less.  A
// production whose first terminal (or, for B w, last terminal) cannot match is
// passed over on one character, without calling Consume.
//
// Characters that are not terminals: a text holding one is never derived.
// (Consume compares right sides with the rest, so a capital letter in the text
// could otherwise match a variable in a right side: "aB" would be "derived" by
// A->aB.)  The single exception is the text "@", which the substring command
// tests first to stand for the empty string: it is searched as it stands, and
// a production whose right side is exactly "@" completes it.
#include "automata/DerivationSearch.h"

#include <algorithm>

#include "automata/CandidateIndex.h"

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
bool IsSurelyRefused(const CString& right, const CString& rest) {
  if (right.empty()) {
    return false;
  }
  if (rest.empty()) {
    return !(right.size() == 1 && right[0] == EMPTY_SYMBOL);
  }
  if (!IsVariableSymbol(right[0])) {
    return right[0] != rest[0];
  }
  return right.size() >= 2 && !IsVariableSymbol(right.back()) && right.back() != rest.back();
}

// The variable's bit in a failure mask; a character that is no variable A-Z
// (a start variable not yet chosen) has no bit.
std::uint32_t BitOf(char variable) {
  return variable >= 'A' && variable <= 'Z' ? std::uint32_t{1} << (variable - 'A') : 0;
}

// Pieces of texts this long or longer are not packed into 64-bit keys.
constexpr std::size_t kPackedLength = std::size_t{1} << 24;

std::uint64_t PackPiece(char variable, std::size_t begin, std::size_t end) {
  return std::uint64_t{Code(variable)} << 48 | std::uint64_t{begin} << 24 | end;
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

void CDerivationSearch::ShareFailures(const CCandidateIndex& index, std::size_t count) {
  m_shared = &index;
  m_sharedFailures.assign(count, 0);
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
  if (++m_nSearch == 0) {  // the stamps wrapped round: forget them all
    std::fill(m_stamps.begin(), m_stamps.end(), 0);
    m_nSearch = 1;
  }
  m_failedPieces.clear();
  const std::size_t n = text.size();
  if (m_rests.size() < n + 2) {
    m_rests.resize(n + 2);
  }
  if (m_stamps.size() < 2 * 26 * (n + 1)) {
    m_stamps.resize(2 * 26 * (n + 1), 0);
  }
  m_rests[0] = text;
  return Search(0, 0, n, depth, path, variable);
}

bool CDerivationSearch::Search(std::size_t level, std::size_t begin, std::size_t end, int& depth,
                               std::vector<int>& path, char variable) {
  const CString& rest = m_rests[level];
  const std::uint32_t bit = BitOf(variable);
  std::uint32_t* const stamp = StampOf(variable, begin, end);
  const bool packable = stamp == nullptr && begin != kNoPiece && m_rests[0].size() < kPackedLength;
  if ((stamp != nullptr && *stamp == m_nSearch) ||
      (packable && m_failedPieces.count(PackPiece(variable, begin, end)) != 0)) {
    return false;
  }
  const std::size_t shared =
      m_shared != nullptr && bit != 0 ? m_shared->Find(rest.data(), rest.size()) : CCandidateIndex::kNone;
  if (shared < m_sharedFailures.size() && (m_sharedFailures[shared] & bit) != 0) {
    return false;
  }
  CString& shorter = m_rests[level + 1];
  for (int p : m_productionsOf[Code(variable)]) {
    const CProduction& production = m_grammar.m_productions[p];
    if (IsSurelyRefused(production.m_strRight, rest)) {
      continue;
    }
    shorter.assign(rest);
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
    // is a single variable, which a grammar never stores; following it could
    // loop for ever, so it is not followed.
    const std::size_t length = shorter.size();
    if (length >= rest.size()) {
      continue;
    }
    std::size_t nextBegin = kNoPiece;
    std::size_t nextEnd = kNoPiece;
    if (begin != kNoPiece) {
      const CString& text = m_rests[0];
      if (text.compare(begin, length, shorter) == 0) {
        nextBegin = begin;
        nextEnd = begin + length;
      } else if (text.compare(end - length, length, shorter) == 0) {
        nextBegin = end - length;
        nextEnd = end;
      }
    }
    int nextDepth = depth + 1;
    if (Search(level + 1, nextBegin, nextEnd, nextDepth, path, next)) {
      WriteStep(path, depth, p);
      depth = nextDepth;
      return true;
    }
  }
  if (stamp != nullptr) {
    *stamp = m_nSearch;
  } else if (packable) {
    m_failedPieces.insert(PackPiece(variable, begin, end));
  }
  if (shared < m_sharedFailures.size()) {
    m_sharedFailures[shared] |= bit;
  }
  return false;
}

std::uint32_t* CDerivationSearch::StampOf(char variable, std::size_t begin, std::size_t end) {
  const std::size_t n = m_rests[0].size();
  if (variable < 'A' || variable > 'Z' || begin == kNoPiece) {
    return nullptr;
  }
  std::size_t side = 0;
  if (end != n) {
    if (begin != 0) {
      return nullptr;
    }
    side = 1;
  }
  return &m_stamps[(static_cast<std::size_t>(variable - 'A') * 2 + side) * (n + 1) + (end - begin)];
}
