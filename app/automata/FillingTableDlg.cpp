#include "app/automata/FillingTableDlg.h"

#include <algorithm>

#include "diagrams/FillingTable.h"
#include "winlib/Placement.h"

namespace {

// Between the table window and the window it belongs to.
constexpr int kGap = 8;
// Narrower than this, a window beside the anchor is no use: it goes over
// the anchor's edge instead.
constexpr int kMinUsefulWidth = 320;

}  // namespace

void CFillingTableDlg::ShowTable(const CFillingSteps& steps, int rounds, const std::vector<std::pair<int, int>>& picked,
                                 const CString& title) {
  m_pSteps = &steps;
  if (!IsWindow()) return;
  const CPoint at = GetScrollPosition();
  {
    CPaintDC dc(this);
    DrawFillingTable(dc, steps, rounds, picked, title);
  }
  if (IsWindowVisible()) GrowToFit();
  ScrollTo(at);
}

// The window's size that shows the whole picture, within the work area, and
// never below its size now.
CSize CFillingTableDlg::FittingSize() {
  const CRect work = GetWorkArea(this);
  CRect frame, client;
  GetWindowRect(&frame);
  GetClientRect(&client);
  const CRect extent = GetPictureExtent();
  // The frame and the scroll bars' room around the client area.
  const int borderX = frame.Width() - client.Width(), borderY = frame.Height() - client.Height();
  return CSize{std::min(std::max(frame.Width(), extent.right + borderX), work.Width()),
               std::min(std::max(frame.Height(), extent.bottom + borderY), work.Height())};
}

void CFillingTableDlg::KeepInWorkArea() {
  const CRect work = GetWorkArea(this);
  CRect frame;
  GetWindowRect(&frame);
  const int left = std::clamp(frame.left, work.left, std::max(work.left, work.right - frame.Width()));
  const int top = std::clamp(frame.top, work.top, std::max(work.top, work.bottom - frame.Height()));
  if (left != frame.left || top != frame.top) MoveWindow(left, top, frame.Width(), frame.Height());
}

void CFillingTableDlg::FitBeside(const CWnd& anchor) {
  if (!IsWindow() || !anchor.IsWindow()) return;
  const CRect work = GetWorkArea(this);
  CRect frame, beside;
  GetWindowRect(&frame);
  anchor.GetWindowRect(&beside);
  CSize size = FittingSize();
  const int room = std::max(work.right - beside.right, beside.left - work.left) - kGap;
  if (size.cx > room && room >= kMinUsefulWidth) size.cx = room;
  MoveWindow(frame.left, frame.top, size.cx, size.cy);
  PlaceBeside(*this, anchor, PlaceSide::Right, kGap);
  // No side had room: inside the work area, over the anchor's edge.
  KeepInWorkArea();
}

void CFillingTableDlg::GrowToFit() {
  CRect frame;
  GetWindowRect(&frame);
  const CSize size = FittingSize();
  if (size.cx == frame.Width() && size.cy == frame.Height()) return;
  MoveWindow(frame.left, frame.top, size.cx, size.cy);
  KeepInWorkArea();
}

bool CFillingTableDlg::PairAtClient(const CPoint& client, int& p, int& q) const {
  if (m_pSteps == nullptr || m_pSteps->States() > kMaxFillingTableStates) return false;
  const CPoint origin = GetScrollPosition();
  const double zoom = GetZoom();
  const CPoint picture{origin.x + static_cast<int>(client.x / zoom), origin.y + static_cast<int>(client.y / zoom)};
  const CDC measure;
  return CFillingTableLayout(*m_pSteps, measure).PairAt(picture, p, q);
}

void CFillingTableDlg::OnClick(CPoint point) {
  int p = 0;
  int q = 0;
  if (m_onPair && PairAtClient(point, p, q)) m_onPair(p, q);
}

bool CFillingTableDlg::OnKeyDown(unsigned nChar, unsigned nModifiers) {
  if (CDiagramDlg::OnKeyDown(nChar, nModifiers)) return true;
  return m_onKey && m_onKey(nChar, nModifiers);
}
