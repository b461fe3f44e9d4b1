// The language of a DFA record (the DFA window's automaton) as a compact
// complete DFA, for the tests that check the language layer against the
// window's automata.  The program itself never needs it.
#pragma once

#include "automata/Dfa.h"
#include "language/LanguageDfa.h"
#include "language/LanguageSubsets.h"

// The DFA of a DFA record: its alphabet, start, final flags and
// transitions; a missing transition leads to a dead state.  False, with the
// reason, for a record the subset construction cut short, or one that
// exceeds `limits` (a record with several targets per move is read as an
// NFA).
bool LanguageOfDfaRecord(const CDfa& record, CLanguageDfa& dfa, CString& reason,
                         const CLanguageLimits& limits = CLanguageLimits());
