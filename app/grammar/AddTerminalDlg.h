// "Add To Terminals": takes one small letter (the field holds two characters,
// of which only the first is used) and leaves it pending for the owner.
#pragma once

#include "app/grammar/SymbolEntryDlg.h"
#include "grammar/Types.h"

class CAddTerminalDlg : public CSymbolEntryDlg {
 public:
  explicit CAddTerminalDlg(CWnd* pParent = nullptr);

  char m_chTerminal = EMPTY_SYMBOL;  // accepted and not yet committed; '@' when none

 protected:
  char& Pending() override { return m_chTerminal; }
};
