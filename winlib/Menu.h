// Menus built from menu templates: read-only queries, running an item's
// command as a user choosing it would, and showing the items as a popup.
#pragma once

#include <functional>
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

  // Shows the items as a popup menu at `point` (screen coordinates) and
  // delivers the command of the item chosen to the owner window.  Returns
  // that command, 0 when the menu was dismissed.
  int TrackPopupMenu(CPoint point);

  // Test hook: answers popup menus instead of showing them; returns the
  // command chosen (0: dismissed).  An empty function restores the real
  // menus.  Returns the previous hook.
  using PopupHandler = std::function<int(const CMenu& menu, CPoint point)>;
  static PopupHandler SetPopupHandler(PopupHandler handler);

 private:
  CWnd* m_pOwner;
  CMenuItemTemplate m_item;
  std::vector<std::unique_ptr<CMenu>> m_subMenus;
};
