// The NFA of a left-linear grammar in integer form, ready for the subset
// construction.
#pragma once

#include <vector>

#include "automata/construct/IntegerNfa.h"
#include "grammar/Grammar.h"

class CLeftLinearNfa {
 public:
  // Builds the automaton of `grammar` read as left-linear: `finals` per id
  // of `form`, and `symbols` the alphabet in the form's index order (the
  // grammar's terminals in order of entry).
  static void Build(const CGrammar& grammar, CIntegerNfa& form, std::vector<char>& finals, CString& symbols);
};
