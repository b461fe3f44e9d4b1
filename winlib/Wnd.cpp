// CWnd: the window object and what it does with its widgets.
#include "winlib/Wnd.h"

#include <QApplication>
#include <QEventLoop>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "winlib/App.h"
#include "winlib/ListCtrl.h"
#include "winlib/Menu.h"
#include "winlib/WndImpl.h"

namespace {

// Brings a top-level window to the front.  The headless platform of the
// tests has no stacking and complains when asked, so it is not asked.
void RaiseFrame(QWidget* frame) {
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
  frame->raise();
  frame->activateWindow();
}

// Every window object alive, so a window can find the windows it owns and
// never touches an object that is gone.
std::vector<CWnd*>& AllWindowObjects() {
  // A function-local static, so the registry exists before the first CWnd constructor uses it,
  // whatever the order of static initialisation. Each CWnd adds itself when constructed and
  // removes itself in its destructor.
  static std::vector<CWnd*> all;
  return all;
}

bool IsAlive(const CWnd* pWnd) {
  const std::vector<CWnd*>& all = AllWindowObjects();
  return std::find(all.begin(), all.end(), pWnd) != all.end();
}

// Owned windows stay above their owner: after the owner comes to the front,
// its visible owned windows follow it there.
void RaiseOwnedWindows(CWnd* pOwner) {
  // The loop runs over a copy, so changes to the registry while it runs do not affect it. IsAlive
  // re-checks each entry against the live registry.
  const std::vector<CWnd*> all = AllWindowObjects();
  for (CWnd* pOther : all) {
    // Only windows directly owned by pOwner are handled here. The recursive call then raises their
    // own owned windows, so in a chain owner, dialog, sub-dialog the deepest ends on top.
    if (pOther == pOwner || !IsAlive(pOther) || pOther->GetParent() != pOwner) continue;
    CWndImpl* impl = pOther->GetImpl();
    // Control wrappers (m_bOwnsWidget false) are skipped, as are windows whose frame is gone or
    // hidden.
    if (impl == nullptr || !impl->m_bOwnsWidget || !impl->m_pFrame || !impl->m_pFrame->isVisible()) continue;
    RaiseFrame(impl->m_pFrame);
    RaiseOwnedWindows(pOther);
  }
}

}  // namespace

void CWndImpl::Attach(CWnd* pWnd, std::unique_ptr<CWndImpl> impl) { pWnd->m_pImpl = std::move(impl); }
void CWndImpl::Detach(CWnd* pWnd) { pWnd->m_pImpl.reset(); }
void CWndImpl::SetParent(CWnd* pWnd, CWnd* pParent) { pWnd->m_pParent = pParent; }

CWnd::CWnd() { AllWindowObjects().push_back(this); }

CWnd::~CWnd() {
  // In a destructor a virtual call reaches only CWnd anyway, so derived overrides of DestroyWindow
  // never run from here.
  CWnd::DestroyWindow();
  std::vector<CWnd*>& all = AllWindowObjects();
  // Erase-remove drops this pointer, so IsAlive reports the object gone and owner loops stop
  // visiting it.
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

// m_pFrame is a QPointer, so it turns null when the widget is deleted, and IsWindow then turns
// false.
bool CWnd::IsWindow() const { return m_pImpl != nullptr && m_pImpl->m_pFrame != nullptr; }

bool CWnd::IsWindowVisible() const { return IsWindow() && m_pImpl->m_pFrame->isVisible(); }

bool CWnd::IsIconic() const { return IsWindow() && m_pImpl->m_pFrame->isMinimized(); }

bool CWnd::ShowWindow(int nCmdShow) {
  if (!IsWindow()) return false;
  QWidget* frame = m_pImpl->m_pFrame;
  // The result is whether the window was visible before the call, not whether the call succeeded.
  const bool wasVisible = frame->isVisible();
  switch (nCmdShow) {
    case SW_HIDE:
      // Top-level windows go through HideFrame, so that an active window hands activation to its
      // owner. Controls are simply hidden.
      if (m_pImpl->m_bOwnsWidget) {
        HideFrame(frame);
      } else {
        frame->hide();
      }
      break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE: frame->showMinimized(); break;
    case SW_SHOWMAXIMIZED: frame->showMaximized(); break;
    case SW_SHOWNORMAL:
    case SW_RESTORE: frame->showNormal(); break;
    default: frame->show(); break;
  }
  // Any command other than hide brings a top-level window and its visible owned windows to the
  // front. For example, SW_RESTORE on a main window also lifts a dialog it owns above it.
  if (nCmdShow != SW_HIDE && m_pImpl->m_bOwnsWidget) {
    RaiseFrame(frame);
    RaiseOwnedWindows(this);
  }
  return wasVisible;
}

// A picture of this many drawing calls or more (a diagram of thousands of
// states) holds megabytes; when its window goes, the memory goes back to the
// system.
constexpr std::size_t kLargePicture = 10000;

// Returns false only when there is no window, so a second call returns false.
bool CWnd::DestroyWindow() {
  if (m_pImpl == nullptr) return false;
  if (m_pImpl->m_bOwnsWidget) {
    // The windows this one owns go first, as on the platform.
    const std::vector<CWnd*> all = AllWindowObjects();
    // The copy, with IsAlive checked for each entry, keeps the loop from touching objects that
    // disappear while it runs.
    for (CWnd* pOther : all) {
      if (pOther != this && IsAlive(pOther) && pOther->m_pParent == this && pOther->m_pImpl != nullptr &&
          pOther->m_pImpl->m_bOwnsWidget) {
        // A virtual call, so an owned window's override runs, and its own owned windows go before
        // it does.
        pOther->DestroyWindow();
      }
    }
    // If destroying an owned window also destroyed this one, nothing is left to do.
    if (m_pImpl == nullptr) return true;
    // Control objects lose their controls with the window.
    m_controls.clear();
    for (CWnd* pBound : m_pImpl->m_boundControls) {
      if (IsAlive(pBound)) pBound->m_pImpl.reset();
    }
    // Ends a running DoModal loop, so the modal call returns once the window is gone.
    if (m_pImpl->m_pModalLoop != nullptr) m_pImpl->m_pModalLoop->quit();
  }
  m_pImpl.reset();
  // The pictures belong to the window: a new window is drawn afresh, and a
  // large diagram's drawing calls are not kept after its window has gone.
  const std::size_t drawn = m_keptPicture.size() + m_overlayPicture.size();
  // Swapping with an empty vector releases the capacity, which clear() would keep.
  std::vector<CDrawOp>().swap(m_keptPicture);
  std::vector<CDrawOp>().swap(m_overlayPicture);
  // Example: 8,000 kept calls plus 3,000 overlay calls make 11,000, which is at least 10,000, so
  // the freed memory is returned. Smaller pictures skip the call.
  if (drawn >= kLargePicture) {
    ReturnFreedMemory();
  }
  return true;
}

void CWnd::BringWindowToTop() {
  if (!IsWindow()) return;
  RaiseFrame(m_pImpl->m_pFrame);
  RaiseOwnedWindows(this);
}

void CWnd::GetClientRect(CRect* pRect) const {
  if (pRect == nullptr) return;
  *pRect = CRect{};
  // Without a window or a client widget the rect stays empty. Left and top are always 0, so the
  // rect carries only the size.
  if (!IsWindow() || m_pImpl->m_pClient == nullptr) return;
  pRect->right = m_pImpl->m_pClient->width();
  pRect->bottom = m_pImpl->m_pClient->height();
}

void CWnd::GetWindowRect(CRect* pRect) const {
  if (pRect == nullptr) return;
  *pRect = CRect{};
  if (!IsWindow()) return;
  QWidget* frame = m_pImpl->m_pFrame;
  QRect r = frame->frameGeometry();
  // For a child widget, frameGeometry is relative to its parent, so the rect is rebuilt from the
  // widget's screen position and its size.
  if (!frame->isWindow()) r = QRect(frame->mapToGlobal(QPoint(0, 0)), frame->size());
  *pRect = CRect{r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}

namespace {

QPoint ClientOrigin(const CWnd* pWnd) {
  // With no window or client area the offset is (0, 0), so the conversions below leave coordinates
  // unchanged.
  if (!pWnd->IsWindow() || pWnd->GetImpl()->m_pClient == nullptr) return QPoint(0, 0);
  return pWnd->GetImpl()->m_pClient->mapToGlobal(QPoint(0, 0));
}

}  // namespace

void CWnd::ClientToScreen(CPoint* pPoint) const {
  if (pPoint == nullptr) return;
  const QPoint origin = ClientOrigin(this);
  // Example: with the client area at screen (100, 50), client point (10, 20) becomes (110, 70).
  // ScreenToClient subtracts the same offset.
  pPoint->x += origin.x();
  pPoint->y += origin.y();
}

void CWnd::ClientToScreen(CRect* pRect) const {
  if (pRect == nullptr) return;
  const QPoint origin = ClientOrigin(this);
  *pRect =
      CRect{pRect->left + origin.x(), pRect->top + origin.y(), pRect->right + origin.x(), pRect->bottom + origin.y()};
}

void CWnd::ScreenToClient(CPoint* pPoint) const {
  if (pPoint == nullptr) return;
  const QPoint origin = ClientOrigin(this);
  pPoint->x -= origin.x();
  pPoint->y -= origin.y();
}

void CWnd::ScreenToClient(CRect* pRect) const {
  if (pRect == nullptr) return;
  const QPoint origin = ClientOrigin(this);
  *pRect =
      CRect{pRect->left - origin.x(), pRect->top - origin.y(), pRect->right - origin.x(), pRect->bottom - origin.y()};
}

void CWnd::SetWindowText(const CString& text) {
  if (!IsWindow()) return;
  // A top-level window shows the text as its title. A control wrapper sets the control's own text.
  if (m_pImpl->m_bOwnsWidget) {
    m_pImpl->m_pFrame->setWindowTitle(ToQString(text));
  } else {
    SetControlText(m_pImpl->m_pFrame, text);
  }
}

CString CWnd::GetWindowText() const {
  if (!IsWindow()) return CString();
  if (m_pImpl->m_bOwnsWidget) return FromQString(m_pImpl->m_pFrame->windowTitle());
  return GetControlText(m_pImpl->m_pFrame);
}

bool CWnd::EnableWindow(bool bEnable) {
  if (!IsWindow()) return false;
  // The result is the previous state: true when the window was disabled before the call.
  const bool wasDisabled = !m_pImpl->m_pFrame->isEnabled();
  m_pImpl->m_pFrame->setEnabled(bEnable);
  return wasDisabled;
}

bool CWnd::IsWindowEnabled() const { return IsWindow() && m_pImpl->m_pFrame->isEnabled(); }

void CWnd::SetFocus() {
  if (!IsWindow()) return;
  QWidget* widget = m_pImpl->m_pFrame;
  // A top-level window is activated first, so keyboard focus can land in it.
  if (widget->isWindow()) widget->activateWindow();
  widget->setFocus(Qt::OtherFocusReason);
}

bool CWnd::HasFocus() const {
  if (!IsWindow()) return false;
  QWidget* focus = QApplication::focusWidget();
  QWidget* widget = m_pImpl->m_pFrame;
  // Focus counts when it is on the widget, on any descendant of it, or on a widget whose focus
  // proxy is this widget.
  return focus != nullptr && (focus == widget || widget->isAncestorOf(focus) || focus->focusProxy() == widget);
}

void CWnd::CenterWindow(CWnd* pAlternateOwner) {
  if (!IsWindow()) return;
  QWidget* frame = m_pImpl->m_pFrame;
  // Without an alternative owner, the window centres on its owner from creation. A missing,
  // destroyed or hidden owner means centring on the screen's work area.
  CWnd* pOwner = pAlternateOwner != nullptr ? pAlternateOwner : m_pParent;
  QScreen* screen = frame->screen() ? frame->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
  QRect around = area;
  if (pOwner != nullptr && pOwner->IsWindow() && pOwner->m_pImpl->m_pFrame->isVisible()) {
    around = pOwner->m_pImpl->m_pFrame->frameGeometry();
  }
  const QSize size = frame->frameGeometry().size();
  int x = around.x() + (around.width() - size.width()) / 2;
  int y = around.y() + (around.height() - size.height()) / 2;
  // Kept on the screen, as the platform does.
  x = std::max(area.left(), std::min(x, area.x() + area.width() - size.width()));
  y = std::max(area.top(), std::min(y, area.y() + area.height() - size.height()));
  frame->move(x, y);
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, bool bRepaint) {
  (void)bRepaint;  // Qt repaints what a move uncovers anyway
  if (!IsWindow()) return;
  QWidget* widget = m_pImpl->m_pFrame;
  if (widget->isWindow()) {
    // A fixed-size window (minimum equal to maximum) would refuse a plain resize, so its fixed
    // size is set to the new size first.
    if (widget->minimumSize() == widget->maximumSize()) widget->setFixedSize(nWidth, nHeight);
    widget->resize(nWidth, nHeight);
    widget->move(x, y);
  } else {
    // Controls take the coordinates of their parent, the client area.
    widget->setGeometry(x, y, nWidth, nHeight);
  }
}

CWnd* CWnd::GetDlgItem(int id) const {
  if (!IsWindow()) return nullptr;
  auto it = m_pImpl->m_controlsById.find(id);
  // The id must name a control whose widget still exists; the QPointer of a deleted widget is
  // null.
  if (it == m_pImpl->m_controlsById.end() || it->second->widget == nullptr) return nullptr;
  // An existing wrapper is reused, so repeated calls for one id return the same object until the
  // window is destroyed.
  for (const std::unique_ptr<CWnd>& pControl : m_controls) {
    if (pControl->m_pImpl != nullptr && pControl->m_pImpl->m_nControlId == id) return pControl.get();
  }
  std::unique_ptr<CWnd> pControl;
  // The wrapper's class follows the control kind, so callers can cast to CEdit, CButton, CComboBox
  // or CListCtrl. Other kinds get a plain CWnd.
  switch (it->second->kind) {
    case ControlKind::Edit: pControl = std::make_unique<CEdit>(); break;
    case ControlKind::PushButton:
    case ControlKind::DefPushButton: pControl = std::make_unique<CButton>(); break;
    case ControlKind::ComboBox: pControl = std::make_unique<CComboBox>(); break;
    case ControlKind::ListView: pControl = std::make_unique<CListCtrl>(); break;
    default: pControl = std::make_unique<CWnd>(); break;
  }
  pControl->m_pImpl = MakeControlImpl(pControl.get(), it->second, id);
  pControl->m_pParent = const_cast<CWnd*>(this);
  CWnd* result = pControl.get();
  // The cache is changed from a const method through const_cast. m_controls owns the wrapper, and
  // DestroyWindow clears it.
  const_cast<CWnd*>(this)->m_controls.push_back(std::move(pControl));
  return result;
}

CMenu* CWnd::GetMenu() const { return IsWindow() ? m_pImpl->m_pMenu.get() : nullptr; }

CMenu* CWnd::GetSystemMenu(bool bRevert) const {
  // Programs have no access to the window manager's menu here.
  (void)bRevert;
  return nullptr;
}

void CWnd::Invalidate(bool bErase) {
  (void)bErase;  // the whole client area is always painted afresh
  // update() schedules a repaint for later; UpdateWindow below paints at once with repaint(), and
  // only when the client area is visible.
  if (IsWindow() && m_pImpl->m_pClient != nullptr) m_pImpl->m_pClient->update();
}

void CWnd::UpdateWindow() {
  if (IsWindow() && m_pImpl->m_pClient != nullptr && m_pImpl->m_pClient->isVisible()) m_pImpl->m_pClient->repaint();
}

void CWnd::SetIcon(HICON icon, bool bBigIcon) {
  (void)bBigIcon;  // one picture serves both sizes
  if (!IsWindow() || !icon) return;
  const QImage image = IconImage(icon.id);
  if (!image.isNull()) m_pImpl->m_pFrame->setWindowIcon(QIcon(QPixmap::fromImage(image)));
}

int CWnd::MessageBox(const CString& text, const CString& caption, unsigned type) {
  return ShowMessageBox(this, text, caption, type);
}

unsigned CWnd::SetTimer(unsigned id, unsigned elapseMs) {
  if (!IsWindow()) return 0;
  // A reference into the map: a new id inserts a null entry that is filled below, while an
  // existing id keeps its timer, which is only restarted with the new interval.
  QTimer*& timer = m_pImpl->m_timers[id];
  if (timer == nullptr) {
    timer = new QTimer(m_pImpl->m_pFrame);
    // The lambda holds the shared target rather than this, so once that target is cleared a late
    // timeout calls no one.
    std::shared_ptr<CWnd*> target = m_pImpl->m_pTarget;
    QObject::connect(timer, &QTimer::timeout, timer, [target, id] {
      if (CWnd* pWnd = *target) pWnd->OnTimer(id);
    });
  }
  timer->start(static_cast<int>(elapseMs));
  // Id 0 is reported as 1, while the timer is stored and delivered under id 0.
  return id == 0 ? 1 : id;
}

bool CWnd::KillTimer(unsigned id) {
  if (!IsWindow()) return false;
  auto it = m_pImpl->m_timers.find(id);
  if (it == m_pImpl->m_timers.end()) return false;
  it->second->stop();
  // deleteLater, because KillTimer may be called from OnTimer, inside this timer's own timeout
  // signal.
  it->second->deleteLater();
  m_pImpl->m_timers.erase(it);
  return true;
}

bool CWnd::OnCommand(int id) {
  (void)id;
  return false;
}

// Calls whose box lies this far (picture pixels) outside the painted part
// are painted too: Qt clips them, and a glyph or a smoothed edge that
// strays a pixel past its box is not lost.
constexpr int kClipMargin = 4;

void CWnd::OnPaint() {
  // While a paint capture is recording this window, the pictures are appended to the capture
  // instead of painted. The kept part is left out when the capture asks for that.
  if (std::vector<CDrawOp>* capture = PaintCaptureFor(this)) {
    if (!PaintCaptureSkipsKept()) capture->insert(capture->end(), m_keptPicture.begin(), m_keptPicture.end());
    capture->insert(capture->end(), m_overlayPicture.begin(), m_overlayPicture.end());
    return;
  }
  // m_pPainter is set only during a real repaint, so a call outside one paints nothing.
  if (m_pImpl == nullptr || m_pImpl->m_pPainter == nullptr) return;
  QPainter& painter = *m_pImpl->m_pPainter;
  const bool smooth = m_pImpl->m_bSmoothPaint;
  // Unclipped windows paint the kept picture, then the overlay, so overlay marks lie on top.
  if (!m_pImpl->m_bClipPicture) {
    for (const CDrawOp& op : m_keptPicture) PaintOp(painter, op, smooth);
    for (const CDrawOp& op : m_overlayPicture) PaintOp(painter, op, smooth);
    return;
  }
  // Only the calls that reach the painted part of the picture: the kept
  // picture's are looked up in its index, the (small) overlay's tested one
  // by one.
  const QRectF clip = m_pImpl->m_pictureClip;
  // Example: a clip of (10.5, 20.2) to (100.7, 50.0) gives the area (6, 16, 105, 54) after floor,
  // ceil and the 4-pixel margin.
  const CRect area{static_cast<int>(std::floor(clip.left())) - kClipMargin,
                   static_cast<int>(std::floor(clip.top())) - kClipMargin,
                   static_cast<int>(std::ceil(clip.right())) + kClipMargin,
                   static_cast<int>(std::ceil(clip.bottom())) + kClipMargin};
  std::vector<int> visible;
  m_pImpl->KeptIndex().FindMeeting(m_keptPicture, area, &visible);
  for (const int pos : visible) PaintOp(painter, m_keptPicture[static_cast<std::size_t>(pos)], smooth);
  for (const CDrawOp& op : m_overlayPicture) {
    const CRect box = GetDrawOpBounds(op);
    // The comparisons are strict, so a box that only touches an edge of the area is skipped.
    if (box.right > area.left && box.left < area.right && box.bottom > area.top && box.top < area.bottom) {
      PaintOp(painter, op, smooth);
    }
  }
}

void CWnd::SetOverlayPicture(std::vector<CDrawOp> ops) {
  m_overlayPicture = std::move(ops);
  // The version bump marks the overlay as changed. Without a window only the picture is stored.
  if (m_pImpl != nullptr) ++m_pImpl->m_nOverlayVersion;
  Invalidate(false);
}

const CPictureIndex& CWndImpl::KeptIndex() {
  // The index is rebuilt on first use and whenever m_nKeptVersion has moved since the last build;
  // otherwise the cached index is returned.
  if (!m_bKeptIndexed || m_nIndexedVersion != m_nKeptVersion) {
    m_keptIndex.Build(m_pOwner->GetKeptPicture());
    m_bKeptIndexed = true;
    m_nIndexedVersion = m_nKeptVersion;
  }
  return m_keptIndex;
}

CRect GetWorkArea(const CWnd* pWnd) {
  if (!HaveGuiApplication()) return CRect{};
  QScreen* screen = nullptr;
  if (pWnd != nullptr && pWnd->IsWindow()) screen = pWnd->GetImpl()->m_pFrame->screen();
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  // With neither the window's screen nor a primary screen, the work area is an empty rect.
  if (screen == nullptr) return CRect{};
  const QRect r = screen->availableGeometry();
  return CRect{r.x(), r.y(), r.x() + r.width(), r.y() + r.height()};
}

CWaitCursor::CWaitCursor() {
  // Qt keeps override cursors on a stack, so nested CWaitCursor objects each push one and pop one.
  if (HaveGuiApplication()) QApplication::setOverrideCursor(Qt::WaitCursor);
}

CWaitCursor::~CWaitCursor() {
  if (HaveGuiApplication()) QApplication::restoreOverrideCursor();
}
