/*
 * Keeps recent paths newest first with no repeats. Add removes an earlier copy through Remove,
 * inserts the path at the front and trims the list to MAX_RECENT_FILES. Load applies the same
 * limit and uniqueness to stored paths and also skips any that do not start with '/'. MenuText is
 * static and only formats one entry for the menu.
 */
#include "app/main/RecentFileList.h"

#include <algorithm>
#include <string>

namespace {

// Longer paths are shown as their start, "...", and their end.
constexpr std::size_t kMaxShownPath = 60;

}  // namespace

void CRecentFileList::Add(const CString& path) {
  if (path.empty()) return;
  Remove(path);
  m_paths.insert(m_paths.begin(), path);
  if (m_paths.size() > static_cast<std::size_t>(MAX_RECENT_FILES)) m_paths.resize(MAX_RECENT_FILES);
}

bool CRecentFileList::Remove(const CString& path) {
  const auto it = std::find(m_paths.begin(), m_paths.end(), path);
  if (it == m_paths.end()) return false;
  m_paths.erase(it);
  return true;
}

void CRecentFileList::Load(const std::vector<CString>& paths) {
  m_paths.clear();
  for (const CString& path : paths) {
    if (GetSize() == MAX_RECENT_FILES) break;
    if (path.empty() || path[0] != '/') continue;
    if (std::find(m_paths.begin(), m_paths.end(), path) != m_paths.end()) continue;
    m_paths.push_back(path);
  }
}

CString CRecentFileList::MenuText(int index, const CString& path, const CString& home) {
  CString shown = path;
  // The home prefix must end at a '/' or at the path's end, so with home /home/a the path
  // /home/a/g.txt becomes ~/g.txt, while /home/ab/g.txt stays whole.
  if (!home.empty() && home != "/" && shown.compare(0, home.size(), home) == 0 &&
      (shown.size() == home.size() || shown[home.size()] == '/')) {
    shown = "~" + shown.substr(home.size());
  }
  if (shown.size() > kMaxShownPath) {
    // Cut between UTF-8 characters: never inside a multi-byte one.
    std::size_t head = kMaxShownPath / 3;
    while (head > 0 && (static_cast<unsigned char>(shown[head]) & 0xC0) == 0x80) --head;
    // The tail keeps what is left after the head and the three dots. A 100-byte ASCII path gives
    // head 20 and tail 63, so 20 + 3 + 37 = 60 bytes are shown.
    std::size_t tail = shown.size() - (kMaxShownPath - head - 3);
    while (tail < shown.size() && (static_cast<unsigned char>(shown[tail]) & 0xC0) == 0x80) ++tail;
    shown = shown.substr(0, head) + "..." + shown.substr(tail);
  }
  CString text = "&" + std::to_string(index + 1) + " ";
  for (char c : shown) {
    if (c == '&') {
      text += "&&";
    } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
      text += '?';
    } else {
      text += c;
    }
  }
  return text;
}
