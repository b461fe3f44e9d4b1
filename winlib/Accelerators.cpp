// Accelerators are kept with the window's widgets and looked up by the
// frame before a key reaches the control that has the keyboard, so a field
// that would use the key itself (Ctrl+L, for one) never sees it.
#include "winlib/Accelerators.h"

#include "winlib/Wnd.h"
#include "winlib/WndImpl.h"

void SetAccelerators(CWnd& wnd, const std::vector<ACCEL>& table) {
  if (CWndImpl* impl = wnd.GetImpl()) impl->m_accelerators = table;
}

bool TranslateAccelerator(CWnd* pWnd, unsigned vk, unsigned modifiers) {
  CWndImpl* impl = pWnd != nullptr ? pWnd->GetImpl() : nullptr;
  if (impl == nullptr || vk == VK_UNKNOWN) return false;
  unsigned fVirt = 0;
  if (modifiers & MOD_SHIFT) fVirt |= FSHIFT;
  if (modifiers & MOD_CONTROL) fVirt |= FCONTROL;
  if (modifiers & MOD_ALT) fVirt |= FALT;
  for (const ACCEL& accel : impl->m_accelerators) {
    if (accel.fVirt == fVirt && accel.key == static_cast<int>(vk)) {
      const int cmd = accel.cmd;
      pWnd->OnCommand(cmd);
      return true;
    }
  }
  return false;
}
