// The right-linear grammar of a minimal DFA.
#pragma once

#include "conversion/MinimalDfa.h"
#include "grammar/Grammar.h"

// One variable per state: S for the start, then A, B, C, ... in state
// order, skipping S; P->aQ per transition and P->@ per final state, state
// by state, transitions in alphabet order.  The terminals are declared in
// the order of `terminals` (which holds the DFA's alphabet, and may hold
// more).  When that needs more than 26 variables or MAX_PRODUCTIONS
// productions, chains of states with one way in and one way out are folded
// into longer right sides (A->abB).  False with a reason, and `grammar`
// unchanged, when even that does not fit.
bool GrammarOfDfa(const CMinimalDfa& dfa, const CString& terminals, CGrammar& grammar, CString& reason);
