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
// Two ways in.  FromRecords reads any automaton's names through one hash map
// of views (no name copied): O(N + T) hashes of names.  A construction that
// knows each state's position as it creates it (the grammar's NFA) hands the
// moves over by position instead and hashes nothing here; such a form is
// kept beside the records it was built with and used only while they keep
// that shape (Describes).
//
// Laying out: a counting sort by from-id, then by symbol to number the
// slots, O(ids + symbols + moves); the order of moves within an id carries
// no meaning.
#include "automata/IntegerNfa.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

CIntegerNfa CIntegerNfa::FromRecords(const CAutomaton& nfa) {
  CIntegerNfa form;
  form.m_bByPosition = false;
  const int states = std::clamp(nfa.m_nStates, 0, static_cast<int>(nfa.m_states.size()));
  // Views of the automaton's own names: no name is copied.
  std::unordered_map<std::string_view, int> idOf;
  idOf.reserve(static_cast<std::size_t>(states));
  form.m_firstId.reserve(static_cast<std::size_t>(states));
  for (int i = 0; i < states; ++i) {
    const auto [at, added] = idOf.emplace(nfa.m_states[static_cast<std::size_t>(i)].m_strName, form.m_nIds);
    form.m_firstId.push_back(at->second);
    form.m_nIds += added ? 1 : 0;
  }
  const int symbols = std::clamp(nfa.m_nSymbols, 0, static_cast<int>(nfa.m_symbols.size()));
  int symbolIndex[256];
  std::fill(std::begin(symbolIndex), std::end(symbolIndex), -1);
  for (int c = symbols; c-- > 0;) {
    symbolIndex[static_cast<unsigned char>(nfa.m_symbols[static_cast<std::size_t>(c)])] = c;
  }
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
  form.Finish(form.m_nIds, symbols, start == idOf.end() ? -1 : start->second);
  return form;
}

void CIntegerNfa::Begin(int moves) {
  m_bByPosition = true;
  m_firstId.clear();
  m_pending.clear();
  m_pending.reserve(static_cast<std::size_t>(std::max(moves, 0)));
}

void CIntegerNfa::Finish(int ids, int symbols, int start) {
  m_nIds = std::max(ids, 0);
  m_nSymbols = std::max(symbols, 0);
  m_startId = start >= 0 && start < m_nIds ? start : -1;
  const auto idCount = static_cast<std::size_t>(m_nIds);
  // Moves naming an id or symbol out of range are dropped.
  m_pending.erase(std::remove_if(m_pending.begin(), m_pending.end(),
                                 [&](const Pending& p) {
                                   return p.from < 0 || p.from >= m_nIds || p.to < 0 || p.to >= m_nIds ||
                                          p.symbol < 0 || p.symbol >= m_nSymbols;
                                 }),
                  m_pending.end());

  // Slots: symbol by symbol, each distinct target once.  `slotOf` holds, per
  // id, its slot within the symbol being numbered; it is reset from the
  // symbol's own moves, so the whole pass stays O(ids + symbols + moves).
  std::vector<int> bySymbol(static_cast<std::size_t>(m_nSymbols) + 1, 0);
  for (const Pending& p : m_pending) {
    ++bySymbol[static_cast<std::size_t>(p.symbol) + 1];
  }
  for (std::size_t c = 1; c < bySymbol.size(); ++c) {
    bySymbol[c] += bySymbol[c - 1];
  }
  std::vector<int> order(m_pending.size());
  {
    std::vector<int> next(bySymbol.begin(), bySymbol.end() - 1);
    for (std::size_t k = 0; k < m_pending.size(); ++k) {
      order[static_cast<std::size_t>(next[static_cast<std::size_t>(m_pending[k].symbol)]++)] = static_cast<int>(k);
    }
  }
  std::vector<int> slot(m_pending.size());
  std::vector<int> slotOf(idCount, -1);
  m_firstSlot.assign(static_cast<std::size_t>(m_nSymbols) + 1, 0);
  int slots = 0;
  for (int c = 0; c < m_nSymbols; ++c) {
    m_firstSlot[static_cast<std::size_t>(c)] = slots;
    const int begin = bySymbol[static_cast<std::size_t>(c)];
    const int end = bySymbol[static_cast<std::size_t>(c) + 1];
    for (int k = begin; k < end; ++k) {
      const int move = order[static_cast<std::size_t>(k)];
      int& at = slotOf[static_cast<std::size_t>(m_pending[static_cast<std::size_t>(move)].to)];
      if (at < 0) {
        at = slots++;
      }
      slot[static_cast<std::size_t>(move)] = at;
    }
    for (int k = begin; k < end; ++k) {
      slotOf[static_cast<std::size_t>(m_pending[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])].to)] = -1;
    }
  }
  m_firstSlot[static_cast<std::size_t>(m_nSymbols)] = slots;

  // Grouped by from-id.
  m_start.assign(idCount + 1, 0);
  for (const Pending& p : m_pending) {
    ++m_start[static_cast<std::size_t>(p.from) + 1];
  }
  for (std::size_t i = 1; i < m_start.size(); ++i) {
    m_start[i] += m_start[i - 1];
  }
  m_moves.resize(m_pending.size());
  std::vector<int> next(m_start.begin(), m_start.end() - 1);
  for (std::size_t k = 0; k < m_pending.size(); ++k) {
    const Pending& p = m_pending[k];
    m_moves[static_cast<std::size_t>(next[static_cast<std::size_t>(p.from)]++)] = {p.to, p.symbol, slot[k]};
  }
  m_pending.clear();
  m_pending.shrink_to_fit();
}

std::vector<char> CIntegerNfa::Finals(const CAutomaton& nfa) const {
  std::vector<char> finals(static_cast<std::size_t>(m_nIds), 0);
  const int states = std::clamp(nfa.m_nStates, 0, static_cast<int>(nfa.m_states.size()));
  for (int i = 0; i < states; ++i) {
    const int id = m_bByPosition ? i : m_firstId[static_cast<std::size_t>(i)];
    if (id < m_nIds && nfa.m_states[static_cast<std::size_t>(i)].m_bFinal) {
      finals[static_cast<std::size_t>(id)] = 1;
    }
  }
  return finals;
}

void CIntegerNfa::Fingerprint(const CAutomaton& nfa) {
  m_pStates = nfa.m_states.data();
  m_nStateArray = nfa.m_states.size();
  m_nStates = nfa.m_nStates;
  m_pItems = nfa.m_transitions.m_items.data();
  m_nItemArray = nfa.m_transitions.m_items.size();
  m_nTransitions = nfa.m_transitions.m_nCount;
  m_symbols = nfa.m_symbols;
  m_strStart = nfa.m_strStart;
}

bool CIntegerNfa::Describes(const CAutomaton& nfa) const {
  return m_pStates == nfa.m_states.data() && m_nStateArray == nfa.m_states.size() &&
         m_nStates == nfa.m_nStates && m_nStates == m_nIds && m_pItems == nfa.m_transitions.m_items.data() &&
         m_nItemArray == nfa.m_transitions.m_items.size() && m_nTransitions == nfa.m_transitions.m_nCount &&
         nfa.m_nSymbols == m_nSymbols && m_symbols == nfa.m_symbols &&
         m_strStart == nfa.m_strStart;
}
