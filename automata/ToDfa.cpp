// The subset construction.
//
// The DFA's start state q0 stands for the set holding only the NFA's start
// state (the NFA has no empty moves, so no closure is taken).  New sets are
// discovered breadth-first: the states are taken in position order, including
// those created along the way, and each on every symbol in alphabet order;
// a move to a set not seen before creates the next state (q1, q2, ...) with
// the transition that found it.  The classic description rescans from q0
// after every new state; since every (state, symbol) pair before the one that
// created the newest state already led to a known set, that rescan finds
// nothing new before where it left off, so one pass gives the same states in
// the same order.  Afterwards every (state, symbol) pair with a non-empty
// move gets its transition: the discovery transitions are already stored
// and are not stored twice, so the table holds them first, in discovery
// order, and then the others in state and symbol order.  The empty set never
// becomes a state: there is no dead state, and no transition where the NFA
// cannot move.
//
// Cost: one indexed move per (state, symbol) pair and one hash look-up of the
// set's canonical form, instead of quadratic set comparisons against every
// entry.  The moves found during discovery are remembered, so the second
// pass does not repeat them.
//
// The construction stops before creating state MAX_DFA_STATES + 1 and
// reports it (result false, m_bTruncated); what it built so far stays in the
// DFA, which is then not the grammar's automaton.
#include <algorithm>

#include "automata/Dfa.h"
#include "automata/Nfa.h"
#include "automata/NfaMoves.h"
#include "automata/StateSet.h"

bool CNfa::ToDfa(CDfa& dfa) const {
  const CNfaMoves moves(*this);
  const int symbols = std::clamp(m_nSymbols, 0, static_cast<int>(m_symbols.size()));
  dfa.m_symbols.assign(m_symbols.begin(), m_symbols.begin() + symbols);
  dfa.m_nSymbols = symbols;

  CStateSetList sets;
  const CString startName = dfa.NextStateName();
  dfa.AppendState(startName, IsFinalState(m_strStart));
  dfa.m_strStart = startName;
  sets.Add(startName, 1, &m_strStart);

  // reached[i * symbols + c]: the entry that state i moves to on symbol c,
  // -1 for the empty set; filled in scan order.
  std::vector<int> reached;
  bool complete = true;
  std::vector<CString> members;
  int count = 0;
  CString name;
  // Invariant: every (state, symbol) pair scanned so far leads to the empty
  // set or to an entry of `sets`.
  for (int i = 0; i < sets.m_nCount && complete; ++i) {
    for (int c = 0; c < symbols; ++c) {
      const char symbol = dfa.m_symbols[c];
      sets.GetAt(i, count, members, name);
      const bool final = moves.Move(symbol, members);
      const int size = static_cast<int>(members.size());
      if (size == 0) {
        reached.push_back(-1);
        continue;
      }
      int at = sets.Find(size, members.data());
      if (at < 0) {
        if (dfa.m_nStates >= MAX_DFA_STATES) {
          complete = false;
          break;
        }
        const CString newName = dfa.NextStateName();
        dfa.AppendState(newName, final);
        if (final) {
          dfa.m_strFinals.resize(std::clamp(dfa.m_nFinals, 0, static_cast<int>(dfa.m_strFinals.size())));
          dfa.m_strFinals.push_back(newName);
          dfa.m_nFinals = static_cast<int>(dfa.m_strFinals.size());
        }
        sets.Add(newName, size, members.data());
        at = sets.m_nCount - 1;
        dfa.m_transitions.Add(name, symbol, 1, &newName);
      }
      reached.push_back(at);
    }
  }

  const int scanned = static_cast<int>(reached.size());
  for (int pair = 0; pair < scanned; ++pair) {
    const int at = reached[pair];
    if (at >= 0) {
      dfa.m_transitions.Add(sets.m_sets[pair / symbols].m_strName, dfa.m_symbols[pair % symbols], 1,
                            &sets.m_sets[at].m_strName);
    }
  }
  dfa.m_bTruncated = !complete;
  return complete;
}
