// The DFA of a right-linear grammar, straight from the grammar.
//
// The DFA commands want only the subset construction's result, not the
// NFA's records: BuildDfa runs the NFA construction's walk (NfaWalk.h, the
// one place that fixes the order of creation) into a sink that numbers the
// states itself and hands the moves straight to the integer form.  There a
// name is never spelled out: the name c + rest is the pair (c, number of
// rest), interned in a hash table of small integer keys, so a chain's names
// are made from its last letter back to its first, O(1) each, and two names
// are the same node exactly when they are equal strings.  The states, the
// moves, the start and the finals are those the records would hold, so the
// DFA (states, order, transitions, truncation) is the one BuildNfa followed
// by ToDfa gives; the walk costs O(letters) integer hashes and makes no
// state's name.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "automata/Dfa.h"
#include "automata/construct/IntegerNfa.h"
#include "automata/construct/NfaWalk.h"
#include "automata/construct/SubsetConstruction.h"
#include "base/Hash.h"
#include "base/OpenTable.h"
#include "grammar/Grammar.h"

namespace {

using nfa_walk::Letters;
using nfa_walk::WalkNfa;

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
    m_index.Reserve(static_cast<std::size_t>(letters) + 64);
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
  void Production(int /*index*/) {}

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
  CPositionTable m_index;             // key hash -> node
  std::vector<int> m_suffix;          // per k: the node of the current right side's right[k ..]
  std::vector<char> m_symbols;        // the alphabet in order of adding
  std::vector<char> m_final;          // per state number
  int m_startNode = 0;                // the start's name; the empty name until set
  // Moves as (from number, letter, target node) until Construct.
  std::vector<CIntegerNfa::NumberedMove> m_moves;

  int Intern(char letter, int rest) {
    const std::uint64_t key = (static_cast<std::uint64_t>(rest) << 8) | static_cast<unsigned char>(letter);
    const std::uint64_t hash = MixBits(key);
    const CHashedPosition* found = m_index.Find(hash, [&](const CHashedPosition& slot) {
      return slot.hash == hash && m_keys[static_cast<std::size_t>(slot.position)] == key;
    });
    if (found != nullptr) {
      return found->position;
    }
    const int node = static_cast<int>(m_keys.size());
    m_keys.push_back(key);
    m_stateOf.push_back(-1);
    m_index.Insert({hash, node});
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

bool CGrammar::BuildDfa(CDfa& dfa) const {
  CNumberedSink sink(Letters(*this));
  WalkNfa(*this, sink);
  return sink.Construct(dfa);
}
