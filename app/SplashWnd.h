// Placeholder: the window grows its fields and handlers with its feature.
#pragma once

#include "app/res/ResourceIds.h"
#include "grammar/Grammar.h"
#include "winlib/Dialog.h"

class CSplashWnd : public CDialog {
 public:
  explicit CSplashWnd(CWnd* pParent = nullptr) : CDialog(IDD_SPLASH, pParent) {}
  
};
