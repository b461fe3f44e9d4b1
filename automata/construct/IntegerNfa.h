// An NFA's moves in integer form, for the subset construction: every
// distinct state name is an id (numbered in the form's own order: the start
// is 0), every symbol of the alphabet an index, and each id's moves lie
// together in one flat array.
#pragma once

#include <vector>

#include "automata/Automaton.h"
#include "grammar/Types.h"

class CIntegerNfa {
 public:
  // One move of a construction that numbers its own states 0 .. states - 1:
  // from and to are those numbers, symbol an alphabet index.
  struct NumberedMove {
    int from;
    int symbol;
    int to;
  };
  // One move: the target id, the symbol index, and the slot of the pair
  // (symbol, target), dense over the distinct pairs of the whole automaton.
  struct Move {
    int to;
    int symbol;
    int slot;
  };

  // Reads the automaton's records: ids in order of the names' first
  // positions, the alphabet's first m_nSymbols symbols.  Transitions whose
  // from-state or symbol is unknown, and targets naming no state, are left
  // out.
  static CIntegerNfa FromRecords(const CAutomaton& nfa);

  // Takes the moves of a construction that made no records: ids are its
  // state numbers, `start` its start number or -1.  Moves naming a number
  // or symbol out of range are left out.
  static CIntegerNfa FromMoves(int states, int symbols, int start, std::vector<NumberedMove> moves);

  int Ids() const { return m_nIds; }
  int Symbols() const { return m_nSymbols; }
  int StartId() const { return m_startId; }
  int Slots() const { return m_firstSlot.empty() ? 0 : m_firstSlot.back(); }
  // The slots of symbol c are m_firstSlot[c] .. m_firstSlot[c + 1] - 1: as
  // many as there are distinct targets on c.
  int FirstSlot(int symbol) const { return m_firstSlot[static_cast<std::size_t>(symbol)]; }
  // The moves of ids low .. high - 1 are MovesBegin(low) .. MovesBegin(high);
  // MovesBegin(Ids()) ends the array.
  const Move* MovesBegin(int id) const { return m_moves.data() + m_start[static_cast<std::size_t>(id)]; }
  const Move* MovesEnd(int id) const { return m_moves.data() + m_start[static_cast<std::size_t>(id) + 1]; }
  // Per id, whether a state of that name is final, read from the records.
  std::vector<char> Finals(const CAutomaton& nfa) const;
  // Per id, whether its state is final, from the flags per state number of
  // the construction FromMoves took.
  std::vector<char> Finals(const std::vector<char>& finalByNumber) const;
  // Per id, the position of its state: the first position holding its name
  // (FromRecords), or its state number (FromMoves).
  std::vector<int> Positions() const;

 private:
  using Pending = NumberedMove;
  int m_nIds = 0;
  int m_nSymbols = 0;
  int m_startId = -1;
  bool m_bByPosition = true;         // ids are state numbers (FromMoves), not first positions of names
  std::vector<int> m_firstId;        // FromRecords: per position, the id of its name as read
  std::vector<int> m_firstPosition;  // FromRecords: per id as read, the first position of its name
  std::vector<int> m_newId;          // per id as read (or position), the id used here
  std::vector<Pending> m_pending;    // moves not yet laid out
  std::vector<int> m_start;          // per id: where its moves begin in m_moves
  std::vector<Move> m_moves;         // grouped by from-id
  std::vector<int> m_firstSlot;      // per symbol index, its first slot; one more entry at the end

  // Lays the moves out by from-id for m_nIds ids and `symbols` symbol
  // indexes; `start` is the start id, or -1.
  void Finish(int symbols, int start);
  void AddMove(int from, int symbol, int to) { m_pending.push_back({from, symbol, to}); }
};
