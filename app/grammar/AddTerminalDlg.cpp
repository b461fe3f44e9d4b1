/*
 * Sets up the shared symbol-entry dialog for terminals: its template and control ids, field limit,
 * the test a character must pass, and the refusal message.
 */
#include "app/grammar/AddTerminalDlg.h"

#include "app/res/GrammarTemplates.h"
#include "app/res/ResourceIds.h"

namespace {
bool IsTerminal(char c) { return IsTerminalSymbol(c); }
}  // namespace

CAddTerminalDlg::CAddTerminalDlg(CWnd* pParent)
    : CSymbolEntryDlg({IDD_ADD_TERMINAL, IDC_TERMINAL_NAME, IDC_TERMINAL_OK, IDC_TERMINAL_CANCEL, MAX_TERMINAL_ENTRY,
                       IsTerminal, "A terminal name should be a small letter"},
                      pParent) {}
