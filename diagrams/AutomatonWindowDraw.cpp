// CNfa::Draw and CDfa::Draw: both paint the same diagram into a window's
// client area, each in its own scheme.  Drawing outside a repaint makes the
// window keep the picture, so it comes back whenever the window is repainted.
// The window keeps the whole picture, states beyond its edges included: the
// automaton windows scroll over it, and inside the client area it is the
// same picture.  Only for a very large automaton it keeps just what its
// client area shows (the classic picture): every name is measured to place
// the whole picture, and the largest NFAs (25,000 chain states named by up
// to 250 characters) would take over a second, where the client area alone
// takes a few milliseconds.
#include <algorithm>
#include <cstddef>

#include "automata/Dfa.h"
#include "automata/Nfa.h"
#include "diagrams/StepPicture.h"
#include "diagrams/classic/AutomatonDrawing.h"
#include "winlib/Wnd.h"

namespace {

// Name characters up to which the whole picture is drawn: about 20 ms of
// measuring on this machine.
constexpr std::size_t kWholePictureNameChars = 100000;

}  // namespace

bool WholePictureAffordable(const CAutomaton& automaton) {
  std::size_t chars = 0;
  const int n = std::min(automaton.m_nStates, static_cast<int>(automaton.m_states.size()));
  for (int i = 0; i < n; ++i) {
    chars += automaton.m_states[static_cast<std::size_t>(i)].m_strName.size();
    if (chars > kWholePictureNameChars) return false;
  }
  return true;
}

namespace {

void DrawIntoWindow(CAutomaton& automaton, CWnd* pWnd, const CDiagramScheme& scheme) {
  if (pWnd == nullptr || !pWnd->IsWindow()) {
    return;
  }
  CPaintDC dc(pWnd);
  CRect client;
  pWnd->GetClientRect(&client);
  DrawAutomaton(automaton, dc, client, scheme, WholePictureAffordable(automaton));
}

}  // namespace

void CNfa::Draw(CWnd* pWnd) { DrawIntoWindow(*this, pWnd, NfaDiagramScheme()); }

void CDfa::Draw(CWnd* pWnd) { DrawIntoWindow(*this, pWnd, DfaDiagramScheme()); }
