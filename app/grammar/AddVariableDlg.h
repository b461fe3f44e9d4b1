// "Add To Variables": takes one capital letter and leaves it pending for the
// owner (the New or Edit dialog) to add to its grammar.
#pragma once

#include "app/grammar/SymbolEntryDlg.h"
#include "grammar/Types.h"

class CAddVariableDlg : public CSymbolEntryDlg {
 public:
  explicit CAddVariableDlg(CWnd* pParent = nullptr);

  char m_chVariable = EMPTY_SYMBOL;  // accepted and not yet committed; '@' when none

 protected:
  char& Pending() override { return m_chVariable; }
};
