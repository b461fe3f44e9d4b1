// What tests need beyond the library's ordinary interface: the pixels of a
// window's client area, keys and the close box as a user gives them, and
// waiting for events.  The program itself does not use these.
#pragma once

#include <functional>
#include <vector>

#include "winlib/Types.h"

class CWnd;

// The pixels of a client area, row by row, as COLORREF values.
struct CPixelImage {
  int width = 0;
  int height = 0;
  std::vector<COLORREF> pixels;
  // RGB(255, 0, 255) outside the image, a colour no drawing here uses.
  COLORREF GetPixel(int x, int y) const;
};

// Paints the client area of the window (OnPaint, then its controls) into
// an image.  Empty when the window does not exist.
CPixelImage GrabClientArea(CWnd* pWnd);

// The pixels of an image file (PNG and the other formats Qt reads); empty
// when it cannot be read.
CPixelImage LoadImageFile(const CString& path);

// Where a dialog's text label sits and what it needs, in client pixels.
struct CLabelLayout {
  CString text;       // the text shown
  CString toolTip;    // "" when the label has none
  CRect rect;         // the label in its dialog's client area
  int textWidth = 0;  // advance of the shown text without trailing blanks, in the label's own font
};
// Every text label of the dialog, in template order; and every other control
// (push buttons, fields, combo boxes), by the same measure.
std::vector<CLabelLayout> GetLabelLayouts(CWnd* pDlg);
std::vector<CRect> GetOtherControlRects(CWnd* pDlg);

// Whether the control is a push button drawn as its dialog's default button.
bool IsDefaultButton(CWnd* pControl);
// Whether the dialog draws the keyboard focus frame without waiting for a key.
bool ShowsFocusFrame(CWnd* pDlg);

// The family of the font every surface draws with, as the font system
// resolved it (a missing font falls back silently to another).
CString GetDrawingFontFamily();
// The family the controls' font resolved to.
CString GetControlFontFamily();

// Presses and releases a key (a VK_ code, with MOD_ modifiers held) as the
// keyboard would: on a control it goes to that control, on a dialog to its
// focused control (or the dialog itself).
void SendKeyToWindow(CWnd* pWnd, int vk, unsigned modifiers = 0);

// Double-clicks an item of a list as the mouse would (scrolling it into view
// first); false when the item is not in the list.
class CListCtrl;
bool DoubleClickListItem(CListCtrl* pList, int item);

// Rests the mouse at `point` of the window's client area: the text of the
// tooltip that shows, empty when none does.
CString ShowToolTipAt(CWnd* pWnd, CPoint point);

// Clicks the right mouse button at `point` of the window's client area.
void RightClickAt(CWnd* pWnd, CPoint point);
// Clicks the left mouse button (press and release) at `point` of the
// window's client area.
void LeftClickAt(CWnd* pWnd, CPoint point);

// Presses a menu shortcut such as "Ctrl+O" in the window: the shortcut event
// goes to the item of its menu bar that has this shortcut.  False when no
// item has it.
bool PressMenuShortcut(CWnd* pWnd, const CString& keys);

// Clicks the window's close box (the window system's close request).
void ClickCloseBox(CWnd* pWnd);

// True when the window's title bar has a close box.
bool HasCloseBox(const CWnd* pWnd);
// True when the window has a title bar.
bool HasTitleBar(const CWnd* pWnd);

// Runs `action` from the event loop as soon as it runs again (for example
// inside a modal loop or a real message box).
void RunSoon(std::function<void()> action);

// The real message box on screen (none when `shown` is false), read and
// answered: `answer` (IDOK, IDCANCEL) presses that button.
struct CShownMessageBox {
  bool shown = false;
  CString text;
  CString caption;
  unsigned type = 0;  // buttons | icon, as the MB_ values
};
CShownMessageBox AnswerShownMessageBox(int answer);

// Delivers events until `done` holds or `maxMs` milliseconds have passed;
// returns whether `done` held.  For timers: waits no longer than needed.
bool PumpEventsUntil(const std::function<bool()>& done, int maxMs = 5000);

// RunWithProgress (winlib/ProgressJob.h): the delay before the progress
// window shows (kProgressDelayMs unless set; a negative value restores it),
// and a function called once the progress window is shown, with its text.
void SetProgressDelayForTests(int milliseconds);
void SetProgressShownHookForTests(std::function<void(const CString&)> hook);
// Presses Esc in the progress window shown now, as the keyboard would;
// false when none is shown.
bool PressEscInProgressWindow();
