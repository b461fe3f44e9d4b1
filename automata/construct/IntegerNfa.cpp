// An NFA's moves in integer form.
//
// The subset construction moves sets of tens of thousands of states; it must
// not touch a name while it does.  This form gives it, per id, the moves as
// (target, symbol index, slot) in one flat array, grouped by from-id.  The
// slot numbers the distinct (symbol, target) pairs densely, symbol by
// symbol, so that one stamp per slot removes repetitions from all of a
// state's successor sets at once, and symbol c's successor set can never
// hold more than its number of slots.
//
// Two ways in.  FromRecords reads any automaton's names through one hash
// map of views (no name copied): O(N + T) hashes of names, most of them
// looked up twice.  FromMoves takes the moves of a construction that numbers
// its own states (the grammar's DFA path, GrammarToDfa.cpp), which makes no
// names at all.
//
// Laying out: the ids are renumbered in breadth-first order from the start,
// each state's targets taken symbol by symbol (ids are the form's own
// business), so that the construction's sets come out as runs of
// consecutive ids (SubsetStore.h) whose moves lie together; then the moves
// are grouped by from-id and by symbol to number the slots.  Each step is a
// counting sort or a linear pass: O(ids + symbols + moves).  The order of
// moves within an id carries no meaning.
#include "automata/construct/IntegerNfa.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "base/Hash.h"

namespace {

// Fills index[c] with the alphabet position of symbol c (its first, should
// the alphabet repeat it), -1 for a symbol not in it; returns the number of
// symbols in use.
int SymbolIndexes(const CAutomaton& nfa, int (&index)[256]) {
  const int symbols = std::clamp(nfa.m_nSymbols, 0, static_cast<int>(nfa.m_symbols.size()));
  std::fill(std::begin(index), std::end(index), -1);
  for (int c = symbols; c-- > 0;) {
    index[static_cast<unsigned char>(nfa.m_symbols[static_cast<std::size_t>(c)])] = c;
  }
  return symbols;
}

}  // namespace

CIntegerNfa CIntegerNfa::FromRecords(const CAutomaton& nfa) {
  CIntegerNfa form;
  form.m_bByPosition = false;
  const int states = std::clamp(nfa.m_nStates, 0, static_cast<int>(nfa.m_states.size()));
  // Views of the automaton's own names: no name is copied.
  std::unordered_map<std::string_view, int, CTextHash> idOf;
  idOf.reserve(static_cast<std::size_t>(states));
  form.m_firstId.reserve(static_cast<std::size_t>(states));
  for (int i = 0; i < states; ++i) {
    const auto [at, added] = idOf.emplace(nfa.m_states[static_cast<std::size_t>(i)].m_strName, form.m_nIds);
    form.m_firstId.push_back(at->second);
    if (added) {
      form.m_firstPosition.push_back(i);
    }
    form.m_nIds += added ? 1 : 0;
  }
  int symbolIndex[256];
  const int symbols = SymbolIndexes(nfa, symbolIndex);
  const CTransitionTable& table = nfa.m_transitions;
  const int count = std::clamp(table.m_nCount, 0, static_cast<int>(table.m_items.size()));
  form.m_pending.reserve(static_cast<std::size_t>(count));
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
        form.AddMove(from->second, symbol, to->second);
      }
    }
  }
  const auto start = idOf.find(nfa.m_strStart);
  form.Finish(symbols, start == idOf.end() ? -1 : start->second);
  return form;
}

CIntegerNfa CIntegerNfa::FromMoves(int states, int symbols, int start, std::vector<NumberedMove> moves) {
  CIntegerNfa form;
  form.m_nIds = std::max(states, 0);
  form.m_bByPosition = true;
  form.m_pending = std::move(moves);
  form.Finish(symbols, start);
  return form;
}

void CIntegerNfa::Finish(int symbols, int start) {
  m_nSymbols = std::max(symbols, 0);
  const auto idCount = static_cast<std::size_t>(m_nIds);
  // Moves naming an id or symbol out of range are dropped.
  m_pending.erase(std::remove_if(m_pending.begin(), m_pending.end(),
                                 [&](const Pending& p) {
                                   return p.from < 0 || p.from >= m_nIds || p.to < 0 || p.to >= m_nIds ||
                                          p.symbol < 0 || p.symbol >= m_nSymbols;
                                 }),
                  m_pending.end());

  // The moves grouped by the given from-ids and, within one, by symbol:
  // a counting sort by symbol, then a stable one by from-id.
  std::vector<const Pending*> symbolOrder;
  {
    std::vector<int> next(static_cast<std::size_t>(m_nSymbols) + 1, 0);
    for (const Pending& p : m_pending) {
      ++next[static_cast<std::size_t>(p.symbol) + 1];
    }
    for (std::size_t c = 1; c < next.size(); ++c) {
      next[c] += next[c - 1];
    }
    symbolOrder.resize(m_pending.size());
    for (const Pending& p : m_pending) {
      symbolOrder[static_cast<std::size_t>(next[static_cast<std::size_t>(p.symbol)]++)] = &p;
    }
  }
  std::vector<int> begin(idCount + 1, 0);
  for (const Pending& p : m_pending) {
    ++begin[static_cast<std::size_t>(p.from) + 1];
  }
  for (std::size_t i = 1; i < begin.size(); ++i) {
    begin[i] += begin[i - 1];
  }
  std::vector<const Pending*> byFrom(m_pending.size());
  {
    std::vector<int> next(begin.begin(), begin.end() - 1);
    for (const Pending* p : symbolOrder) {
      byFrom[static_cast<std::size_t>(next[static_cast<std::size_t>(p->from)]++)] = p;
    }
  }

  // New ids in breadth-first order from the start, each id's targets taken
  // symbol by symbol, then the ids it does not reach in their given order.
  // A set of the subset construction is mostly the targets on one symbol of
  // a frontier of that search, so its members tend to be runs of
  // consecutive ids (CSubsetStore), whose moves lie together.
  m_newId.assign(idCount, -1);
  std::vector<int> order;
  order.reserve(idCount);
  const auto visit = [&](int id) {
    if (m_newId[static_cast<std::size_t>(id)] < 0) {
      m_newId[static_cast<std::size_t>(id)] = static_cast<int>(order.size());
      order.push_back(id);
    }
  };
  if (start >= 0 && start < m_nIds) {
    visit(start);
  }
  // Invariant: order[0 .. done) have had their targets visited, and every
  // id below `unseen` has a new id.
  std::size_t unseen = 0;
  for (std::size_t done = 0;; ++done) {
    if (done == order.size()) {
      // The search is exhausted: continue from the lowest id not reached.
      while (unseen < idCount && m_newId[unseen] >= 0) {
        ++unseen;
      }
      if (unseen == idCount) {
        break;
      }
      visit(static_cast<int>(unseen));
    }
    const auto old = static_cast<std::size_t>(order[done]);
    for (int k = begin[old]; k < begin[old + 1]; ++k) {
      visit(byFrom[static_cast<std::size_t>(k)]->to);
    }
  }
  m_startId = start >= 0 && start < m_nIds ? m_newId[static_cast<std::size_t>(start)] : -1;

  // The moves by new from-id, targets renamed.
  m_start.assign(idCount + 1, 0);
  m_moves.clear();
  m_moves.reserve(m_pending.size());
  for (std::size_t n = 0; n < idCount; ++n) {
    const auto old = static_cast<std::size_t>(order[n]);
    for (int k = begin[old]; k < begin[old + 1]; ++k) {
      const Pending& p = *byFrom[static_cast<std::size_t>(k)];
      m_moves.push_back({m_newId[static_cast<std::size_t>(p.to)], p.symbol, -1});
    }
    m_start[n + 1] = static_cast<int>(m_moves.size());
  }

  // Slots: symbol by symbol, each distinct target once, in the order of the
  // moves.  `slotOf` holds, per id, its slot within the symbol being
  // numbered; it is reset from the symbol's own moves, so the whole pass
  // stays O(ids + symbols + moves).
  std::vector<int> bySymbol(static_cast<std::size_t>(m_nSymbols) + 1, 0);
  for (const Move& move : m_moves) {
    ++bySymbol[static_cast<std::size_t>(move.symbol) + 1];
  }
  for (std::size_t c = 1; c < bySymbol.size(); ++c) {
    bySymbol[c] += bySymbol[c - 1];
  }
  std::vector<Move*> bySlotOrder(m_moves.size());
  {
    std::vector<int> next(bySymbol.begin(), bySymbol.end() - 1);
    for (Move& move : m_moves) {
      bySlotOrder[static_cast<std::size_t>(next[static_cast<std::size_t>(move.symbol)]++)] = &move;
    }
  }
  std::vector<int> slotOf(idCount, -1);
  m_firstSlot.assign(static_cast<std::size_t>(m_nSymbols) + 1, 0);
  int slots = 0;
  for (int c = 0; c < m_nSymbols; ++c) {
    m_firstSlot[static_cast<std::size_t>(c)] = slots;
    const auto from = static_cast<std::size_t>(bySymbol[static_cast<std::size_t>(c)]);
    const auto to = static_cast<std::size_t>(bySymbol[static_cast<std::size_t>(c) + 1]);
    for (std::size_t k = from; k < to; ++k) {
      int& at = slotOf[static_cast<std::size_t>(bySlotOrder[k]->to)];
      if (at < 0) {
        at = slots++;
      }
      bySlotOrder[k]->slot = at;
    }
    for (std::size_t k = from; k < to; ++k) {
      slotOf[static_cast<std::size_t>(bySlotOrder[k]->to)] = -1;
    }
  }
  m_firstSlot[static_cast<std::size_t>(m_nSymbols)] = slots;
  m_pending.clear();
  m_pending.shrink_to_fit();
}

std::vector<char> CIntegerNfa::Finals(const CAutomaton& nfa) const {
  std::vector<char> finals(static_cast<std::size_t>(m_nIds), 0);
  const int states = std::clamp(nfa.m_nStates, 0, static_cast<int>(nfa.m_states.size()));
  for (int i = 0; i < states; ++i) {
    const int id = m_bByPosition ? i : m_firstId[static_cast<std::size_t>(i)];
    if (id < m_nIds && nfa.m_states[static_cast<std::size_t>(i)].m_bFinal) {
      finals[static_cast<std::size_t>(m_newId[static_cast<std::size_t>(id)])] = 1;
    }
  }
  return finals;
}

std::vector<char> CIntegerNfa::Finals(const std::vector<char>& finalByNumber) const {
  std::vector<char> finals(static_cast<std::size_t>(m_nIds), 0);
  const int numbers = std::min(m_nIds, static_cast<int>(finalByNumber.size()));
  for (int i = 0; i < numbers; ++i) {
    if (finalByNumber[static_cast<std::size_t>(i)] != 0) {
      finals[static_cast<std::size_t>(m_newId[static_cast<std::size_t>(i)])] = 1;
    }
  }
  return finals;
}

std::vector<int> CIntegerNfa::Positions() const {
  std::vector<int> positions(static_cast<std::size_t>(m_nIds), -1);
  for (std::size_t read = 0; read < m_newId.size(); ++read) {
    const int id = m_newId[read];
    if (id >= 0) {
      positions[static_cast<std::size_t>(id)] = m_bByPosition ? static_cast<int>(read) : m_firstPosition[read];
    }
  }
  return positions;
}
