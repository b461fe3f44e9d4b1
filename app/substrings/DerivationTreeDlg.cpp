// The tree is drawn from exactly the stored productions of the selected
// derivation: entries 0 to its last step, never beyond what is stored.  A
// selection with nothing stored draws only the black area.
#include "app/substrings/DerivationTreeDlg.h"

#include <algorithm>

#include "app/automata/DiagramOwner.h"
#include "diagrams/DerivationTree.h"

int CDerivationTreeDlg::GetLinearity() const {
  const CGrammar* grammar = DiagramOwnerGrammar(*this);
  return grammar == nullptr ? LIN_NONE : grammar->m_nLinearity;
}

std::vector<CString> CDerivationTreeDlg::GetSelectedSteps() const {
  if (m_nSelected < 0 || m_nSelected >= static_cast<int>(m_strSteps.size()) ||
      m_nSelected >= static_cast<int>(m_nLastStep.size())) {
    return {};
  }
  const std::vector<CString> steps = m_strSteps[static_cast<std::size_t>(m_nSelected)].Texts();
  const int count = std::clamp(m_nLastStep[static_cast<std::size_t>(m_nSelected)] + 1, 0,
                               static_cast<int>(steps.size()));
  return std::vector<CString>(steps.begin(), steps.begin() + count);
}

bool CDerivationTreeDlg::DestroyWindow() { return DestroySubstringWindow(*this); }

void CDerivationTreeDlg::OnPaint() {
  CPaintDC dc(this);
  DrawDerivationTree(dc, GetSelectedSteps(), GetLinearity());
}
