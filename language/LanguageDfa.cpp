// The compact complete DFA: lookups, a run on a string, and the change of
// alphabet that lets two languages over different terminals be compared.
//
// A symbol known to one side only is no error: the other side simply
// accepts no string that holds it.  OverAlphabet expresses that with a dead
// state, an existing one (non-final, looping on every symbol) when there is
// one, so that an automaton that was minimal stays minimal: its states were
// told apart by strings over its own alphabet, and a new dead state differs
// from every state that can still accept.  Cost O(states * symbols).
#include "language/LanguageDfa.h"

#include <algorithm>
#include <cassert>

int CLanguageDfa::SymbolIndex(char symbol) const {
  const auto at = std::lower_bound(m_alphabet.begin(), m_alphabet.end(), symbol, [](char a, char b) {
    return static_cast<unsigned char>(a) < static_cast<unsigned char>(b);
  });
  return at != m_alphabet.end() && *at == symbol ? static_cast<int>(at - m_alphabet.begin()) : -1;
}

bool CLanguageDfa::Accepts(const CString& text) const {
  if (m_nStates <= 0) {
    return false;
  }
  int state = m_start;
  for (char c : text) {
    const int symbol = SymbolIndex(c);
    if (symbol < 0) {
      return false;
    }
    state = Next(state, symbol);
  }
  return IsFinal(state);
}

CLanguageDfa CLanguageDfa::OverAlphabet(const CString& alphabet) const {
  // A copy with columns added, O(n k).
  CLanguageDfa result;
  result.m_alphabet = alphabet;
  result.m_nStates = m_nStates;
  result.m_start = m_start;
  result.m_final = m_final;
  const int symbols = Symbols();
  const int wanted = static_cast<int>(alphabet.size());
  // Per symbol of the new alphabet, its index here (-1: unknown here).
  std::vector<int> from(alphabet.size());
  bool unknown = false;
  for (int c = 0; c < wanted; ++c) {
    from[static_cast<std::size_t>(c)] = SymbolIndex(alphabet[static_cast<std::size_t>(c)]);
    unknown = unknown || from[static_cast<std::size_t>(c)] < 0;
  }
  int dead = -1;
  if (unknown) {
    for (int q = 0; q < m_nStates && dead < 0; ++q) {
      bool loops = !IsFinal(q);
      for (int c = 0; c < symbols && loops; ++c) {
        loops = Next(q, c) == q;
      }
      dead = loops ? q : -1;
    }
    if (dead < 0) {
      dead = result.m_nStates++;
      result.m_final.push_back(0);
    }
  }
  result.m_next.resize(static_cast<std::size_t>(result.m_nStates) * alphabet.size());
  for (int q = 0; q < result.m_nStates; ++q) {
    for (int c = 0; c < wanted; ++c) {
      const int old = from[static_cast<std::size_t>(c)];
      result.m_next[static_cast<std::size_t>(q) * alphabet.size() + static_cast<std::size_t>(c)] =
          old < 0 || q >= m_nStates ? dead : Next(q, old);
    }
  }
  assert(result.m_next.size() == static_cast<std::size_t>(result.m_nStates) * alphabet.size());
  return result;
}

CString CLanguageDfa::UnitedAlphabet(const CString& first, const CString& second) {
  CString united = first + second;
  std::sort(united.begin(), united.end(),
            [](char a, char b) { return static_cast<unsigned char>(a) < static_cast<unsigned char>(b); });
  united.erase(std::unique(united.begin(), united.end()), united.end());
  return united;
}

std::vector<char> CLanguageDfa::CanReachFinal() const {
  const int n = m_nStates;
  const int k = Symbols();
  const auto at = [](int i) { return static_cast<std::size_t>(i); };
  // The inverted moves, grouped by target: sources[begin[q] .. begin[q + 1]).
  std::vector<int> begin(at(n) + 1, 0);
  for (int p = 0; p < n; ++p) {
    for (int c = 0; c < k; ++c) {
      ++begin[at(Next(p, c)) + 1];
    }
  }
  for (int q = 0; q < n; ++q) {
    begin[at(q) + 1] += begin[at(q)];
  }
  std::vector<int> sources(at(begin[at(n)]));
  {
    std::vector<int> fill(begin.begin(), begin.end() - 1);
    for (int p = 0; p < n; ++p) {
      for (int c = 0; c < k; ++c) {
        sources[at(fill[at(Next(p, c))]++)] = p;
      }
    }
  }
  std::vector<char> reaches(at(n), 0);
  std::vector<int> stack;
  for (int q = 0; q < n; ++q) {
    if (IsFinal(q)) {
      reaches[at(q)] = 1;
      stack.push_back(q);
    }
  }
  // Invariant: every state on the stack reaches a final state and is marked.
  while (!stack.empty()) {
    const int q = stack.back();
    stack.pop_back();
    assert(reaches[at(q)] == 1);
    for (int s = begin[at(q)]; s < begin[at(q) + 1]; ++s) {
      const int p = sources[at(s)];
      if (reaches[at(p)] == 0) {
        reaches[at(p)] = 1;
        stack.push_back(p);
      }
    }
  }
  return reaches;
}
