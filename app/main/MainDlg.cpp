// The main window: construction, start-up, painting, the About box and the
// table that sends every menu command to its handler.  The commands
// themselves live by family in MainDlgGrammarCommands.cpp (grammar and
// string), MainDlgFileCommands.cpp (grammar files),
// MainDlgAutomatonCommands.cpp (NFA and DFA), MainDlgSubstringCommands.cpp
// (accepted substrings and their derivation trees) and
// MainDlgExpressionCommands.cpp (expressions and conversions).
#include "app/main/MainDlg.h"

#include "app/main/StartupPicture.h"
#include "app/res/ResourceIds.h"
#include "winlib/Accelerators.h"
#include "winlib/App.h"

namespace {

// Menu 130's commands.  Exit is the dialog's own OK processing, which ends
// the modal loop and with it the program (after offering unsaved changes for
// saving).
const CCommandEntry<CMainDlg> kMainCommands[] = {
    {ID_GRAMMAR_NEW, &CMainDlg::OnNew},
    {ID_GRAMMAR_EDIT, &CMainDlg::OnEdit},
    {ID_GRAMMAR_OPEN, &CMainDlg::OnOpen},
    {ID_GRAMMAR_SAVE, &CMainDlg::OnSave},
    {ID_GRAMMAR_SAVE_AS, &CMainDlg::OnSaveAs},
    {ID_GRAMMAR_SUMMARY, &CMainDlg::OnSummaryInfo},
    {ID_GRAMMAR_EXIT, &CMainDlg::OnOK},
    {ID_NFA_SHOW, &CMainDlg::OnNfaShow},
    {ID_DFA_SHOW, &CMainDlg::OnDfaShow},
    {ID_DFA_MINIMIZE, &CMainDlg::OnDfaMinimize},
    {ID_STRING_ACCEPT, &CMainDlg::OnStringAccept},
    {ID_STRING_SUBSTRINGS, &CMainDlg::OnSubstringsAccepted},
    {ID_HELP_ABOUT, &CMainDlg::OnAbout},
    {ID_GRAMMAR_NEW_EXPRESSION, &CMainDlg::OnNewFromExpression},
    {ID_GRAMMAR_SHOW_EXPRESSION, &CMainDlg::OnShowExpression},
    {ID_GRAMMAR_TO_RIGHT_LINEAR, &CMainDlg::OnConvertToRightLinear},
    {ID_GRAMMAR_TO_LEFT_LINEAR, &CMainDlg::OnConvertToLeftLinear},
    {ID_GRAMMAR_SMALLEST, &CMainDlg::OnSmallestGrammar},
    {ID_GRAMMAR_COMPARE, &CMainDlg::OnCompareWith},
    {ID_GRAMMAR_FACTS, &CMainDlg::OnLanguageFacts},
    {ID_STRING_MULTIPLE_RUN, &CMainDlg::OnMultipleRun},
    {ID_GRAMMAR_UNDO, &CMainDlg::OnUndo},
    {ID_GRAMMAR_REDO, &CMainDlg::OnRedo},
    {ID_RECENT_CLEAR, &CMainDlg::OnClearRecent},
    {ID_HELP_KEYBOARD, &CMainDlg::OnKeyboardHelp},
    {ID_HELP_USER_GUIDE, &CMainDlg::OnUserGuide},
};

// The timer that opens the command line's file.
constexpr unsigned kOpenAtStartTimer = 1;

}  // namespace

CMainDlg::CMainDlg(CWnd* pParent) : CDialog(IDD_MAIN, pParent), m_hIcon(LoadAppIcon(IDR_MAINFRAME)) {}

CMainDlg::~CMainDlg() {
  // The child windows go before the members they read from this window.
  DestroyWindow();
}

bool CMainDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // The About item of the system menu: the window manager's menu is out of
  // reach here (GetSystemMenu gives none), so Help > About is the way in;
  // OnSysCommand still answers the About command.
  SetIcon(m_hIcon, true);
  SetIcon(m_hIcon, false);
  if (m_bFirstInit) {
    // The current folder first, then the installed data folder, then next
    // to the program; no picture at all leaves the bitmap empty, silently.
    LoadStartupPicture(m_bmpBackground, StartupPictureCandidates(GetProgramFolder()));
    m_wndSplash.Create(this);
    m_wndSplash.ShowWindow(SW_SHOW);
    m_bFirstInit = false;
  }
  if (!m_strOpenAtStart.empty()) {
    // Opened from the event loop, once the window is on screen, so that a
    // refusal's message has a window to stand over.
    SetTimer(kOpenAtStartTimer, 0);
  }
  // Redo's second key; Ctrl+Z and Ctrl+Shift+Z are the menu items' own.
  SetAccelerators(*this, {{FCONTROL, 'Y', ID_GRAMMAR_REDO}});
  if (m_bKeepSettings) LoadSettings();
  UpdateRecentItems();
  UpdateTitle();
  return true;
}

void CMainDlg::OnTimer(unsigned id) {
  if (id != kOpenAtStartTimer) return;
  KillTimer(kOpenAtStartTimer);
  const CString path = m_strOpenAtStart;
  m_strOpenAtStart.clear();
  OpenGrammarFile(path);
}

void CMainDlg::OnPaint() {
  if (!IsIconic()) {
    CDialog::OnPaint();
    return;
  }
  // Minimised: the icon centred in the client rectangle.
  CPaintDC dc(this);
  CRect rect;
  GetClientRect(&rect);
  const int cxIcon = GetSystemMetrics(SM_CXICON);
  const int cyIcon = GetSystemMetrics(SM_CYICON);
  const int x = (rect.Width() - cxIcon + 1) / 2;
  const int y = (rect.Height() - cyIcon + 1) / 2;
  dc.DrawIcon(x, y, m_hIcon);
}

void CMainDlg::OnSysCommand(unsigned id) {
  if ((id & 0xFFF0) == IDM_ABOUTBOX) {
    CAboutDlg dlgAbout;
    dlgAbout.DoModal();
  } else {
    CDialog::OnSysCommand(id);
  }
}

bool CMainDlg::OnCommand(int id) {
  if (id >= ID_RECENT_FILE_FIRST && id <= ID_RECENT_FILE_LAST) {
    OnOpenRecent(id - ID_RECENT_FILE_FIRST);
    return true;
  }
  return DispatchCommand(this, kMainCommands, id) || CDialog::OnCommand(id);
}

void CMainDlg::TakeOverNewGrammar() {
  if (!m_bNewGrammarPending) return;
  RecordGrammarStep("New");
  m_grammar = m_dlgNewGrammar.m_grammar;
  m_bNewGrammarPending = false;
  // A grammar entered anew belongs to no file: Save asks for a name.
  m_strPathName.clear();
  m_strFileHeader.clear();
  m_grammarSaved = CGrammar();
  UpdateTitle();
}

void CMainDlg::OnAbout() {
  CAboutDlg dlgAbout;
  dlgAbout.DoModal();
}
