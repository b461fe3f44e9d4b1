// The NFA of a right-linear grammar.
//
// The classic construction: one state per variable, one accepting state "@"
// in which every all-terminal production ends, and for a production that
// reads several terminals a chain of states, each named by the part of the
// right side still to be read (A->abc gives the chain states "bc" and "c";
// A->abB gives "bB").  Productions that share a remaining part share its
// states and transitions, because AddState ignores a name already present
// and the table ignores a transition already stored.  A variable with the
// empty production A->@ is final.
//
// The order of creation is the drawing's left-to-right order: the variables
// in the grammar's order, then "@" and the chains of all-terminal productions
// (first pass), then the chains of productions ending in a variable (second
// pass, after the start state is set).  With no start variable chosen
// (m_chStart is '@') the start state is "@" when that state exists.
//
// Only grammars of undecided or right linearity are built; any other
// linearity leaves the NFA empty.  Cost: linear in the total length of the
// state names (each chain name is built and hashed once, then found through
// its hash).  The grammar's checks make every right side "@", terminals,
// or terminals and one closing variable; a side that is none of these (a
// lone variable, say) cannot make the construction read outside it: such a
// side yields nothing it cannot read.
//
// The walk itself (the order above) is NfaWalk.h; BuildDfa follows the same
// walk without making these records (GrammarToDfa.cpp).
#include <algorithm>
#include <cstdint>
#include <utility>

#include "automata/Nfa.h"
#include "automata/construct/NfaWalk.h"
#include "grammar/Grammar.h"

namespace {

using nfa_walk::Builds;
using nfa_walk::Letters;
using nfa_walk::WalkNfa;

// The sink that writes the NFA's records.  Each chain name is made and
// hashed once, and moves into its state; the transitions read it there.
// The state read from is known by position, so it is not looked up again;
// and a chain state just made (in an NFA built from nothing) has no
// transition leaving it yet, so its one transition is appended without the
// duplicate test.
class CRecordSink {
 public:
  struct Node {
    int at;              // the position of the state read from
    bool made;           // made by the current chain
    std::uint64_t hash;  // its name's NameHash
  };

  // `fresh`: the NFA was empty when the construction began, so a state it
  // makes has no transition leaving it until the construction adds one.
  CRecordSink(CNfa& nfa, bool fresh) : m_nfa(nfa), m_bFresh(fresh) {}

  void AddSymbol(char symbol) { m_nfa.AddSymbol(symbol); }
  void AddState(const CString& name) { m_nfa.AddState(name); }
  void SetFinal(const CString& name) { m_nfa.SetFinalState(name); }
  void SetStart(const CString& name) { m_nfa.SetStartState(name); }
  void Production(int /*index*/) {}

  Node Begin(const CString& from, const CString& /*right*/) {
    const int at = m_nfa.FindState(from);
    return {at, false, at < 0 ? 0 : CAutomaton::NameHash(from)};
  }
  Node Step(const Node& current, const CString& right, int k) {
    CString rest = right.substr(static_cast<std::size_t>(k));
    const std::uint64_t hash = CAutomaton::NameHash(rest);
    const int states = m_nfa.m_nStates;
    const int at = m_nfa.AddState(std::move(rest), hash);
    Add(current, right[k - 1], Name(at), hash);
    return {at, m_nfa.m_nStates != states, hash};
  }
  void Last(const Node& current, char symbol, const CString& last) {
    Add(current, symbol, last, CAutomaton::NameHash(last));
  }

 private:
  CNfa& m_nfa;
  bool m_bFresh;

  const CString& Name(int at) const { return m_nfa.m_states[static_cast<std::size_t>(at)].m_strName; }
  void Add(const Node& current, char symbol, const CString& to, std::uint64_t toHash) {
    if (current.made && m_bFresh) {
      m_nfa.m_transitions.AppendSingle(Name(current.at), current.hash, symbol, to, toHash);
    } else {
      m_nfa.m_transitions.AddSingle(Name(current.at), current.hash, symbol, to, toHash);
    }
  }
};

}  // namespace

void CGrammar::BuildNfa(CNfa& nfa) const {
  if (!Builds(*this)) {
    return;  // the NFA is left untouched
  }
  const int variables = std::clamp(m_nVariables, 0, MAX_SYMBOLS);
  const int letters = Letters(*this);
  nfa.Reserve(variables + 1 + letters, letters);
  const bool fresh = nfa.m_nStates == 0 && nfa.m_states.empty() && nfa.m_transitions.m_nCount == 0 &&
                     nfa.m_transitions.m_items.empty();
  CRecordSink sink(nfa, fresh);
  WalkNfa(*this, sink);
}
