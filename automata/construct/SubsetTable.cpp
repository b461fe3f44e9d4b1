// The subset construction, as a table of numbered states.
//
// The start state 0 stands for the set holding only the NFA's start state
// (the NFA has no empty moves, so no closure is taken).  New sets are
// discovered breadth-first: the states are taken in number order, including
// those made along the way, and each on every column in order; a move to a
// set not seen before makes the next state.  The classic description
// rescans from the start after every new state; since every pair before the
// one that made the newest state already led to a known set, that rescan
// finds nothing new before where it left off, so one pass gives the same
// states in the same order.  So the first pair of the table that reaches
// state j (j > 0) is the one that discovered it.
//
// Where it departs from the textbook: the construction works on integers
// (automata/construct/IntegerNfa.h: ids for the NFA's states, symbol
// indexes, each id's moves in one flat array), and makes no names: the
// callers name the states, or not, as they need.
//
// One step moves a whole state on every symbol in a single pass over its
// members' moves.  Each move's (symbol, target) pair has a slot; a stamp per
// slot (the number of the state being moved) keeps each target once per
// symbol, and the targets go straight into that symbol's part of one flat
// buffer, sized once for good from the slots.  A set is kept in the order
// its members were found, without repetition and without sorting, as runs
// of consecutive ids (automata/construct/SubsetStore.h), and found again
// through a hash that does not depend on that order; equal sets are
// recognised exactly.  Since the ids are numbered breadth-first, the sets of
// long chains are a few long runs, whose moves are read as whole stretches
// of the move array.
//
// Cost: for each state the sum of its members' out-degrees, plus, for a
// successor set met before with the same hash but another order, its size
// once more to confirm it.  Memory: the runs of every set (at most one int
// per member), a stamp per slot, a mark per id, a buffer of one entry per
// slot, and the table.
//
// The limits stop the construction before it makes a state too many (or
// lets the members or the table grow past their bound); what it built so
// far stays in the table, with the reason in m_stop.
#include "automata/construct/SubsetTable.h"

#include "automata/construct/SubsetStore.h"

CSubsetTable CSubsetTable::Build(const CIntegerNfa& nfa, const std::vector<char>& finals,
                                 const std::vector<int>& columns, bool emptySetIsState, const Limits& limits,
                                 bool keepSets) {
  CSubsetTable table;
  if (keepSets) {
    table.m_memberStart.push_back(0);
  }
  // Keeps the members of the set just added, when asked to.
  const auto keep = [&](const int* begin, std::size_t size) {
    if (keepSets) {
      table.m_members.insert(table.m_members.end(), begin, begin + size);
      table.m_memberStart.push_back(static_cast<int>(table.m_members.size()));
    }
  };
  table.m_nColumns = static_cast<int>(columns.size());
  const long long width = table.m_nColumns;
  CSubsetStore sets(finals);
  long long members = 0;
  // The start set; with no start state it is empty (and then, without
  // emptySetIsState, no move reaches it: empty moves make no state).
  {
    const int start = nfa.StartId();
    sets.Take(&start, start >= 0 ? 1 : 0);
    table.m_final.push_back(sets.Final() ? 1 : 0);
    sets.Add();
    members = start >= 0 ? 1 : 0;
    keep(&start, start >= 0 ? 1 : 0);
  }

  // Symbol c's successor set is built from buffer[FirstSlot(c)] up to (not
  // including) write[c].  stamp[slot] is the number (plus one) of the last
  // state whose move reached that slot.
  std::vector<int> buffer(static_cast<std::size_t>(nfa.Slots()));
  std::vector<int> stamp(static_cast<std::size_t>(nfa.Slots()), 0);
  std::vector<int*> write(static_cast<std::size_t>(nfa.Symbols()));
  // Invariant: every pair scanned so far leads to -1 or to a state of `sets`.
  for (int i = 0; i < sets.Count() && table.m_stop == STOP_NONE; ++i) {
    for (int c = 0; c < nfa.Symbols(); ++c) {
      write[static_cast<std::size_t>(c)] = buffer.data() + nfa.FirstSlot(c);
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
          *write[static_cast<std::size_t>(m.symbol)]++ = m.to;
        }
      }
    });
    for (const int c : columns) {
      const int* begin = buffer.data() + nfa.FirstSlot(c);
      const auto size = static_cast<std::size_t>(write[static_cast<std::size_t>(c)] - begin);
      if (size == 0 && !emptySetIsState) {
        table.m_next.push_back(-1);
        continue;
      }
      sets.Take(begin, size);
      int at = sets.Find();
      if (at < 0) {
        members += static_cast<long long>(size);
        if (sets.Count() >= limits.maxStates) {
          table.m_stop = STOP_STATES;
          break;
        }
        if (limits.maxMembers >= 0 &&
            (members > limits.maxMembers || static_cast<long long>(sets.Count() + 1) * width > limits.maxMembers)) {
          table.m_stop = STOP_MEMBERS;
          break;
        }
        at = sets.Count();
        table.m_final.push_back(sets.Final() ? 1 : 0);
        sets.Add();
        keep(begin, size);
      }
      table.m_next.push_back(at);
    }
  }
  table.m_nStates = sets.Count();
  return table;
}
