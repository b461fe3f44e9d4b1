// Left-linear grammars to right-linear ones and back.
#pragma once

#include "grammar/Grammar.h"

// An equivalent right-linear grammar (a grammar that is already right-linear,
// or fits both kinds, is returned as it is).  False with a reason, `result`
// unchanged, when no grammar within the capacities (26 variables,
// MAX_PRODUCTIONS productions, right sides of 256 characters) is found.
bool ConvertToRightLinear(const CGrammar& source, CGrammar& result, CString& reason);
// The same towards a left-linear grammar.
bool ConvertToLeftLinear(const CGrammar& source, CGrammar& result, CString& reason);
