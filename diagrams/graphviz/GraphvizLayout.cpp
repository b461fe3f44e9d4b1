// The layered picture: measuring, then Graphviz (LayeredPlacement.cpp), then
// drawing.
//
// Measuring sizes each ellipse to its name.  The classic size (20 pixels
// wider than the name, 20 high) holds short names, but the corners of a
// long name's box stick out of it, since an ellipse narrows towards its
// ends; such an ellipse is widened until the corners of the name's box are
// on or inside it (x²/a² + y²/b² <= 1 at the corner), so names that fit
// keep the classic size and their pictures stay as they were.
//
// Drawing follows dot's routes where it made them, writing a label dot did
// not place (a quick layout's) at the middle of its line; an arrow without a route
// (the quick layout of a large automaton places the states only) is drawn
// straight between the two ellipses, moved 4 pixels to its right when the
// opposite arrow exists so the two stay apart, with its label at its middle;
// a loop is a small circle on top of its state.
//
// Guarantees: each state and each edge label is drawn exactly once; edge
// colours follow the classic shade counter (50 per edge), loops included.
// Cost: linear in states, arrows and curve points (one text measure per
// label).
#include "diagrams/graphviz/GraphvizLayout.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "diagrams/classic/AutomatonDrawing.h"
#include "diagrams/graphviz/LayeredGeometry.h"
#include "winlib/Gdi.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr int kShadeStep = 50;   // as the classic picture's edge counter
constexpr int kHalfHeight = 10;  // an ellipse's; a final state's ring adds 5 all round
constexpr int kRing = 5;
constexpr int kPairOffset = 4;  // an arrow beside its opposite, pixels to its right
constexpr int kLoopRadius = 8;

CPoint Round(double x, double y) { return CPoint{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))}; }

// A red arrowhead ending at `tip`, coming from `from`.
void DrawArrowHead(CDC& dc, CPoint from, CPoint tip) {
  const double dx = tip.x - from.x, dy = tip.y - from.y;
  const double length = std::hypot(dx, dy);
  if (length < 0.5) return;
  const double ux = dx / length, uy = dy / length;
  const auto wing = [&](double side) { return Round(tip.x - 8 * ux + side * 4 * uy, tip.y - 8 * uy - side * 4 * ux); };
  const CPoint a = wing(1), b = wing(-1);
  dc.MoveTo(a.x, a.y);
  dc.LineTo(tip.x, tip.y);
  dc.LineTo(b.x, b.y);
}

// Where the ray from the centre of an ellipse (half axes a, b) in direction
// (dx, dy) leaves it, as a distance along the unit direction.
double EllipseExit(double a, double b, double dx, double dy) {
  const double q = (dx * dx) / (a * a) + (dy * dy) / (b * b);
  return q > 0 ? 1 / std::sqrt(q) : 0;
}

// The line drawn for an arrow dot did not route, from the border of the
// source's ellipse to that of the target's (its ring, for a final state).
std::vector<CPoint> StraightArrow(CPoint from, double fromA, double fromB, CPoint to, double toA, double toB,
                                  bool paired) {
  const double dx = to.x - from.x, dy = to.y - from.y;
  const double length = std::hypot(dx, dy);
  if (length < 1) return {from, to};
  const double ux = dx / length, uy = dy / length;
  // To the right of the direction of travel (y points down).
  const double ox = paired ? -uy * kPairOffset : 0, oy = paired ? ux * kPairOffset : 0;
  const double start = EllipseExit(fromA, fromB, ux, uy), end = length - EllipseExit(toA, toB, ux, uy);
  if (end <= start) return {from, to};
  return {Round(from.x + ux * start + ox, from.y + uy * start + oy),
          Round(from.x + ux * end + ox, from.y + uy * end + oy)};
}

// A loop: a circle standing on top of the state's ellipse, from its left
// foot round over the top to its right foot.
std::vector<CPoint> LoopArrow(CPoint centre, int halfHeight) {
  std::vector<CPoint> points;
  const double cx = centre.x, cy = centre.y - halfHeight - kLoopRadius + 3;
  constexpr double kPi = 3.14159265358979323846;
  for (int k = 0; k <= 12; ++k) {
    const double angle = kPi * (1.25 - 1.5 * k / 12.0);  // from lower left, over the top, to lower right
    points.push_back(Round(cx + kLoopRadius * std::cos(angle), cy - kLoopRadius * std::sin(angle)));
  }
  return points;
}

// The point halfway along a polyline.
CPoint Middle(const std::vector<CPoint>& line) {
  if (line.empty()) return CPoint{};
  double total = 0;
  for (std::size_t i = 1; i < line.size(); ++i)
    total += std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
  double left = total / 2;
  for (std::size_t i = 1; i < line.size(); ++i) {
    const double step = std::hypot(line[i].x - line[i - 1].x, line[i].y - line[i - 1].y);
    if (step >= left && step > 0) {
      const double t = left / step;
      return Round(line[i - 1].x + t * (line[i].x - line[i - 1].x), line[i - 1].y + t * (line[i].y - line[i - 1].y));
    }
    left -= step;
  }
  return line.back();
}

}  // namespace

CLayeredInput MeasureLayered(const CAutomaton& automaton, CDC& dc, const CDiagramScheme& scheme) {
  CLayeredInput input;
  const std::vector<CDiagramState> states = ListDiagramStates(automaton, scheme);
  input.m_strDot = AutomatonToDot(automaton, scheme);
  input.m_arrows = ListDotEdges(automaton);
  input.m_nTextHeight = dc.GetTextExtent("Ag").cy;
  // The name's cell reaches (the larger half of) its height above or below
  // the centre, as a share of the ellipse's half height; at most 0.87 (a
  // taller font would need a taller ellipse, which the layout does not
  // make).
  const int textHeight = input.m_nTextHeight;
  const double rise = std::min(0.87, (textHeight - textHeight / 2) / static_cast<double>(kHalfHeight));
  const double room = std::sqrt(1 - rise * rise);  // the ellipse's width left at that height, as a share
  for (std::size_t i = 0; i < states.size(); ++i) {
    const CDiagramState& state = states[i];
    input.m_names.push_back(*state.m_pName);
    if (state.m_bStart) input.m_nStart = static_cast<int>(i);
    const int nameWidth = dc.GetTextExtent(*state.m_pName).cx;
    const int classic = nameWidth / 2 + 10;
    // The cell reaches nameWidth - nameWidth / 2 to the right of the centre;
    // one pixel more for the rounding of the drawing.
    const int needed = static_cast<int>(std::ceil((nameWidth - nameWidth / 2) / room)) + 1;
    input.m_nameWidths.push_back(nameWidth);
    if (needed <= classic) {
      input.m_halfWidths.push_back(classic);
      input.m_nodeWidths.push_back(nameWidth + 30);
    } else {
      input.m_halfWidths.push_back(needed);
      input.m_nodeWidths.push_back(2 * needed + 2 * kRing);
    }
  }
  return input;
}

void DrawLayeredPlacement(const CAutomaton& automaton, const CLayeredInput& input, const CLayeredPlacement& placement,
                          CDC& dc, const CDiagramScheme& scheme, CLayeredGeometry* geometry) {
  const std::vector<CDiagramState> states = ListDiagramStates(automaton, scheme);
  const std::size_t n = std::min(states.size(), placement.m_centres.size());
  const auto outer = [&](int state, bool horizontal) {
    const std::size_t s = static_cast<std::size_t>(state);
    const int grow = states[s].m_bFinal ? kRing : 0;
    return static_cast<double>((horizontal ? input.m_halfWidths[s] : kHalfHeight) + grow);
  };

  CPen blackPen(PS_SOLID, 1, kBlack);
  CBrush background(scheme.m_background);
  CPen* oldPen = dc.SelectObject(&blackPen);
  CBrush* oldBrush = dc.SelectObject(&background);
  dc.SetBkColor(scheme.m_background);
  dc.Rectangle(0, 0, placement.m_nWidth, placement.m_nHeight);

  std::set<std::pair<int, int>> arrows;
  for (const CDotEdge& a : input.m_arrows) arrows.insert({a.m_nFrom, a.m_nTo});

  // Edges in the visiting order, each in the next shade; labels after all
  // lines so no line crosses a label.
  struct CLabel {
    CPoint centre;
    const CString* text;
    COLORREF colour;
  };
  std::vector<CLabel> labels;
  labels.reserve(input.m_arrows.size());
  CPen edgePen;
  CPen arrowPen(PS_SOLID, 2, kRed);
  int counter = 0;
  for (std::size_t k = 0; k < input.m_arrows.size() && k < placement.m_routes.size(); ++k) {
    const CDotEdge& arrow = input.m_arrows[k];
    const CLayeredRoute& route = placement.m_routes[k];
    if (static_cast<std::size_t>(arrow.m_nFrom) >= n || static_cast<std::size_t>(arrow.m_nTo) >= n) continue;
    const COLORREF colour = EdgeShade(counter);
    counter = (counter + kShadeStep) & 0xFF;
    edgePen.CreatePen(PS_SOLID, 2, colour);
    dc.SelectObject(&edgePen);
    std::vector<CPoint> line;  // the whole edge, for the geometry
    const auto drawPiece = [&](const std::vector<CPoint>& points, bool arrowAtEnd) {
      if (points.empty()) return;
      dc.MoveTo(points[0].x, points[0].y);
      for (std::size_t j = 1; j < points.size(); ++j) dc.LineTo(points[j].x, points[j].y);
      line.insert(line.end(), points.begin(), points.end());
      if (arrowAtEnd && points.size() >= 2) {
        dc.SelectObject(&arrowPen);
        DrawArrowHead(dc, points[points.size() - 2], points.back());
        dc.SelectObject(&edgePen);
      }
    };
    CPoint labelCentre = route.m_label;
    if (!route.m_pieces.empty()) {
      for (std::size_t p = 0; p < route.m_pieces.size(); ++p) {
        drawPiece(route.m_pieces[p], p < route.m_arrowAtEnd.size() && route.m_arrowAtEnd[p]);
      }
      if (!route.m_bHasLabel) labelCentre = Middle(line);
    } else {
      const CPoint from = placement.m_centres[static_cast<std::size_t>(arrow.m_nFrom)];
      const CPoint to = placement.m_centres[static_cast<std::size_t>(arrow.m_nTo)];
      std::vector<CPoint> points;
      if (arrow.m_nFrom == arrow.m_nTo) {
        points = LoopArrow(from, static_cast<int>(outer(arrow.m_nFrom, false)));
        labelCentre = CPoint{from.x, points[6].y - input.m_nTextHeight / 2 - 1};
      } else {
        const bool paired = arrows.count({arrow.m_nTo, arrow.m_nFrom}) != 0;
        points = StraightArrow(from, outer(arrow.m_nFrom, true), outer(arrow.m_nFrom, false), to,
                               outer(arrow.m_nTo, true), outer(arrow.m_nTo, false), paired);
        const CPoint a = points.front(), b = points.back();
        labelCentre = CPoint{(a.x + b.x) / 2, (a.y + b.y) / 2};
        if (paired) {
          // The label beside its own line, away from the opposite one.
          const double length = std::max(1.0, std::hypot(b.x - a.x, b.y - a.y));
          labelCentre = Round(labelCentre.x - (b.y - a.y) / length * 2 * kPairOffset,
                              labelCentre.y + (b.x - a.x) / length * 2 * kPairOffset);
        }
      }
      drawPiece(points, true);
    }
    if (geometry != nullptr) geometry->SetEdgeLine(arrow.m_nFrom, arrow.m_nTo, std::move(line));
    labels.push_back(CLabel{labelCentre, &arrow.m_strLabel, colour});
  }
  dc.SelectObject(&blackPen);
  for (const CLabel& label : labels) {
    const CSize extent = dc.GetTextExtent(*label.text);
    dc.SetTextColor(LabelColour(scheme, label.colour));
    dc.TextOut(label.centre.x - extent.cx / 2, label.centre.y - extent.cy / 2, *label.text);
  }

  CBrush red(kRed);
  CBrush green(kGreen);
  CBrush yellow(kYellow);
  for (std::size_t i = 0; i < n; ++i) {
    const CDiagramState& state = states[i];
    const CPoint c = placement.m_centres[i];
    const int a = input.m_halfWidths[i];
    if (geometry != nullptr) geometry->AddState(c, a, state.m_bFinal);
    dc.SelectObject(&blackPen);
    if (state.m_bFinal) {
      dc.SelectObject(&yellow);
      dc.Ellipse(c.x - a - kRing, c.y - kHalfHeight - kRing, c.x + a + kRing, c.y + kHalfHeight + kRing);
    }
    dc.SelectObject(state.m_bStart ? &green : &red);
    dc.SetBkColor(state.m_bStart ? kGreen : kRed);
    dc.Ellipse(c.x - a, c.y - kHalfHeight, c.x + a, c.y + kHalfHeight);
    dc.SetTextColor(kBlack);
    dc.TextOut(c.x - input.m_nameWidths[i] / 2, c.y - input.m_nTextHeight / 2, *state.m_pName);
  }
  dc.SetBkColor(scheme.m_background);
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
}

bool DrawLayeredDiagram(const CAutomaton& automaton, CDC& dc, const CDiagramScheme& scheme, CString& reason,
                        CLayeredGeometry* geometry) {
  const CLayeredInput input = MeasureLayered(automaton, dc, scheme);
  CLayeredPlacement placement;
  if (!PlaceLayered(input, placement, reason)) return false;
  DrawLayeredPlacement(automaton, input, placement, dc, scheme, geometry);
  return true;
}
