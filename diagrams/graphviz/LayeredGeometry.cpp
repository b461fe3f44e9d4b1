// The layered picture's geometry, recorded while the picture is drawn.  The
// boxes use the same formulas as the drawing (an ellipse 20 pixels wider
// than the name and 20 high; a final state's disc 30 wider and 30 high).
#include "diagrams/graphviz/LayeredGeometry.h"

#include "diagrams/common/VisibleArea.h"

void CLayeredGeometry::AddState(const CPoint& centre, int nameWidth, bool bFinal) {
  m_states.push_back(CPlacedState{centre, nameWidth, bFinal});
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
  const int hw = s.nameWidth / 2;
  const int grow = s.bFinal ? 15 : 10;
  return CRect{s.centre.x - hw - grow, s.centre.y - grow, s.centre.x + hw + grow, s.centre.y + grow};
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
