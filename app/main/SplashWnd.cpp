// The splash window.
#include "app/main/SplashWnd.h"

#include "app/main/MainDlg.h"
#include "winlib/App.h"

bool CSplashWnd::OnInitDialog() {
  CDialog::OnInitDialog();
  SetTimer(kTimerId, kTimerPeriodMs);
  return true;
}

void CSplashWnd::OnTimer(unsigned id) {
  (void)id;                                         // any tick counts
  if (GetLocalTimeSeconds() >= 1) DestroyWindow();  // also ends the timer
}

void CSplashWnd::OnPaint() {
  CPaintDC dc(this);
  // The picture belongs to the owner; it is read at every paint, never copied.
  CMainDlg* pOwner = dynamic_cast<CMainDlg*>(GetParent());
  if (pOwner == nullptr || !pOwner->m_bmpBackground.IsLoaded()) return;
  CBitmap& bitmap = pOwner->m_bmpBackground;
  CDC memDC;
  memDC.CreateCompatibleDC(&dc);
  CBitmap* pOld = memDC.SelectObject(&bitmap);
  dc.StretchBlt(0, 0, kPictureWidth, kPictureHeight, &memDC, 0, 0, bitmap.GetWidth(), bitmap.GetHeight());
  memDC.SelectObject(pOld);
}
