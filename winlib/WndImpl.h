// Inside the window library: the Qt widgets behind a CWnd and the helpers
// the library's files share.  Nothing outside winlib/ includes this file.
//
// A dialog window is three widgets: a top-level frame (title bar, close box,
// icon, timers, keys), an optional menu bar at its top, and the client widget
// below it, which paints the window's picture and holds the controls at the
// positions their template gives.  A control's CWnd (a wrapper made by
// GetDlgItem or bound by DDX_Control) refers to the control widget itself and
// never owns it.
//
// Lifetime: the widgets never outlive their usefulness and never call into a
// dead object.  When a window is destroyed the frame is hidden at once,
// forgets its CWnd, and is deleted by the event loop later (it may be in the
// middle of delivering the very event that destroyed it); the signal
// connections and timers hang off a context object that dies at once.
#pragma once

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QRectF>
#include <QWidget>

class QLabel;
#include <map>
#include <memory>
#include <vector>

#include "winlib/Accelerators.h"
#include "winlib/DC.h"
#include "winlib/Menu.h"
#include "winlib/PictureIndex.h"
#include "winlib/Resources.h"

class QEventLoop;
class QKeyEvent;
class QScrollBar;
class QWheelEvent;
class QMouseEvent;
class QLineEdit;
class QMenuBar;
class QPainter;
class QTimer;
class CWnd;

// The pixels of a loaded bitmap.
class CBitmapData {
 public:
  QImage m_image;
};

// The one font every surface and control uses: DejaVu Sans at 11 pixels,
// whose average character (6 pixels) and line height (13 pixels) are the
// base units the dialog-unit conversion assumes.
QFont WinlibFont();
class QFontMetrics;
const QFontMetrics& WinlibFontMetrics();  // of WinlibFont(); needs a QApplication
constexpr int kFontPixelSize = 11;
constexpr const char* kFontFamily = "DejaVu Sans";
// The font of the controls (labels, fields, buttons): the condensed cut of
// the same family at the same size.  DejaVu Sans is wider than the template
// font the dialog units were laid out for, so its labels would not fit their
// boxes; the condensed cut does, within a few pixels.
QFont WinlibControlFont();
constexpr const char* kControlFontFamily = "DejaVu Sans Condensed";

// Makes sure a QApplication exists (tests start one; the program's main
// does too).  Returns false when there is none.
bool HaveGuiApplication();

QColor ToQColor(COLORREF c);
COLORREF FromQColor(const QColor& c);

// Texts cross between CString and the widgets as UTF-8: what a user types
// arrives whole, whatever the character (ASCII, all the program's own
// texts, is the same either way).  Bytes that are no UTF-8 survive the
// round trip unchanged (see ToQString).
// The length of a text in characters, as fields and their limits count.
int TextLength(const CString& s);
QString ToQString(const CString& s);
CString FromQString(const QString& s);

// The registered icon as a picture (null when not registered).
QImage IconImage(int id);

// Key codes: a Qt key -> its VK_ code (VK_UNKNOWN for keys without one),
// and a VK_ code -> the Qt key that gives it.
unsigned VirtualKeyOf(int qtKey);
int QtKeyOf(unsigned vk);

// Paints one recorded drawing call with the platform's pixel rules.  A
// `smooth` call (a zoomed view) is antialiased instead, and thin lines are
// drawn as lines that scale rather than pixel by pixel.
void PaintOp(QPainter& painter, const CDrawOp& op, bool smooth = false);

// The view of a scrolling window (CScrollDialog): which part of its picture
// the client area shows, and at what scale.  Picture coordinates are those
// the window draws in; a client pixel p shows picture point
// origin + p / zoom.
struct CViewState {
  double zoom = 1.0;
  QPointF origin;  // picture point at the client area's top-left
  QRect extent;    // the picture's bounding box, picture coordinates
  QPointer<QScrollBar> hBar, vBar;
  bool syncing = false;  // the bars are being set by the view itself
  // What the extent was measured from: the kept and overlay pictures'
  // versions (CWndImpl).  A change measures it again.
  unsigned keptVersion = 0, overlayVersion = 0;
  bool measured = false;
  // Painted over the view in client pixels, neither scrolled nor zoomed
  // (CScrollDialog::SetViewPanel); no part of the picture.
  std::vector<CDrawOp> panel;
  // Client pixels the panel covers at the top and the bottom: the view may
  // scroll that far beyond the picture's top and bottom edges.
  int panelTop = 0, panelBottom = 0;
  // Centred framing (CScrollDialog::SetCentredFraming): a picture smaller
  // than the client area sits in its middle on `surround`.
  bool centred = false;
  QColor surround;
  // The view last reported to OnViewChanged, so each change is reported
  // once; `notifying` keeps a report from starting another.
  QPointF notifiedOrigin;
  double notifiedZoom = 0;
  QSize notifiedClient;
  bool notifying = false;
};

// Scrolling windows: Frame.cpp calls these for a window with a view.
// Measures the picture again when it changed and sets the scroll bars.
void SyncView(CWnd* pWnd);
// Sets the bars' ranges and values from the view (after a resize or zoom).
void UpdateViewBars(CWnd* pWnd);
// Paints the view's panel, if any, in client pixels.
void PaintViewPanel(CWnd* pWnd, QPainter& painter);
// The wheel over the client area: scrolls, or with Ctrl zooms about the
// mouse.  True when used.
bool ViewWheel(CWnd* pWnd, QWheelEvent* event);
// The frame of a window: gives it scroll bars right of and below the client
// area (the client keeps its size; the frame grows).
void SetFrameScrollBars(QWidget* frame, QScrollBar* hBar, QScrollBar* vBar);

// Text of an edit field or a combo box's edit field, and the length limit
// a data exchange gives it.  The limit stops typing only: a longer text set
// by the program stays whole, as the platform's edit fields do.
QLineEdit* LineEditOf(QWidget* control);
void SetTextLimit(QWidget* control, int maxChars);
int GetTextLimit(QWidget* control);
void SetControlText(QWidget* control, const CString& text);
// Fits a label's text into the room beside it (see Controls.cpp).
void FitLabelText(QLabel* label);
CString GetControlText(QWidget* control);

// Information the library keeps about one control of a dialog.
struct CControlInfo {
  QPointer<QWidget> widget;
  ControlKind kind = ControlKind::Static;
  unsigned style = 0;
  int curSel = -1;  // combo box: the entry chosen from the list, -1 after typing
};

class CWndImpl {
 public:
  explicit CWndImpl(CWnd* pOwner);
  ~CWndImpl();
  CWndImpl(const CWndImpl&) = delete;
  CWndImpl& operator=(const CWndImpl&) = delete;

  CWnd* m_pOwner;  // the window object
  // Shared with every widget, connection and timer that calls back into the
  // window object; cleared when the window is destroyed, so a late event
  // reaches no one.
  std::shared_ptr<CWnd*> m_pTarget;
  QPointer<QWidget> m_pFrame;   // top-level window, or the control itself
  QPointer<QWidget> m_pClient;  // client area (the control itself for controls)
  QPointer<QMenuBar> m_pMenuBar;
  bool m_bOwnsWidget = true;             // false for control wrappers
  std::unique_ptr<CMenu> m_pMenu;        // query wrapper of the menu bar
  std::map<unsigned, QTimer*> m_timers;  // timer id -> its timer
  QPainter* m_pPainter = nullptr;        // set while OnPaint runs for a repaint
  QEventLoop* m_pModalLoop = nullptr;    // set while DoModal runs
  int m_nControlId = 0;                  // controls: their id
  ControlKind m_kind = ControlKind::Static;
  unsigned m_nStyle = 0;                                        // dialogs: WS:: flags; controls: CS:: flags
  std::map<int, std::shared_ptr<CControlInfo>> m_controlsById;  // dialogs
  std::shared_ptr<CControlInfo> m_pControlInfo;                 // controls: shared with the dialog
  std::vector<CWnd*> m_boundControls;                           // objects bound by DDX_Control
  std::vector<ACCEL> m_accelerators;                            // dialogs: SetAccelerators
  std::unique_ptr<CViewState> m_pView;                          // scrolling windows only
  // While a scrolling window repaints: the part of the picture the client
  // area shows (calls outside it are not painted), and whether the view is
  // zoomed (painted smooth).
  bool m_bClipPicture = false;
  QRectF m_pictureClip;
  bool m_bSmoothPaint = false;
  // Bumped whenever the kept or the overlay picture changes, so what was
  // worked out from them (the index, a view's extent) is known to be stale.
  unsigned m_nKeptVersion = 0;
  unsigned m_nOverlayVersion = 0;

  // The kept picture's index, built on first use after the picture changed.
  const CPictureIndex& KeptIndex();

  // Runs the command of the menu item with this id as choosing it would.
  bool TriggerMenuCommand(int id);

  // The library's way into a window object's private parts.
  static void Attach(CWnd* pWnd, std::unique_ptr<CWndImpl> impl);
  static void Detach(CWnd* pWnd);
  static void SetParent(CWnd* pWnd, CWnd* pParent);

 private:
  CPictureIndex m_keptIndex;
  bool m_bKeptIndexed = false;
  unsigned m_nIndexedVersion = 0;  // m_nKeptVersion when m_keptIndex was built
};

// Builds the window of `pWnd` from `tmpl` with `pOwner` as owner (may be
// null).  Hidden; the caller shows it.
void CreateDialogWindow(CWnd* pWnd, const CDialogTemplate& tmpl, CWnd* pOwner);
// Hides a top-level window; when it was the active one, its owner becomes
// active.
void HideFrame(QWidget* frame);
// Makes a wrapper's window part refer to a dialog's control.
std::unique_ptr<CWndImpl> MakeControlImpl(CWnd* pWrapper, const std::shared_ptr<CControlInfo>& info, int id);

// A report list for a dialog's client area, sending LVN_ITEMACTIVATE with
// `id` to the dialog behind `target` (see CListCtrl).
QWidget* MakeListView(QWidget* client, const std::shared_ptr<CWnd*>& target, int id);

// Runs the command of the window's accelerator for the key `vk` (a VK_ code)
// with `modifiers` (MOD_ flags) held; false when none matches.
bool TranslateAccelerator(CWnd* pWnd, unsigned vk, unsigned modifiers);

// Ops captured by RecordPaint (null when not capturing), and the window
// being captured.
std::vector<CDrawOp>* PaintCaptureFor(const CWnd* pWnd);
// RecordPaint leaving out the kept picture (whose bounds the window's index
// already knows); PaintCaptureSkipsKept tells CWnd::OnPaint to leave it out.
std::vector<CDrawOp> RecordPaintWithoutKept(CWnd* pWnd);
bool PaintCaptureSkipsKept();

// The bytes of a registered icon (null when not registered).
const std::vector<unsigned char>* FindIconBytes(int id);
