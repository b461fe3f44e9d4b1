// Compiling an automaton record for runs.
//
// The record holds its transitions as (from-name, symbol, target names);
// a run asks "where does state i go on symbol t" once per member of the
// current set per step, so the names are resolved into positions once,
// here, through the record's own name index.  A transition on a symbol
// outside the alphabet, or naming a state that does not exist, is left out:
// the diagram draws no edge for it either.  Repeated moves (a transition
// stored twice with its targets in another order) are kept once.
//
// Cost: O(T log T) for T stored target names; memory O(states + moves).
#include "automata/run/RunAutomaton.h"

#include <algorithm>

CRunAutomaton::CRunAutomaton(const CNfa& nfa) { Load(nfa, false); }

CRunAutomaton::CRunAutomaton(const CDfa& dfa) { Load(dfa, true); }

void CRunAutomaton::Load(const CAutomaton& automaton, bool finalByFlag) {
  std::fill(std::begin(m_nSymbolAt), std::end(m_nSymbolAt), -1);
  const int nSymbols = std::clamp(automaton.m_nSymbols, 0, static_cast<int>(automaton.m_symbols.size()));
  for (int t = 0; t < nSymbols; ++t) {
    const char symbol = automaton.m_symbols[static_cast<std::size_t>(t)];
    int& at = m_nSymbolAt[static_cast<unsigned char>(symbol)];
    if (at < 0) {  // a symbol listed twice moves by its first position
      at = static_cast<int>(m_symbols.size());
      m_symbols.push_back(symbol);
    }
  }

  const int n = std::clamp(automaton.m_nStates, 0, static_cast<int>(automaton.m_states.size()));
  m_strNames.reserve(static_cast<std::size_t>(n));
  m_bFinal.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const CState& state = automaton.m_states[static_cast<std::size_t>(i)];
    m_strNames.push_back(state.m_strName);
    m_bFinal.push_back(finalByFlag ? state.m_bFinal : automaton.IsFinalState(state.m_strName));
  }
  m_nStart = automaton.m_strStart.empty() ? -1 : automaton.FindState(automaton.m_strStart);
  if (m_nStart >= n) {
    m_nStart = -1;
  }

  const CTransitionTable& table = automaton.m_transitions;
  const int used = std::clamp(table.m_nCount, 0, static_cast<int>(table.m_items.size()));
  for (int k = 0; k < used; ++k) {
    const CTransition& entry = table.m_items[static_cast<std::size_t>(k)];
    const int t = FindSymbol(entry.m_chSymbol);
    const int from = automaton.FindState(entry.m_strFrom);
    if (t < 0 || from < 0 || from >= n) {
      continue;
    }
    const int targets = std::clamp(entry.m_nTargets, 0, static_cast<int>(entry.m_strTargets.size()));
    for (int g = 0; g < targets; ++g) {
      const int to = automaton.FindState(entry.m_strTargets[static_cast<std::size_t>(g)]);
      if (to >= 0 && to < n) {
        m_moves.push_back(CRunMove{from, t, to});
      }
    }
  }
  std::sort(m_moves.begin(), m_moves.end(), [](const CRunMove& a, const CRunMove& b) {
    if (a.m_nFrom != b.m_nFrom) return a.m_nFrom < b.m_nFrom;
    if (a.m_nSymbol != b.m_nSymbol) return a.m_nSymbol < b.m_nSymbol;
    return a.m_nTo < b.m_nTo;
  });
  m_moves.erase(std::unique(m_moves.begin(), m_moves.end()), m_moves.end());

  // Invariant after the loop: m_nFirstMove[i] is the index of the first move
  // leaving a state at position i or later.
  m_nFirstMove.assign(static_cast<std::size_t>(n) + 1, 0);
  std::size_t k = 0;
  for (int i = 0; i <= n; ++i) {
    while (k < m_moves.size() && m_moves[k].m_nFrom < i) {
      ++k;
    }
    m_nFirstMove[static_cast<std::size_t>(i)] = static_cast<int>(k);
  }
}
