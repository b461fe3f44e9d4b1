// The main window's grammar and string commands.
#include "app/MainDlg.h"

void CMainDlg::OnNew() {}
void CMainDlg::OnEdit() {}
void CMainDlg::OnSummaryInfo() {}
void CMainDlg::OnStringAccept() {}
void CMainDlg::RefreshStringTerminals() {}
