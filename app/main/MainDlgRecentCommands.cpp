// Grammar > Open Recent: the files last opened or saved, newest first, with
// Clear Recent.  A listed file that has gone (or is no longer a regular
// file) is taken off the list with a message, and nothing else changes.
//
// Two Orvex windows may run at once, each with its copy of the list.  So
// every change of the list is made to the list as the settings file has it
// now (another run's files included) and written at once: each run's files
// stay, newest first, instead of the last run to write taking all.
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "app/main/MainDlg.h"
#include "app/res/ResourceIds.h"
#include "winlib/FileIO.h"
#include "winlib/Menu.h"

namespace {

// Why a listed path cannot be opened as a file now, as the rest of a
// sentence that starts with the path.
CString WhyNotAFile(const CString& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return " is no longer there";
    return CString(" cannot be reached (") + std::strerror(errno) + ")";
  }
  const char* what = S_ISDIR(info.st_mode)                            ? "a folder"
                     : S_ISFIFO(info.st_mode)                         ? "a FIFO (a named pipe)"
                     : S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode) ? "a device"
                     : S_ISSOCK(info.st_mode)                         ? "a socket"
                                                                      : "something other than a file";
  return CString(" is now ") + what + ", not a grammar file";
}

}  // namespace

void CMainDlg::OnOpenRecent(int index) {
  if (index < 0 || index >= m_recentFiles.GetSize()) return;
  const CString path = m_recentFiles.GetPath(index);
  if (!IsRegularFile(path)) {
    ChangeRecentFiles([&] { m_recentFiles.Remove(path); });
    MessageBox(path + WhyNotAFile(path) + ", so it was removed from the recent files.\nNothing was changed.",
               "Open Recent", MB_OK | MB_ICONWARNING);
    return;
  }
  if (!QuerySaveChanges()) return;
  OpenGrammarFile(path);
}

void CMainDlg::OnClearRecent() {
  ChangeRecentFiles([&] { m_recentFiles.Clear(); });
}

void CMainDlg::AddRecentFile(const CString& path) {
  ChangeRecentFiles([&] { m_recentFiles.Add(path); });
}

void CMainDlg::ChangeRecentFiles(const std::function<void()>& change) {
  if (m_bKeepSettings) LoadRecentFiles();
  change();
  if (m_bKeepSettings) SaveRecentFiles();
  UpdateRecentItems();
}

void CMainDlg::UpdateRecentItems() {
  CMenu* menu = GetMenu();
  if (menu == nullptr) return;
  const char* home = std::getenv("HOME");
  for (int i = 0; i < MAX_RECENT_FILES; ++i) {
    const int id = ID_RECENT_FILE_FIRST + i;
    const bool listed = i < m_recentFiles.GetSize();
    if (listed) {
      menu->ModifyMenu(id, MF_BYCOMMAND, id,
                       CRecentFileList::MenuText(i, m_recentFiles.GetPath(i), home != nullptr ? home : ""));
    }
    menu->ShowMenuItem(id, listed);
  }
  menu->ShowMenuItem(ID_RECENT_NONE, m_recentFiles.GetSize() == 0);
  menu->EnableMenuItem(ID_RECENT_NONE, MF_BYCOMMAND | MF_GRAYED);
  menu->EnableMenuItem(ID_RECENT_CLEAR, MF_BYCOMMAND | (m_recentFiles.GetSize() > 0 ? MF_ENABLED : MF_GRAYED));
}
