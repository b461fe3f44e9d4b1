// A student's answer to a step of the subset construction: the NFA set the
// step reaches, typed as "B,@" or "{B, @}" (steps/SetAnswer.cpp).
#pragma once

#include <vector>

#include "automata/Nfa.h"
#include "grammar/Types.h"
#include "steps/SubsetSteps.h"

class CSetAnswer {
 public:
  // Longer answers are refused before they are read.
  static constexpr int MAX_LENGTH = 1000;

  // The verdict on one answer.  An answer that does not parse is not
  // judged: `judged` false, and the hint says what is wrong with it.
  struct Verdict {
    bool judged = false;
    bool right = false;
    CString hint;  // on a wrong or malformed answer
  };

  // Reads a set of the NFA's state names: names separated by commas and/or
  // blanks, optionally inside one pair of braces; "{}" is the empty set.
  // Gives the states' positions, ascending and each once; false, with a
  // hint and `positions` untouched, when the text is no such set.
  static bool Parse(const CNfa& nfa, const CString& text, std::vector<int>& positions, CString& hint);

  // Judges the answer to step `step` against the set it reaches; a wrong
  // answer's hint spells out the moves: "From A on a you reach B; from B on
  // a you reach @".
  static Verdict Judge(const CSubsetSteps& steps, int step, const CString& text);
};
