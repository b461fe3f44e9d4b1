// Moving a set of NFA states on one symbol.
//
// Described naively, a move asks HasTransition(member, symbol, state) for
// every member and every state in position order.  The answer for one member
// is the set of positions whose name is a target of some transition leaving
// the member on the symbol, taken in increasing order.  We compute those
// lists once from the table (O(transitions log)), so a move costs only the
// size of its result.
#include "tests/reference/NfaMoves.h"

#include <algorithm>

CNfaMoves::CNfaMoves(const CAutomaton& nfa) : m_nfa(nfa) {
  const int states = std::clamp(nfa.m_nStates, 0, static_cast<int>(nfa.m_states.size()));
  std::unordered_map<CString, std::vector<int>> positions;  // every position holding a name
  for (int i = 0; i < states; ++i) {
    positions[nfa.m_states[i].m_strName].push_back(i);
  }
  const CTransitionTable& table = nfa.m_transitions;
  const int count = std::clamp(table.m_nCount, 0, static_cast<int>(table.m_items.size()));
  for (int e = 0; e < count; ++e) {
    const CTransition& entry = table.m_items[e];
    auto& bySymbol = m_moves[entry.m_strFrom];
    auto slot = std::find_if(bySymbol.begin(), bySymbol.end(),
                             [&](const auto& item) { return item.first == entry.m_chSymbol; });
    if (slot == bySymbol.end()) {
      bySymbol.emplace_back(entry.m_chSymbol, std::vector<int>());
      slot = bySymbol.end() - 1;
    }
    const int targets = std::min(entry.m_nTargets, static_cast<int>(entry.m_strTargets.size()));
    for (int t = 0; t < targets; ++t) {
      const auto found = positions.find(entry.m_strTargets[t]);
      if (found != positions.end()) {
        slot->second.insert(slot->second.end(), found->second.begin(), found->second.end());
      }
    }
  }
  for (auto& [from, bySymbol] : m_moves) {
    for (auto& [symbol, targets] : bySymbol) {
      std::sort(targets.begin(), targets.end());
      targets.erase(std::unique(targets.begin(), targets.end()), targets.end());
    }
  }
}

bool CNfaMoves::Move(char symbol, std::vector<CString>& set) const {
  std::vector<CString> reached;
  bool final = false;
  for (const CString& member : set) {
    const auto found = m_moves.find(member);
    if (found == m_moves.end()) {
      continue;
    }
    for (const auto& [onSymbol, targets] : found->second) {
      if (onSymbol != symbol) {
        continue;
      }
      for (int t : targets) {
        reached.push_back(m_nfa.m_states[t].m_strName);
        final = final || m_nfa.m_states[t].m_bFinal;
      }
    }
  }
  set.swap(reached);
  return final;
}

bool NfaMove(const CNfa& nfa, char symbol, int& count, std::vector<CString>& set) {
  set.resize(std::clamp(count, 0, static_cast<int>(set.size())));
  const bool final = CNfaMoves(nfa).Move(symbol, set);
  count = static_cast<int>(set.size());
  return final;
}
