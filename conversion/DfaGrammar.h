// The right-linear grammar of a minimal DFA.
#pragma once

#include "grammar/Grammar.h"
#include "language/LanguageDfa.h"

// `dfa` is a minimal complete DFA (language/LanguageMinimizer.h).  One
// variable per live state (one from which a final state can be reached):
// S for the start, then A, B, C, ... in state order, skipping S; P->aQ per
// transition between live states and P->@ per final state, state by state,
// transitions in the order of `terminals`.  States are ordered breadth-first
// from the start, successors taken in the order of `terminals` too.  The
// terminals are declared in that order (`terminals` holds the DFA's
// alphabet, and may hold more).  When that needs more than 26 variables or MAX_PRODUCTIONS
// productions, chains of states with one way in and one way out are folded
// into longer right sides (A->abB).  False with a reason, and `grammar`
// unchanged, when even that does not fit.
bool GrammarOfDfa(const CLanguageDfa& dfa, const CString& terminals, CGrammar& grammar, CString& reason);
