// Accelerators are kept with the window's widgets and looked up by the
// frame before a key reaches the control that has the keyboard, so a field
// that would use the key itself (Ctrl+L, for one) never sees it.
#include "winlib/Accelerators.h"

#include <QKeyEvent>

#include "winlib/Wnd.h"
#include "winlib/WndImpl.h"

void SetAccelerators(CWnd& wnd, const std::vector<ACCEL>& table) {
  if (CWndImpl* impl = wnd.GetImpl()) impl->m_accelerators = table;
}

bool TranslateAccelerator(CWnd* pWnd, const QKeyEvent* event) {
  CWndImpl* impl = pWnd != nullptr ? pWnd->GetImpl() : nullptr;
  if (impl == nullptr) return false;
  const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  unsigned fVirt = 0;
  if (mods & Qt::ShiftModifier) fVirt |= FSHIFT;
  if (mods & Qt::ControlModifier) fVirt |= FCONTROL;
  if (mods & Qt::AltModifier) fVirt |= FALT;
  for (const ACCEL& accel : impl->m_accelerators) {
    // Qt's key codes for letters and digits are their ASCII capitals, as
    // the virtual key codes are.
    if (accel.fVirt == fVirt && accel.key == event->key()) {
      const int cmd = accel.cmd;
      pWnd->OnCommand(cmd);
      return true;
    }
  }
  return false;
}
