// Judging a string on the DFA is one walk over its dense table, stopping at
// the first state from which no final state is reachable, so a table of
// 10,000 strings of 100 symbols is judged in about a million look-ups.
#include "language/StringJudge.h"

#include <cassert>

#include "language/LanguageBuilder.h"

CStringJudge::CStringJudge(const CGrammar& grammar, Engine engine, const CLanguageLimits& limits) : m_grammar(grammar) {
  for (int i = 0; i < grammar.m_nTerminals; ++i) m_bTerminal[static_cast<unsigned char>(grammar.m_terminals[i])] = true;
  m_engine = Derivation;
  if (engine == Derivation || grammar.m_nProductions == 0 || grammar.m_chStart == EMPTY_SYMBOL) return;
  CString reason;
  // Past the limits (or of no linearity) the search answers instead.
  if (!CLanguageBuilder::FromGrammar(grammar, m_dfa, reason, limits)) return;
  for (int c = 0; c < m_dfa.Symbols(); ++c) {
    m_symbol[static_cast<unsigned char>(m_dfa.m_alphabet[static_cast<std::size_t>(c)])] = c;
  }
  m_live = m_dfa.CanReachFinal();
  m_engine = Dfa;
}

CJudgement CStringJudge::Judge(const CString& text) const {
  // One DFA step per symbol, O(n); the derivation search O(P n).
  CJudgement judgement;
  if (m_engine == Derivation) {
    // Read up to the first character that is no terminal: that rejects it.
    for (const char c : text) {
      if (!m_bTerminal[static_cast<unsigned char>(c)]) return judgement;
      ++judgement.m_nSteps;
    }
    if (m_grammar.m_nProductions == 0 || m_grammar.m_chStart == EMPTY_SYMBOL) return judgement;
    int depth = 0;
    std::vector<int> path;
    // The search writes the empty string as "@", as a production does.
    judgement.m_bAccepted = m_grammar.Derives(text.empty() ? CString("@") : text, depth, path);
    return judgement;
  }
  int state = m_dfa.m_start;
  // Invariant: `state` is where the first m_nSteps symbols lead, and every
  // state passed before it could still reach a final state.
  for (const char ch : text) {
    if (m_live[static_cast<std::size_t>(state)] == 0) return judgement;
    const int symbol = m_bTerminal[static_cast<unsigned char>(ch)] ? m_symbol[static_cast<unsigned char>(ch)] : -1;
    if (symbol < 0) return judgement;
    state = m_dfa.Next(state, symbol);
    ++judgement.m_nSteps;
  }
  assert(judgement.m_nSteps == static_cast<int>(text.size()));
  judgement.m_bAccepted = m_dfa.IsFinal(state);
  return judgement;
}
