// The DFA window's automaton: the subset construction's table
// (automata/construct/SubsetTable.h) made into records.
//
// The table's states become q0, q1, ... in number order; the empty set never
// becomes a state: there is no dead state, and no transition where the NFA
// cannot move.  Every (state, symbol) pair with a non-empty move gets its
// transition: first the transitions that discovered a state, in discovery
// order (the first pair of the table reaching each new state), then the
// others in state and symbol order; the discovery transitions are already
// stored and are not stored twice.  That is the order in which the classic
// construction, which rescans from q0 after every new state, would store
// them.
//
// An NFA's records are read by name, once (CIntegerNfa::FromRecords); the
// grammar's DFA path (GrammarToDfa.cpp) hands its moves over already
// numbered.  Names are never copied, compared or hashed while the sets are
// built: only the DFA's own names are made, once per state.  Cost: the
// table's, plus one name and one record per state and per transition.
//
// The construction stops before creating state maxStates + 1 and reports it
// (result false, m_bTruncated); what it built so far stays in the DFA, which
// is then not the grammar's automaton.
#include "automata/construct/SubsetConstruction.h"

#include <algorithm>
#include <vector>

#include "automata/Dfa.h"
#include "automata/Nfa.h"
#include "automata/construct/IntegerNfa.h"
#include "automata/construct/SubsetTable.h"

bool ConstructDfa(const CIntegerNfa& nfa, const std::vector<char>& finals, bool startFinal, CDfa& dfa, int maxStates) {
  const int symbols = nfa.Symbols();
  std::vector<int> columns(static_cast<std::size_t>(symbols));
  for (int c = 0; c < symbols; ++c) {
    columns[static_cast<std::size_t>(c)] = c;
  }
  // The limit counts the states the DFA held before, as the records do.
  CSubsetTable::Limits limits;
  limits.maxStates = maxStates - std::max(dfa.m_nStates, 0);
  const CSubsetTable table = CSubsetTable::Build(nfa, finals, columns, false, limits);

  std::vector<CString> names;
  names.reserve(static_cast<std::size_t>(table.m_nStates));
  for (int i = 0; i < table.m_nStates; ++i) {
    names.push_back(dfa.NextStateName());
    const CString& name = names.back();
    const bool final = i == 0 ? startFinal : table.m_final[static_cast<std::size_t>(i)] != 0;
    dfa.AppendState(name, final);
    if (i == 0) {
      dfa.m_strStart = name;
    } else if (final) {
      dfa.m_strFinals.resize(std::clamp(dfa.m_nFinals, 0, static_cast<int>(dfa.m_strFinals.size())));
      dfa.m_strFinals.push_back(name);
      dfa.m_nFinals = static_cast<int>(dfa.m_strFinals.size());
    }
  }

  const int scanned = static_cast<int>(table.m_next.size());
  const auto add = [&](int pair) {
    const int at = table.m_next[static_cast<std::size_t>(pair)];
    dfa.m_transitions.Add(names[static_cast<std::size_t>(pair / symbols)],
                          dfa.m_symbols[static_cast<std::size_t>(pair % symbols)], 1,
                          &names[static_cast<std::size_t>(at)]);
  };
  // Invariant: states 1 .. discovered have their discovery transition stored.
  int discovered = 0;
  for (int pair = 0; pair < scanned; ++pair) {
    if (table.m_next[static_cast<std::size_t>(pair)] == discovered + 1) {
      add(pair);
      ++discovered;
    }
  }
  for (int pair = 0; pair < scanned; ++pair) {
    if (table.m_next[static_cast<std::size_t>(pair)] >= 0) {
      add(pair);
    }
  }
  const bool complete = table.m_stop == CSubsetTable::STOP_NONE;
  dfa.m_bTruncated = !complete;
  return complete;
}

bool CNfa::ToDfa(CDfa& dfa) const {
  const int symbols = std::clamp(m_nSymbols, 0, static_cast<int>(m_symbols.size()));
  dfa.m_symbols.assign(m_symbols.begin(), m_symbols.begin() + symbols);
  dfa.m_nSymbols = symbols;
  const bool startFinal = IsFinalState(m_strStart);
  const CIntegerNfa form = CIntegerNfa::FromRecords(*this);
  return ConstructDfa(form, form.Finals(*this), startFinal, dfa);
}
