// The scrolling view.
//
// The view is a zoom factor and an origin: client pixel p shows picture point
// origin + p / zoom.  The scroll bars count device pixels of the zoomed
// picture, so a bar's value is origin * zoom, its range runs from the
// extent's left (top) edge to where its right (bottom) edge meets the client
// area's, and at 100 % every value is a whole picture pixel: lines stay
// crisp.  The origin is kept inside that range whenever the zoom, the window
// size or the picture changes.
//
// The extent is measured only when the kept or overlay picture changed,
// never at a plain repaint: the kept picture's bounds come from its index
// (one pass when the picture is replaced), the overlay and whatever else
// OnPaint draws are measured afresh.  Cost of a repaint: one box test per
// leaf of the kept picture's index (CPictureIndex), one per overlay call,
// plus the calls that are visible.
#include "winlib/ScrollDialog.h"

#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "winlib/WndImpl.h"

namespace {

CViewState* ViewOf(const CWnd* pWnd) {
  if (pWnd == nullptr || pWnd->GetImpl() == nullptr) return nullptr;
  return pWnd->GetImpl()->m_pView.get();
}

QSize ClientSize(const CWnd* pWnd) {
  CWndImpl* impl = pWnd->GetImpl();
  return impl->m_pClient ? impl->m_pClient->size() : QSize();
}

// The bar's range for an extent [lo, hi) and a client length, in device
// pixels.  A centred picture shorter than the client length has one value:
// the one that puts it in the middle.
void BarRange(int lo, int hi, int clientLength, double zoom, bool centred, int* minimum, int* maximum) {
  *minimum = static_cast<int>(std::floor(lo * zoom));
  *maximum = std::max(*minimum, static_cast<int>(std::ceil(hi * zoom)) - clientLength);
  if (centred && static_cast<int>(std::ceil(hi * zoom)) - clientLength < *minimum) {
    *minimum = *maximum = static_cast<int>(std::lround(((lo + hi) * zoom - clientLength) / 2));
  }
}

// The zoom that shows the whole extent in a client area of `width` by
// `height` (a hair less, so rounding never leaves a pixel out).
double FitZoom(const QRect& extent, int width, int height) {
  return std::min(static_cast<double>(width) / extent.width(), static_cast<double>(height) / extent.height()) *
         (1 - 1e-9);
}

// The smallest zoom the view may show.
double MinimumZoom(const CWnd* pWnd, const CViewState& view) {
  if (!view.centred || view.extent.isEmpty()) return CScrollDialog::kMinZoom;
  const QSize client = ClientSize(pWnd);
  if (client.isEmpty()) return CScrollDialog::kMinZoom;
  return std::min(CScrollDialog::kMinZoom, FitZoom(view.extent, client.width(), client.height()));
}

// Tells the window once that its view moved, zoomed or was resized.
void NotifyViewChanged(CWnd* pWnd) {
  CViewState* view = ViewOf(pWnd);
  CScrollDialog* pDlg = dynamic_cast<CScrollDialog*>(pWnd);
  if (view == nullptr || pDlg == nullptr || view->notifying) return;
  const QSize client = ClientSize(pWnd);
  if (view->notifiedOrigin == view->origin && view->notifiedZoom == view->zoom && view->notifiedClient == client) {
    return;
  }
  view->notifiedOrigin = view->origin;
  view->notifiedZoom = view->zoom;
  view->notifiedClient = client;
  view->notifying = true;
  pDlg->OnViewChanged();
  // The handler may have destroyed the window.
  if (CViewState* still = ViewOf(pWnd)) still->notifying = false;
}

// Keeps the origin where the bars can reach, and sets the bars.
void ClampAndSetBars(CWnd* pWnd) {
  CViewState* view = ViewOf(pWnd);
  if (view == nullptr) return;
  const QSize client = ClientSize(pWnd);
  int minX, maxX, minY, maxY;
  BarRange(view->extent.left(), view->extent.left() + view->extent.width(), client.width(), view->zoom, view->centred,
           &minX, &maxX);
  BarRange(view->extent.top(), view->extent.top() + view->extent.height(), client.height(), view->zoom, view->centred,
           &minY, &maxY);
  // Room to move the picture out from under a panel's bands.
  if (view->panelTop > 0 || view->panelBottom > 0) {
    minY -= view->panelTop;
    maxY = std::max(minY, maxY + view->panelBottom);
  }
  const int x = std::clamp(static_cast<int>(std::lround(view->origin.x() * view->zoom)), minX, maxX);
  const int y = std::clamp(static_cast<int>(std::lround(view->origin.y() * view->zoom)), minY, maxY);
  view->origin = QPointF(x / view->zoom, y / view->zoom);
  view->syncing = true;
  if (view->hBar) {
    view->hBar->setRange(minX, maxX);
    view->hBar->setPageStep(std::max(1, client.width()));
    view->hBar->setSingleStep(20);
    view->hBar->setValue(x);
  }
  if (view->vBar) {
    view->vBar->setRange(minY, maxY);
    view->vBar->setPageStep(std::max(1, client.height()));
    view->vBar->setSingleStep(20);
    view->vBar->setValue(y);
  }
  view->syncing = false;
  NotifyViewChanged(pWnd);
}

// The kept picture's bounds come from its index (worked out once per kept
// picture); only the rest of what OnPaint draws is recorded and measured.
void Measure(CWnd* pWnd) {
  CWndImpl* impl = pWnd->GetImpl();
  CViewState* view = impl->m_pView.get();
  CRect box = impl->KeptIndex().GetBounds();
  const CRect rest = GetPictureBounds(RecordPaintWithoutKept(pWnd));
  if (box.Width() <= 0 || box.Height() <= 0) {
    box = rest;
  } else if (rest.Width() > 0 && rest.Height() > 0) {
    box = CRect{std::min(box.left, rest.left), std::min(box.top, rest.top), std::max(box.right, rest.right),
                std::max(box.bottom, rest.bottom)};
  }
  view->extent = QRect(box.left, box.top, box.Width(), box.Height());
  view->keptVersion = impl->m_nKeptVersion;
  view->overlayVersion = impl->m_nOverlayVersion;
  view->measured = true;
}

// The picture point under client point `anchor`, or the centre's.
QPointF AnchorPoint(const CWnd* pWnd, const CViewState& view, CPoint anchor, QPointF* clientAnchor) {
  const QSize client = ClientSize(pWnd);
  *clientAnchor = (anchor.x < 0 || anchor.y < 0) ? QPointF(client.width() / 2.0, client.height() / 2.0)
                                                 : QPointF(anchor.x, anchor.y);
  return view.origin + *clientAnchor / view.zoom;
}

}  // namespace

void SyncView(CWnd* pWnd) {
  CViewState* view = ViewOf(pWnd);
  if (view == nullptr) return;
  const CWndImpl* impl = pWnd->GetImpl();
  const bool changed =
      !view->measured || view->keptVersion != impl->m_nKeptVersion || view->overlayVersion != impl->m_nOverlayVersion;
  if (!changed) return;
  Measure(pWnd);
  ClampAndSetBars(pWnd);
}

void PaintViewPanel(CWnd* pWnd, QPainter& painter) {
  CViewState* view = ViewOf(pWnd);
  if (view == nullptr || view->panel.empty()) return;
  painter.resetTransform();
  for (const CDrawOp& op : view->panel) PaintOp(painter, op);
}

void UpdateViewBars(CWnd* pWnd) {
  if (ViewOf(pWnd) == nullptr) return;
  SyncView(pWnd);
  ClampAndSetBars(pWnd);
}

bool ViewWheel(CWnd* pWnd, QWheelEvent* event) {
  CScrollDialog* pDlg = dynamic_cast<CScrollDialog*>(pWnd);
  CViewState* view = ViewOf(pWnd);
  if (pDlg == nullptr || view == nullptr) return false;
  const QPoint steps = event->angleDelta() / 120;
  const QPoint pixels = event->angleDelta() / 3;  // 40 pixels per notch
  if (event->modifiers() & Qt::ControlModifier) {
    const int notches = steps.y() != 0 ? steps.y()
                                       : (event->angleDelta().y() > 0   ? 1
                                          : event->angleDelta().y() < 0 ? -1
                                                                        : 0);
    if (notches == 0) return true;
    const QPointF at = event->position();
    pDlg->SetZoom(view->zoom * std::pow(CScrollDialog::kZoomStep, notches),
                  CPoint{static_cast<int>(at.x()), static_cast<int>(at.y())});
    return true;
  }
  const bool sideways = (event->modifiers() & Qt::ShiftModifier) || pixels.y() == 0;
  QScrollBar* bar = sideways ? view->hBar : view->vBar;
  const int delta = pixels.y() != 0 ? pixels.y() : pixels.x();
  if (bar) bar->setValue(bar->value() - delta);
  return true;
}

bool CScrollDialog::Create(CWnd* pParent) {
  if (!CDialog::Create(pParent) || !IsWindow()) return false;
  CWndImpl* impl = m_pImpl.get();
  impl->m_pView = std::make_unique<CViewState>();
  QScrollBar* hBar = new QScrollBar(Qt::Horizontal, impl->m_pFrame);
  QScrollBar* vBar = new QScrollBar(Qt::Vertical, impl->m_pFrame);
  impl->m_pView->hBar = hBar;
  impl->m_pView->vBar = vBar;
  std::shared_ptr<CWnd*> target = impl->m_pTarget;
  const auto follow = [target](bool horizontal) {
    return [target, horizontal](int value) {
      CWnd* pWnd = *target;
      CViewState* view = ViewOf(pWnd);
      if (view == nullptr || view->syncing) return;
      if (horizontal) {
        view->origin.setX(value / view->zoom);
      } else {
        view->origin.setY(value / view->zoom);
      }
      pWnd->Invalidate(false);
      NotifyViewChanged(pWnd);
    };
  };
  QObject::connect(hBar, &QScrollBar::valueChanged, hBar, follow(true));
  QObject::connect(vBar, &QScrollBar::valueChanged, vBar, follow(false));
  // The keyboard stays with the window: the bars are for the mouse.
  hBar->setFocusPolicy(Qt::NoFocus);
  vBar->setFocusPolicy(Qt::NoFocus);
  // A resizable window that can also be maximised.
  QWidget* frame = impl->m_pFrame;
  frame->setWindowFlag(Qt::WindowMaximizeButtonHint, true);
  SetFrameScrollBars(frame, hBar, vBar);
  UpdateViewBars(this);
  return true;
}

double CScrollDialog::GetZoom() const {
  const CViewState* view = ViewOf(this);
  return view == nullptr ? 1.0 : view->zoom;
}

void CScrollDialog::SetZoom(double zoom, CPoint anchor) {
  CViewState* view = ViewOf(this);
  if (view == nullptr || !std::isfinite(zoom)) return;
  SyncView(this);
  QPointF clientAnchor;
  const QPointF picturePoint = AnchorPoint(this, *view, anchor, &clientAnchor);
  view->zoom = std::clamp(zoom, MinimumZoom(this, *view), kMaxZoom);
  // Within a hair of 100 % is 100 %, so actual size is exact again after
  // zooming in and out.
  if (std::abs(view->zoom - 1.0) < 1e-9) view->zoom = 1.0;
  view->origin = picturePoint - clientAnchor / view->zoom;
  ClampAndSetBars(this);
  Invalidate(false);
}

void CScrollDialog::ZoomIn(CPoint anchor) { SetZoom(GetZoom() * kZoomStep, anchor); }
void CScrollDialog::ZoomOut(CPoint anchor) { SetZoom(GetZoom() / kZoomStep, anchor); }
void CScrollDialog::ZoomActualSize() { SetZoom(1.0); }

void CScrollDialog::ZoomToFit() {
  CViewState* view = ViewOf(this);
  if (view == nullptr) return;
  SyncView(this);
  const QSize client = ClientSize(this);
  if (view->extent.isEmpty() || client.isEmpty()) return;
  // Between a panel's bands, when there is room between them.
  int top = view->panelTop, height = client.height() - view->panelTop - view->panelBottom;
  if (height < client.height() / 4) {
    top = 0;
    height = client.height();
  }
  if (view->centred) {
    // The whole picture, as large as it fits, in the middle.
    view->zoom = std::min(kMaxZoom, FitZoom(view->extent, client.width(), height));
    const QPointF centre = QRectF(view->extent).center();
    view->origin = centre - QPointF(client.width() / 2.0, top + height / 2.0) / view->zoom;
    ClampAndSetBars(this);
    Invalidate(false);
    return;
  }
  const double fit = std::min(static_cast<double>(client.width()) / view->extent.width(),
                              static_cast<double>(height) / view->extent.height());
  view->zoom = std::clamp(std::min(1.0, fit), kMinZoom, kMaxZoom);
  view->origin = QPointF(view->extent.topLeft()) - QPointF(0, top / view->zoom);
  ClampAndSetBars(this);
  Invalidate(false);
}

void CScrollDialog::SetCentredFraming(bool on, COLORREF surround) {
  CViewState* view = ViewOf(this);
  if (view == nullptr) return;
  view->centred = on;
  view->surround = ToQColor(surround);
  SyncView(this);
  ClampAndSetBars(this);
  Invalidate(false);
}

bool CScrollDialog::IsCentredFraming() const {
  const CViewState* view = ViewOf(this);
  return view != nullptr && view->centred;
}

CPoint CScrollDialog::GetScrollPosition() const {
  const CViewState* view = ViewOf(this);
  if (view == nullptr) return CPoint{};
  return CPoint{static_cast<int>(std::floor(view->origin.x() + 0.5)),
                static_cast<int>(std::floor(view->origin.y() + 0.5))};
}

void CScrollDialog::ScrollTo(CPoint picturePoint) {
  CViewState* view = ViewOf(this);
  if (view == nullptr) return;
  SyncView(this);
  view->origin = QPointF(picturePoint.x, picturePoint.y);
  ClampAndSetBars(this);
  Invalidate(false);
}

void CScrollDialog::ScrollToCentre(CPoint picturePoint) {
  CViewState* view = ViewOf(this);
  if (view == nullptr) return;
  const QSize client = ClientSize(this);
  const double x = picturePoint.x - client.width() / (2.0 * view->zoom);
  const double y = picturePoint.y - client.height() / (2.0 * view->zoom);
  ScrollTo(CPoint{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))});
}

CRect CScrollDialog::GetPictureExtent() {
  CViewState* view = ViewOf(this);
  if (view == nullptr) return GetPictureBounds(RecordPaint(this));
  SyncView(this);
  return CRect{view->extent.left(), view->extent.top(), view->extent.left() + view->extent.width(),
               view->extent.top() + view->extent.height()};
}

CRect CScrollDialog::GetVisiblePicture() const {
  const CViewState* view = ViewOf(this);
  if (view == nullptr) return CRect{};
  const QSize client = ClientSize(this);
  const QRectF r(view->origin, QSizeF(client.width() / view->zoom, client.height() / view->zoom));
  return CRect{static_cast<int>(std::floor(r.left())), static_cast<int>(std::floor(r.top())),
               static_cast<int>(std::ceil(r.right())), static_cast<int>(std::ceil(r.bottom()))};
}

std::vector<CDrawOp> CScrollDialog::GetWholePicture() { return RecordPaint(this); }

void CScrollDialog::SetViewPanel(std::vector<CDrawOp> ops, int top, int bottom) {
  CViewState* view = ViewOf(this);
  if (view == nullptr) return;
  view->panel = std::move(ops);
  const bool bands = view->panelTop != std::max(0, top) || view->panelBottom != std::max(0, bottom);
  view->panelTop = view->panel.empty() ? 0 : std::max(0, top);
  view->panelBottom = view->panel.empty() ? 0 : std::max(0, bottom);
  if (bands) ClampAndSetBars(this);
  Invalidate(false);
}

const std::vector<CDrawOp>& CScrollDialog::GetViewPanel() const {
  static const std::vector<CDrawOp> kNone;
  const CViewState* view = ViewOf(this);
  return view == nullptr ? kNone : view->panel;
}
