// An NFA's moves in integer form, for the subset construction: every
// distinct state name is an id (numbered in the form's own order: the start
// is 0), every symbol of the alphabet an index, and each id's moves lie
// together in one flat array.
#pragma once

#include <cstdint>
#include <vector>

#include "automata/Automaton.h"
#include "grammar/Types.h"

class CIntegerNfa {
 public:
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

  // Building by hand, as a construction that knows its states' positions
  // does (ids = positions, the names being distinct): Begin with room for
  // `moves` moves, the moves, then Finish.
  void Begin(int moves);
  void AddMove(int from, int symbol, int to) { m_pending.push_back({from, symbol, to}); }
  // Lays the moves out by from-id for `ids` ids and `symbols` symbol
  // indexes; `start` is the start id, or -1.
  void Finish(int ids, int symbols, int start);

  // Remembers the shape of the records this form was built beside (see
  // Describes).
  void Fingerprint(const CAutomaton& nfa);
  // True while the records still have the shape they had at Fingerprint:
  // the same state and transition arrays (not copies), counts, alphabet and
  // start name.  Records changed through the automaton's operations always
  // differ in shape; names rewritten in place behind their back do not, so
  // a form is only kept beside records that nothing edits that way.
  bool Describes(const CAutomaton& nfa) const;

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

 private:
  struct Pending {
    int from;
    int symbol;
    int to;
  };
  int m_nIds = 0;
  int m_nSymbols = 0;
  int m_startId = -1;
  bool m_bByPosition = true;        // ids are positions (built by hand), not first positions of names
  std::vector<int> m_firstId;       // FromRecords: per position, the id of its name as read
  std::vector<int> m_newId;         // per id as read (or position), the id used here
  std::vector<Pending> m_pending;   // moves not yet laid out
  std::vector<int> m_start;         // per id: where its moves begin in m_moves
  std::vector<Move> m_moves;        // grouped by from-id
  std::vector<int> m_firstSlot;     // per symbol index, its first slot; one more entry at the end

  // The shape of the records (Fingerprint / Describes).
  const CState* m_pStates = nullptr;
  std::size_t m_nStateArray = 0;
  int m_nStates = 0;
  const CTransition* m_pItems = nullptr;
  std::size_t m_nItemArray = 0;
  int m_nTransitions = 0;
  std::vector<char> m_symbols;
  CString m_strStart;
};
