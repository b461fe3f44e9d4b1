/*
 * Sets up the shared symbol-entry dialog for variables: its template and control ids, field limit,
 * the test a character must pass, and the refusal message.
 */
#include "app/grammar/AddVariableDlg.h"

#include "app/res/GrammarTemplates.h"
#include "app/res/ResourceIds.h"

namespace {
bool IsVariable(char c) { return IsVariableSymbol(c); }
}  // namespace

CAddVariableDlg::CAddVariableDlg(CWnd* pParent)
    : CSymbolEntryDlg({IDD_ADD_VARIABLE, IDC_VARIABLE_NAME, IDC_VARIABLE_OK, IDC_VARIABLE_CANCEL, MAX_VARIABLE_ENTRY,
                       IsVariable, "A variable name should be a capital letter"},
                      pParent) {}
