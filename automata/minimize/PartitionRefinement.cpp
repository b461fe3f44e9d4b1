// Finding the classes of equivalent DFA states by partition refinement.
//
// The idea (Hopcroft): start from two blocks, the final and the non-final
// states, and split blocks until every block is closed under the moves: a
// block Y is split by a splitter (B, c) into the states that move into B on c
// and those that do not.  Only the smaller half of a split needs to become a
// splitter (the other is implied by the block and the half), which bounds the
// work by O(n · symbols · log n).
//
// Where it departs from the textbook: the DFA of the subset construction has
// no dead state, so the refinement runs on the DFA completed with one: an
// extra state n, non-final, that every missing transition leads to and that
// loops on every symbol.  That is exactly the automaton the table-filling
// method judges (TableFilling.cpp), so both find the same classes: two states are
// equivalent exactly when no input tells them apart in the completed DFA.  The
// dead state is never reported, and a class is listed only when it holds two
// or more real states.
//
// The refinement itself is automata/minimize/EquivalenceBlocks.cpp, on the
// completed DFA as an integer table; here only the completing and the
// reading of the blocks as classes.
//
// Guarantee: the classes, in order of their lowest position and each in
// increasing position, are those of FindEquivalentStatesByTable.
#include <algorithm>

#include "automata/Dfa.h"
#include "automata/minimize/EquivalenceBlocks.h"

std::vector<std::vector<int>> CDfa::FindEquivalentStates() const {
  const int n = std::clamp(m_nStates, 0, static_cast<int>(m_states.size()));
  const int symbols = std::clamp(m_nSymbols, 0, static_cast<int>(m_symbols.size()));
  const std::vector<int> successors = SuccessorTable();
  const int all = n + 1;  // the real states and the dead state n
  const auto at = [](int i) { return static_cast<std::size_t>(i); };

  std::vector<int> next(at(all) * at(symbols));
  std::vector<char> final(at(all), 0);
  for (int p = 0; p < all; ++p) {
    final[at(p)] = p < n && m_states[at(p)].m_bFinal ? 1 : 0;
    for (int c = 0; c < symbols; ++c) {
      const int q = p < n ? successors[at(p) * at(symbols) + at(c)] : n;
      next[at(p) * at(symbols) + at(c)] = q < 0 ? n : q;
    }
  }
  const std::vector<int> blockOf = EquivalenceBlocks(all, symbols, next, final);

  // The classes: real states by block, in order of their lowest position.
  std::vector<int> classOf(at(all), -1);
  std::vector<std::vector<int>> groups;
  for (int p = 0; p < n; ++p) {
    int& group = classOf[at(blockOf[at(p)])];
    if (group < 0) {
      group = static_cast<int>(groups.size());
      groups.emplace_back();
    }
    groups[at(group)].push_back(p);
  }
  std::vector<std::vector<int>> classes;
  for (std::vector<int>& members : groups) {
    if (members.size() > 1) {
      classes.push_back(std::move(members));
    }
  }
  return classes;
}
