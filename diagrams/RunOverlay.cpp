// Drawing a string run over the diagram.
//
// The overlay is a picture of its own, made anew at every step; the diagram
// underneath is never drawn again.  So a step costs only the marks, which is
// what keeps stepping quick on the largest automata: a set of twenty-five
// thousand NFA states, or as many moves, is mostly far outside the window,
// and every mark is first judged by cheap bounds (CVisibleArea) and drawn
// only when it could touch the client area.  State names are measured only
// for states that can be seen.
//
// The rings are polygons around the state's box rather than ellipses: an
// ellipse would be filled with a brush and cover the state.  A move's line
// is cut where it enters the boxes of its two states, so the thick mark
// never covers a state's name.
//
// Cost: O(states in the set + moves taken + symbols shown), with text
// measured only for visible marks.
#include "diagrams/RunOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "diagrams/common/VisibleArea.h"
#include "winlib/Gdi.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kReadFill = RGB(205, 205, 205);
constexpr COLORREF kReadText = RGB(90, 90, 90);
constexpr COLORREF kStopFill = RGB(200, 0, 0);
constexpr COLORREF kAcceptedText = RGB(0, 120, 0);
constexpr COLORREF kRejectedText = RGB(190, 0, 0);
constexpr int kRingPen = 3;      // width of a current state's ring
constexpr int kRingGap = 4;      // between the state's box and its ring
constexpr int kRingPoints = 32;  // corners of the ring's polygon
constexpr int kMovePen = 5;      // width of a move just taken
constexpr int kMargin = 8;       // left margin of the texts
const char* const kKeys = "Right or Space: step   Left: back   Home: restart   End: run to end   Esc: end the run";

// Whether the layout placed this state (it describes the automaton the run
// is on, state for state, but a mark never trusts that blindly).
bool Placed(const CDiagramGeometry& geometry, int state) { return state >= 0 && state < geometry.GetStateCount(); }

CRect Grown(const CRect& r, int by) { return CRect{r.left - by, r.top - by, r.right + by, r.bottom + by}; }

bool Inside(const CRect& r, const CPoint& p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// The point where the segment from `inside` to `outside` leaves `box`.
CPoint LeavePoint(const CPoint& inside, const CPoint& outside, const CRect& box) {
  const double dx = outside.x - inside.x;
  const double dy = outside.y - inside.y;
  double t = 1.0;
  if (dx > 0) t = std::min(t, (box.right - inside.x) / dx);
  if (dx < 0) t = std::min(t, (box.left - inside.x) / dx);
  if (dy > 0) t = std::min(t, (box.bottom - inside.y) / dy);
  if (dy < 0) t = std::min(t, (box.top - inside.y) / dy);
  t = std::clamp(t, 0.0, 1.0);
  return CPoint{inside.x + static_cast<int>(std::lround(dx * t)), inside.y + static_cast<int>(std::lround(dy * t))};
}

// Cuts off the part of `path` that starts inside `box`.
void TrimStart(std::vector<CPoint>& path, const CRect& box) {
  std::size_t k = 0;
  while (k + 1 < path.size() && Inside(box, path[k + 1])) {
    ++k;  // invariant: path[0 .. k] all lie in the box
  }
  if (k + 1 >= path.size() || !Inside(box, path[k])) {
    return;
  }
  path[k] = LeavePoint(path[k], path[k + 1], box);
  path.erase(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(k));
}

void TrimEnd(std::vector<CPoint>& path, const CRect& box) {
  std::reverse(path.begin(), path.end());
  TrimStart(path, box);
  std::reverse(path.begin(), path.end());
}

void DrawMoves(CDC& dc, CVisibleArea& area, const CDiagramGeometry& geometry, const std::vector<CRunMove>& moves) {
  CPen pen(PS_SOLID, kMovePen, kRunMarkColor);
  dc.SelectObject(&pen);
  for (const CRunMove& move : moves) {
    if (!Placed(geometry, move.m_nFrom) || !Placed(geometry, move.m_nTo)) {
      continue;
    }
    std::vector<CPoint> path = geometry.GetEdgePath(move.m_nFrom, move.m_nTo, move.m_nSymbol);
    if (path.size() < 2) {
      continue;
    }
    int left = path[0].x, right = left, top = path[0].y, bottom = top;
    for (const CPoint& p : path) {
      left = std::min(left, p.x);
      right = std::max(right, p.x);
      top = std::min(top, p.y);
      bottom = std::max(bottom, p.y);
    }
    if (!area.Touches(left - kMovePen, top - kMovePen, right + kMovePen + 1, bottom + kMovePen + 1)) {
      continue;
    }
    TrimStart(path, Grown(geometry.GetStateBox(move.m_nFrom, dc), 1));
    TrimEnd(path, Grown(geometry.GetStateBox(move.m_nTo, dc), 1));
    for (std::size_t k = 1; k < path.size(); ++k) {
      area.Segment(path[k - 1].x, path[k - 1].y, path[k].x, path[k].y, kMovePen);
    }
  }
  dc.SelectObject(static_cast<CPen*>(nullptr));
}

void DrawRings(CDC& dc, CVisibleArea& area, const CDiagramGeometry& geometry, const std::vector<int>& states) {
  CPen pen(PS_SOLID, kRingPen, kRunMarkColor);
  dc.SelectObject(&pen);
  for (int state : states) {
    if (!Placed(geometry, state) || !geometry.StateMayTouch(state, area)) {
      continue;
    }
    const CRect box = Grown(geometry.GetStateBox(state, dc), kRingGap);
    const double cx = (box.left + box.right) / 2.0;
    const double cy = (box.top + box.bottom) / 2.0;
    const double rx = box.Width() / 2.0;
    const double ry = box.Height() / 2.0;
    CPoint previous{static_cast<int>(std::lround(cx + rx)), static_cast<int>(std::lround(cy))};
    for (int k = 1; k <= kRingPoints; ++k) {
      const double angle = 2.0 * 3.14159265358979 * k / kRingPoints;
      const CPoint next{static_cast<int>(std::lround(cx + rx * std::cos(angle))),
                        static_cast<int>(std::lround(cy + ry * std::sin(angle)))};
      area.Segment(previous.x, previous.y, next.x, next.y, kRingPen);
      previous = next;
    }
  }
  dc.SelectObject(static_cast<CPen*>(nullptr));
}

// A text on a white background, in `color`; returns its width.
int WriteText(CDC& dc, int x, int y, const CString& text, COLORREF color) {
  dc.SetBkColor(kWhite);
  dc.SetTextColor(color);
  dc.TextOut(x, y, text);
  return dc.GetTextExtent(text).cx;
}

// One cell of the input strip.
void DrawCell(CDC& dc, int x, int y, int width, int height, const CString& text, COLORREF fill, COLORREF color) {
  CBrush brush(fill);
  dc.SelectObject(&brush);
  dc.Rectangle(x, y, x + width, y + height);
  dc.SelectObject(static_cast<CBrush*>(nullptr));
  dc.SetBkColor(fill);
  dc.SetTextColor(color);
  dc.TextOut(x + (width - dc.GetTextExtent(text).cx) / 2, y + 2, text);
}

void DrawInputStrip(CDC& dc, const CRect& client, const CStringRun& run, int step) {
  const CString& input = run.GetInput();
  const int len = static_cast<int>(input.size());
  const int top = client.top + 4;
  const int x0 = client.left + kMargin;
  const int lineHeight = dc.GetTextExtent("Ag").cy;
  const int x = x0 + WriteText(dc, x0, top + 2, "Input: ", kBlack);
  if (len == 0) {
    WriteText(dc, x, top + 2, "@ (the empty string)", kReadText);
    return;
  }
  int cellWidth = dc.GetTextExtent("W").cx + 6;
  const int cellHeight = lineHeight + 4;
  const bool stopped = step == run.GetLastStep() && step < len;
  // The cells that fit; a long input shows the part around the next symbol,
  // with "<" and ">" cells where it is cut.
  const int room = std::max(3, (client.right - kMargin - x) / cellWidth);
  int first = 0;
  int count = len;
  if (len > room) {
    count = room - 2;
    first = std::clamp(step - count / 2, 0, len - count);
  }
  int cx = x;
  if (first > 0) {
    DrawCell(dc, cx, top, cellWidth + 1, cellHeight, "<", kWhite, kReadText);
    cx += cellWidth;
  }
  for (int k = first; k < first + count; ++k) {
    COLORREF fill = kWhite;
    COLORREF color = kBlack;
    if (k < step) {
      fill = kReadFill;
      color = kReadText;
    } else if (k == step) {
      fill = stopped ? kStopFill : kRunMarkColor;
      color = kWhite;
    }
    // Neighbouring cells share their border line.
    DrawCell(dc, cx, top, cellWidth + 1, cellHeight, CString(1, input[static_cast<std::size_t>(k)]), fill, color);
    cx += cellWidth;
  }
  if (first + count < len) {
    DrawCell(dc, cx, top, cellWidth + 1, cellHeight, ">", kWhite, kReadText);
  }
}

void DrawStatus(CDC& dc, const CRect& client, const CStringRun& run, int step) {
  const int lineHeight = dc.GetTextExtent("Ag").cy;
  WriteText(dc, client.left + kMargin, client.top + 4 + lineHeight + 8, kKeys, kBlack);

  const int len = static_cast<int>(run.GetInput().size());
  const std::vector<int>& states = run.GetStates(step);
  CString line = "Step " + std::to_string(step) + " of " + std::to_string(len) + ".  ";
  if (states.empty()) {
    line += "No state.";
  } else {
    line += CString(states.size() > 1 ? "States: " : "State: ") + run.DescribeStates(step, 12);
  }
  const int y1 = client.bottom - RunPanelBottomHeight(dc);
  const int y2 = y1 + lineHeight + 5;
  WriteText(dc, client.left + kMargin, y1, line, kBlack);
  if (step == run.GetLastStep()) {
    WriteText(dc, client.left + kMargin, y2, run.GetVerdictText(), run.IsAccepted() ? kAcceptedText : kRejectedText);
  }
}

}  // namespace

int RunPanelBottomHeight(const CDC& dc) { return 2 * dc.GetTextExtent("Ag").cy + 11; }

void DrawRunMarks(CDC& dc, const CRect& visible, const CDiagramGeometry& geometry, const CStringRun& run, int step) {
  step = std::clamp(step, 0, run.GetLastStep());
  CVisibleArea area(dc, visible);
  DrawMoves(dc, area, geometry, run.GetMovesInto(step));
  DrawRings(dc, area, geometry, run.GetStates(step));
}

void DrawRunPanel(CDC& dc, const CRect& client, const CStringRun& run, int step) {
  step = std::clamp(step, 0, run.GetLastStep());
  DrawInputStrip(dc, client, run, step);
  DrawStatus(dc, client, run, step);
}

void DrawRunOverlay(CDC& dc, const CRect& client, const CDiagramGeometry& geometry, const CStringRun& run, int step) {
  DrawRunMarks(dc, client, geometry, run, step);
  DrawRunPanel(dc, client, run, step);
}
