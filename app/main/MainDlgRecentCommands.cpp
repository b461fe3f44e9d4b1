// Grammar > Open Recent: the files last opened or saved, newest first, with
// Clear Recent.  A listed file that has gone (or is no longer a regular
// file) is taken off the list with a message, and nothing else changes.
#include <cstdlib>

#include "app/main/MainDlg.h"
#include "app/res/ResourceIds.h"
#include "winlib/FileIO.h"
#include "winlib/Menu.h"

void CMainDlg::OnOpenRecent(int index) {
  if (index < 0 || index >= m_recentFiles.GetSize()) return;
  const CString path = m_recentFiles.GetPath(index);
  if (!IsRegularFile(path)) {
    m_recentFiles.Remove(path);
    if (m_bKeepSettings) SaveRecentFiles();
    UpdateRecentItems();
    MessageBox(path + " is no longer there, so it was removed from the recent files.\nNothing was changed.",
               "Open Recent", MB_OK | MB_ICONWARNING);
    return;
  }
  if (!QuerySaveChanges()) return;
  OpenGrammarFile(path);
}

void CMainDlg::OnClearRecent() {
  m_recentFiles.Clear();
  if (m_bKeepSettings) SaveRecentFiles();
  UpdateRecentItems();
}

void CMainDlg::AddRecentFile(const CString& path) {
  m_recentFiles.Add(path);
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
