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
// (IntegerNfa.h: ids for the NFA's distinct names, symbol indexes, each
// id's moves in one flat array).  An NFA's records are read by name, once;
// the grammar's DFA path (GrammarToDfa.cpp) hands its moves over already
// numbered.  Names are never copied, compared or hashed while the sets are
// built: only the DFA's own names (q0, q1, ...) are made, once per state.
//
// One step moves a whole state on every symbol in a single pass over its
// members' moves.  Each move's (symbol, target) pair has a slot; a stamp per
// slot (the number of the state being moved) keeps each target once per
// symbol, and the targets go straight into that symbol's part of one flat
// buffer, sized once for good from the slots.  A set is kept in the order
// its members were found, without repetition and without sorting, as runs of
// consecutive ids (SubsetStore.h), and found again through a hash that does
// not depend on that order; equal sets are recognised exactly.
// Since the ids are numbered breadth-first, the sets of long chains are a
// few long runs, whose moves are read as whole stretches of the move array.
//
// Cost: O(T + N) to have the integer form (T transitions, N states), then for
// each DFA state the sum of its members' out-degrees, plus, for a successor
// set met before with the same hash but another order, its size once more
// to confirm it.  Memory: the runs of every set (at most one int per
// member), a stamp per slot, a mark per id, and a buffer of one entry per
// slot.
//
// The construction stops before creating state MAX_DFA_STATES + 1 and
// reports it (result false, m_bTruncated); what it built so far stays in the
// DFA, which is then not the grammar's automaton.
#include <algorithm>
#include <vector>

#include "automata/Dfa.h"
#include "automata/construct/IntegerNfa.h"
#include "automata/Nfa.h"
#include "automata/construct/SubsetConstruction.h"
#include "automata/construct/SubsetStore.h"

bool ConstructDfa(const CIntegerNfa& nfa, const std::vector<char>& finals, bool startFinal, CDfa& dfa) {
  const int symbols = nfa.Symbols();
  CSubsetStore sets(finals);
  std::vector<CString> names;
  names.push_back(dfa.NextStateName());
  dfa.AppendState(names[0], startFinal);
  dfa.m_strStart = names[0];
  // q0's set holds the start state; with no start state it is empty, which
  // no move reaches (empty moves make no state).
  {
    const int start = nfa.StartId();
    sets.Take(&start, start >= 0 ? 1 : 0);
    sets.Add();
  }

  // Symbol c's successor set is built from buffer[first[c]] up to (not
  // including) write[c].  stamp[slot] is the number (plus one) of the last
  // state whose move reached that slot.
  std::vector<int> first(static_cast<std::size_t>(symbols));
  for (int c = 0; c < symbols; ++c) {
    first[static_cast<std::size_t>(c)] = nfa.FirstSlot(c);
  }
  std::vector<int> buffer(static_cast<std::size_t>(nfa.Slots()));
  std::vector<int> stamp(static_cast<std::size_t>(nfa.Slots()), 0);
  std::vector<int*> write(static_cast<std::size_t>(symbols));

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
    // A run of consecutive members has its moves in one stretch.
    sets.ForEachRun(i, [&](int low, int high) {
      const CIntegerNfa::Move* const end = nfa.MovesBegin(high);
      for (const CIntegerNfa::Move* move = nfa.MovesBegin(low); move != end; ++move) {
        const CIntegerNfa::Move m = *move;
        int& seen = stamp[static_cast<std::size_t>(m.slot)];
        if (seen != current) {
          seen = current;
          int*& out = write[static_cast<std::size_t>(m.symbol)];
          *out++ = m.to;
        }
      }
    });
    for (int c = 0; c < symbols; ++c) {
      const int* members = buffer.data() + first[static_cast<std::size_t>(c)];
      const auto size = static_cast<std::size_t>(write[static_cast<std::size_t>(c)] - members);
      if (size == 0) {
        reached.push_back(-1);
        continue;
      }
      sets.Take(members, size);
      int at = sets.Find();
      if (at < 0) {
        if (dfa.m_nStates >= MAX_DFA_STATES) {
          complete = false;
          break;
        }
        const bool final = sets.Final();
        names.push_back(dfa.NextStateName());
        const CString& newName = names.back();
        dfa.AppendState(newName, final);
        if (final) {
          dfa.m_strFinals.resize(std::clamp(dfa.m_nFinals, 0, static_cast<int>(dfa.m_strFinals.size())));
          dfa.m_strFinals.push_back(newName);
          dfa.m_nFinals = static_cast<int>(dfa.m_strFinals.size());
        }
        at = sets.Count();
        sets.Add();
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

bool CNfa::ToDfa(CDfa& dfa) const {
  const int symbols = std::clamp(m_nSymbols, 0, static_cast<int>(m_symbols.size()));
  dfa.m_symbols.assign(m_symbols.begin(), m_symbols.begin() + symbols);
  dfa.m_nSymbols = symbols;
  const bool startFinal = IsFinalState(m_strStart);
  const CIntegerNfa form = CIntegerNfa::FromRecords(*this);
  return ConstructDfa(form, form.Finals(*this), startFinal, dfa);
}
