#include "cli/StringJudge.h"

#include "automata/Dfa.h"

CStringJudge::CStringJudge(const CGrammar& grammar, Engine engine) : m_grammar(grammar) {
  for (int i = 0; i < grammar.m_nTerminals; ++i) m_bTerminal[static_cast<unsigned char>(grammar.m_terminals[i])] = true;
  m_engine = Derivation;
  // Without a start variable nothing is derived; the automaton would still
  // make a start state of the missing name (the final state "@"), so the
  // search answers.
  if (engine == Derivation || grammar.m_nLinearity == LIN_LEFT || grammar.m_nProductions == 0 ||
      grammar.m_chStart == EMPTY_SYMBOL) {
    return;
  }
  CDfa dfa;
  if (!grammar.BuildDfa(dfa)) return;  // too many states: the search answers instead
  m_dfa = CRunAutomaton(dfa);
  const int states = m_dfa.GetStateCount();
  m_next.assign(static_cast<std::size_t>(states) * 256, -1);
  const std::vector<char>& symbols = m_dfa.GetSymbols();
  for (int s = 0; s < states; ++s) {
    for (const CRunMove* move = m_dfa.MovesBegin(s); move != m_dfa.MovesEnd(s); ++move) {
      const unsigned char c = static_cast<unsigned char>(symbols[static_cast<std::size_t>(move->m_nSymbol)]);
      int& next = m_next[static_cast<std::size_t>(s) * 256 + c];
      if (next < 0) next = move->m_nTo;  // a DFA has one move per symbol; the first is kept anyway
    }
  }
  m_engine = Dfa;
}

bool CStringJudge::Accepts(const CString& text) const {
  for (const char c : text) {
    if (!m_bTerminal[static_cast<unsigned char>(c)]) return false;
  }
  if (m_engine == Derivation) {
    if (m_grammar.m_nProductions == 0 || m_grammar.m_chStart == EMPTY_SYMBOL) return false;
    int depth = 0;
    std::vector<int> path;
    // The search writes the empty string as "@", as a production does.
    return m_grammar.Derives(text.empty() ? CString("@") : text, depth, path);
  }
  int state = m_dfa.GetStart();
  for (const char ch : text) {
    if (state < 0) return false;
    state = m_next[static_cast<std::size_t>(state) * 256 + static_cast<unsigned char>(ch)];
  }
  return state >= 0 && m_dfa.IsFinal(state);
}
