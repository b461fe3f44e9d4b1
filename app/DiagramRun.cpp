// The run's state machine is small: no run, or a run at a step between 0
// and its last step.  The whole run is computed when it starts (the model
// keeps every step's set), so stepping back and forth only redraws the
// overlay.
#include "app/DiagramRun.h"

#include <algorithm>

#include "diagrams/RunOverlay.h"
#include "winlib/Wnd.h"

void CDiagramRun::Keep(std::shared_ptr<const CRunAutomaton> automaton, std::unique_ptr<CDiagramGeometry> geometry) {
  End();
  m_pAutomaton = std::move(automaton);
  m_pGeometry = std::move(geometry);
}

void CDiagramRun::Forget() {
  End();
  m_pAutomaton.reset();
  m_pGeometry.reset();
}

void CDiagramRun::Start(const CString& input) {
  if (!CanRun()) {
    return;
  }
  m_pRun = std::make_unique<CStringRun>(m_pAutomaton, input);
  m_nStep = 0;
  ShowOverlay();
}

void CDiagramRun::Step() { GoTo(m_nStep + 1); }

void CDiagramRun::Back() { GoTo(m_nStep - 1); }

void CDiagramRun::Restart() { GoTo(0); }

void CDiagramRun::RunToEnd() {
  if (m_pRun != nullptr) {
    GoTo(m_pRun->GetLastStep());
  }
}

void CDiagramRun::End() {
  const bool had = m_pRun != nullptr || !m_window.GetOverlayPicture().empty();
  m_pRun.reset();
  m_nStep = 0;
  if (had) {
    m_window.SetOverlayPicture({});
  }
}

void CDiagramRun::GoTo(int step) {
  if (m_pRun == nullptr) {
    return;
  }
  step = std::clamp(step, 0, m_pRun->GetLastStep());
  if (step != m_nStep) {
    m_nStep = step;
    ShowOverlay();
  }
}

void CDiagramRun::ShowOverlay() {
  CRect client;
  m_window.GetClientRect(&client);
  CDC dc;  // records the overlay; the window paints it over its picture
  DrawRunOverlay(dc, client, *m_pGeometry, *m_pRun, m_nStep);
  m_window.SetOverlayPicture(dc.GetOps());
}
