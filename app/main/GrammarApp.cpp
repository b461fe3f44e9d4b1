// The application object: one global, whose start-up runs the main window.
#include "app/main/GrammarApp.h"

#include "app/main/MainDlg.h"

CGrammarApp theApp;

CGrammarApp::CGrammarApp() : CWinApp(nullptr) {}

bool CGrammarApp::InitInstance() {
  Enable3dControls();
  AfxEnableControlContainer();
  CMainDlg dlg;
  dlg.m_strOpenAtStart = m_strStartFile;
  dlg.m_bKeepSettings = true;
  m_pMainWnd = &dlg;
  dlg.DoModal();
  // The window is gone with the dialog object; nothing may point at it.
  m_pMainWnd = nullptr;
  return false;
}
