// The classic diagram of Orvex's automaton windows: states in one row,
// forward edges bending above it and backward edges below, loops as small
// diamonds, coloured symbol labels grouped by position, final states ringed
// in yellow, the start state green and every other state red.  The NFA and
// the DFA differ only in what CDiagramScheme holds, which the layered
// picture (diagrams/graphviz/) uses too.
#pragma once

#include <vector>

#include "grammar/Types.h"
#include "winlib/DC.h"

class CVisibleArea;

// What differs between the NFA and the DFA picture.
struct CDiagramScheme {
  COLORREF m_background = RGB(0, 125, 255);  // client area and label text background
  bool m_bBlackLoopLabels = true;            // false: loop labels in the edge shade of -1
  bool m_bFinalByFlag = false;               // final: the state's own flag (DFA), not the final list (NFA)
  bool m_bHighContrastLabels = false;        // labels darkened to 3:1 on m_background (LabelContrast.h)
};

// The NFA's and the DFA's scheme, with the session's choice of
// high-contrast labels (GetHighContrastLabels; off unless a window set it).
CDiagramScheme NfaDiagramScheme();
CDiagramScheme DfaDiagramScheme();

// One state as the diagram sees it.
struct CDiagramState {
  const CString* m_pName = nullptr;
  bool m_bFinal = false;
  bool m_bStart = false;
};

// One transition to draw: positions of its two states and the position of
// its symbol in the alphabet.
struct CDiagramEdge {
  int m_nFrom = 0;
  int m_nTo = 0;
  int m_nSymbol = 0;
  bool operator==(const CDiagramEdge& o) const {
    return m_nFrom == o.m_nFrom && m_nTo == o.m_nTo && m_nSymbol == o.m_nSymbol;
  }
};

// What a picture of a construction in progress leaves out of the finished
// diagram: the states and edges not built yet.  What is drawn keeps its
// place and its colour (the shade counter and the label groups run over
// every edge), so with nothing left out the picture is the finished one,
// call for call.
struct CDiagramMask {
  std::vector<char> m_stateShown;  // per state position: drawn
  std::vector<char> m_edgeShown;   // per entry of the edge list (visiting order): drawn
};

// The colour of shade value v: (v, v + 20, v + 10), each channel the low
// eight bits of the two's-complement value.
COLORREF EdgeShade(int v);
// The colour a label of colour `shade` is written in under `scheme`: the
// shade itself, or with high-contrast labels its darkening to 3:1 on the
// scheme's background.
COLORREF LabelColour(const CDiagramScheme& scheme, COLORREF shade);

// The position of state i of n in the row.
CPoint DiagramStatePosition(int i, int n);
// The line an edge is drawn along, from the source's centre to the target's:
// a bend 50 pixels above the row for a forward edge (`from` left of `to`),
// below it for a backward one, and a closed diamond above the state for a
// loop (`from` equal to `to`).  `path` is overwritten (its storage reused).
void DiagramEdgePath(const CPoint& from, const CPoint& to, std::vector<CPoint>& path);
// The box of a state's ellipse: 20 pixels high and 20 wider than its name,
// `nameWidth` pixels wide.
CRect DiagramStateEllipse(const CPoint& centre, int nameWidth);
// The box of the yellow disc under a final state.
CRect DiagramFinalDisc(const CPoint& centre);

// Paints the diagram onto `dc` over the client area `client`.  `edges` must
// be in visiting order: source position, then target position, then symbol
// position, each ascending, without repeats.  Returns the position of every
// state, in the order of `states`.  Without `bWhole`, calls that cannot
// touch the client area are left out; with it (a window that scrolls) the
// whole picture is drawn, on a background that covers the client area and
// everything drawn, so it is the same picture inside the client area.
// `mask`, when given, leaves out the states and edges it does not show (a
// label symbol goes with its edge); the background and every place stay.
std::vector<CPoint> DrawAutomatonDiagram(CDC& dc, const CRect& client, const CDiagramScheme& scheme,
                                         const std::vector<CDiagramState>& states, const std::vector<char>& symbols,
                                         const std::vector<CDiagramEdge>& edges, bool bWhole = false,
                                         const CDiagramMask* mask = nullptr);

// Whether anything drawn for the state named `name` at `centre` (its disc,
// its ellipse, its name) could touch `area`; the name is never measured whole.
bool DiagramStateMayTouch(CVisibleArea& area, const CPoint& centre, const CString& name);

// Puts edges into visiting order and drops repeats.
void SortDiagramEdges(std::vector<CDiagramEdge>& edges);
