// Drawing surfaces: every call is recorded as a CDrawOp with the tools in
// force; a window's surface also paints it (see CPaintDC).
#include "winlib/DC.h"

#include <QFontMetrics>
#include <QWidget>
#include <algorithm>
#include <unordered_map>

#include "base/Hash.h"
#include "winlib/Wnd.h"
#include "winlib/WndImpl.h"

namespace {

// The tools a drawing call uses when none is selected: a 1-pixel black pen
// and a white brush.
const CPen kStockPen(PS_SOLID, 1, RGB(0, 0, 0));
const CBrush kStockBrush(RGB(255, 255, 255));

// The window whose OnPaint RecordPaint is running, and where its ops go.
const CWnd* g_pCaptureWnd = nullptr;
std::vector<CDrawOp>* g_pCaptureOps = nullptr;
bool g_bCaptureSkipsKept = false;  // RecordPaintWithoutKept is running

}  // namespace

std::vector<CDrawOp>* PaintCaptureFor(const CWnd* pWnd) {
  return (pWnd != nullptr && pWnd == g_pCaptureWnd) ? g_pCaptureOps : nullptr;
}

std::vector<CDrawOp> RecordPaint(CWnd* pWnd) {
  std::vector<CDrawOp> ops;
  if (pWnd == nullptr) return ops;
  const CWnd* previousWnd = g_pCaptureWnd;
  std::vector<CDrawOp>* previousOps = g_pCaptureOps;
  g_pCaptureWnd = pWnd;
  g_pCaptureOps = &ops;
  pWnd->OnPaint();
  g_pCaptureWnd = previousWnd;
  g_pCaptureOps = previousOps;
  return ops;
}

std::vector<CDrawOp> RecordPaintWithoutKept(CWnd* pWnd) {
  const bool previous = g_bCaptureSkipsKept;
  g_bCaptureSkipsKept = true;
  std::vector<CDrawOp> ops = RecordPaint(pWnd);
  g_bCaptureSkipsKept = previous;
  return ops;
}

bool PaintCaptureSkipsKept() { return g_bCaptureSkipsKept; }

CRect GetDrawOpBounds(const CDrawOp& op) {
  const int l = std::min(op.x1, op.x2), r = std::max(op.x1, op.x2);
  const int t = std::min(op.y1, op.y2), b = std::max(op.y1, op.y2);
  switch (op.kind) {
    case CDrawOp::Line: {
      // A wide pen is centred on the line and may reach half its width past
      // either end; one more pixel covers rounding.
      const int m = std::max(1, op.penWidth) / 2 + 1;
      return CRect{l - m, t - m, r + m + 1, b + m + 1};
    }
    case CDrawOp::Rectangle:
    case CDrawOp::Ellipse: {
      if (r - l < 1 || b - t < 1) return CRect{};
      const int m = std::max(1, op.penWidth) / 2;
      return CRect{l - m, t - m, r + m, b + m};
    }
    case CDrawOp::Text:
    case CDrawOp::StretchBlt:
    case CDrawOp::Icon:
      if (r - l < 1 || b - t < 1) return CRect{};
      return CRect{l, t, r, b};
  }
  return CRect{};
}

CRect GetPictureBounds(const std::vector<CDrawOp>& ops) {
  CRect bounds;
  bool any = false;
  for (const CDrawOp& op : ops) {
    const CRect box = GetDrawOpBounds(op);
    if (box.Width() <= 0 || box.Height() <= 0) continue;
    if (!any) {
      bounds = box;
      any = true;
      continue;
    }
    bounds.left = std::min(bounds.left, box.left);
    bounds.top = std::min(bounds.top, box.top);
    bounds.right = std::max(bounds.right, box.right);
    bounds.bottom = std::max(bounds.bottom, box.bottom);
  }
  return bounds;
}

CRect GetDrawnBounds(const std::vector<CDrawOp>& ops) {
  const CRect whole = GetPictureBounds(ops);
  std::vector<CDrawOp> drawn;
  for (const CDrawOp& op : ops) {
    if (op.kind == CDrawOp::Rectangle && GetDrawOpBounds(op) == whole) continue;  // a background
    drawn.push_back(op);
  }
  const CRect bounds = GetPictureBounds(drawn);
  return bounds.Width() > 0 && bounds.Height() > 0 ? bounds : whole;
}

CDC::CDC() = default;
CDC::~CDC() = default;

CPen* CDC::SelectObject(CPen* pen) {
  CPen* previous = m_pPen;
  m_pPen = pen;
  return previous;
}

CBrush* CDC::SelectObject(CBrush* brush) {
  CBrush* previous = m_pBrush;
  m_pBrush = brush;
  return previous;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
  CBitmap* previous = m_pBitmap;
  m_pBitmap = bitmap;
  return previous;
}

COLORREF CDC::SetBkColor(COLORREF color) {
  COLORREF previous = m_bkColor;
  m_bkColor = color;
  return previous;
}

COLORREF CDC::SetTextColor(COLORREF color) {
  COLORREF previous = m_textColor;
  m_textColor = color;
  return previous;
}

int CDC::SetBkMode(int mode) {
  int previous = m_nBkMode;
  m_nBkMode = mode;
  return previous;
}

namespace {

CDrawOp MakeOp(CDrawOp::Kind kind, int x1, int y1, int x2, int y2) {
  CDrawOp op;
  op.kind = kind;
  op.x1 = x1;
  op.y1 = y1;
  op.x2 = x2;
  op.y2 = y2;
  return op;
}

}  // namespace

bool CDC::Shape(CDrawOp::Kind kind, int left, int top, int right, int bottom) {
  CDrawOp op = MakeOp(kind, left, top, right, bottom);
  const CPen& pen = m_pPen ? *m_pPen : kStockPen;
  const CBrush& brush = m_pBrush ? *m_pBrush : kStockBrush;
  op.penColor = pen.m_color;
  op.penWidth = pen.m_nWidth;
  op.brushColor = brush.m_color;
  m_ops.push_back(op);
  OnOp(op);
  return true;
}

void CDC::Play(const std::vector<CDrawOp>& ops) {
  for (const CDrawOp& op : ops) {
    m_ops.push_back(op);
    OnOp(op);
  }
}

bool CDC::Rectangle(int left, int top, int right, int bottom) {
  return Shape(CDrawOp::Rectangle, left, top, right, bottom);
}

bool CDC::Ellipse(int left, int top, int right, int bottom) {
  return Shape(CDrawOp::Ellipse, left, top, right, bottom);
}

CPoint CDC::MoveTo(int x, int y) {
  CPoint previous = m_pos;
  m_pos = CPoint{x, y};
  return previous;
}

bool CDC::LineTo(int x, int y) {
  CDrawOp op = MakeOp(CDrawOp::Line, m_pos.x, m_pos.y, x, y);
  const CPen& pen = m_pPen ? *m_pPen : kStockPen;
  op.penColor = pen.m_color;
  op.penWidth = pen.m_nWidth;
  m_pos = CPoint{x, y};
  m_ops.push_back(op);
  OnOp(op);
  return true;
}

bool CDC::TextOut(int x, int y, const CString& text) {
  CDrawOp op = MakeOp(CDrawOp::Text, x, y, x, y);
  const CSize extent = GetTextExtent(text);
  op.x2 = x + extent.cx;
  op.y2 = y + extent.cy;
  op.text = text;
  op.textColor = m_textColor;
  op.bkColor = m_bkColor;
  op.opaque = m_nBkMode != TRANSPARENT;
  m_ops.push_back(op);
  OnOp(op);
  return true;
}

namespace {

// The width of `text` in the drawing font.  Measuring shapes the text
// (HarfBuzz), a few microseconds a call, and a large diagram measures the
// same state names and edge labels tens of thousands of times; the font never
// changes, so the widths of short texts are remembered for the program's
// life.  Long texts (the longest chain names) are rarely measured twice and
// are not kept.
int TextWidth(const CString& text) {
  constexpr std::size_t kRememberedLength = 64;
  constexpr std::size_t kMostRemembered = std::size_t{1} << 16;
  const QFontMetrics& fm = WinlibFontMetrics();
  if (text.size() > kRememberedLength) {
    return fm.horizontalAdvance(ToQString(text));
  }
  static std::unordered_map<CString, int, CTextHash> widths;
  const auto found = widths.find(text);
  if (found != widths.end()) {
    return found->second;
  }
  if (widths.size() >= kMostRemembered) {
    widths.clear();
  }
  const int width = fm.horizontalAdvance(ToQString(text));
  widths.emplace(text, width);
  return width;
}

}  // namespace

CSize CDC::GetTextExtent(const CString& text) const {
  if (!HaveGuiApplication()) {
    // No window system started (not the case in the program or the GUI
    // tests): the template font's base units are the best guess.
    return CSize{static_cast<int>(text.size()) * 6, 13};
  }
  return CSize{TextWidth(text), WinlibFontMetrics().height()};
}

bool CDC::CreateCompatibleDC(CDC* pDC) {
  (void)pDC;
  return true;
}

bool CDC::StretchBlt(int x, int y, int width, int height, CDC* pSrcDC, int xSrc, int ySrc, int srcWidth,
                     int srcHeight) {
  if (pSrcDC == nullptr || pSrcDC->m_pBitmap == nullptr || !pSrcDC->m_pBitmap->IsLoaded()) return false;
  CDrawOp op = MakeOp(CDrawOp::StretchBlt, x, y, x + width, y + height);
  op.src = CRect{xSrc, ySrc, xSrc + srcWidth, ySrc + srcHeight};
  op.bitmap = pSrcDC->m_pBitmap->GetData();
  m_ops.push_back(op);
  OnOp(op);
  return true;
}

bool CDC::DrawIcon(int x, int y, HICON icon) {
  if (!icon) return false;
  CDrawOp op = MakeOp(CDrawOp::Icon, x, y, x + kIconSize, y + kIconSize);
  op.iconId = icon.id;
  m_ops.push_back(op);
  OnOp(op);
  return true;
}

// A surface made inside the window's own OnPaint paints the repaint in
// progress.  Made anywhere else, it starts the picture the window keeps and
// shows at every repaint from now on.
CPaintDC::CPaintDC(CWnd* pWnd) : m_pWnd(pWnd), m_bInPaint(false) {
  if (m_pWnd == nullptr) return;
  CWndImpl* impl = m_pWnd->GetImpl();
  m_bInPaint = PaintCaptureFor(m_pWnd) != nullptr || (impl != nullptr && impl->m_pPainter != nullptr);
  if (!m_bInPaint) {
    m_pWnd->m_keptPicture.clear();
    if (impl != nullptr) ++impl->m_nKeptVersion;
    m_pWnd->Invalidate();
  }
}

CPaintDC::~CPaintDC() = default;

void CPaintDC::OnOp(const CDrawOp& op) {
  if (m_pWnd == nullptr) return;
  if (m_bInPaint) {
    if (std::vector<CDrawOp>* capture = PaintCaptureFor(m_pWnd)) {
      capture->push_back(op);
      return;
    }
    CWndImpl* impl = m_pWnd->GetImpl();
    if (impl != nullptr && impl->m_pPainter != nullptr) PaintOp(*impl->m_pPainter, op, impl->m_bSmoothPaint);
    return;
  }
  m_pWnd->m_keptPicture.push_back(op);
  if (CWndImpl* impl = m_pWnd->GetImpl()) ++impl->m_nKeptVersion;
}
