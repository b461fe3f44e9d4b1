// The subset construction.
//
// The DFA's start state q0 stands for the set holding only the NFA's start
// state (the NFA has no empty moves, so no closure is taken).  New sets are
// discovered breadth-first: the states are taken in position order, including
// those created along the way, and each on every symbol in alphabet order;
// a move to a set not seen before creates the next state (q1, q2, ...) with
// the transition that found it.  The classic description rescans from q0
// after every new state; since every (state, symbol) pair before the one that
// created the newest state already led to a known set, that rescan finds
// nothing new before where it left off, so one pass gives the same states in
// the same order.  Afterwards every (state, symbol) pair with a non-empty
// move gets its transition: the discovery transitions are already stored
// and are not stored twice, so the table holds them first, in discovery
// order, and then the others in state and symbol order.  The empty set never
// becomes a state: there is no dead state, and no transition where the NFA
// cannot move.
//
// Where it departs from the textbook: the construction works on integers.
// Every distinct NFA state name gets an id (its first position), a set is the
// sorted vector of its members' ids without repetition (the canonical form of
// a set compared as a set), and the sets are found through a hash of those
// vectors.  A step reads each member's outgoing transitions once, grouped by
// symbol in a flat table, and drops them into one bucket per symbol, so all
// the symbols of a state cost one pass over its members.  Names are never
// copied, compared or hashed while the sets are built: only the DFA's own
// names (q0, q1, ...) are made, once per state.
//
// Cost: O(T + N) to read the NFA's table (T transitions, N states), then for
// each DFA state its members' out-degrees plus a sort of each bucket.  Memory:
// one vector of ids per DFA state, kept once (the table of known sets holds
// only hashes and state numbers).
//
// The construction stops before creating state MAX_DFA_STATES + 1 and
// reports it (result false, m_bTruncated); what it built so far stays in the
// DFA, which is then not the grammar's automaton.
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "automata/Dfa.h"
#include "automata/HashSlots.h"
#include "automata/Nfa.h"

namespace {

// A hash of a set's member ids, for the table of known sets.
struct SetHash {
  std::uint64_t operator()(const std::vector<int>& set) const {
    std::uint64_t h = 0x9e3779b97f4a7c15u ^ set.size();
    for (int id : set) {
      h = (h ^ static_cast<std::uint64_t>(id)) * 0xbf58476d1ce4e5b9u;
      h ^= h >> 29;
    }
    return h;
  }
};

// The NFA read into integers: ids of distinct state names, their finality,
// and per id its moves grouped by symbol index.
class CIntegerNfa {
 public:
  CIntegerNfa(const CAutomaton& nfa, const std::vector<char>& symbols) {
    const int states = std::clamp(nfa.m_nStates, 0, static_cast<int>(nfa.m_states.size()));
    // Views of the NFA's own names: no name is copied.
    std::unordered_map<std::string_view, int> idOf;
    idOf.reserve(static_cast<std::size_t>(states));
    for (int i = 0; i < states; ++i) {
      const CState& state = nfa.m_states[static_cast<std::size_t>(i)];
      const auto [at, added] = idOf.emplace(state.m_strName, static_cast<int>(m_final.size()));
      if (added) {
        m_final.push_back(state.m_bFinal);
      } else if (state.m_bFinal) {
        m_final[static_cast<std::size_t>(at->second)] = true;
      }
    }
    int symbolIndex[256];
    std::fill(std::begin(symbolIndex), std::end(symbolIndex), -1);
    for (std::size_t c = symbols.size(); c-- > 0;) {
      symbolIndex[static_cast<unsigned char>(symbols[c])] = static_cast<int>(c);
    }
    // (from id, symbol index, target id) for every stored target naming a state.
    struct Move {
      int from;
      int symbol;
      int to;
    };
    std::vector<Move> moves;
    const CTransitionTable& table = nfa.m_transitions;
    const int count = std::clamp(table.m_nCount, 0, static_cast<int>(table.m_items.size()));
    moves.reserve(static_cast<std::size_t>(count));
    for (int e = 0; e < count; ++e) {
      const CTransition& entry = table.m_items[static_cast<std::size_t>(e)];
      const auto from = idOf.find(entry.m_strFrom);
      const int symbol = symbolIndex[static_cast<unsigned char>(entry.m_chSymbol)];
      if (from == idOf.end() || symbol < 0) {
        continue;
      }
      const int targets = std::clamp(entry.m_nTargets, 0, static_cast<int>(entry.m_strTargets.size()));
      for (int t = 0; t < targets; ++t) {
        const auto to = idOf.find(entry.m_strTargets[static_cast<std::size_t>(t)]);
        if (to != idOf.end()) {
          moves.push_back({from->second, symbol, to->second});
        }
      }
    }
    std::sort(moves.begin(), moves.end(), [](const Move& x, const Move& y) {
      return x.from != y.from ? x.from < y.from : x.symbol != y.symbol ? x.symbol < y.symbol : x.to < y.to;
    });
    m_start.assign(m_final.size() + 1, 0);
    for (const Move& move : moves) {
      ++m_start[static_cast<std::size_t>(move.from) + 1];
    }
    for (std::size_t i = 1; i < m_start.size(); ++i) {
      m_start[i] += m_start[i - 1];
    }
    m_symbol.reserve(moves.size());
    m_to.reserve(moves.size());
    for (const Move& move : moves) {
      m_symbol.push_back(move.symbol);
      m_to.push_back(move.to);
    }
    m_startId = -1;
    const auto start = idOf.find(nfa.m_strStart);
    if (start != idOf.end()) {
      m_startId = start->second;
    }
  }

  int StartId() const { return m_startId; }
  int Ids() const { return static_cast<int>(m_final.size()); }
  bool IsFinal(int id) const { return m_final[static_cast<std::size_t>(id)]; }
  // Drops the moves of every member of `set` into buckets[symbol index].
  void Move(const std::vector<int>& set, std::vector<std::vector<int>>& buckets) const {
    for (int member : set) {
      const int end = m_start[static_cast<std::size_t>(member) + 1];
      for (int k = m_start[static_cast<std::size_t>(member)]; k < end; ++k) {
        buckets[static_cast<std::size_t>(m_symbol[static_cast<std::size_t>(k)])].push_back(
            m_to[static_cast<std::size_t>(k)]);
      }
    }
  }

 private:
  std::vector<bool> m_final;   // per id: some state of that name is final
  std::vector<int> m_start;    // per id: where its moves begin in m_symbol/m_to
  std::vector<int> m_symbol;   // moves sorted by (from, symbol, to)
  std::vector<int> m_to;
  int m_startId = -1;
};

// Puts `set` in increasing order without repetition, using `bits` (all clear,
// one per possible member) as scratch space, which it leaves clear.
void SortDistinct(std::vector<int>& set, std::vector<std::uint64_t>& bits) {
  std::size_t low = bits.size();
  std::size_t high = 0;
  for (int id : set) {
    const auto word = static_cast<std::size_t>(id) / 64;
    bits[word] |= std::uint64_t{1} << (id % 64);
    low = std::min(low, word);
    high = std::max(high, word);
  }
  set.clear();
  for (std::size_t word = low; word <= high; ++word) {
    // Invariant: `set` holds, in order, the members below bit 0 of `word`.
    for (std::uint64_t w = bits[word]; w != 0; w &= w - 1) {
      set.push_back(static_cast<int>(word * 64 + static_cast<std::size_t>(__builtin_ctzll(w))));
    }
    bits[word] = 0;
  }
}

}  // namespace

bool CNfa::ToDfa(CDfa& dfa) const {
  const int symbols = std::clamp(m_nSymbols, 0, static_cast<int>(m_symbols.size()));
  dfa.m_symbols.assign(m_symbols.begin(), m_symbols.begin() + symbols);
  dfa.m_nSymbols = symbols;
  const CIntegerNfa nfa(*this, dfa.m_symbols);

  // sets[i]: the member ids of DFA state i; known: each set's first state.
  // q0's set holds the start state; with no start state it is empty, which
  // no move reaches (empty moves make no state).
  std::vector<std::vector<int>> sets;
  // Set hash -> the states of sets with that hash; each set is stored once,
  // in `sets`, and candidates are compared with it there.
  CHashSlots known;
  const auto find = [&](const std::vector<int>& set, std::uint64_t hash) {
    int found = -1;
    known.ForEachMatch(hash, [&](int at) {
      if (found < 0 && sets[static_cast<std::size_t>(at)] == set) {
        found = at;
      }
    });
    return found;
  };
  std::vector<CString> names;
  names.push_back(dfa.NextStateName());
  dfa.AppendState(names[0], IsFinalState(m_strStart));
  dfa.m_strStart = names[0];
  sets.emplace_back();
  if (nfa.StartId() >= 0) {
    sets[0].push_back(nfa.StartId());
  }
  known.Insert(SetHash()(sets[0]), 0);

  // reached[i * symbols + c]: the state that state i moves to on symbol c,
  // -1 for the empty set; filled in scan order.
  std::vector<int> reached;
  bool complete = true;
  std::vector<std::vector<int>> buckets(static_cast<std::size_t>(symbols));
  // One bit per id: a bucket is put in order and rid of repetition by setting
  // its members' bits and reading them back, in O(bucket + ids / 64) rather
  // than sorting sets of tens of thousands of members.
  std::vector<std::uint64_t> bits((static_cast<std::size_t>(nfa.Ids()) + 63) / 64, 0);
  // Invariant: every (state, symbol) pair scanned so far leads to the empty
  // set or to a state of `sets`.
  for (std::size_t i = 0; i < sets.size() && complete; ++i) {
    for (std::vector<int>& bucket : buckets) {
      bucket.clear();
    }
    nfa.Move(sets[i], buckets);
    for (int c = 0; c < symbols; ++c) {
      std::vector<int>& set = buckets[static_cast<std::size_t>(c)];
      if (set.empty()) {
        reached.push_back(-1);
        continue;
      }
      SortDistinct(set, bits);
      const std::uint64_t hash = SetHash()(set);
      int at = find(set, hash);
      if (at < 0) {
        if (dfa.m_nStates >= MAX_DFA_STATES) {
          complete = false;
          break;
        }
        const bool final = std::any_of(set.begin(), set.end(), [&](int id) { return nfa.IsFinal(id); });
        names.push_back(dfa.NextStateName());
        const CString& newName = names.back();
        dfa.AppendState(newName, final);
        if (final) {
          dfa.m_strFinals.resize(std::clamp(dfa.m_nFinals, 0, static_cast<int>(dfa.m_strFinals.size())));
          dfa.m_strFinals.push_back(newName);
          dfa.m_nFinals = static_cast<int>(dfa.m_strFinals.size());
        }
        at = static_cast<int>(sets.size());
        known.Insert(hash, at);
        // The bucket is refilled from empty at the next state.
        sets.push_back(std::move(set));
        dfa.m_transitions.Add(names[i], dfa.m_symbols[static_cast<std::size_t>(c)], 1, &names.back());
      }
      reached.push_back(at);
    }
  }

  const int scanned = static_cast<int>(reached.size());
  for (int pair = 0; pair < scanned; ++pair) {
    const int at = reached[static_cast<std::size_t>(pair)];
    if (at >= 0) {
      dfa.m_transitions.Add(names[static_cast<std::size_t>(pair / symbols)],
                            dfa.m_symbols[static_cast<std::size_t>(pair % symbols)], 1,
                            &names[static_cast<std::size_t>(at)]);
    }
  }
  dfa.m_bTruncated = !complete;
  return complete;
}
