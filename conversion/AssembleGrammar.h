// Makes a CGrammar from the parts a conversion has worked out.
#pragma once

#include <vector>

#include "grammar/Grammar.h"

// A grammar with these variables and terminals (in this order), this start
// variable and these production texts (in this order), built through the
// grammar's own operations (AddVariable, AddTerminal, SetStart,
// AddProduction), so the result is exactly one the program accepts.  A
// production text holds at most 256 characters of right side, and at most
// MAX_PRODUCTIONS are given: the caller has checked both.  False, with the
// grammar's own reason, when any step is refused; `grammar` is then left
// as it was.
bool AssembleGrammar(const CString& variables, const CString& terminals, char start,
                     const std::vector<CString>& productions, CGrammar& grammar, CString& reason);
