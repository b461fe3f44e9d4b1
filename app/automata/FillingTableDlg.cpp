#include "app/automata/FillingTableDlg.h"

#include "diagrams/FillingTable.h"

void CFillingTableDlg::ShowTable(const CFillingSteps& steps, int rounds, const std::vector<std::pair<int, int>>& picked,
                                 const CString& title) {
  m_pSteps = &steps;
  if (!IsWindow()) return;
  const CPoint at = GetScrollPosition();
  {
    CPaintDC dc(this);
    DrawFillingTable(dc, steps, rounds, picked, title);
  }
  ScrollTo(at);
}

bool CFillingTableDlg::PairAtClient(const CPoint& client, int& p, int& q) const {
  if (m_pSteps == nullptr || m_pSteps->States() > kMaxFillingTableStates) return false;
  const CPoint origin = GetScrollPosition();
  const double zoom = GetZoom();
  const CPoint picture{origin.x + static_cast<int>(client.x / zoom), origin.y + static_cast<int>(client.y / zoom)};
  const CDC measure;
  return CFillingTableLayout(*m_pSteps, measure).PairAt(picture, p, q);
}

void CFillingTableDlg::OnClick(CPoint point) {
  int p = 0;
  int q = 0;
  if (m_onPair && PairAtClient(point, p, q)) m_onPair(p, q);
}

bool CFillingTableDlg::OnKeyDown(unsigned nChar, unsigned nModifiers) {
  if (CDiagramDlg::OnKeyDown(nChar, nModifiers)) return true;
  return m_onKey && m_onKey(nChar, nModifiers);
}
