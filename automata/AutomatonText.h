// A readable text form of an automaton, one fact per line, for tests and
// for looking at an automaton whose drawing seems wrong:
//
//   symbols a b
//   state S start final
//   state A
//   state @ final
//   start S
//   finals @ S
//   S -a-> bA
//   truncated
//
// The states come in position order with their flags ("start" when the name
// is the start name, "final" when the state's flag is set), then the start
// name ("start" alone when it is empty), the final-name list as stored
// ("finals" alone when empty), and the transitions in table order, each with
// all its targets.  The last line appears only for a DFA whose construction
// stopped at MAX_DFA_STATES.  Every line ends in a newline.
#pragma once

#include "automata/Dfa.h"
#include "automata/Nfa.h"
#include "grammar/Types.h"

CString ToText(const CAutomaton& automaton);
CString ToText(const CDfa& dfa);
