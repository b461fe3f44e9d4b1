// The splash window: shows the main window's start-up picture for about a
// second, above the main window, then removes itself.
#pragma once

#include "app/res/ResourceIds.h"
#include "winlib/Dialog.h"

class CSplashWnd : public CDialog {
 public:
  static constexpr unsigned kTimerId = 101;
  static constexpr unsigned kTimerPeriodMs = 1000;
  // The picture fills this box of the client area whatever its own size.
  static constexpr int kPictureWidth = 300;
  static constexpr int kPictureHeight = 225;

  explicit CSplashWnd(CWnd* pParent = nullptr) : CDialog(IDD_SPLASH, pParent) {}

  // Starts the timer that ends the window.
  bool OnInitDialog() override;
  // Destroys the window at the first tick whose local-time seconds are 1 or
  // more (a tick at second 0 waits for the next).
  void OnTimer(unsigned id) override;
  // Paints the owner's m_bmpBackground stretched to the picture box, or
  // nothing when no picture was loaded.
  void OnPaint() override;
};
