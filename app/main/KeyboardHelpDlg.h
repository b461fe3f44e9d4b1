// The keyboard shortcuts window (Help > Keyboard Shortcuts, F1): every
// command of the menus with its shortcut and its menu keys, read from the
// menus each time it opens (see KeyboardHelp.h).  It does not block the
// main window, so the keys can be looked up while they are tried; Escape,
// Close and the close box close it.
#pragma once

#include <vector>

#include "app/main/KeyboardHelp.h"
#include "app/res/ResourceIds.h"
#include "winlib/Dialog.h"
#include "winlib/ListCtrl.h"

class CKeyboardHelpDlg : public CDialog {
 public:
  explicit CKeyboardHelpDlg(CWnd* pParent = nullptr) : CDialog(IDD_KEYBOARD_HELP, pParent) {}

  CListCtrl m_lstKeys;

  // Opens the window afresh over `owner` (an open one is closed first).
  void Show(CWnd* owner);

  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnEnterKey() override { OnCancel(); }

 private:
  std::vector<CShortcutRow> m_rows;
};
