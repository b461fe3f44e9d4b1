// The diagram windows reach the main window that owns them through their
// parent window: the automaton windows for the working grammar they draw,
// the tree for its linearity, and the browser and the tree to say they have
// closed.
#pragma once

#include <utility>

#include "grammar/Grammar.h"

class CMainDlg;
class CWnd;

// The main window that is `wnd`'s parent; null when the parent is anything
// else (or there is none).
CMainDlg* DiagramOwner(const CWnd& wnd);
// That main window's working grammar; null without such an owner.
const CGrammar* DiagramOwnerGrammar(const CWnd& wnd);
// Tells the owner of `window` (the browser or the derivation tree window,
// just closed) that it has closed; the owner lets go of the substring run
// once neither is open.
void SubstringWindowClosed(const CWnd& window);

// What an automaton window draws when it is created.  `handedOver` is the
// automaton its owner has just built and will draw into the window as soon
// as it is shown (and hand to the window for its layouts and runs); that
// drawing replaces whatever is drawn before the window is seen, so nothing
// is drawn here and the command draws its picture once.  Without a
// hand-over (a window created by anyone else), the automaton that `build`
// (grammar, automaton) makes from the owner's working grammar is drawn and
// kept; `build` returns false when its automaton must not be drawn.
template <class Window, class Automaton, class Build>
void DrawAutomatonOnInit(Window& window, const Automaton* handedOver, Build build) {
  if (handedOver != nullptr) {
    return;
  }
  const CGrammar* grammar = DiagramOwnerGrammar(window);
  Automaton automaton;
  if (grammar != nullptr && build(*grammar, automaton)) {
    automaton.Draw(&window);
    window.ShowAutomaton(std::move(automaton));
  }
}
