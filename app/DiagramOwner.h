// The diagram windows reach the main window that owns them through their
// parent window.
#pragma once

#include "grammar/Grammar.h"

class CMainDlg;
class CWnd;

// The main window that is `wnd`'s parent; null when the parent is anything
// else (or there is none).
CMainDlg* DiagramOwner(const CWnd& wnd);
// That main window's working grammar; null without such an owner.
const CGrammar* DiagramOwnerGrammar(const CWnd& wnd);

// What an automaton window draws when it is created: `handedOver`, the
// automaton its owner has just built, or else one that `build` (grammar,
// automaton) makes from the owner's working grammar; `build` returns false
// when its automaton must not be drawn.  The window keeps what it drew for
// running strings on it.
template <class Window, class Automaton, class Build>
void DrawAutomatonOnInit(Window& window, Automaton* handedOver, Build build) {
  if (handedOver != nullptr) {
    handedOver->Draw(&window);
    window.KeepForRuns(*handedOver);
    return;
  }
  const CGrammar* grammar = DiagramOwnerGrammar(window);
  Automaton automaton;
  if (grammar != nullptr && build(*grammar, automaton)) {
    automaton.Draw(&window);
    window.KeepForRuns(automaton);
  }
}
