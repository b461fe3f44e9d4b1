// Where Graphviz's dot engine puts the states and edges of the layered
// picture: the part of the layered layout that needs no drawing surface, so
// it can run away from the window's thread while the window stays
// responsive.  CLayeredInput holds everything measured beforehand (the DOT
// text, each ellipse's width); CLayeredPlacement receives the places.
#pragma once

#include <vector>

#include "diagrams/graphviz/AutomatonDot.h"
#include "winlib/Types.h"

// Above this many states the layout trades crossing reduction and curved
// edges (straight ones instead) for speed, and ranks the states by their
// distance from the start state.
constexpr int kQuickLayoutStates = 60;
// Above this many arrows (a quick layout) dot places the states from a
// spanning tree of the arrows only, and the picture draws every arrow as a
// straight line: dot's cost grows much faster than the arrows' number.
constexpr int kRoutedArrows = 800;
// Above this many states the layered layout is refused (the classic picture
// stays).
constexpr int kMaxLayeredStates = 2000;

// What the layout needs to know of an automaton, copied so that it can be
// laid out while the window goes on.
struct CLayeredInput {
  CString m_strDot;                // AutomatonToDot's text
  std::vector<CString> m_names;    // the states' names, in position order
  std::vector<int> m_nodeWidths;   // each state's box for dot (ellipse and ring), in pixels
  std::vector<CDotEdge> m_arrows;  // ListDotEdges, in the diagram's visiting order
  int m_nStart = -1;               // the start state's position; -1 when there is none
  // Measured for the drawing, in pixels: each name's width, each ellipse's
  // half width (its half height is 10), the text's height.
  std::vector<int> m_nameWidths;
  std::vector<int> m_halfWidths;
  int m_nTextHeight = 0;
};

// One arrow as dot routed it (or as a straight line to be drawn).
struct CLayeredRoute {
  // Pieces of the flattened curve, picture pixels; each piece's last point
  // is its arrow's tip when `m_arrowAtEnd` says so.  Empty for an arrow dot
  // did not route (the drawing joins the two ellipses with a straight line).
  std::vector<std::vector<CPoint>> m_pieces;
  std::vector<bool> m_arrowAtEnd;
  bool m_bHasLabel = false;  // dot placed the label at m_label
  CPoint m_label;
};

struct CLayeredPlacement {
  int m_nWidth = 0;  // the whole picture, margins included
  int m_nHeight = 0;
  std::vector<CPoint> m_centres;        // per state
  std::vector<CLayeredRoute> m_routes;  // per arrow of CLayeredInput::m_arrows
};

// Lays `input` out with dot.  One layout runs at a time (Graphviz's context
// is shared and not thread-safe): a call waits for the one before to end.
// False, with the reason, when Graphviz fails or the automaton has more than
// kMaxLayeredStates states.
bool PlaceLayered(const CLayeredInput& input, CLayeredPlacement& placement, CString& reason);
