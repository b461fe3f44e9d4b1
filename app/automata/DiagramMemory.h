// What the diagram windows hand on to the next one opened, in this run and,
// through the main window's settings, the next: the last zoom choice (a
// zoom factor, or Fit to Window) and where each window (NFA, DFA, tree)
// was last left, with its size.
//
// Only windows owned by a main window that keeps its settings use it (the
// program's does; window tests leave that off, so every window they open is
// at 100 % in its template's place, as the classic windows were, whatever
// another test did before).
#pragma once

#include <map>

#include "winlib/Types.h"

struct CDiagramZoomChoice {
  bool fit = false;   // Fit to Window: each window fits its own picture
  double zoom = 1.0;  // otherwise this zoom (1.0: the classic picture)
};

class CDiagramMemory {
 public:
  // The one memory of the session.
  static CDiagramMemory& Session();

  CDiagramZoomChoice m_zoom;
  // The window rectangle (screen pixels) each window was last left in, by
  // its picture's name ("nfa", "dfa", "tree"); a window not yet left has none.
  std::map<CString, CRect> m_places;

  // Whether `rect` is a place a window can be put: on a plausible screen
  // and of a size it can have (damaged settings must not lose a window).
  static bool IsUsablePlace(const CRect& rect);
};
