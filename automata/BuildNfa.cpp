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
// its hash).  The grammar's checks make
// every right side "@", terminals, or terminals and one closing variable; a
// side that is none of these (a lone variable, say) cannot make the
// construction read outside it: such a side yields nothing it cannot read.
//
// Beside the records, the construction leaves the NFA the positions of each
// stored transition's two states (automata/IntegerNfa.h, CEntryPositions):
// it knows them as it goes, so the subset construction that usually follows
// need not find ~25000 long names again through a hash map.  They are kept
// only for an NFA built from nothing, whose positions are then its distinct
// names; ToDfa checks that the records still agree before it uses them.
// They cost two ints per transition.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>

#include "automata/IntegerNfa.h"
#include "automata/Nfa.h"
#include "grammar/Grammar.h"

namespace {

// The positions of each stored entry's two states, noted beside the
// records.  `usable` falls when an entry's target is not a state, which the
// positions cannot express; ToDfa then reads the records.
struct CMoveCollector {
  CEntryPositions positions;
  bool usable = true;
  // The NFA was empty when the construction began: a state it makes has no
  // transition leaving it until the construction adds one.
  bool fresh = false;

  // Notes the entry just stored, if one was: the table held `before`
  // entries, and ignores a repeat.
  void Add(const CNfa& nfa, int before, int from, int to) {
    if (nfa.m_transitions.m_nCount == before) {
      return;
    }
    if (to < 0) {
      usable = false;
    }
    positions.from.push_back(from);
    positions.to.push_back(to);
  }
};

// Reads right[0 .. reads) from `from`: chain states right[k ..] for
// k = 1 .. reads-1, then the last read into `last`.  Each chain name is made
// and hashed once, and moves into its state; the transitions read it there.
// The state read from is known by position, so it is not looked up again;
// and a chain state this call has just made (in an NFA built from nothing)
// has no transition leaving it yet, so its one transition is appended
// without the duplicate test.
void AddChain(CNfa& nfa, CMoveCollector& moves, const CString& from, const CString& right, int reads,
              const CString& last) {
  const int fromAt = nfa.FindState(from);
  if (reads < 1 || fromAt < 0) {
    return;  // AddTransition would refuse every transition of the chain
  }
  int currentAt = fromAt;  // the position of the state read from
  bool currentMade = false;  // made by this call
  std::uint64_t currentHash = CAutomaton::NameHash(from);
  const auto name = [&](int at) -> const CString& { return nfa.m_states[static_cast<std::size_t>(at)].m_strName; };
  const auto add = [&](char symbol, const CString& to, std::uint64_t toHash) {
    if (currentMade && moves.fresh) {
      nfa.m_transitions.AppendSingle(name(currentAt), currentHash, symbol, to, toHash);
    } else {
      nfa.m_transitions.AddSingle(name(currentAt), currentHash, symbol, to, toHash);
    }
  };
  for (int k = 1; k < reads; ++k) {
    CString rest = right.substr(static_cast<std::size_t>(k));
    const std::uint64_t hash = CAutomaton::NameHash(rest);
    const int states = nfa.m_nStates;
    const int at = nfa.AddState(std::move(rest), hash);
    const int before = nfa.m_transitions.m_nCount;
    add(right[k - 1], name(at), hash);
    moves.Add(nfa, before, currentAt, at);
    currentAt = at;
    currentMade = nfa.m_nStates != states;
    currentHash = hash;
  }
  const int before = nfa.m_transitions.m_nCount;
  add(right[reads - 1], last, CAutomaton::NameHash(last));
  moves.Add(nfa, before, currentAt, nfa.FindState(last));
}

}  // namespace

void CGrammar::BuildNfa(CNfa& nfa) const {
  if (m_nLinearity != LIN_NONE && m_nLinearity != LIN_RIGHT) {
    return;
  }
  const int terminals = std::clamp(m_nTerminals, 0, MAX_SYMBOLS);
  const int variables = std::clamp(m_nVariables, 0, MAX_SYMBOLS);
  const int productions = std::clamp(m_nProductions, 0, MAX_PRODUCTIONS);
  const CString accepting(1, EMPTY_SYMBOL);

  // Every letter read adds at most one state and one transition.
  int letters = 0;
  for (int i = 0; i < productions; ++i) {
    letters += static_cast<int>(m_productions[i].m_strRight.size());
  }
  nfa.Reserve(variables + 1 + letters, letters);
  // The integer form is kept only for an NFA built from nothing, whose
  // positions are then exactly the distinct names.
  const bool fresh = nfa.m_nStates == 0 && nfa.m_states.empty() && nfa.m_transitions.m_nCount == 0 &&
                     nfa.m_transitions.m_items.empty();
  nfa.KeepEntryPositions(nullptr);
  CMoveCollector moves;
  moves.fresh = fresh;
  moves.positions.from.reserve(static_cast<std::size_t>(letters));
  moves.positions.to.reserve(static_cast<std::size_t>(letters));

  for (int i = 0; i < terminals; ++i) {
    nfa.AddSymbol(m_terminals[i]);
  }
  for (int i = 0; i < variables; ++i) {
    nfa.AddState(CString(1, m_variables[i]));
  }
  // First pass: empty right sides and all-terminal right sides.
  for (int i = 0; i < productions; ++i) {
    const CProduction& production = m_productions[i];
    const CString left = production.GetLeft();
    const CString right = production.GetRight();
    if (!right.empty() && right[0] == EMPTY_SYMBOL) {
      nfa.AddState(left);
      nfa.SetFinalState(left);
    } else if (production.IsTerminating()) {
      nfa.AddState(accepting);
      nfa.SetFinalState(accepting);
      AddChain(nfa, moves, left, right, static_cast<int>(right.size()), accepting);
    }
  }
  nfa.SetStartState(CString(1, m_chStart));
  // Second pass: right sides that end in a variable.
  for (int i = 0; i < productions; ++i) {
    const CProduction& production = m_productions[i];
    if (production.IsTerminating()) {
      continue;
    }
    const CString right = production.GetRight();
    const int length = static_cast<int>(right.size());
    AddChain(nfa, moves, production.GetLeft(), right, length - 1, right.substr(length - 1));
  }
  if (fresh && moves.usable) {
    moves.positions.states = nfa.m_nStates;
    nfa.KeepEntryPositions(std::make_shared<const CEntryPositions>(std::move(moves.positions)));
  }
}
