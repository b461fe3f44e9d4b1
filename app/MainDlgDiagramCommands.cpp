// The main window's automaton and substring commands.
#include "app/MainDlg.h"

void CMainDlg::OnNfaShow() {}
void CMainDlg::OnDfaShow() {}
void CMainDlg::OnDfaMinimize() {}
void CMainDlg::OnSubstringsAccepted() {}
// A cast to void uses the argument without effect, which keeps unused-parameter warnings quiet.
void CMainDlg::CollectSubstrings(const CString& text) { (void)text; }
void CMainDlg::AddCandidate(const CString& text) { (void)text; }
// The Substrings window passes its current index here.
void CMainDlg::ShowDerivationTree(int index) { (void)index; }
