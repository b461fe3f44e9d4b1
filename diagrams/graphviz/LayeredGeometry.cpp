// The layered picture's geometry, recorded while the picture is drawn.  The
// boxes use the same formulas as the drawing (an ellipse of the recorded
// half width and 20 high; a final state's disc 5 pixels larger all round).
#include "diagrams/graphviz/LayeredGeometry.h"

#include "diagrams/common/VisibleArea.h"

void CLayeredGeometry::AddState(const CPoint& centre, int halfWidth, bool bFinal) {
  m_states.push_back(CPlacedState{centre, halfWidth, bFinal});
}

void CLayeredGeometry::SetEdgeLine(int from, int to, std::vector<CPoint> line) {
  m_edgeLines[{from, to}] = std::move(line);
}

CRect CLayeredGeometry::GetStateBox(int state, const CDC& dc) const {
  (void)dc;
  return Box(state);
}

CRect CLayeredGeometry::Box(int state) const {
  const CPlacedState& s = m_states[static_cast<std::size_t>(state)];
  const int grow = s.bFinal ? 5 : 0;
  return CRect{s.centre.x - s.halfWidth - grow, s.centre.y - 10 - grow, s.centre.x + s.halfWidth + grow,
               s.centre.y + 10 + grow};
}

bool CLayeredGeometry::StateMayTouch(int state, CVisibleArea& area) const {
  const CRect box = Box(state);
  return area.Touches(box.left, box.top, box.right, box.bottom);
}

std::vector<CPoint> CLayeredGeometry::GetEdgePath(int from, int to, int symbol) const {
  (void)symbol;  // one line carries all the symbols of an edge
  std::vector<CPoint> path{GetCentre(from)};
  const auto found = m_edgeLines.find({from, to});
  if (found != m_edgeLines.end()) path.insert(path.end(), found->second.begin(), found->second.end());
  path.push_back(GetCentre(to));
  return path;
}
