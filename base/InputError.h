// One thing wrong with an input, and where: the one error record every
// reader hands back (grammar files, strings files, expressions, and
// automaton files next).  The model never shows it; the command line and
// the windows each word it their way from the same four fields.
#pragma once

#include "base/Types.h"

struct CInputError {
  CString m_strSource;  // the input as messages name it: a file, "(standard input)", "expression"
  int m_nLine = 0;      // 1-based; 0 when the error speaks of the whole input, or it has no lines
  int m_nColumn = 0;    // 1-based, in characters; 0 when the error speaks of a whole line
  CString m_strText;    // what is wrong, without the place

  // "SOURCE:LINE:COLUMN: TEXT", each place left out when it is 0.
  CString CommandLineText() const;
  // "Line N: TEXT at column C" as a window says it, without the source.
  CString WindowText() const;
};
