// CWnd: a window and the handlers it can override.  The window itself (a
// Qt widget) is created by CDialog::Create / DoModal and destroyed by
// DestroyWindow; the CWnd object lives on without it.
#pragma once

#include <memory>
#include <vector>

#include "winlib/DC.h"
#include "winlib/Gdi.h"
#include "winlib/MessageBox.h"
#include "winlib/Types.h"

class CWndImpl;  // the widget behind a window; only winlib sees inside
class CMenu;

class CWnd : public CObject {
 public:
  CWnd();
  ~CWnd() override;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  // True while the window exists (created and not yet destroyed).
  bool IsWindow() const;
  bool IsWindowVisible() const;
  bool IsIconic() const;  // minimised
  bool ShowWindow(int nCmdShow);
  virtual bool DestroyWindow();
  void BringWindowToTop();

  // The owner given at creation (null for a top-level window).
  CWnd* GetParent() const { return m_pParent; }

  void GetClientRect(CRect* pRect) const;
  void GetWindowRect(CRect* pRect) const;  // screen coordinates of the frame
  // Client-area coordinates <-> screen coordinates.
  void ClientToScreen(CPoint* pPoint) const;
  void ClientToScreen(CRect* pRect) const;
  void ScreenToClient(CPoint* pPoint) const;
  void ScreenToClient(CRect* pRect) const;
  void SetWindowText(const CString& text);
  bool EnableWindow(bool bEnable = true);  // returns true when it was disabled
  bool IsWindowEnabled() const;
  void SetFocus();
  bool HasFocus() const;
  CString GetWindowText() const;
  void CenterWindow(CWnd* pAlternateOwner = nullptr);
  // Moves and sizes the window: a top-level frame in screen coordinates, a
  // control in its dialog's client coordinates.
  void MoveWindow(int x, int y, int nWidth, int nHeight, bool bRepaint = true);

  // The child control with this id, or null.
  CWnd* GetDlgItem(int id) const;
  CMenu* GetMenu() const;
  CMenu* GetSystemMenu(bool bRevert) const;  // always null: no access to it

  // Repaint requests: the whole client area is painted again by OnPaint.
  void Invalidate(bool bErase = true);
  void UpdateWindow();

  void SetIcon(HICON icon, bool bBigIcon);

  int MessageBox(const CString& text, const CString& caption = CString(), unsigned type = MB_OK);

  // Timers are delivered to OnTimer on the user-interface thread.
  unsigned SetTimer(unsigned id, unsigned elapseMs);
  bool KillTimer(unsigned id);

  // Commands from buttons and menu items (true when handled).
  virtual bool OnCommand(int id);

  // Notifications from child controls (EN_CHANGE, LVN_ITEMACTIVATE), with
  // the control's id; true when handled.
  virtual bool OnNotify(int id, int code) {
    (void)id;
    (void)code;
    return false;
  }

  // Handlers.
  virtual void OnPaint();  // default: paints the kept picture
  // The tooltip for a point of the client area (client coordinates) that no
  // control covers; empty for none.  Asked when the mouse rests there.
  virtual CString OnToolTipText(CPoint point) {
    (void)point;
    return CString();
  }
  virtual void OnTimer(unsigned id) { (void)id; }
  virtual void OnSysCommand(unsigned id) { (void)id; }
  // A key pressed in the window or any of its controls (`nChar` a VK_ code,
  // `nModifiers` MOD_ flags), before the control or the dialog's own
  // Enter/Escape handling sees it; return true when the key is used up.
  virtual bool OnKeyDown(unsigned nChar, unsigned nModifiers) {
    (void)nChar;
    (void)nModifiers;
    return false;
  }
  // A right-click on the client area (also over a control that has no menu
  // of its own), the context-menu key or Shift+F10.  `point` is in screen
  // coordinates; (-1, -1) when the keyboard asked.
  virtual void OnContextMenu(CPoint point) { (void)point; }
  // A click of the left button on the client area (pressed and released
  // without dragging), at `point` in client coordinates.
  virtual void OnClick(CPoint point) { (void)point; }
  // The window's client area has this new size (pixels): a resizable
  // window moves and sizes its controls here.
  virtual void OnSize(int cx, int cy) {
    (void)cx;
    (void)cy;
  }

  // The picture drawn on this window outside a repaint (see CPaintDC).
  const std::vector<CDrawOp>& GetKeptPicture() const { return m_keptPicture; }
  // A second picture painted over the kept one, for marks that change often
  // (such as the states a string has reached): replacing it repaints the
  // window without drawing the picture underneath again.  Empty by default.
  void SetOverlayPicture(std::vector<CDrawOp> ops);
  const std::vector<CDrawOp>& GetOverlayPicture() const { return m_overlayPicture; }

  CWndImpl* GetImpl() const { return m_pImpl.get(); }

 protected:
  friend class CPaintDC;
  friend class CWndImpl;
  friend class CDialog;

  CWnd* m_pParent = nullptr;
  std::unique_ptr<CWndImpl> m_pImpl;  // null while there is no window
  std::vector<CDrawOp> m_keptPicture;
  std::vector<CDrawOp> m_overlayPicture;
  std::vector<std::unique_ptr<CWnd>> m_controls;  // wrappers of child controls
};

// Child controls bound by data exchange.
class CButton : public CWnd {
 public:
  // Clicks the button as a user would (runs its command).
  void Click();
};

class CEdit : public CWnd {
 public:
  // Types `text` as a user would at the cursor: replaces the selected text,
  // stops at the length limit.
  void TypeText(const CString& text);
  // The selected characters [start, end); start == end when none is.
  void GetSel(int& start, int& end) const;
  // Selects the characters [start, end) (UTF-16 units, as GetSel counts);
  // start == end puts the cursor there; end -1 selects to the end of the
  // text.  Out-of-range positions are clamped to the text.
  void SetSel(int start, int end);
  void SetLimitText(int maxChars);
  int GetLimitText() const;
};

class CComboBox : public CWnd {
 public:
  int AddString(const CString& text);  // position in the (sorted) list
  int GetCount() const;
  CString GetLBText(int index) const;
  int GetCurSel() const;
  int SetCurSel(int index);  // also puts the entry into the edit field
  // Types `text` into the edit field as a user would: stops at the limit.
  void TypeText(const CString& text);
};

// The part of the screen (of the screen `pWnd` is on, or the main one)
// that windows may use, in screen coordinates.
CRect GetWorkArea(const CWnd* pWnd = nullptr);

// Shows the busy cursor for its lifetime.
class CWaitCursor {
 public:
  CWaitCursor();
  ~CWaitCursor();
};
