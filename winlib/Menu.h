// Menus built from menu templates: read-only queries, and running an item's
// command as a user choosing it would.
#pragma once

#include <memory>
#include <vector>

#include "winlib/Resources.h"

class CWnd;

class CMenu {
 public:
  CMenu(CWnd* pOwner, const CMenuItemTemplate& item);
  int GetMenuItemCount() const;
  int GetMenuItemID(int pos) const;   // 0 for a separator, -1 for a drop-down menu
  CString GetMenuString(int pos) const;  // with its "&"
  CMenu* GetSubMenu(int pos) const;
  // Chooses the item at `pos`, delivering its command to the owner window.
  bool Choose(int pos);

 private:
  CWnd* m_pOwner;
  CMenuItemTemplate m_item;
  std::vector<std::unique_ptr<CMenu>> m_subMenus;
};
