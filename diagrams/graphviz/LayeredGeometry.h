// The geometry of the layered picture: where Graphviz's dot engine put each
// state and routed each edge, as DrawLayeredDiagram drew them.  Unlike the
// classic picture's, these places cannot be computed again from the states
// alone, so the drawing fills this record as it draws.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "diagrams/common/DiagramGeometry.h"

class CLayeredGeometry : public CDiagramGeometry {
 public:
  // Called by the drawing, states in the automaton's order.  `halfWidth` is
  // half the width of the state's ellipse (its half height is 10).
  void AddState(const CPoint& centre, int halfWidth, bool bFinal);
  // The line the drawing drew for the edge (all its symbols share it), from
  // the border of `from` to that of `to`.
  void SetEdgeLine(int from, int to, std::vector<CPoint> line);

  CPoint GetCentre(int state) const { return m_states[static_cast<std::size_t>(state)].centre; }

  int GetStateCount() const override { return static_cast<int>(m_states.size()); }
  bool StateMayTouch(int state, CVisibleArea& area) const override;
  // The ellipse, or the yellow disc around it of a final state (`dc` is not
  // needed: the widths were measured when the picture was drawn).
  CRect GetStateBox(int state, const CDC& dc) const override;
  // The drawn line with the two centres at its ends; a straight line between
  // the centres for an edge the drawing did not route.
  std::vector<CPoint> GetEdgePath(int from, int to, int symbol) const override;

 private:
  CRect Box(int state) const;

  struct CPlacedState {
    CPoint centre;
    int halfWidth = 0;  // of the ellipse, without the final state's ring
    bool bFinal = false;
  };
  std::vector<CPlacedState> m_states;
  std::map<std::pair<int, int>, std::vector<CPoint>> m_edgeLines;  // (from, to) -> drawn line
};
