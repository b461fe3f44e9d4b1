// What the diagram windows hand on to the next one of their kind (NFA, DFA,
// derivation tree) opened, in this run and, through the main window's
// settings, the next: the kind's last zoom choice (a zoom factor, or Fit to
// Window) and where its window was last left, with its size.
//
// Only windows owned by a main window that keeps its settings use it (the
// program's does; window tests leave that off, so every window they open is
// at 100 % in its template's place, as the classic windows were, whatever
// another test did before).
#pragma once

#include <functional>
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

  // Each kind's last zoom choice, by its picture's name ("nfa", "dfa",
  // "tree"); a kind without one opens at 100 %.
  std::map<CString, CDiagramZoomChoice> m_zooms;
  // The window rectangle (screen pixels) each window was last left in, by
  // its picture's name; a window not yet left has none.
  std::map<CString, CRect> m_places;
  // Called after a change, so the settings can keep it at once (set by the
  // main window that keeps its settings).
  std::function<void()> m_onChange;
  void Changed() const {
    if (m_onChange) m_onChange();
  }

  // Whether `rect` is a place a window can be put: on a plausible screen
  // and of a size it can have (damaged settings must not lose a window).
  static bool IsUsablePlace(const CRect& rect);
};
