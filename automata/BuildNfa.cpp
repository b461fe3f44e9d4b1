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
// Beside the records, the construction hands the NFA its moves in integer
// form (automata/IntegerNfa.h): it knows the position of every state it
// reads from and into, so the subset construction that usually follows need
// not find ~25000 long names again through a hash map.  The form is kept only
// for an NFA built from nothing (its positions are then its distinct names)
// and only while the records keep the shape they had; ToDfa reads the
// records otherwise.  Building the form costs an array of moves and one
// linear layout pass.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>

#include "automata/IntegerNfa.h"
#include "automata/Nfa.h"
#include "grammar/Grammar.h"

namespace {

// The moves in integer form, collected beside the records (positions are
// ids: the construction's names are distinct).  `usable` falls when a move's
// target is not a state yet, which the form cannot express; ToDfa then reads
// the records.
struct CMoveCollector {
  CIntegerNfa form;
  int symbolIndex[256];
  bool usable = true;
  // The NFA was empty when the construction began: a state it makes has no
  // transition leaving it until the construction adds one.
  bool fresh = false;

  void Add(int from, char symbol, int to) {
    const int c = symbolIndex[static_cast<unsigned char>(symbol)];
    if (to < 0) {
      usable = false;
    } else if (from >= 0 && c >= 0) {
      form.AddMove(from, c, to);
    }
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
    add(right[k - 1], name(at), hash);
    moves.Add(currentAt, right[k - 1], at);
    currentAt = at;
    currentMade = nfa.m_nStates != states;
    currentHash = hash;
  }
  add(right[reads - 1], last, CAutomaton::NameHash(last));
  moves.Add(currentAt, right[reads - 1], nfa.FindState(last));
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
  nfa.KeepIntegerForm(nullptr);
  CMoveCollector moves;
  moves.fresh = fresh;
  moves.form.Begin(letters);

  for (int i = 0; i < terminals; ++i) {
    nfa.AddSymbol(m_terminals[i]);
  }
  std::fill(std::begin(moves.symbolIndex), std::end(moves.symbolIndex), -1);
  for (int c = std::clamp(nfa.m_nSymbols, 0, static_cast<int>(nfa.m_symbols.size())); c-- > 0;) {
    moves.symbolIndex[static_cast<unsigned char>(nfa.m_symbols[static_cast<std::size_t>(c)])] = c;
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
    moves.form.Finish(nfa.m_nStates, nfa.m_nSymbols, nfa.FindState(nfa.m_strStart));
    moves.form.Fingerprint(nfa);
    nfa.KeepIntegerForm(std::make_shared<const CIntegerNfa>(std::move(moves.form)));
  }
}
