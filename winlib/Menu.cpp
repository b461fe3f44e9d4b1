// Menus: read-only queries over the menu template, choosing an item
// through the window's real menu bar, and popup menus.
#include "winlib/Menu.h"

#include <QMenu>

#include "winlib/Wnd.h"
#include "winlib/WndImpl.h"

namespace {

bool IsSeparator(const CMenuItemTemplate& item) { return item.items.empty() && item.id == 0 && item.text.empty(); }

}  // namespace

CMenu::CMenu(CWnd* pOwner, const CMenuItemTemplate& item) : m_pOwner(pOwner), m_item(item) {
  for (const CMenuItemTemplate& sub : m_item.items) {
    m_subMenus.push_back(sub.items.empty() ? nullptr : std::make_unique<CMenu>(pOwner, sub));
  }
}

int CMenu::GetMenuItemCount() const { return static_cast<int>(m_item.items.size()); }

int CMenu::GetMenuItemID(int pos) const {
  if (pos < 0 || pos >= GetMenuItemCount()) return 0;
  const CMenuItemTemplate& item = m_item.items[static_cast<std::size_t>(pos)];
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
  if (!item.items.empty() || IsSeparator(item)) return false;
  const int id = item.id;
  CWndImpl* impl = m_pOwner->GetImpl();
  // Through the menu bar's own action when the window has one, so the
  // choice travels the road a user's click takes.
  if (impl != nullptr && impl->TriggerMenuCommand(id)) return true;
  m_pOwner->OnCommand(id);
  return true;
}

namespace {

CMenu::PopupHandler& ThePopupHandler() {
  static CMenu::PopupHandler handler;
  return handler;
}

}  // namespace

CMenu::PopupHandler CMenu::SetPopupHandler(PopupHandler handler) {
  PopupHandler previous = std::move(ThePopupHandler());
  ThePopupHandler() = std::move(handler);
  return previous;
}

int CMenu::TrackPopupMenu(CPoint point) {
  if (m_pOwner == nullptr || m_pOwner->GetImpl() == nullptr) return 0;
  // The menu runs its own event loop: the owner may lose its window
  // meanwhile, and then hears nothing.
  std::shared_ptr<CWnd*> target = m_pOwner->GetImpl()->m_pTarget;
  int chosen = 0;
  if (ThePopupHandler()) {
    chosen = ThePopupHandler()(*this, point);
  } else {
    QMenu menu;
    menu.setFont(WinlibControlFont());
    for (const CMenuItemTemplate& item : m_item.items) {
      if (IsSeparator(item)) {
        menu.addSeparator();
      } else if (item.items.empty()) {
        // A tab in the text puts the shortcut's name at the right.
        menu.addAction(ToQString(item.text))->setData(item.id);
      }
    }
    if (QAction* action = menu.exec(QPoint(point.x, point.y))) chosen = action->data().toInt();
  }
  if (chosen != 0 && *target != nullptr) (*target)->OnCommand(chosen);
  return chosen;
}
