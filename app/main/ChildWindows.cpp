#include "app/main/ChildWindows.h"

#include <algorithm>

#include "winlib/Dialog.h"

void OpenInputWindow(CDialog& dlg, CWnd* owner) {
  if (dlg.IsWindow()) {
    dlg.ShowWindow(SW_SHOW);
    dlg.BringWindowToTop();
    return;
  }
  if (dlg.Create(owner)) {
    dlg.ShowWindow(SW_SHOW);
  }
}

void OpenDataWindow(CDialog& dlg, CWnd* owner) {
  if (dlg.IsWindow()) {
    dlg.DestroyWindow();
  }
  if (dlg.Create(owner)) {
    dlg.ShowWindow(SW_SHOW);
  }
}

void PlaceBeside(CWnd& wnd, const CWnd& anchor) {
  if (!wnd.IsWindow() || !anchor.IsWindowVisible()) {
    return;
  }
  constexpr int kGap = 8;
  CRect self, beside;
  wnd.GetWindowRect(&self);
  anchor.GetWindowRect(&beside);
  const CRect area = GetWorkArea(&anchor);
  const int top = std::max(area.top, std::min(beside.top, area.bottom - self.Height()));
  if (top < area.top) {
    return;  // taller than the screen
  }
  int left = beside.right + kGap;
  if (left + self.Width() > area.right) {
    left = beside.left - kGap - self.Width();
    if (left < area.left) {
      return;
    }
  }
  wnd.MoveWindow(left, top, self.Width(), self.Height());
}
