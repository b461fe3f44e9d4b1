// The files last opened or saved, newest first, for Grammar > Open Recent:
// at most MAX_RECENT_FILES, each named once.
#pragma once

#include <vector>

#include "grammar/Types.h"

constexpr int MAX_RECENT_FILES = 8;

class CRecentFileList {
 public:
  // `path` goes to the front; an entry already there moves up, and the
  // oldest goes when the list is full.  An empty path is ignored.
  void Add(const CString& path);
  // Removes `path`; true when it was listed.
  bool Remove(const CString& path);
  void Clear() { m_paths.clear(); }

  int GetSize() const { return static_cast<int>(m_paths.size()); }
  const CString& GetPath(int index) const { return m_paths[static_cast<std::size_t>(index)]; }
  const std::vector<CString>& GetPaths() const { return m_paths; }

  // The list read back from wherever it was kept, newest first: empty,
  // repeated and relative entries, and any beyond the limit, are left out.
  void Load(const std::vector<CString>& paths);

  // The menu item of entry `index`: "&1 " and the path, the home folder
  // shown as "~", long paths shortened in the middle, '&' doubled so it
  // shows, and control characters (a tab would start the shortcut column)
  // shown as '?'.
  static CString MenuText(int index, const CString& path, const CString& home);

 private:
  std::vector<CString> m_paths;  // newest first
};
