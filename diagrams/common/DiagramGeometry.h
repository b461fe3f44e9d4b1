// Where a layout has put an automaton's states and edges: what a picture
// drawn over the diagram (such as the marks of a string run) needs to find
// them.  Each layout fills it in its own way; states and symbols are known by
// their positions in the automaton and its alphabet.
#pragma once

#include <vector>

#include "base/Types.h"
#include "winlib/DC.h"

class CVisibleArea;

class CDiagramGeometry {
 public:
  virtual ~CDiagramGeometry() = default;

  virtual int GetStateCount() const = 0;
  // Whether anything drawn for the state could touch `area`, judged cheaply
  // (never false when it does touch).
  virtual bool StateMayTouch(int state, CVisibleArea& area) const = 0;
  // The box of everything drawn for the state: its outline, and the ring of
  // a final state.  `dc` measures text in the picture's font.
  virtual CRect GetStateBox(int state, const CDC& dc) const = 0;
  // The line the edge from `from` to `to` on alphabet position `symbol` is
  // drawn along, from the source's centre to the target's.
  virtual std::vector<CPoint> GetEdgePath(int from, int to, int symbol) const = 0;
};
