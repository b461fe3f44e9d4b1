// The main window's settings kept between runs, through the window
// library's profile (CWinApp::GetProfileString and friends):
//
//   [RecentFiles] File1 ... File8   newest first
//   [Files]       LastFolder        where Open and Save As start
//   [MainWindow]  X, Y              the window's place on the screen
//   [Diagrams]    Layout            0 classic, 1 layered (Graphviz)
//
// Whatever is read is checked before it is used: a path that is not
// absolute, a number out of range or a missing entry gives the default, so
// a damaged file can never stop the program or put the window out of reach.
#include <string>
#include <vector>

#include "app/main/MainDlg.h"
#include "winlib/App.h"

namespace {

const char kRecent[] = "RecentFiles";
const char kFiles[] = "Files";
const char kMainWindow[] = "MainWindow";
const char kDiagrams[] = "Diagrams";

// A window placed further out than this is taken as damage.
constexpr int kMaxCoordinate = 20000;
constexpr int kNoPlace = -1000000;

CString RecentKey(int i) { return "File" + std::to_string(i + 1); }

}  // namespace

void CMainDlg::LoadSettings() {
  std::vector<CString> recent;
  for (int i = 0; i < MAX_RECENT_FILES; ++i) {
    recent.push_back(CWinApp::GetProfileString(kRecent, RecentKey(i)));
  }
  m_recentFiles.Load(recent);
  const CString folder = CWinApp::GetProfileString(kFiles, "LastFolder");
  m_strLastFolder = !folder.empty() && folder[0] == '/' ? folder : CString();
  const int layout = CWinApp::GetProfileInt(kDiagrams, "Layout", CAutomatonDlg::Classic);
  CAutomatonDlg::SetSessionLayout(layout == CAutomatonDlg::Layered ? CAutomatonDlg::Layered : CAutomatonDlg::Classic);
  const int x = CWinApp::GetProfileInt(kMainWindow, "X", kNoPlace);
  const int y = CWinApp::GetProfileInt(kMainWindow, "Y", kNoPlace);
  if (x > -kMaxCoordinate && x < kMaxCoordinate && y > -kMaxCoordinate && y < kMaxCoordinate) {
    CRect rect;
    GetWindowRect(&rect);
    MoveWindow(x, y, rect.Width(), rect.Height());
  }
}

void CMainDlg::SaveSettings() {
  CRect rect;
  GetWindowRect(&rect);
  CWinApp::WriteProfileInt(kMainWindow, "X", rect.left);
  CWinApp::WriteProfileInt(kMainWindow, "Y", rect.top);
  CWinApp::WriteProfileInt(kDiagrams, "Layout", CAutomatonDlg::GetSessionLayout());
  // The program is ending: what waits in memory goes to the file now.
  CWinApp::FlushProfile();
}

void CMainDlg::SaveRecentFiles() {
  for (int i = 0; i < MAX_RECENT_FILES; ++i) {
    CWinApp::WriteProfileString(kRecent, RecentKey(i), i < m_recentFiles.GetSize() ? m_recentFiles.GetPath(i) : "");
  }
}

void CMainDlg::NoteLastFolder(const CString& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == CString::npos || path[0] != '/') return;
  m_strLastFolder = slash == 0 ? CString("/") : path.substr(0, slash);
  if (m_bKeepSettings) CWinApp::WriteProfileString(kFiles, "LastFolder", m_strLastFolder);
}
