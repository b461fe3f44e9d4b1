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
//
// The DFA commands want only the subset construction's result, not the
// NFA's records: BuildDfa runs the same walk (WalkNfa below, the one place
// that fixes the order of creation) into a sink that numbers the states
// itself and hands the moves straight to the integer form.  There a name is
// never spelled out: the name c + rest is the pair (c, number of rest),
// interned in a hash table of small integer keys, so a chain's names are
// made from its last letter back to its first, O(1) each, and two names
// are the same node exactly when they are equal strings.  The states, the
// moves, the start and the finals are those the records would hold, so the
// DFA (states, order, transitions, truncation) is the one ToDfa gives; the
// walk costs O(letters) integer hashes and makes no state's name.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "automata/Dfa.h"
#include "automata/HashSlots.h"
#include "automata/IntegerNfa.h"
#include "automata/Nfa.h"
#include "automata/SubsetConstruction.h"
#include "grammar/Grammar.h"

namespace {

// The construction's walk, written once for both sinks.  A sink offers
//   AddSymbol(c), AddState(name), SetFinal(name), SetStart(name),
//   Begin(from, right) -> Node   (Node::at < 0 when `from` is no state),
//   Step(node, right, k) -> Node (state right[k ..], entered on right[k - 1]),
//   Last(node, symbol, last)     (the move into the name `last`, which need
//                                  not be a state).

// Reads right[0 .. reads) from `from`: chain states right[k ..] for
// k = 1 .. reads-1, then the last read into `last`.
template <typename Sink>
void AddChain(Sink& sink, const CString& from, const CString& right, int reads, const CString& last) {
  if (reads < 1) {
    return;  // AddTransition would refuse every transition of the chain
  }
  auto current = sink.Begin(from, right);
  if (current.at < 0) {
    return;
  }
  for (int k = 1; k < reads; ++k) {
    current = sink.Step(current, right, k);
  }
  sink.Last(current, right[reads - 1], last);
}

// Only grammars of undecided or right linearity have an NFA here.
bool Builds(const CGrammar& grammar) {
  return grammar.m_nLinearity == LIN_NONE || grammar.m_nLinearity == LIN_RIGHT;
}

// The order of creation (see the top of the file): variables, first pass,
// start, second pass.  False when the grammar's linearity is not built.
template <typename Sink>
bool WalkNfa(const CGrammar& grammar, Sink& sink) {
  if (!Builds(grammar)) {
    return false;
  }
  const int terminals = std::clamp(grammar.m_nTerminals, 0, MAX_SYMBOLS);
  const int variables = std::clamp(grammar.m_nVariables, 0, MAX_SYMBOLS);
  const int productions = std::clamp(grammar.m_nProductions, 0, MAX_PRODUCTIONS);
  const CString accepting(1, EMPTY_SYMBOL);

  for (int i = 0; i < terminals; ++i) {
    sink.AddSymbol(grammar.m_terminals[i]);
  }
  for (int i = 0; i < variables; ++i) {
    sink.AddState(CString(1, grammar.m_variables[i]));
  }
  // First pass: empty right sides and all-terminal right sides.
  for (int i = 0; i < productions; ++i) {
    const CProduction& production = grammar.m_productions[i];
    const CString& left = production.m_strLeft;
    const CString& right = production.m_strRight;
    if (!right.empty() && right[0] == EMPTY_SYMBOL) {
      sink.AddState(left);
      sink.SetFinal(left);
    } else if (production.IsTerminating()) {
      sink.AddState(accepting);
      sink.SetFinal(accepting);
      AddChain(sink, left, right, static_cast<int>(right.size()), accepting);
    }
  }
  sink.SetStart(CString(1, grammar.m_chStart));
  // Second pass: right sides that end in a variable.
  for (int i = 0; i < productions; ++i) {
    const CProduction& production = grammar.m_productions[i];
    if (production.IsTerminating()) {
      continue;
    }
    const CString& right = production.m_strRight;
    const int length = static_cast<int>(right.size());
    AddChain(sink, production.m_strLeft, right, length - 1, right.substr(length - 1));
  }
  return true;
}

// The letters of all right sides: every letter read adds at most one state
// and one transition.
int Letters(const CGrammar& grammar) {
  const int productions = std::clamp(grammar.m_nProductions, 0, MAX_PRODUCTIONS);
  int letters = 0;
  for (int i = 0; i < productions; ++i) {
    letters += static_cast<int>(grammar.m_productions[i].m_strRight.size());
  }
  return letters;
}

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

  CRecordSink(CNfa& nfa, CMoveCollector& moves) : m_nfa(nfa), m_moves(moves) {}

  void AddSymbol(char symbol) { m_nfa.AddSymbol(symbol); }
  void AddState(const CString& name) { m_nfa.AddState(name); }
  void SetFinal(const CString& name) { m_nfa.SetFinalState(name); }
  void SetStart(const CString& name) { m_nfa.SetStartState(name); }

  Node Begin(const CString& from, const CString& /*right*/) {
    const int at = m_nfa.FindState(from);
    return {at, false, at < 0 ? 0 : CAutomaton::NameHash(from)};
  }
  Node Step(const Node& current, const CString& right, int k) {
    CString rest = right.substr(static_cast<std::size_t>(k));
    const std::uint64_t hash = CAutomaton::NameHash(rest);
    const int states = m_nfa.m_nStates;
    const int at = m_nfa.AddState(std::move(rest), hash);
    const int before = m_nfa.m_transitions.m_nCount;
    Add(current, right[k - 1], Name(at), hash);
    m_moves.Add(m_nfa, before, current.at, at);
    return {at, m_nfa.m_nStates != states, hash};
  }
  void Last(const Node& current, char symbol, const CString& last) {
    const int before = m_nfa.m_transitions.m_nCount;
    Add(current, symbol, last, CAutomaton::NameHash(last));
    m_moves.Add(m_nfa, before, current.at, m_nfa.FindState(last));
  }

 private:
  CNfa& m_nfa;
  CMoveCollector& m_moves;

  const CString& Name(int at) const { return m_nfa.m_states[static_cast<std::size_t>(at)].m_strName; }
  void Add(const Node& current, char symbol, const CString& to, std::uint64_t toHash) {
    if (current.made && m_moves.fresh) {
      m_nfa.m_transitions.AppendSingle(Name(current.at), current.hash, symbol, to, toHash);
    } else {
      m_nfa.m_transitions.AddSingle(Name(current.at), current.hash, symbol, to, toHash);
    }
  }
};

// The sink that numbers the states itself, as the records would hold them
// in an NFA built from nothing (a state's number is its position), and
// keeps the moves for the integer form.  Names are nodes: node 0 is the
// empty name, and the name c + rest is the node interned under (c, node of
// rest); equal strings, and only they, get the same node.
class CNumberedSink {
 public:
  struct Node {
    int at;  // the number of the state read from
  };

  explicit CNumberedSink(int letters) {
    m_keys.reserve(static_cast<std::size_t>(letters) + 64);
    m_keys.push_back(kNoKey);  // the empty name
    m_stateOf.reserve(m_keys.capacity());
    m_stateOf.push_back(-1);
    m_index.Reserve(letters + 64);
    m_moves.reserve(static_cast<std::size_t>(letters));
    m_final.reserve(static_cast<std::size_t>(letters) + 64);
  }

  void AddSymbol(char symbol) {
    if (std::find(m_symbols.begin(), m_symbols.end(), symbol) == m_symbols.end()) {
      m_symbols.push_back(symbol);
    }
  }
  void AddState(const CString& name) { StateOf(NodeOf(name)); }
  void SetFinal(const CString& name) {
    const int state = m_stateOf[static_cast<std::size_t>(NodeOf(name))];
    if (state >= 0) {
      m_final[static_cast<std::size_t>(state)] = 1;
    }
  }
  void SetStart(const CString& name) {
    const int node = NodeOf(name);
    if (m_stateOf[static_cast<std::size_t>(node)] >= 0) {
      m_startNode = node;
    }
  }

  // Interns every suffix of `right`, from the last letter back, for Step.
  Node Begin(const CString& from, const CString& right) {
    m_suffix.resize(right.size() + 1);
    int node = 0;
    m_suffix[right.size()] = node;
    // Invariant: node is the node of right[k ..].
    for (std::size_t k = right.size(); k-- > 0;) {
      node = Intern(right[k], node);
      m_suffix[k] = node;
    }
    return {m_stateOf[static_cast<std::size_t>(NodeOf(from))]};
  }
  Node Step(const Node& current, const CString& right, int k) {
    const int at = StateOf(m_suffix[static_cast<std::size_t>(k)]);
    m_moves.push_back({current.at, static_cast<unsigned char>(right[k - 1]), m_suffix[static_cast<std::size_t>(k)]});
    return {at};
  }
  void Last(const Node& current, char symbol, const CString& last) {
    m_moves.push_back({current.at, static_cast<unsigned char>(symbol), NodeOf(last)});
  }

  // The subset construction on what the walk left: the alphabet into `dfa`,
  // then its states and transitions.
  bool Construct(CDfa& dfa) {
    const int symbols = static_cast<int>(m_symbols.size());
    dfa.m_symbols = m_symbols;
    dfa.m_nSymbols = symbols;
    int symbolIndex[256];
    std::fill(std::begin(symbolIndex), std::end(symbolIndex), -1);
    for (int c = 0; c < symbols; ++c) {
      symbolIndex[static_cast<unsigned char>(m_symbols[static_cast<std::size_t>(c)])] = c;
    }
    // Moves into a name that is no state are left out, as the records'
    // reader leaves them; so are symbols outside the alphabet.
    std::size_t kept = 0;
    for (CIntegerNfa::NumberedMove move : m_moves) {
      move.symbol = symbolIndex[move.symbol];
      move.to = m_stateOf[static_cast<std::size_t>(move.to)];
      if (move.symbol >= 0 && move.to >= 0) {
        m_moves[kept++] = move;
      }
    }
    m_moves.resize(kept);
    const int start = m_stateOf[static_cast<std::size_t>(m_startNode)];
    const int states = static_cast<int>(m_final.size());
    const CIntegerNfa form = CIntegerNfa::FromMoves(states, symbols, start, std::move(m_moves));
    const bool startFinal = start >= 0 && m_final[static_cast<std::size_t>(start)] != 0;
    return ConstructDfa(form, form.Finals(m_final), startFinal, dfa);
  }

 private:
  static constexpr std::uint64_t kNoKey = ~std::uint64_t{0};

  std::vector<std::uint64_t> m_keys;  // per node: (rest's node << 8) | letter
  std::vector<int> m_stateOf;         // per node: its state's number, -1 for none
  CHashSlots m_index;                 // key hash -> node
  std::vector<int> m_suffix;          // per k: the node of the current right side's right[k ..]
  std::vector<char> m_symbols;        // the alphabet in order of adding
  std::vector<char> m_final;          // per state number
  int m_startNode = 0;                // the start's name; the empty name until set
  // Moves as (from number, letter, target node) until Construct.
  std::vector<CIntegerNfa::NumberedMove> m_moves;

  int Intern(char letter, int rest) {
    const std::uint64_t key = (static_cast<std::uint64_t>(rest) << 8) | static_cast<unsigned char>(letter);
    const std::uint64_t hash = MixBits(key);
    int found = -1;
    m_index.ForEachMatch(hash, [&](int node) {
      if (m_keys[static_cast<std::size_t>(node)] == key) {
        found = node;
      }
    });
    if (found >= 0) {
      return found;
    }
    const int node = static_cast<int>(m_keys.size());
    m_keys.push_back(key);
    m_stateOf.push_back(-1);
    m_index.Insert(hash, node);
    return node;
  }
  int NodeOf(const CString& name) {
    int node = 0;
    for (std::size_t k = name.size(); k-- > 0;) {
      node = Intern(name[k], node);
    }
    return node;
  }
  // The state of this name, made (not final) when there is none.
  int StateOf(int node) {
    int& state = m_stateOf[static_cast<std::size_t>(node)];
    if (state < 0) {
      state = static_cast<int>(m_final.size());
      m_final.push_back(0);
    }
    return state;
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
  // The integer form is kept only for an NFA built from nothing, whose
  // positions are then exactly the distinct names.
  const bool fresh = nfa.m_nStates == 0 && nfa.m_states.empty() && nfa.m_transitions.m_nCount == 0 &&
                     nfa.m_transitions.m_items.empty();
  nfa.KeepEntryPositions(nullptr);
  CMoveCollector moves;
  moves.fresh = fresh;
  moves.positions.from.reserve(static_cast<std::size_t>(letters));
  moves.positions.to.reserve(static_cast<std::size_t>(letters));
  CRecordSink sink(nfa, moves);
  WalkNfa(*this, sink);
  if (fresh && moves.usable) {
    moves.positions.states = nfa.m_nStates;
    nfa.KeepEntryPositions(std::make_shared<const CEntryPositions>(std::move(moves.positions)));
  }
}

bool CGrammar::BuildDfa(CDfa& dfa) const {
  CNumberedSink sink(Letters(*this));
  WalkNfa(*this, sink);
  return sink.Construct(dfa);
}
