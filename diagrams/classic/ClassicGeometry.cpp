// The classic diagram's geometry, from the same formulas the drawing uses.
#include "diagrams/classic/ClassicGeometry.h"

#include <algorithm>

#include "diagrams/classic/AutomatonDiagram.h"
#include "diagrams/common/VisibleArea.h"

CClassicGeometry::CClassicGeometry(std::vector<CString> names, std::vector<bool> finals)
    : m_strNames(std::move(names)), m_bFinal(std::move(finals)) {
  m_bFinal.resize(m_strNames.size(), false);
}

CPoint CClassicGeometry::Centre(int state) const { return DiagramStatePosition(state, GetStateCount()); }

bool CClassicGeometry::StateMayTouch(int state, CVisibleArea& area) const {
  return DiagramStateMayTouch(area, Centre(state), m_strNames[static_cast<std::size_t>(state)]);
}

CRect CClassicGeometry::GetStateBox(int state, const CDC& dc) const {
  const CPoint centre = Centre(state);
  CRect box = DiagramStateEllipse(centre, dc.GetTextExtent(m_strNames[static_cast<std::size_t>(state)]).cx);
  if (m_bFinal[static_cast<std::size_t>(state)]) {
    const CRect disc = DiagramFinalDisc(centre);
    box = CRect{std::min(box.left, disc.left), std::min(box.top, disc.top), std::max(box.right, disc.right),
                std::max(box.bottom, disc.bottom)};
  }
  return box;
}

std::vector<CPoint> CClassicGeometry::GetEdgePath(int from, int to, int symbol) const {
  (void)symbol;  // every symbol between two states shares one line
  std::vector<CPoint> path;
  DiagramEdgePath(Centre(from), Centre(to), path);
  return path;
}
