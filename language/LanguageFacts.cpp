// The facts of a language, read off a complete DFA.
//
// Live states are those reachable from the start that can still reach a
// final state (the other states accept nothing more, the dead state among
// them).  The language is empty when the start is not live, and infinite
// exactly when the live states hold a cycle: a cycle through a live state
// pumps a string as often as one likes, and without one every accepted
// path visits each state at most once.  Kahn's algorithm on the live
// states finds both the cycle and, when there is none, a topological order.
//
// Counts by length move a vector of counts, one per live state, forward one
// symbol at a time: after l steps it holds the number of strings of length
// l leading to each live state (strings through a dead state are never
// accepted, so its moves and sums are left out), and the finals' sum is the
// count of length l.  O(longest * states * symbols) additions.  No count of
// length l exceeds symbols^l, the number of all strings of that length, so
// the width is chosen before the first step: 64-bit integers while
// symbols^longest fits, 128-bit ones while it fits there, and beyond that
// fixed-width numbers of as many 64-bit words as symbols^longest needs, all
// in one flat array; no addition ever allocates or overflows, and only the
// totals become big counts.  The total of a
// finite language sums backwards along the topological order: the strings
// accepted from a state are the empty one (when final) and those accepted
// from each successor after its symbol, O(states * symbols) additions.
//
// The first strings in shortlex order: for each length L in turn, the
// strings of length L are listed by a depth-first walk over the symbols in
// order that enters only states from which some final state lies exactly
// the remaining number of steps away (ahead[r], one bit per state and
// remaining length r, built up as L grows).  Every branch it enters yields a
// string, so each string costs O(L * symbols).  A finite language has no
// string longer than its number of states; an infinite one has a string of
// length in every window of `states` lengths after the first 2 * states, so
// the walk always moves on.  Memory: one bit per state and length searched.
#include "language/LanguageFacts.h"

#include <algorithm>
#include <cmath>

CLanguageFacts::CLanguageFacts(const CLanguageDfa& dfa) : m_dfa(dfa) {
  const int n = dfa.m_nStates;
  const int k = dfa.Symbols();
  if (n <= 0) {
    m_bFinite = true;
    return;
  }
  const auto at = [](int i) { return static_cast<std::size_t>(i); };
  // Reachable from the start, forwards.
  std::vector<char> reached(at(n), 0);
  std::vector<int> stack{dfa.m_start};
  reached[at(dfa.m_start)] = 1;
  while (!stack.empty()) {
    const int p = stack.back();
    stack.pop_back();
    for (int c = 0; c < k; ++c) {
      const int q = dfa.Next(p, c);
      if (reached[at(q)] == 0) {
        reached[at(q)] = 1;
        stack.push_back(q);
      }
    }
  }
  // Reaching a final state, backwards over the inverted moves.
  const std::vector<char> useful = dfa.CanReachFinal();
  m_live.assign(at(n), 0);
  int live = 0;
  for (int q = 0; q < n; ++q) {
    m_live[at(q)] = reached[at(q)] != 0 && useful[at(q)] != 0 ? 1 : 0;
    live += m_live[at(q)];
  }
  m_bStartLive = m_live[at(dfa.m_start)] != 0;

  // Kahn's algorithm on the moves between live states.
  std::vector<int> incoming(at(n), 0);
  for (int p = 0; p < n; ++p) {
    for (int c = 0; c < k && m_live[at(p)] != 0; ++c) {
      incoming[at(dfa.Next(p, c))] += m_live[at(dfa.Next(p, c))];
    }
  }
  for (int q = 0; q < n; ++q) {
    if (m_live[at(q)] != 0 && incoming[at(q)] == 0) {
      m_order.push_back(q);
    }
  }
  // Invariant: m_order holds live states none of whose live predecessors
  // is still unlisted, in an order where every move goes forwards.
  for (std::size_t i = 0; i < m_order.size(); ++i) {
    const int p = m_order[i];
    for (int c = 0; c < k; ++c) {
      const int q = dfa.Next(p, c);
      if (m_live[at(q)] != 0 && --incoming[at(q)] == 0) {
        m_order.push_back(q);
      }
    }
  }
  m_bFinite = static_cast<int>(m_order.size()) == live;
  if (!m_bFinite) {
    m_order.clear();
  }
}

namespace {

// The live states numbered 0 .. m - 1 in order, with their moves into live
// states (one entry per symbol, so a target may come twice).
struct CLiveMoves {
  int m = 0;
  int start = -1;
  std::vector<int> first;  // per live state: where its targets begin; one more at the end
  std::vector<int> targets;
  std::vector<int> finals;  // the final live states
};

// Counts in one integer type: `Add` adds a count into another, `Zero`
// clears one; counts are `words` 64-bit words each, least significant
// first, in one flat array.
template <typename Count>
struct CFixedCounts {
  using Value = Count;
  static constexpr int kWords = sizeof(Count) / sizeof(std::uint64_t);
  explicit CFixedCounts(int /*words*/) {}
  int Words() const { return kWords; }
  static void Add(Count* into, const Count* from) { *into += *from; }
  static bool IsZero(const Count* count) { return *count == 0; }
  static CBigCount Big(const Count* count) {
    std::uint64_t words[kWords];
    for (int i = 0; i < kWords; ++i) {
      words[i] = static_cast<std::uint64_t>(*count >> (64 * i));
    }
    return CBigCount::FromWords(words, kWords);
  }
};

struct CWideCounts {
  using Value = std::uint64_t;  // the first word of a count of m_nWords
  explicit CWideCounts(int words) : m_nWords(words) {}
  int Words() const { return m_nWords; }
  void Add(std::uint64_t* into, const std::uint64_t* from) const {
    unsigned __int128 carry = 0;
    for (int i = 0; i < m_nWords; ++i) {
      carry += static_cast<unsigned __int128>(into[i]) + from[i];
      into[i] = static_cast<std::uint64_t>(carry);
      carry >>= 64;
    }
  }
  bool IsZero(const std::uint64_t* count) const {
    return std::all_of(count, count + m_nWords, [](std::uint64_t w) { return w == 0; });
  }
  CBigCount Big(const std::uint64_t* count) const { return CBigCount::FromWords(count, m_nWords); }
  int m_nWords;
};

// The counts of lengths 0 .. longest over the live moves, in `Counts`
// (`words` words each, when the type is wide).
template <typename Counts>
std::vector<CBigCount> CountWith(const CLiveMoves& live, int longest, int words) {
  const Counts counts(words);
  using Count = typename Counts::Value;
  const std::size_t width = static_cast<std::size_t>(words) * sizeof(std::uint64_t) / sizeof(Count);
  const auto at = [&](int q) { return static_cast<std::size_t>(q) * width; };
  std::vector<Count> current(at(live.m), Count{0});
  std::vector<Count> next(at(live.m), Count{0});
  std::vector<Count> total(width);
  current[at(live.start)] = 1;
  std::vector<CBigCount> result;
  result.reserve(static_cast<std::size_t>(longest) + 1);
  for (int length = 0;; ++length) {
    std::fill(total.begin(), total.end(), Count{0});
    for (const int q : live.finals) {
      counts.Add(total.data(), current.data() + at(q));
    }
    result.push_back(counts.Big(total.data()));
    if (length == longest) {
      return result;
    }
    std::fill(next.begin(), next.end(), Count{0});
    for (int p = 0; p < live.m; ++p) {
      const Count* from = current.data() + at(p);
      if (counts.IsZero(from)) {
        continue;
      }
      for (int i = live.first[static_cast<std::size_t>(p)]; i < live.first[static_cast<std::size_t>(p) + 1]; ++i) {
        counts.Add(next.data() + at(live.targets[static_cast<std::size_t>(i)]), from);
      }
    }
    current.swap(next);
  }
}

}  // namespace

std::vector<CBigCount> CLanguageFacts::CountsByLength(int longest) const {
  const int n = m_dfa.m_nStates;
  const int k = m_dfa.Symbols();
  if (n <= 0 || longest < 0) {
    return {};
  }
  if (!m_bStartLive) {
    return std::vector<CBigCount>(static_cast<std::size_t>(longest) + 1);
  }
  const auto at = [](int i) { return static_cast<std::size_t>(i); };
  CLiveMoves live;
  std::vector<int> number(at(n), -1);
  for (int q = 0; q < n; ++q) {
    if (m_live[at(q)] != 0) {
      number[at(q)] = live.m++;
      if (m_dfa.IsFinal(q)) {
        live.finals.push_back(number[at(q)]);
      }
    }
  }
  live.start = number[at(m_dfa.m_start)];
  live.first.push_back(0);
  for (int p = 0; p < n; ++p) {
    if (m_live[at(p)] == 0) {
      continue;
    }
    for (int c = 0; c < k; ++c) {
      const int q = number[at(m_dfa.Next(p, c))];
      if (q >= 0) {
        live.targets.push_back(q);
      }
    }
    live.first.push_back(static_cast<int>(live.targets.size()));
  }
  // Bits enough for symbols^longest, with one to spare for rounding.
  const double bits = k <= 1 ? 1.0 : static_cast<double>(longest) * std::log2(static_cast<double>(k)) + 2.0;
  if (bits <= 64) {
    return CountWith<CFixedCounts<std::uint64_t>>(live, longest, 1);
  }
  if (bits <= 128) {
    return CountWith<CFixedCounts<unsigned __int128>>(live, longest, 2);
  }
  return CountWith<CWideCounts>(live, longest, static_cast<int>(bits / 64) + 1);
}

bool CLanguageFacts::Count(CBigCount& total) const {
  if (!m_bFinite) {
    return false;
  }
  const auto at = [](int i) { return static_cast<std::size_t>(i); };
  std::vector<CBigCount> from(at(m_dfa.m_nStates));
  // Invariant: every live state after position i has its count.
  for (std::size_t i = m_order.size(); i-- > 0;) {
    const int p = m_order[i];
    CBigCount count(m_dfa.IsFinal(p) ? 1 : 0);
    for (int c = 0; c < m_dfa.Symbols(); ++c) {
      const int q = m_dfa.Next(p, c);
      if (m_live[at(q)] != 0) {
        count += from[at(q)];
      }
    }
    from[at(p)] = count;
  }
  total = m_bStartLive ? from[at(m_dfa.m_start)] : CBigCount();
  return true;
}

bool CLanguageFacts::FirstStrings(int count, std::vector<CString>& strings, CString& reason, long long budget) const {
  strings.clear();
  const int n = m_dfa.m_nStates;
  const int k = m_dfa.Symbols();
  if (count <= 0 || !m_bStartLive) {
    return true;
  }
  const auto at = [](long long i) { return static_cast<std::size_t>(i); };
  // ahead[r * n + q]: some final state lies exactly r steps from q.
  std::vector<bool> ahead(at(n), false);
  for (int q = 0; q < n; ++q) {
    ahead[at(q)] = m_dfa.IsFinal(q) && m_live[at(q)] != 0;
  }
  const long long longest = m_bFinite ? n : 2LL * n + static_cast<long long>(count) * n;
  std::vector<int> states;   // the walk: states[d] after d symbols
  std::vector<int> symbols;  // symbols[d]: the next symbol to try from states[d]
  CString text;
  for (long long length = 0; length <= longest; ++length) {
    if (length > 0) {
      if ((length + 1) * n > budget) {
        reason = "Only the first " + std::to_string(strings.size()) + " strings were found within the search budget.";
        return false;
      }
      // Extend ahead by one remaining length.
      const std::size_t base = ahead.size();
      ahead.resize(base + at(n), false);
      for (int q = 0; q < n; ++q) {
        bool found = false;
        for (int c = 0; c < k && !found && m_live[at(q)] != 0; ++c) {
          found = ahead[base - at(n) + at(m_dfa.Next(q, c))];
        }
        ahead[base + at(q)] = found;
      }
    }
    const auto viable = [&](int q, long long remaining) { return ahead[at(remaining * n + q)]; };
    if (!viable(m_dfa.m_start, length)) {
      continue;
    }
    // The strings of this length in alphabetical order, depth first.
    states.assign(1, m_dfa.m_start);
    symbols.assign(1, 0);
    text.clear();
    // Invariant: text has states.size() - 1 symbols and leads to states.back(),
    // from which a final state lies exactly length - text.size() steps away.
    while (!states.empty()) {
      const long long depth = static_cast<long long>(text.size());
      if (depth == length) {
        strings.push_back(text);
        if (static_cast<int>(strings.size()) == count) {
          return true;
        }
        states.pop_back();
        symbols.pop_back();
        if (!text.empty()) {
          text.pop_back();
        }
        continue;
      }
      int& c = symbols.back();
      while (c < k && !viable(m_dfa.Next(states.back(), c), length - depth - 1)) {
        ++c;
      }
      if (c == k) {
        states.pop_back();
        symbols.pop_back();
        if (!text.empty()) {
          text.pop_back();
        }
        continue;
      }
      const int q = m_dfa.Next(states.back(), c);
      text += m_dfa.m_alphabet[at(c)];
      ++c;
      states.push_back(q);
      symbols.push_back(0);
    }
  }
  return true;
}
