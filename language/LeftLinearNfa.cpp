// The automaton of a left-linear grammar.
//
// A left-linear derivation produces its string from the back: S => Bw means
// the string ends in w and B produces what comes before.  Read forwards, the
// string passes through B's state and then reads w into S's.  So: one state
// per variable and a new start state; A->w (terminals) is a path
// start --w--> A, A->Bw a path B --w--> A, each path with its own chain
// states; the start variable's state is the only final one.
//
// A->@ would be an empty move start --> A.  The construction has no empty
// moves, so it removes it at once: the start state gets a copy of every move
// leaving such an A, and is final when the start variable has A->@ itself.
// Nothing else is an empty move (a lone variable is never a right side), so
// the start state's moves are complete after that one copy.
//
// A production naming a symbol the grammar does not list (only an edited
// record could) is left out.  Cost: one state and one move per terminal of
// a right side, plus the copied moves: O(productions * length).
#include "language/LeftLinearNfa.h"

#include <algorithm>

void CLeftLinearNfa::Build(const CGrammar& grammar, CIntegerNfa& form, std::vector<char>& finals, CString& symbols) {
  // One state per variable and a chain per word, read forwards; O(P L).
  const int terminals = std::clamp(grammar.m_nTerminals, 0, MAX_SYMBOLS);
  const int variables = std::clamp(grammar.m_nVariables, 0, MAX_SYMBOLS);
  const int productions = std::clamp(grammar.m_nProductions, 0, MAX_PRODUCTIONS);
  symbols.assign(grammar.m_terminals, grammar.m_terminals + terminals);
  // State numbers: 0 the start, 1 + i the variable m_variables[i], then chains.
  const auto stateOf = [&](char variable) {
    const char* end = grammar.m_variables + variables;
    const char* at = std::find(grammar.m_variables, end, variable);
    return at == end ? -1 : 1 + static_cast<int>(at - grammar.m_variables);
  };
  int states = 1 + variables;
  std::vector<CIntegerNfa::NumberedMove> moves;
  std::vector<int> empty;  // states of the variables with A->@
  for (int p = 0; p < productions; ++p) {
    const CProduction& production = grammar.m_productions[p];
    const CString& right = production.m_strRight;
    const int to = production.m_strLeft.size() == 1 ? stateOf(production.m_strLeft[0]) : -1;
    if (to < 0 || right.empty()) {
      continue;
    }
    if (right == CString(1, EMPTY_SYMBOL)) {
      empty.push_back(to);
      continue;
    }
    int from = 0;
    CString word = right;
    if (IsVariableSymbol(right[0])) {
      from = stateOf(right[0]);
      word.erase(0, 1);
    }
    std::vector<int> indexes;
    for (char c : word) {
      const char* at = std::find(grammar.m_terminals, grammar.m_terminals + terminals, c);
      indexes.push_back(at == grammar.m_terminals + terminals ? -1 : static_cast<int>(at - grammar.m_terminals));
    }
    if (from < 0 || word.empty() || std::count(indexes.begin(), indexes.end(), -1) != 0) {
      continue;  // not a left-linear shape over the grammar's own symbols
    }
    // The path from --word--> to, through fresh chain states.
    for (std::size_t k = 0; k < indexes.size(); ++k) {
      const int target = k + 1 == indexes.size() ? to : states++;
      moves.push_back({from, indexes[k], target});
      from = target;
    }
  }
  // The start state takes over the moves of the variables it reaches by A->@.
  std::sort(empty.begin(), empty.end());
  empty.erase(std::unique(empty.begin(), empty.end()), empty.end());
  const std::size_t built = moves.size();
  for (std::size_t m = 0; m < built; ++m) {
    if (std::binary_search(empty.begin(), empty.end(), moves[m].from)) {
      moves.push_back({0, moves[m].symbol, moves[m].to});
    }
  }
  std::vector<char> finalByNumber(static_cast<std::size_t>(states), 0);
  const int startVariable = stateOf(grammar.m_chStart);
  if (startVariable >= 0) {
    finalByNumber[static_cast<std::size_t>(startVariable)] = 1;
    finalByNumber[0] = std::binary_search(empty.begin(), empty.end(), startVariable) ? 1 : 0;
  }
  form = CIntegerNfa::FromMoves(states, terminals, 0, std::move(moves));
  finals = form.Finals(finalByNumber);
}
