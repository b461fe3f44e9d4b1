// The subset construction on an NFA's integer form (automata/construct/SubsetConstruction.cpp),
// for the constructions that reach that form without an NFA's records.
#pragma once

#include <vector>

#include "automata/Dfa.h"
#include "automata/construct/IntegerNfa.h"

// Fills `dfa`, whose alphabet is already the NFA's, with the DFA of `nfa`:
// `finals` per id, `startFinal` whether the start state is final.  False,
// with m_bTruncated set, when the DFA would exceed `maxStates` states.
bool ConstructDfa(const CIntegerNfa& nfa, const std::vector<char>& finals, bool startFinal, CDfa& dfa,
                  int maxStates = MAX_DFA_STATES);
