// What RunWithProgress lets the tests of windows change and see: the delay
// before its window shows, a function called once it is shown, and the
// window shown now.  The window library keeps the state; only
// winlib/testing/ sets it (SetProgressDelayForTests and the like).
#pragma once

#include <functional>

#include "winlib/Types.h"

class QDialog;

struct CProgressSeam {
  int m_nDelayMs = -1;                              // kProgressDelayMs when negative
  std::function<void(const CString&)> m_shownHook;  // called once the window shows, with its text
  QDialog* m_pShown = nullptr;                      // the progress window in its exec(), or null
};

CProgressSeam& ProgressSeam();
