/*
 * Opens a child dialog without blocking: an input window already open is shown and raised as it
 * is, while a data window is destroyed and created again.
 */
#include "app/main/ChildWindows.h"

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
