// The main window's Help commands: the keyboard shortcuts window and the
// user guide in the desktop's browser.
#include "app/main/MainDlg.h"
#include "app/main/UserGuide.h"
#include "winlib/App.h"

void CMainDlg::OnKeyboardHelp() { m_dlgKeyboardHelp.Show(this); }

void CMainDlg::OnUserGuide() {
  CString reason;
  if (!OpenUserGuide(UserGuideCandidates(GetProgramFolder()), reason)) {
    MessageBox(reason, "User Guide", MB_OK | MB_ICONINFORMATION);
  }
}
