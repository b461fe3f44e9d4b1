// Inclusion and equivalence of two NFAs by antichains (after De Wulf,
// Doyen, Henzinger and Raskin, 2006), breadth-first, with the least
// counterexamples in shortlex order.
//
// The strings of L(A) \ L(B) are searched over pairs (p, S): p a state of
// A, S the set of states of B, reached by one string w.  The pair is "bad"
// when p is final and S holds no final state: then w is in L(A) and not in
// L(B).  Each pair stands for the string that reached it; its successors on
// c are (p', post(S, c)) for every p' that p moves to on c.
//
// Why a pair may be dropped.  Say (p, T) was met at level d' (by a string
// w') and (p, S) comes at level d >= d' (by w) with T a subset of S.  Every
// suffix v taking p to a final state of A while S reaches no final state of
// B on v does the same from T (the states T reaches on v are among those S
// reaches), so w'v is a counterexample whenever wv is.  It is no longer
// (d' <= d) and, at equal length, not later (w' came first in the
// breadth-first order, which meets strings in shortlex order): dropping
// (p, S) keeps the least counterexample.  This is the rule that keeps the
// search small; a set that only grows never needs to be looked at again.
//
// Why the search stops at the right length.  Breadth-first level by level,
// a candidate is dropped when a kept pair of the same state has a subset of
// its set; and a kept pair of the level being built is dropped in turn when
// a later candidate of that same level has a strict subset of its set (the
// subset reaches every counterexample of the superset in as many symbols,
// so the shortest length is kept; pairs of earlier levels are never dropped
// that way, as their successors would then come a level late).  By
// induction on the suffix, for every string wv in L(A) \ L(B) with |w| = d,
// some kept pair of level <= d has A's state of w and a subset of B's set
// after w, and from it the suffix reaches a bad pair by level |wv|.  Every
// kept pair is reached by a real string, so the first level with a bad pair
// is the length L of the shortest counterexample; when a level adds no pair
// the difference is empty.  The dropping within a level reorders which
// string a pair stands for, so this phase gives only the length, and the
// verdict.
//
// The least string of length L.  Backwards from the final states, M_r(p)
// holds the largest sets T of states of B such that some string v of length
// r takes p to a final state of A and takes no state of T to a final state
// of B (T_v = the states of B that reject v).  M_0(p) is B's non-final
// states when p is final; T_cv = {q : every c-move of q ends in T_v}, which
// only grows with T_v, so the largest sets of level r + 1 come from those of
// level r.  A string u (A in the set P, B in S after it) extends by some v
// of length r to a counterexample exactly when some p in P has some T in
// M_r(p) with S a subset of T.  So the least counterexample of length L is
// spelt symbol by symbol: from P, S, the first symbol in alphabetical order
// whose successors still pass that test for the remaining length.
//
// The route.  CLanguageComparison uses this search for inputs that are NFAs
// (expressions' position automata), whose DFAs may be exponentially larger:
// (a+b)*a(a+b)^k has k + 2 positions and 2^(k+1) DFA states, while the
// search keeps about one pair per position and level.  DFAs already at hand
// go by union-find (ProductSearch): there every set is a single state and
// the antichains only cost time.
//
// Cost: each kept pair is compared with the kept pairs of its state and
// moves on every symbol; a set is a bit array of B's states, interned once,
// and post(S, c) is computed once per set and symbol.  The budget bounds the
// pairs kept (limits.maxStates) and the set words stored (limits.maxMembers);
// past either the comparison gives no verdict and names the limit.
#include "language/LanguageInclusion.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <string_view>

#include "base/Hash.h"
#include "base/OpenTable.h"
#include "language/ProductSearch.h"

namespace {

using Word = std::uint64_t;

// An NFA over the united alphabet, its moves grouped by (state, symbol),
// with the reverse moves for the backward phase.
struct CCompactNfa {
  int n = 0;
  int k = 0;
  int words = 0;           // words of a set of states
  std::vector<int> first;  // per state * k + symbol: where its targets begin; one more at the end
  std::vector<int> targets;
  std::vector<int> backFirst;  // the same for the reverse moves
  std::vector<int> sources;
  std::vector<char> final;
  std::vector<Word> starts;     // the start states as a set
  std::vector<Word> finalBits;  // the final states as a set

  const int* Begin(int state, int c) const { return targets.data() + first[Cell(state, c)]; }
  const int* End(int state, int c) const { return targets.data() + first[Cell(state, c) + 1]; }
  const int* SourcesBegin(int state, int c) const { return sources.data() + backFirst[Cell(state, c)]; }
  const int* SourcesEnd(int state, int c) const { return sources.data() + backFirst[Cell(state, c) + 1]; }
  std::size_t Cell(int state, int c) const { return static_cast<std::size_t>(state) * k + static_cast<std::size_t>(c); }
};

void SetBit(Word* set, int bit) { set[bit / 64] |= Word{1} << (bit % 64); }
bool HasBit(const Word* set, int bit) { return ((set[bit / 64] >> (bit % 64)) & 1U) != 0; }
bool Subset(const Word* a, const Word* b, int words) {
  for (int i = 0; i < words; ++i) {
    if ((a[i] & ~b[i]) != 0) {
      return false;
    }
  }
  return true;
}
bool Meets(const Word* a, const Word* b, int words) {
  for (int i = 0; i < words; ++i) {
    if ((a[i] & b[i]) != 0) {
      return true;
    }
  }
  return false;
}
template <typename Visit>
void ForEachBit(const Word* set, int words, Visit visit) {
  for (int i = 0; i < words; ++i) {
    for (Word w = set[i]; w != 0; w &= w - 1) {
      visit(i * 64 + __builtin_ctzll(w));
    }
  }
}

// Groups (key, value) pairs by key 0 .. keys - 1: begin offsets and values.
void GroupBy(int keys, const std::vector<std::pair<std::size_t, int>>& items, std::vector<int>& begin,
             std::vector<int>& values) {
  begin.assign(static_cast<std::size_t>(keys) + 1, 0);
  for (const auto& item : items) {
    ++begin[item.first + 1];
  }
  for (std::size_t i = 1; i < begin.size(); ++i) {
    begin[i] += begin[i - 1];
  }
  values.resize(items.size());
  std::vector<int> next(begin.begin(), begin.end() - 1);
  for (const auto& item : items) {
    values[static_cast<std::size_t>(next[item.first]++)] = item.second;
  }
}

CCompactNfa Compact(const CLanguageNfa& nfa, const CString& alphabet) {
  CCompactNfa form;
  form.n = nfa.m_nStates;
  form.k = static_cast<int>(alphabet.size());
  form.words = (form.n + 63) / 64;
  form.final = nfa.m_final;
  form.final.resize(static_cast<std::size_t>(form.n), 0);
  form.starts.assign(static_cast<std::size_t>(form.words), 0);
  form.finalBits.assign(static_cast<std::size_t>(form.words), 0);
  for (const int s : nfa.m_starts) {
    if (s >= 0 && s < form.n) {
      SetBit(form.starts.data(), s);
    }
  }
  for (int q = 0; q < form.n; ++q) {
    if (form.final[static_cast<std::size_t>(q)] != 0) {
      SetBit(form.finalBits.data(), q);
    }
  }
  std::vector<std::pair<std::size_t, int>> forward;
  std::vector<std::pair<std::size_t, int>> backward;
  for (const CIntegerNfa::NumberedMove& m : nfa.m_moves) {
    if (m.from < 0 || m.from >= form.n || m.to < 0 || m.to >= form.n || m.symbol < 0 ||
        m.symbol >= static_cast<int>(nfa.m_alphabet.size())) {
      continue;
    }
    const int c = static_cast<int>(alphabet.find(nfa.m_alphabet[static_cast<std::size_t>(m.symbol)]));
    forward.emplace_back(form.Cell(m.from, c), m.to);
    backward.emplace_back(form.Cell(m.to, c), m.from);
  }
  GroupBy(form.n * form.k, forward, form.first, form.targets);
  GroupBy(form.n * form.k, backward, form.backFirst, form.sources);
  return form;
}

// out = the states the members of `in` move to on c.
void PostBits(const CCompactNfa& nfa, const Word* in, int c, Word* out) {
  std::fill(out, out + nfa.words, 0);
  ForEachBit(in, nfa.words, [&](int q) {
    for (const int* t = nfa.Begin(q, c); t != nfa.End(q, c); ++t) {
      SetBit(out, *t);
    }
  });
}

// The counters of the budget, shared by both directions of a comparison.
struct CBudget {
  const CLanguageLimits& limits;
  long long pairs = 0;
  long long cells = 0;
  bool Spent() const { return pairs > limits.maxStates || cells > limits.maxMembers; }
};

// Sets of states of one NFA, each stored once in one arena of words.
class CSetArena {
 public:
  CSetArena(int words, CBudget& budget)
      : m_nWords(words), m_budget(budget), m_scratch(static_cast<std::size_t>(words)) {}

  const Word* At(int id) const { return m_words.data() + static_cast<std::size_t>(id) * m_nWords; }
  int Count() const { return m_nCount; }
  // The scratch set, cleared, for the caller to fill before Intern.
  Word* Clear() {
    std::fill(m_scratch.begin(), m_scratch.end(), 0);
    return m_scratch.data();
  }
  // The id of the scratch set, stored when new.
  int Intern() {
    const std::uint64_t hash =
        HashText(std::string_view(reinterpret_cast<const char*>(m_scratch.data()), m_scratch.size() * sizeof(Word)));
    const CHashedPosition* found = m_index.Find(hash, [&](const CHashedPosition& slot) {
      return slot.hash == hash && std::equal(m_scratch.begin(), m_scratch.end(), At(slot.position));
    });
    if (found != nullptr) {
      return found->position;
    }
    m_words.insert(m_words.end(), m_scratch.begin(), m_scratch.end());
    m_index.Insert({hash, m_nCount});
    m_budget.cells += m_nWords;
    return m_nCount++;
  }

 private:
  int m_nWords;
  CBudget& m_budget;
  std::vector<Word> m_scratch;
  std::vector<Word> m_words;
  CPositionTable m_index;
  int m_nCount = 0;
};

// The strings of L(A) \ L(B).
class CDifferenceSearch {
 public:
  CDifferenceSearch(const CCompactNfa& a, const CCompactNfa& b, CBudget& budget)
      : m_a(a), m_b(b), m_budget(budget), m_sets(b.words, budget) {}

  // The length of the shortest string of the difference; -1 when it is
  // empty or when the budget ran out (Spent() tells which).
  int ShortestLength();
  // The least string of the difference of length `length` (as given by
  // ShortestLength); false when the budget ran out.
  bool LeastOfLength(int length, const CString& alphabet, CString& text);

 private:
  struct Pair {
    int state;
    int set;
    int level;
    bool alive;
  };
  const CCompactNfa& m_a;
  const CCompactNfa& m_b;
  CBudget& m_budget;
  CSetArena m_sets;
  std::vector<int> m_post;    // per set * k + symbol: the set it moves to, -1 not yet known
  std::vector<int> m_preAll;  // per set * k + symbol: the states all of whose moves on it end in the set

  int Memo(std::vector<int>& memo, int set, int c, bool forward);
  // Offers (state, set) at `level`; true when it is kept and bad.
  bool Offer(int state, int set, int level, std::vector<Pair>& pairs, std::vector<std::vector<int>>& kept,
             std::vector<int>& into);
};

int CDifferenceSearch::Memo(std::vector<int>& memo, int set, int c, bool forward) {
  const std::size_t at = static_cast<std::size_t>(set) * m_b.k + static_cast<std::size_t>(c);
  if (memo.size() <= at) {
    memo.resize(static_cast<std::size_t>(m_sets.Count()) * m_b.k, -1);
  }
  if (memo[at] >= 0) {
    return memo[at];
  }
  const Word* from = m_sets.At(set);
  std::vector<Word> made(static_cast<std::size_t>(m_b.words), 0);
  if (forward) {  // post(S, c): where the members move on c
    PostBits(m_b, from, c, made.data());
  } else {  // the states whose every c-move ends in the set
    for (int q = 0; q < m_b.n; ++q) {
      if (std::all_of(m_b.Begin(q, c), m_b.End(q, c), [&](int t) { return HasBit(from, t); })) {
        SetBit(made.data(), q);
      }
    }
  }
  std::copy(made.begin(), made.end(), m_sets.Clear());
  const int id = m_sets.Intern();
  memo[at] = id;  // the arena may have grown: memo is resized on the next call
  return id;
}

bool CDifferenceSearch::Offer(int state, int set, int level, std::vector<Pair>& pairs,
                              std::vector<std::vector<int>>& kept, std::vector<int>& into) {
  std::vector<int>& same = kept[static_cast<std::size_t>(state)];
  const Word* candidate = m_sets.At(set);
  for (const int index : same) {
    if (Subset(m_sets.At(pairs[static_cast<std::size_t>(index)].set), candidate, m_b.words)) {
      return false;  // a pair met no later has a subset of its set
    }
  }
  // Pairs of this same level with a strict superset give way.
  same.erase(std::remove_if(same.begin(), same.end(),
                            [&](int index) {
                              Pair& other = pairs[static_cast<std::size_t>(index)];
                              if (other.level == level && Subset(candidate, m_sets.At(other.set), m_b.words)) {
                                other.alive = false;
                                return true;
                              }
                              return false;
                            }),
             same.end());
  same.push_back(static_cast<int>(pairs.size()));
  into.push_back(static_cast<int>(pairs.size()));
  pairs.push_back({state, set, level, true});
  ++m_budget.pairs;
  return m_a.final[static_cast<std::size_t>(state)] != 0 && !Meets(candidate, m_b.finalBits.data(), m_b.words);
}

int CDifferenceSearch::ShortestLength() {
  std::vector<Pair> pairs;
  std::vector<std::vector<int>> kept(static_cast<std::size_t>(m_a.n));
  std::vector<int> level;
  std::vector<int> next;
  std::copy(m_b.starts.begin(), m_b.starts.end(), m_sets.Clear());
  const int start = m_sets.Intern();
  bool bad = false;
  ForEachBit(m_a.starts.data(), m_a.words, [&](int p) { bad = Offer(p, start, 0, pairs, kept, level) || bad; });
  // Invariant: `level` holds the kept pairs of level `length`, none bad
  // before it; every counterexample has a prefix pair kept (see above).
  for (int length = 0; !bad; ++length) {
    if (level.empty()) {
      return -1;
    }
    next.clear();
    for (const int index : level) {
      const Pair pair = pairs[static_cast<std::size_t>(index)];
      assert(pair.level == length);
      if (!pair.alive) {
        continue;
      }
      for (int c = 0; c < m_a.k && !bad; ++c) {
        if (m_a.Begin(pair.state, c) == m_a.End(pair.state, c)) {
          continue;
        }
        const int moved = Memo(m_post, pair.set, c, true);
        for (const int* p = m_a.Begin(pair.state, c); p != m_a.End(pair.state, c) && !bad; ++p) {
          bad = Offer(*p, moved, length + 1, pairs, kept, next);
        }
      }
      if (m_budget.Spent()) {
        return -1;
      }
      if (bad) {
        return length + 1;
      }
    }
    level.swap(next);
  }
  return 0;
}

bool CDifferenceSearch::LeastOfLength(int length, const CString& alphabet, CString& text) {
  // ahead[r]: the pairs (p, T) of M_r, sorted by p.
  std::vector<std::vector<std::pair<int, int>>> ahead(static_cast<std::size_t>(length) + 1);
  Word* rejecting = m_sets.Clear();
  for (int q = 0; q < m_b.n; ++q) {
    if (m_b.final[static_cast<std::size_t>(q)] == 0) {
      SetBit(rejecting, q);
    }
  }
  const int rejectingEmpty = m_sets.Intern();
  for (int p = 0; p < m_a.n; ++p) {
    if (m_a.final[static_cast<std::size_t>(p)] != 0) {
      ahead[0].emplace_back(p, rejectingEmpty);
    }
  }
  std::vector<std::vector<int>> largest(static_cast<std::size_t>(m_a.n));
  std::vector<int> touched;
  // Invariant: ahead[0 .. r] hold M_0 .. M_r, each set largest for its state.
  for (int r = 0; r < length; ++r) {
    for (const auto& [target, set] : ahead[static_cast<std::size_t>(r)]) {
      for (int c = 0; c < m_a.k; ++c) {
        if (m_a.SourcesBegin(target, c) == m_a.SourcesEnd(target, c)) {
          continue;
        }
        const int before = Memo(m_preAll, set, c, false);
        for (const int* p = m_a.SourcesBegin(target, c); p != m_a.SourcesEnd(target, c); ++p) {
          std::vector<int>& sets = largest[static_cast<std::size_t>(*p)];
          const Word* candidate = m_sets.At(before);
          if (std::any_of(sets.begin(), sets.end(),
                          [&](int t) { return Subset(candidate, m_sets.At(t), m_b.words); })) {
            continue;
          }
          sets.erase(std::remove_if(sets.begin(), sets.end(),
                                    [&](int t) { return Subset(m_sets.At(t), candidate, m_b.words); }),
                     sets.end());
          if (sets.empty()) {
            touched.push_back(*p);
          }
          sets.push_back(before);
        }
      }
    }
    std::sort(touched.begin(), touched.end());
    std::vector<std::pair<int, int>>& made = ahead[static_cast<std::size_t>(r) + 1];
    for (const int p : touched) {
      for (const int set : largest[static_cast<std::size_t>(p)]) {
        made.emplace_back(p, set);
      }
      largest[static_cast<std::size_t>(p)].clear();
    }
    touched.clear();
    m_budget.pairs += static_cast<long long>(made.size());
    if (m_budget.Spent()) {
      return false;
    }
  }
  // Spell the string: the first symbol whose successors still lead, in the
  // remaining length, to a counterexample.
  std::vector<Word> inA = m_a.starts;
  std::vector<Word> inB = m_b.starts;
  std::vector<Word> nextA(inA.size());
  std::vector<Word> nextB(inB.size());
  text.clear();
  for (int r = length - 1; r >= 0; --r) {
    bool moved = false;
    for (int c = 0; c < m_a.k && !moved; ++c) {
      PostBits(m_a, inA.data(), c, nextA.data());
      PostBits(m_b, inB.data(), c, nextB.data());
      const auto& level = ahead[static_cast<std::size_t>(r)];
      moved = std::any_of(level.begin(), level.end(), [&](const std::pair<int, int>& entry) {
        return HasBit(nextA.data(), entry.first) && Subset(nextB.data(), m_sets.At(entry.second), m_b.words);
      });
      if (moved) {
        text += alphabet[static_cast<std::size_t>(c)];
        inA.swap(nextA);
        inB.swap(nextB);
      }
    }
    if (!moved) {
      return false;  // cannot happen when `length` came from ShortestLength
    }
  }
  return true;
}

}  // namespace

bool CLanguageInclusion::Compare(const CLanguageNfa& first, const CLanguageNfa& second,
                                 CLanguageComparisonResult& result, CString& reason, const CLanguageLimits& limits) {
  CString alphabet = first.m_alphabet + second.m_alphabet;
  std::sort(alphabet.begin(), alphabet.end());
  alphabet.erase(std::unique(alphabet.begin(), alphabet.end()), alphabet.end());
  const CCompactNfa a = Compact(first, alphabet);
  const CCompactNfa b = Compact(second, alphabet);
  CBudget budget{limits};
  CDifferenceSearch firstOnly(a, b, budget);
  CDifferenceSearch secondOnly(b, a, budget);
  const int firstLength = firstOnly.ShortestLength();
  const int secondLength = budget.Spent() ? -1 : secondOnly.ShortestLength();
  CString firstText;
  CString secondText;
  const bool spelt =
      budget.Spent() || ((firstLength < 0 || firstOnly.LeastOfLength(firstLength, alphabet, firstText)) &&
                         (secondLength < 0 || secondOnly.LeastOfLength(secondLength, alphabet, secondText)));
  if (budget.Spent() || !spelt) {
    reason = budget.pairs > limits.maxStates ? "The comparison needs more than " + std::to_string(limits.maxStates) +
                                                   " pairs of a state and a set of states; it is not finished."
                                             : "The comparison's sets of states would exceed " +
                                                   std::to_string(limits.maxMembers) + " entries; it is not finished.";
    return false;
  }
  CLanguageComparisonResult made;
  made.m_nFirstStates = first.m_nStates;
  made.m_nSecondStates = second.m_nStates;
  made.m_nProductStates = static_cast<int>(std::min<long long>(budget.pairs, 1 << 30));
  SettleDifferences(made, firstLength >= 0 ? &firstText : nullptr, secondLength >= 0 ? &secondText : nullptr);
  result = made;
  return true;
}
