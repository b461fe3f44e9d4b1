// The classes of equivalent states of a complete DFA in integer form, by
// partition refinement (automata/minimize/EquivalenceBlocks.cpp): the one
// refinement behind the DFA window's minimisation and the language answers'
// minimal automaton (language/LanguageMinimizer.h).
#pragma once

#include <vector>

// Per state of the complete DFA with `states` states over `symbols` symbols
// (the state that p moves to on c is next[p * symbols + c], every entry a
// state; final[p] != 0 when p accepts), the number of its block: two states
// share a block exactly when no string tells them apart.  Blocks are
// numbered 0 .. (number of blocks) - 1 in no particular order.
std::vector<int> EquivalenceBlocks(int states, int symbols, const std::vector<int>& next,
                                   const std::vector<char>& final);
