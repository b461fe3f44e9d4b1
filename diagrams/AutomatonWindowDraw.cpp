// CNfa::Draw and CDfa::Draw: both paint the same diagram into a window's
// client area, each in its own scheme.  Drawing outside a repaint makes the
// window keep the picture, so it comes back whenever the window is repainted.
// The window keeps the whole picture, states beyond its edges included: the
// automaton windows scroll over it, and inside the client area it is the
// same picture.
#include "automata/Dfa.h"
#include "automata/Nfa.h"
#include "diagrams/AutomatonDrawing.h"
#include "winlib/Wnd.h"

namespace {

void DrawIntoWindow(CAutomaton& automaton, CWnd* pWnd, const CDiagramScheme& scheme) {
  if (pWnd == nullptr || !pWnd->IsWindow()) {
    return;
  }
  CPaintDC dc(pWnd);
  CRect client;
  pWnd->GetClientRect(&client);
  DrawAutomaton(automaton, dc, client, scheme, true);
}

}  // namespace

void CNfa::Draw(CWnd* pWnd) { DrawIntoWindow(*this, pWnd, NfaDiagramScheme()); }

void CDfa::Draw(CWnd* pWnd) { DrawIntoWindow(*this, pWnd, DfaDiagramScheme()); }
