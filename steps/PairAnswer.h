// A student's answer to a round of table filling: the pairs they mark as
// distinguishable in that round (steps/PairAnswer.cpp).
#pragma once

#include <utility>
#include <vector>

#include "grammar/Types.h"
#include "steps/FillingSteps.h"

class CPairAnswer {
 public:
  using Pair = std::pair<int, int>;  // two state positions, in either order

  // The verdict on one answer.  An answer naming no pair of the table is
  // not judged: `judged` false, and the hint says why.
  struct Verdict {
    bool judged = false;
    bool right = false;
    std::vector<Pair> missing;  // pairs the round marks that the answer left out, (lower, higher)
    std::vector<Pair> wrong;    // pairs the answer marks that the round does not, (lower, higher)
    CString hint;               // why one of them is missing or wrong
  };

  // Judges the pairs marked in round `round` (repetitions and order carry
  // no meaning) against the pairs that round marks.
  static Verdict Judge(const CFillingSteps& steps, int round, const std::vector<Pair>& marked);
};
