// The main window's settings kept between runs, through the window
// library's profile (CWinApp::GetProfileString and friends):
//
//   [RecentFiles] File1 ... File8   newest first, written at once (two runs
//                                   share it: see MainDlgRecentCommands.cpp)
//   [Files]       LastFolder        where Open and Save As start
//   [MainWindow]  X, Y              the window's place on the screen
//   [Diagrams]    Layout            0 classic, 1 layered (Graphviz)
//   [NfaWindow], [DfaWindow], [TreeWindow]
//                 X, Y, Width, Height   where the window was last left
//                 Zoom              the kind's last zoom choice: "fit", or a factor (1 is 100 %)
//
// The diagram windows' memory and the layout are handed to the profile as
// they change, so they reach the file with the profile's next write, two
// seconds later, not only when the program ends.
//
// Whatever is read is checked before it is used: a path that is not
// absolute, a number out of range or a missing entry gives the default, so
// a damaged file can never stop the program or put the window out of reach.
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "app/automata/DiagramMemory.h"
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

// The diagram windows by their pictures' names, with their sections.
const struct {
  const char* picture;
  const char* section;
} kDiagramWindows[] = {{"nfa", "NfaWindow"}, {"dfa", "DfaWindow"}, {"tree", "TreeWindow"}};

// The remembered zoom choice and window places, those that make sense.
void LoadDiagramMemory(CDiagramMemory& memory) {
  memory = CDiagramMemory{};
  for (const auto& window : kDiagramWindows) {
    const CString zoom = CWinApp::GetProfileString(window.section, "Zoom");
    // Numbers are written and read in the C locale, whatever the user's.
    std::istringstream in(zoom);
    in.imbue(std::locale::classic());
    double factor = 0;
    if (zoom == "fit") {
      memory.m_zooms[window.picture] = CDiagramZoomChoice{true, 1.0};
    } else if (in >> factor && in.eof() && factor >= CScrollDialog::kMinZoom && factor <= CScrollDialog::kMaxZoom) {
      memory.m_zooms[window.picture] = CDiagramZoomChoice{false, factor};
    }
    // Each number is checked on its own before any sum: X=19999 with
    // Width=2147483647 is damage, not a place past the end of int.
    const auto inRange = [](int v) { return v > -kMaxCoordinate && v < kMaxCoordinate; };
    const int x = CWinApp::GetProfileInt(window.section, "X", kNoPlace);
    const int y = CWinApp::GetProfileInt(window.section, "Y", kNoPlace);
    const int width = CWinApp::GetProfileInt(window.section, "Width", 0);
    const int height = CWinApp::GetProfileInt(window.section, "Height", 0);
    if (!inRange(x) || !inRange(y) || !inRange(width) || !inRange(height)) continue;
    const CRect rect{x, y, x + width, y + height};
    if (CDiagramMemory::IsUsablePlace(rect)) memory.m_places[window.picture] = rect;
  }
}

void SaveDiagramMemory(const CDiagramMemory& memory) {
  CWinApp::WriteProfileInt(kDiagrams, "Layout", CAutomatonDlg::GetSessionLayout());
  for (const auto& window : kDiagramWindows) {
    const auto zoom = memory.m_zooms.find(window.picture);
    if (zoom != memory.m_zooms.end()) {
      std::ostringstream factor;
      factor.imbue(std::locale::classic());
      factor.precision(9);
      factor << zoom->second.zoom;
      CWinApp::WriteProfileString(window.section, "Zoom", zoom->second.fit ? CString("fit") : factor.str());
    }
    const auto place = memory.m_places.find(window.picture);
    if (place == memory.m_places.end()) continue;
    CWinApp::WriteProfileInt(window.section, "X", place->second.left);
    CWinApp::WriteProfileInt(window.section, "Y", place->second.top);
    CWinApp::WriteProfileInt(window.section, "Width", place->second.Width());
    CWinApp::WriteProfileInt(window.section, "Height", place->second.Height());
  }
}

}  // namespace

void CMainDlg::LoadRecentFiles() {
  std::vector<CString> recent;
  for (int i = 0; i < MAX_RECENT_FILES; ++i) {
    recent.push_back(CWinApp::GetProfileString(kRecent, RecentKey(i)));
  }
  m_recentFiles.Load(recent);
}

void CMainDlg::LoadSettings() {
  LoadRecentFiles();
  const CString folder = CWinApp::GetProfileString(kFiles, "LastFolder");
  m_strLastFolder = !folder.empty() && folder[0] == '/' ? folder : CString();
  const int layout = CWinApp::GetProfileInt(kDiagrams, "Layout", CAutomatonDlg::Classic);
  CAutomatonDlg::SetSessionLayout(layout == CAutomatonDlg::Layered ? CAutomatonDlg::Layered : CAutomatonDlg::Classic);
  LoadDiagramMemory(CDiagramMemory::Session());
  CDiagramMemory::Session().m_onChange = [] { SaveDiagramMemory(CDiagramMemory::Session()); };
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
  // The diagram windows still open are left where they are now.
  for (CDiagramDlg* window : {static_cast<CDiagramDlg*>(&m_dlgNfa), static_cast<CDiagramDlg*>(&m_dlgDfa),
                              static_cast<CDiagramDlg*>(&m_dlgDerivationTree)}) {
    window->RememberView();
  }
  SaveDiagramMemory(CDiagramMemory::Session());
  // The program is ending: what waits in memory goes to the file now.
  CWinApp::FlushProfile();
}

void CMainDlg::SaveRecentFiles() {
  for (int i = 0; i < MAX_RECENT_FILES; ++i) {
    CWinApp::WriteProfileString(kRecent, RecentKey(i), i < m_recentFiles.GetSize() ? m_recentFiles.GetPath(i) : "");
  }
  // At once, not with the batch: another run reads it at its next change.
  CWinApp::FlushProfile();
}

void CMainDlg::NoteLastFolder(const CString& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == CString::npos || path[0] != '/') return;
  m_strLastFolder = slash == 0 ? CString("/") : path.substr(0, slash);
  if (m_bKeepSettings) CWinApp::WriteProfileString(kFiles, "LastFolder", m_strLastFolder);
}
