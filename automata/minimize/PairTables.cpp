// The inverted successor table behind the minimisation's pair lists: a
// counting sort of the (symbol, target) pairs, O(states x symbols).
#include "automata/minimize/PairTables.h"

CPairLists::CPairLists(int states, int symbols, const std::vector<int>& successors)
    : m_nStates(states), m_nSymbols(symbols) {
  const std::size_t rows = static_cast<std::size_t>(symbols) * (states + 1);
  m_start.assign(rows + 1, 0);
  for (int p = 0; p < states; ++p) {
    for (int c = 0; c < symbols; ++c) {
      const int target = successors[static_cast<std::size_t>(p) * symbols + c];
      if (target >= 0) {
        ++m_start[static_cast<std::size_t>(c) * (states + 1) + target + 1];
      }
    }
  }
  for (std::size_t i = 1; i < m_start.size(); ++i) {
    m_start[i] += m_start[i - 1];
  }
  m_sources.resize(m_start.back());
  std::vector<int> next(m_start.begin(), m_start.end() - 1);
  for (int p = 0; p < states; ++p) {  // ascending p keeps each group ascending
    for (int c = 0; c < symbols; ++c) {
      const int target = successors[static_cast<std::size_t>(p) * symbols + c];
      if (target >= 0) {
        m_sources[next[static_cast<std::size_t>(c) * (states + 1) + target]++] = p;
      }
    }
  }
}

std::vector<char> CPairLists::ReachFinal(const std::vector<char>& final) const {
  std::vector<char> reaches(static_cast<std::size_t>(m_nStates), 0);
  std::vector<int> pending;
  for (int p = 0; p < m_nStates; ++p) {
    if (final[static_cast<std::size_t>(p)] != 0) {
      reaches[static_cast<std::size_t>(p)] = 1;
      pending.push_back(p);
    }
  }
  // Invariant: every state on the stack reaches a final state and is marked.
  while (!pending.empty()) {
    const int x = pending.back();
    pending.pop_back();
    for (int c = 0; c < m_nSymbols; ++c) {
      for (const int* u = Begin(c, x); u != End(c, x); ++u) {
        if (reaches[static_cast<std::size_t>(*u)] == 0) {
          reaches[static_cast<std::size_t>(*u)] = 1;
          pending.push_back(*u);
        }
      }
    }
  }
  return reaches;
}
