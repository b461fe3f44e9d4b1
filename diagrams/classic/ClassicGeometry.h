// The geometry of the classic diagram: states in one row at fixed positions,
// edges bent above or below it, loops as diamonds (AutomatonDiagram.cpp
// computes every one of these for the drawing itself).
#pragma once

#include <vector>

#include "diagrams/common/DiagramGeometry.h"

class CClassicGeometry : public CDiagramGeometry {
 public:
  // The states' names and final marks, in position order, as the picture
  // shows them.
  CClassicGeometry(std::vector<CString> names, std::vector<bool> finals);

  int GetStateCount() const override { return static_cast<int>(m_strNames.size()); }
  bool StateMayTouch(int state, CVisibleArea& area) const override;
  CRect GetStateBox(int state, const CDC& dc) const override;
  std::vector<CPoint> GetEdgePath(int from, int to, int symbol) const override;

 private:
  CPoint Centre(int state) const;

  std::vector<CString> m_strNames;
  std::vector<bool> m_bFinal;
};
