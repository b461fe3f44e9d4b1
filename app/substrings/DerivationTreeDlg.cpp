// The tree is drawn from exactly the productions of the selected derivation
// in the run the window holds: entries 0 to its last step, never beyond
// what is stored.  A selection with nothing stored draws only the black
// area.
#include "app/substrings/DerivationTreeDlg.h"

#include <algorithm>
#include <utility>

#include "app/automata/DiagramOwner.h"
#include "diagrams/DerivationTree.h"

int CDerivationTreeDlg::GetLinearity() const {
  if (m_nOwnLinearity >= 0) return m_nOwnLinearity;
  const CGrammar* grammar = DiagramOwnerGrammar(*this);
  return grammar == nullptr ? LIN_NONE : grammar->m_nLinearity;
}

std::vector<CString> CDerivationTreeDlg::GetSelectedSteps() const {
  if (m_run == nullptr || m_nSelected < 0 || m_nSelected >= m_run->m_nAccepted) {
    return {};
  }
  const std::size_t selected = static_cast<std::size_t>(m_nSelected);
  const std::vector<CString> steps = m_run->m_strSteps[selected].Texts();
  const int count = std::clamp(m_run->m_nLastStep[selected] + 1, 0, static_cast<int>(steps.size()));
  return std::vector<CString>(steps.begin(), steps.begin() + count);
}

void CDerivationTreeDlg::Show(std::shared_ptr<const CSubstringRunResult> run, int index, CWnd* owner) {
  if (IsWindow()) DestroyWindow();
  m_run = std::move(run);
  m_nSelected = index;
  m_nOwnLinearity = -1;
  if (Create(owner)) ShowWindow(SW_SHOW);
  ApplyRememberedZoom();
  FrameTree();
}

void CDerivationTreeDlg::ShowWithLinearity(std::shared_ptr<const CSubstringRunResult> run, int index, CWnd* owner,
                                           int linearity) {
  if (IsWindow()) DestroyWindow();
  m_run = std::move(run);
  m_nSelected = index;
  m_nOwnLinearity = linearity;
  if (Create(owner)) ShowWindow(SW_SHOW);
  ApplyRememberedZoom();
  FrameTree();
}

void CDerivationTreeDlg::FrameTree() {
  if (!IsWindow()) return;
  const CRect drawn = GetDrawnBounds(GetWholePicture()), visible = GetVisiblePicture();
  if (drawn.Width() <= 0 || drawn.Height() <= 0) return;
  // Leaves and labels reach a few pixels past their lines.
  constexpr int kEdge = 12;
  CPoint at = GetScrollPosition();
  if (drawn.left < visible.left || drawn.right > visible.right) {
    if (drawn.Width() + 2 * kEdge <= visible.Width()) {
      at.x = drawn.left - (visible.Width() - drawn.Width()) / 2;  // all of it, in the middle
    } else {
      // From the root's side: a left-linear tree grows to the left.
      at.x = GetLinearity() == LIN_LEFT ? drawn.right + kEdge - visible.Width() : drawn.left - kEdge;
    }
  }
  if (drawn.top < visible.top || drawn.bottom > visible.bottom) {
    at.y = drawn.Height() + 2 * kEdge <= visible.Height() ? drawn.top - (visible.Height() - drawn.Height()) / 2
                                                          : drawn.top - kEdge;
  }
  ScrollTo(at);
}

bool CDerivationTreeDlg::DestroyWindow() {
  if (!CDiagramDlg::DestroyWindow()) return false;
  m_run.reset();
  SubstringWindowClosed(*this);
  return true;
}

void CDerivationTreeDlg::OnPaint() {
  CPaintDC dc(this);
  DrawDerivationTree(dc, GetSelectedSteps(), GetLinearity());
}
