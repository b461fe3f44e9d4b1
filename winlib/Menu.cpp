// Menus: read-only queries over the menu template, choosing an item
// through the window's real menu bar, and popup menus.
#include "winlib/Menu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "winlib/Wnd.h"
#include "winlib/WndImpl.h"

namespace {

// An item with no children, id 0 and no text counts as a separator; every query below uses this
// test rather than a flag.
bool IsSeparator(const CMenuItemTemplate& item) { return item.items.empty() && item.id == 0 && item.text.empty(); }

}  // namespace

// m_subMenus runs parallel to m_item.items: entry i is a child CMenu for a drop-down item and null
// for a leaf or separator, so GetSubMenu can index by position. Each child keeps its own copy of
// its template.
CMenu::CMenu(CWnd* pOwner, const CMenuItemTemplate& item) : m_pOwner(pOwner), m_item(item) {
  for (const CMenuItemTemplate& sub : m_item.items) {
    m_subMenus.push_back(sub.items.empty() ? nullptr : std::make_unique<CMenu>(pOwner, sub));
  }
}

int CMenu::GetMenuItemCount() const { return static_cast<int>(m_item.items.size()); }

int CMenu::GetMenuItemID(int pos) const {
  if (pos < 0 || pos >= GetMenuItemCount()) return 0;
  const CMenuItemTemplate& item = m_item.items[static_cast<std::size_t>(pos)];
  // A drop-down item answers -1 whatever id its template holds; an out-of-range position answers
  // 0, the same as a separator.
  if (!item.items.empty()) return -1;
  return IsSeparator(item) ? 0 : item.id;
}

CString CMenu::GetMenuString(int pos) const {
  if (pos < 0 || pos >= GetMenuItemCount()) return CString();
  return m_item.items[static_cast<std::size_t>(pos)].text;
}

CMenu* CMenu::GetSubMenu(int pos) const {
  if (pos < 0 || pos >= GetMenuItemCount()) return nullptr;
  return m_subMenus[static_cast<std::size_t>(pos)].get();
}

bool CMenu::Choose(int pos) {
  if (pos < 0 || pos >= GetMenuItemCount() || m_pOwner == nullptr) return false;
  const CMenuItemTemplate& item = m_item.items[static_cast<std::size_t>(pos)];
  // Drop-down items and separators carry no command to run.
  if (!item.items.empty() || IsSeparator(item)) return false;
  // A greyed or hidden item cannot be chosen, as in the real menu.
  if (item.flags & (MF_GRAYED | MF_HIDDEN)) return false;
  const int id = item.id;
  CWndImpl* impl = m_pOwner->GetImpl();
  // Through the menu bar's own action when the window has one, so the
  // choice travels the road a user's click takes.
  if (impl != nullptr && impl->TriggerMenuCommand(id)) return true;
  // With no impl, or when TriggerMenuCommand returns false, the command goes straight to the
  // owner, so Choose still works for a window without a real menu bar.
  m_pOwner->OnCommand(id);
  return true;
}

namespace {

// Applies `change` to every item of `item`'s tree with command `id`.
bool ChangeTemplateItems(CMenuItemTemplate& item, int id, const std::function<void(CMenuItemTemplate&)>& change) {
  bool found = false;
  for (CMenuItemTemplate& sub : item.items) {
    if (!sub.items.empty()) {
      // The recursive call stands before || so it runs for every sub-tree even after found is
      // true; with the operands swapped, later sub-trees would be skipped.
      found = ChangeTemplateItems(sub, id, change) || found;
    } else if (!IsSeparator(sub) && sub.id == id) {
      change(sub);
      found = true;
    }
  }
  return found;
}

}  // namespace

bool CMenu::ChangeItems(int id, const std::function<void(CMenuItemTemplate&)>& change) {
  // Both copies change: the tree held in m_item and each child CMenu's own copy, so queries
  // through GetSubMenu see the same state as this menu.
  bool found = ChangeTemplateItems(m_item, id, change);
  for (const std::unique_ptr<CMenu>& sub : m_subMenus) {
    if (sub) found = sub->ChangeItems(id, change) || found;
  }
  return found;
}

namespace {

// The real menu bar's actions for command `id` of `owner`'s window.
std::vector<QAction*> MenuBarActions(CWnd* owner, int id) {
  std::vector<QAction*> actions;
  if (owner == nullptr || owner->GetImpl() == nullptr || !owner->GetImpl()->m_pMenuBar) return actions;
  // findChildren searches the whole tree under the menu bar, so actions inside nested drop-down
  // menus are found too. An action without data never matches, even for id 0.
  for (QAction* action : owner->GetImpl()->m_pMenuBar->findChildren<QAction*>()) {
    if (action->menu() == nullptr && !action->isSeparator() && action->data().isValid() &&
        action->data().toInt() == id) {
      actions.push_back(action);
    }
  }
  return actions;
}

}  // namespace

int CMenu::EnableMenuItem(int id, unsigned nEnable) {
  int previous = -1;
  const bool grayed = (nEnable & MF_GRAYED) != 0;
  ChangeItems(id, [&](CMenuItemTemplate& item) {
    // previous takes the MF_GRAYED bit of the first matching item reached (this menu's tree before
    // its children), so 0 means it was enabled; it stays -1 when nothing matched.
    if (previous < 0) previous = static_cast<int>(item.flags & MF_GRAYED);
    item.flags = grayed ? (item.flags | MF_GRAYED) : (item.flags & ~MF_GRAYED);
  });
  // The real actions are updated whether or not the template had a match.
  for (QAction* action : MenuBarActions(m_pOwner, id)) action->setEnabled(!grayed);
  return previous;
}

bool CMenu::ModifyMenu(int id, unsigned nFlags, int nIDNewItem, const CString& text) {
  (void)nFlags;  // always by command; the item keeps its state
  const bool found = ChangeItems(id, [&](CMenuItemTemplate& item) {
    item.id = nIDNewItem;
    item.text = text;
  });
  for (QAction* action : MenuBarActions(m_pOwner, id)) {
    action->setText(ToQString(text));
    // From here on the action carries nIDNewItem, so later calls must name this item by its new
    // id.
    action->setData(nIDNewItem);
    // For "&Undo Open\tCtrl+Z" the shortcut becomes "Ctrl+Z"; a text without a tab clears any
    // earlier shortcut.
    const std::size_t tab = text.find('\t');
    action->setShortcut(tab == CString::npos
                            ? QKeySequence()
                            : QKeySequence(ToQString(text.substr(tab + 1)), QKeySequence::PortableText));
  }
  return found;
}

bool CMenu::ShowMenuItem(int id, bool bShow) {
  const bool found = ChangeItems(
      id, [&](CMenuItemTemplate& item) { item.flags = bShow ? (item.flags & ~MF_HIDDEN) : (item.flags | MF_HIDDEN); });
  for (QAction* action : MenuBarActions(m_pOwner, id)) action->setVisible(bShow);
  return found;
}

namespace {

PopupMenuHandler& CurrentPopupHandler() {
  static PopupMenuHandler handler;
  return handler;
}

int ShowRealPopup(const CMenuItemTemplate& menu, int x, int y, CWnd* pWnd) {
  // Without a GUI application nothing is shown and 0, meaning no choice, is returned.
  if (!HaveGuiApplication()) return 0;
  QWidget* parent = nullptr;
  if (pWnd != nullptr && pWnd->GetImpl() != nullptr) parent = pWnd->GetImpl()->m_pFrame;
  QMenu popup(parent);
  for (const CMenuItemTemplate& item : menu.items) {
    if (IsSeparator(item)) {
      popup.addSeparator();
      continue;
    }
    QAction* action = popup.addAction(ToQString(item.text));
    action->setData(item.id);
    action->setEnabled(!(item.flags & MF_GRAYED));
    if (item.flags & MF_CHECKED) {
      action->setCheckable(true);
      action->setChecked(true);
    }
  }
  // exec blocks until the menu closes; dismissing it gives a null action and so 0.
  QAction* chosen = popup.exec(QPoint(x, y));
  return chosen == nullptr ? 0 : chosen->data().toInt();
}

}  // namespace

bool CMenu::CreatePopupMenu() {
  // The owner is kept; only the items and their drop-downs are cleared.
  m_item = CMenuItemTemplate{};
  m_subMenus.clear();
  return true;
}

bool CMenu::AppendMenu(unsigned nFlags, int nIDNewItem, const CString& text) {
  CMenuItemTemplate item;
  if (!(nFlags & MF_SEPARATOR)) {
    item.text = text;
    item.id = nIDNewItem;
    // Only the grey and check bits are stored; for MF_SEPARATOR the item stays as
    // default-constructed.
    item.flags = nFlags & (MF_GRAYED | MF_CHECKED);
  }
  m_item.items.push_back(item);
  // Keeps m_subMenus parallel to the items; appended items never get a drop-down.
  m_subMenus.push_back(nullptr);
  return true;
}

unsigned CMenu::GetMenuState(int pos) const {
  if (pos < 0 || pos >= GetMenuItemCount()) return 0;
  const CMenuItemTemplate& item = m_item.items[static_cast<std::size_t>(pos)];
  return IsSeparator(item) ? MF_SEPARATOR : item.flags;
}

int CMenu::TrackPopupMenu(unsigned nFlags, int x, int y, CWnd* pWnd) {
  // Copied, so a handler may replace itself while it runs.
  PopupMenuHandler handler = CurrentPopupHandler();
  int id = handler ? handler(*this) : ShowRealPopup(m_item, x, y, pWnd);
  // Only an enabled item of this menu can be chosen.
  bool valid = false;
  for (const CMenuItemTemplate& item : m_item.items) {
    // An id from the handler or the popup is accepted only when it matches an enabled,
    // non-separator item at this menu's top level; anything else counts as no choice, so a handler
    // answering an unknown id sends no command.
    if (id != 0 && item.id == id && !IsSeparator(item) && !(item.flags & MF_GRAYED)) valid = true;
  }
  if (!valid) id = 0;
  if (nFlags & TPM_RETURNCMD) return id;
  if (id != 0 && pWnd != nullptr) pWnd->OnCommand(id);
  // Without TPM_RETURNCMD the result is 1 or 0, not the id; with a null pWnd, a valid choice still
  // returns 1 but sends nothing.
  return id != 0 ? 1 : 0;
}

PopupMenuHandler SetPopupMenuHandler(PopupMenuHandler handler) {
  // The old handler is moved out before the new one is assigned, so the caller gets it back intact
  // and can restore it later.
  PopupMenuHandler previous = std::move(CurrentPopupHandler());
  CurrentPopupHandler() = std::move(handler);
  return previous;
}
