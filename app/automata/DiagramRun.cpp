// The run's state machine is small: no run, or a run at a step between 0
// and its last step.  The whole run is computed when it starts (the model
// keeps every step's set), so stepping back and forth only redraws the
// overlay.
#include "app/automata/DiagramRun.h"

#include <algorithm>
#include <cmath>

#include "diagrams/RunOverlay.h"
#include "winlib/ScrollDialog.h"

namespace {
constexpr int kBandGap = 4;  // free pixels between a text band and the picture
}  // namespace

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

void CDiagramRun::SetGeometry(std::unique_ptr<CDiagramGeometry> geometry) {
  m_pGeometry = std::move(geometry);
  if (m_pRun != nullptr) {
    ShowOverlay();
    FollowStates();
  }
}

void CDiagramRun::Refresh() {
  if (m_pRun != nullptr) {
    ShowOverlay();
  }
}

void CDiagramRun::Start(const CString& input) {
  if (!CanRun()) {
    return;
  }
  m_pRun = std::make_unique<CStringRun>(m_pAutomaton, input);
  m_nStep = 0;
  ShowOverlay();
  FollowStates();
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
  const bool had = m_pRun != nullptr || !m_window.GetOverlayPicture().empty() || !m_window.GetViewPanel().empty();
  m_pRun.reset();
  m_nStep = 0;
  m_nPanelTop = 0;
  m_nPanelBottom = 0;
  if (had) {
    m_window.SetOverlayPicture({});
    m_window.SetViewPanel({});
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
    FollowStates();
  }
}

void CDiagramRun::FollowStates() {
  const std::vector<int>& states = m_pRun->GetStates(m_nStep);
  // The part of the picture shown between the panel's bands.
  CRect visible = m_window.GetVisiblePicture();
  const double zoom = m_window.GetZoom();
  visible.top += static_cast<int>(std::ceil(m_nPanelTop / zoom));
  visible.bottom -= static_cast<int>(std::ceil(m_nPanelBottom / zoom));
  if (states.empty() || visible.Width() <= 0 || visible.Height() <= 0) {
    return;
  }
  // A picture low enough to fit between the bands is moved out from under
  // them whole, so the panel covers no state at all.
  const int shift = static_cast<int>(std::lround((m_nPanelTop - m_nPanelBottom) / (2 * zoom)));
  const CRect picture = m_window.GetPictureExtent();
  if (picture.Height() <= visible.Height() && (picture.top < visible.top || picture.bottom > visible.bottom)) {
    m_window.ScrollToCentre(CPoint{(visible.left + visible.right) / 2, (picture.top + picture.bottom) / 2 - shift});
    return;
  }
  const CDC measure;  // the picture's font
  // Invariant: no state looked at so far lies wholly inside the view.
  for (int state : states) {
    if (state < 0 || state >= m_pGeometry->GetStateCount()) {
      continue;
    }
    const CRect box = m_pGeometry->GetStateBox(state, measure);
    if (box.left >= visible.left && box.right <= visible.right && box.top >= visible.top &&
        box.bottom <= visible.bottom) {
      return;  // one current state is in sight: the view stays
    }
  }
  const int first = states.front();
  if (first < 0 || first >= m_pGeometry->GetStateCount()) {
    return;
  }
  // Centred between the bands.
  const CRect box = m_pGeometry->GetStateBox(first, measure);
  m_window.ScrollToCentre(CPoint{(box.left + box.right) / 2, (box.top + box.bottom) / 2 - shift});
}

void CDiagramRun::ShowOverlay() {
  CRect client;
  m_window.GetClientRect(&client);
  CDC marks;  // records the marks; the window paints them over its picture
  DrawRunMarks(marks, m_window.GetVisiblePicture(), *m_pGeometry, *m_pRun, m_nStep);
  CDC panel;  // the texts, in client pixels
  DrawRunPanel(panel, client, *m_pRun, m_nStep);
  // The bands the texts cover: those in the upper half hang from the top
  // edge, the others stand on the bottom edge.
  m_nPanelTop = 0;
  m_nPanelBottom = 0;
  const int middle = (client.top + client.bottom) / 2;
  for (const CDrawOp& op : panel.GetOps()) {
    if (op.y1 < middle) {
      m_nPanelTop = std::max(m_nPanelTop, std::max(op.y1, op.y2) - client.top + kBandGap);
    } else {
      m_nPanelBottom = std::max(m_nPanelBottom, client.bottom - std::min(op.y1, op.y2) + kBandGap);
    }
  }
  // The verdict's line is kept from the first step on (it is drawn only at
  // the last), so the picture is never covered by a line that appears later.
  m_nPanelBottom = std::max(m_nPanelBottom, RunPanelBottomHeight(panel) + kBandGap);
  m_window.SetOverlayPicture(marks.GetOps());
  m_window.SetViewPanel(panel.GetOps(), m_nPanelTop, m_nPanelBottom);
}
