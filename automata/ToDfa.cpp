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
// Where it departs from the textbook: the construction works on integers
// (automata/IntegerNfa.h: ids for the NFA's distinct names, symbol indexes,
// each id's moves in one flat array); the grammar's NFA hands over that form
// as it is built, any other NFA is read into it once.  Names are never
// copied, compared or hashed while the sets are built: only the DFA's own
// names (q0, q1, ...) are made, once per state.
//
// One step moves a whole state on every symbol in a single pass over its
// members' moves.  Each move's (symbol, target) pair has a slot; a stamp per
// slot (the number of the state being moved) keeps each target once per
// symbol, and the targets go straight into that symbol's part of one flat
// buffer, sized once for good from the slots.  A set is kept as its members
// in the order found, without repetition: no sort.  It is found again through
// a hash that does not depend on that order, the sum of a mix of each
// member; a candidate with the same hash is
// compared member by member through one stamp per id, so equal sets are
// recognised exactly, whatever their order.
//
// Cost: O(T + N) to have the integer form (T transitions, N states), then for
// each DFA state the sum of its members' out-degrees, plus, for a successor
// set met before, its size once more to confirm it.  Memory: the members of
// every set once, in one array (the table of known sets holds only hashes
// and state numbers), one stamp per slot and per id, and a buffer of one
// entry per slot.
//
// The construction stops before creating state MAX_DFA_STATES + 1 and
// reports it (result false, m_bTruncated); what it built so far stays in the
// DFA, which is then not the grammar's automaton.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "automata/Dfa.h"
#include "automata/HashSlots.h"
#include "automata/IntegerNfa.h"
#include "automata/Nfa.h"

namespace {

// A member's share of a set's hash (a bijective mix, so that members that
// differ little spread over the whole word); a set's hash is the sum of its
// members' shares, whatever their order.
std::uint64_t MemberHash(int id) {
  std::uint64_t h = static_cast<std::uint64_t>(id) + 0x9e3779b97f4a7c15u;
  h = (h ^ (h >> 30)) * 0xbf58476d1ce4e5b9u;
  h = (h ^ (h >> 27)) * 0x94d049bb133111ebu;
  return h ^ (h >> 31);
}

std::uint64_t SetHash(std::uint64_t sum, std::size_t size) {
  return sum ^ (static_cast<std::uint64_t>(size) * 0xd6e8feb86659fd93u);
}

// Every set met so far, each once: its members without repetition, in the
// order found, each set in a vector of its own size (no large array grows and
// moves).
class CKnownSets {
 public:
  int Count() const { return static_cast<int>(m_sets.size()); }
  const std::vector<int>& Members(int set) const { return m_sets[static_cast<std::size_t>(set)]; }

  // The set equal to members[0 .. size) whose hash is `hash`; -1 when none.
  // `mark` (one entry per id) and `token` serve the comparison.
  int Find(const int* members, std::size_t size, std::uint64_t hash, std::vector<int>& mark, int& token) const {
    int found = -1;
    bool marked = false;
    m_index.ForEachMatch(hash, [&](int set) {
      const std::vector<int>& known = Members(set);
      if (found >= 0 || known.size() != size) {
        return;
      }
      if (!marked) {  // mark the candidate's members once, with a fresh token
        ++token;
        for (std::size_t k = 0; k < size; ++k) {
          mark[static_cast<std::size_t>(members[k])] = token;
        }
        marked = true;
      }
      // Same size and no repetition on either side: equal when every stored
      // member is marked.
      if (std::all_of(known.begin(), known.end(), [&](int id) { return mark[static_cast<std::size_t>(id)] == token; })) {
        found = set;
      }
    });
    return found;
  }

  void Add(const int* members, std::size_t size, std::uint64_t hash) {
    m_index.Insert(hash, Count());
    m_sets.emplace_back(members, members + size);
  }

 private:
  std::vector<std::vector<int>> m_sets;
  CHashSlots m_index;  // set hash -> sets with that hash
};

// The subset construction on the integer form; `finals` per id.
bool Construct(const CIntegerNfa& nfa, const std::vector<char>& finals, bool startFinal, CDfa& dfa) {
  const int symbols = nfa.Symbols();
  CKnownSets sets;
  std::vector<CString> names;
  names.push_back(dfa.NextStateName());
  dfa.AppendState(names[0], startFinal);
  dfa.m_strStart = names[0];
  // q0's set holds the start state; with no start state it is empty, which
  // no move reaches (empty moves make no state).
  {
    const int start = nfa.StartId();
    const std::size_t size = start >= 0 ? 1 : 0;
    sets.Add(&start, size, SetHash(start >= 0 ? MemberHash(start) : 0, size));
  }

  // Symbol c's successor set is built from buffer[first[c]] up to (not
  // including) write[c].  stamp[slot] is the number (plus
  // one) of the last state whose move reached that slot.
  std::vector<int> first(static_cast<std::size_t>(symbols));
  for (int c = 0; c < symbols; ++c) {
    first[static_cast<std::size_t>(c)] = nfa.FirstSlot(c);
  }
  std::vector<int> buffer(static_cast<std::size_t>(nfa.Slots()));
  std::vector<int> stamp(static_cast<std::size_t>(nfa.Slots()), 0);
  std::vector<int*> write(static_cast<std::size_t>(symbols));
  std::vector<int> mark(static_cast<std::size_t>(nfa.Ids()), 0);
  // Each id's share of a set's hash, worked out once.
  std::vector<std::uint64_t> shares(static_cast<std::size_t>(nfa.Ids()));
  for (int id = 0; id < nfa.Ids(); ++id) {
    shares[static_cast<std::size_t>(id)] = MemberHash(id);
  }
  int token = 0;

  // reached[i * symbols + c]: the state that state i moves to on symbol c,
  // -1 for the empty set; filled in scan order.
  std::vector<int> reached;
  bool complete = true;
  // Invariant: every (state, symbol) pair scanned so far leads to the empty
  // set or to a state of `sets`.
  for (int i = 0; i < sets.Count() && complete; ++i) {
    for (int c = 0; c < symbols; ++c) {
      write[static_cast<std::size_t>(c)] = buffer.data() + first[static_cast<std::size_t>(c)];
    }
    const int current = i + 1;
    for (int member : sets.Members(i)) {
      const CIntegerNfa::Move* const end = nfa.MovesEnd(member);
      for (const CIntegerNfa::Move* move = nfa.MovesBegin(member); move != end; ++move) {
        const CIntegerNfa::Move m = *move;
        int& seen = stamp[static_cast<std::size_t>(m.slot)];
        if (seen != current) {
          seen = current;
          int*& out = write[static_cast<std::size_t>(m.symbol)];
          *out++ = m.to;
        }
      }
    }
    for (int c = 0; c < symbols; ++c) {
      const int* members = buffer.data() + first[static_cast<std::size_t>(c)];
      const auto size = static_cast<std::size_t>(write[static_cast<std::size_t>(c)] - members);
      if (size == 0) {
        reached.push_back(-1);
        continue;
      }
      std::uint64_t sum = 0;
      bool final = false;
      for (std::size_t k = 0; k < size; ++k) {
        const auto id = static_cast<std::size_t>(members[k]);
        sum += shares[id];
        final = final || finals[id] != 0;
      }
      const std::uint64_t hash = SetHash(sum, size);
      int at = sets.Find(members, size, hash, mark, token);
      if (at < 0) {
        if (dfa.m_nStates >= MAX_DFA_STATES) {
          complete = false;
          break;
        }
        names.push_back(dfa.NextStateName());
        const CString& newName = names.back();
        dfa.AppendState(newName, final);
        if (final) {
          dfa.m_strFinals.resize(std::clamp(dfa.m_nFinals, 0, static_cast<int>(dfa.m_strFinals.size())));
          dfa.m_strFinals.push_back(newName);
          dfa.m_nFinals = static_cast<int>(dfa.m_strFinals.size());
        }
        at = sets.Count();
        sets.Add(members, size, hash);
        dfa.m_transitions.Add(names[static_cast<std::size_t>(i)], dfa.m_symbols[static_cast<std::size_t>(c)], 1,
                              &names.back());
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

}  // namespace

bool CNfa::ToDfa(CDfa& dfa) const {
  const int symbols = std::clamp(m_nSymbols, 0, static_cast<int>(m_symbols.size()));
  dfa.m_symbols.assign(m_symbols.begin(), m_symbols.begin() + symbols);
  dfa.m_nSymbols = symbols;
  const bool startFinal = IsFinalState(m_strStart);
  if (m_integerForm != nullptr && m_integerForm->Describes(*this) && m_integerForm->Symbols() == symbols) {
    return Construct(*m_integerForm, m_integerForm->Finals(*this), startFinal, dfa);
  }
  const CIntegerNfa form = CIntegerNfa::FromRecords(*this);
  return Construct(form, form.Finals(*this), startFinal, dfa);
}
