// Menus built from menu templates: read-only queries, running an item's
// command as a user choosing it would, and showing the items as a popup.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "winlib/Resources.h"

class CWnd;

// Item flags of menus made at run time.
constexpr unsigned MF_STRING = 0x0000;
constexpr unsigned MF_GRAYED = 0x0001;
constexpr unsigned MF_CHECKED = 0x0008;
constexpr unsigned MF_SEPARATOR = 0x0800;
// EnableMenuItem and ModifyMenu name items by their command id.
constexpr unsigned MF_BYCOMMAND = 0x0000;
constexpr unsigned MF_ENABLED = 0x0000;
// An item kept in its place but not shown (ShowMenuItem); menus of the
// window library only.
constexpr unsigned MF_HIDDEN = 0x10000;
// TrackPopupMenu: return the chosen id instead of sending it as a command.
constexpr unsigned TPM_RETURNCMD = 0x0100;

class CMenu {
 public:
  CMenu() : m_pOwner(nullptr) {}
  CMenu(CWnd* pOwner, const CMenuItemTemplate& item);

  // Menus made at run time (right-click menus): an empty pop-up menu, items
  // appended in order.  An item's text may end in a tab and its shortcut
  // ("Zoom &In\tCtrl++"), which the menu shows in its own column.
  bool CreatePopupMenu();
  bool AppendMenu(unsigned nFlags, int nIDNewItem = 0, const CString& text = CString());
  unsigned GetMenuState(int pos) const;  // the item's MF_ flags
  // Shows the pop-up menu at (x, y) in screen coordinates and waits for the
  // choice.  With TPM_RETURNCMD it returns the chosen id (0 for none);
  // otherwise it sends the chosen id to `pWnd`'s OnCommand and returns
  // whether an item was chosen.
  int TrackPopupMenu(unsigned nFlags, int x, int y, CWnd* pWnd);

  // Items of a window's menu changed while the program runs: every item
  // with command `id` in this menu and its drop-down menus, in the copy
  // these queries read and in the window's real menu bar.  EnableMenuItem
  // takes MF_ENABLED or MF_GRAYED and returns the previous state (-1: no
  // such item); ModifyMenu gives the item a new text, "&Undo Open\tCtrl+Z",
  // with its shortcut after the tab; ShowMenuItem hides an item or shows it
  // again (what MFC does by deleting and inserting items).
  int EnableMenuItem(int id, unsigned nEnable);
  bool ModifyMenu(int id, unsigned nFlags, int nIDNewItem, const CString& text);
  bool ShowMenuItem(int id, bool bShow);

  int GetMenuItemCount() const;
  int GetMenuItemID(int pos) const;      // 0 for a separator, -1 for a drop-down menu
  CString GetMenuString(int pos) const;  // with its "&"
  CMenu* GetSubMenu(int pos) const;
  // Chooses the item at `pos`, delivering its command to the owner window.
  bool Choose(int pos);

 private:
  // Applies `change` to every item with command `id` here and below; true
  // when there was one.
  bool ChangeItems(int id, const std::function<void(CMenuItemTemplate&)>& change);

  CWnd* m_pOwner;
  CMenuItemTemplate m_item;
  std::vector<std::unique_ptr<CMenu>> m_subMenus;
};

// Answers one pop-up menu (TrackPopupMenu) with the id of the item chosen, 0
// for none; tests install one instead of the real menu.
using PopupMenuHandler = std::function<int(const CMenu& menu)>;
// Installs `handler` (an empty function restores the real menus) and returns
// the previous one.
PopupMenuHandler SetPopupMenuHandler(PopupMenuHandler handler);
