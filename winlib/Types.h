// Small value types of the window library: colours, points, sizes,
// rectangles, and the numeric constants of message boxes, show commands and
// window styles.  Pure C++; no Qt here.
#pragma once

#include <cstdint>

#include "base/Types.h"

using COLORREF = std::uint32_t;  // 0x00BBGGRR
constexpr COLORREF RGB(int r, int g, int b) {
  return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }

struct CPoint {
  int x = 0;
  int y = 0;
  bool operator==(const CPoint& o) const { return x == o.x && y == o.y; }
};

struct CSize {
  int cx = 0;
  int cy = 0;
  bool operator==(const CSize& o) const { return cx == o.cx && cy == o.cy; }
};

struct CRect {
  int left = 0;
  int top = 0;
  int right = 0;   // exclusive
  int bottom = 0;  // exclusive
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const CRect& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
};

// Message box types: buttons in the low nibble, icon in the next.  The
// numeric values are the platform's (16 = OK button with the error icon).
constexpr unsigned MB_OK = 0x00;
constexpr unsigned MB_OKCANCEL = 0x01;
constexpr unsigned MB_YESNOCANCEL = 0x03;
constexpr unsigned MB_YESNO = 0x04;
constexpr unsigned MB_ICONERROR = 0x10;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONWARNING = 0x30;
constexpr unsigned MB_ICONINFORMATION = 0x40;

// Dialog results and the two standard command ids.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;  // the Yes and No buttons of a box
constexpr int IDNO = 7;

// ShowWindow commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_RESTORE = 9;

// Keys as OnKeyDown receives them: the platform's virtual-key codes ('0' to
// '9' and 'A' to 'Z' are their characters), and the modifiers held.
constexpr unsigned VK_BACK = 0x08;
constexpr unsigned VK_TAB = 0x09;
constexpr unsigned VK_RETURN = 0x0D;
constexpr unsigned VK_ESCAPE = 0x1B;
constexpr unsigned VK_SPACE = 0x20;
constexpr unsigned VK_PRIOR = 0x21;  // Page Up
constexpr unsigned VK_NEXT = 0x22;   // Page Down
constexpr unsigned VK_END = 0x23;
constexpr unsigned VK_HOME = 0x24;
constexpr unsigned VK_LEFT = 0x25;
constexpr unsigned VK_UP = 0x26;
constexpr unsigned VK_RIGHT = 0x27;
constexpr unsigned VK_DOWN = 0x28;
constexpr unsigned VK_INSERT = 0x2D;
constexpr unsigned VK_DELETE = 0x2E;
constexpr unsigned VK_APPS = 0x5D;      // the context-menu key
constexpr unsigned VK_ADD = 0x6B;       // + (keypad or main keyboard)
constexpr unsigned VK_SUBTRACT = 0x6D;  // - (keypad or main keyboard)
constexpr unsigned VK_OEM_PLUS = 0xBB;  // the '=' key (unshifted '+' on many keyboards)
constexpr unsigned VK_F1 = 0x70;        // VK_F1 + n - 1 is Fn, up to F12
constexpr unsigned VK_UNKNOWN = 0;      // a key with no code here
constexpr unsigned MOD_SHIFT = 0x1;
constexpr unsigned MOD_CONTROL = 0x2;
constexpr unsigned MOD_ALT = 0x4;

// Notification codes a control sends its dialog (CWnd::OnNotify): an edit
// field's text changed; a list's item was activated (double-click).
constexpr int EN_CHANGE = 0x0300;
constexpr int LVN_ITEMACTIVATE = -114;

// System command of the About item.
constexpr unsigned IDM_ABOUTBOX = 0x0010;

// Pen styles (only solid pens are used) and background modes.
constexpr int PS_SOLID = 0;
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;
