/*
 * Pages through the production texts of the summary that owns this window. Every paint reads the
 * text at the current index from the owner, and Next and Prev move that index through
 * PageProduction, which repaints. The count is the owner's, capped at MAX_PRODUCTIONS, so the
 * window keeps no copy of the texts.
 */
#include "app/grammar/ProductionsDlg.h"

#include <algorithm>

#include "app/grammar/ProductionBand.h"
#include "app/grammar/SummaryDlg.h"
#include "app/res/GrammarTemplates.h"
#include "app/res/ResourceIds.h"

CProductionsDlg::CProductionsDlg(CWnd* pParent) : CDialog(IDD_PRODUCTIONS, pParent) {}

bool CProductionsDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Each opening starts again at the first production, whatever was shown when the window last
  // closed.
  m_nCurrent = 0;
  return true;
}

void CProductionsDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_PRODUCTIONS_PREV, m_btnPrev);
  DDX_Control(pDX, IDC_PRODUCTIONS_NEXT, m_btnNext);
}

bool CProductionsDlg::OnCommand(int id) {
  static const CCommandEntry<CProductionsDlg> kCommands[] = {
      {IDC_PRODUCTIONS_NEXT, &CProductionsDlg::OnNext},
      {IDC_PRODUCTIONS_PREV, &CProductionsDlg::OnPrev},
      {IDC_PRODUCTIONS_OK, &CProductionsDlg::OnOK},
  };
  return DispatchCommand(this, kCommands, id) || CDialog::OnCommand(id);
}

void CProductionsDlg::OnPaint() {
  CPaintDC dc(this);
  Paint(dc);
}

void CProductionsDlg::Paint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  const CSummaryDlg* owner = Owner();
  // With no owner, or with an index outside 0 .. Count() - 1 (for example 0 when the owner has no
  // productions), the band is painted empty.
  const bool shown = owner != nullptr && m_nCurrent >= 0 && m_nCurrent < Count();
  PaintProductionBand(dc, client, shown ? owner->m_strProductions[m_nCurrent] : CString());
}

void CProductionsDlg::OnNext() { PageProduction(*this, m_nCurrent, +1, Count()); }

void CProductionsDlg::OnPrev() { PageProduction(*this, m_nCurrent, -1, Count()); }

CSummaryDlg* CProductionsDlg::Owner() const { return dynamic_cast<CSummaryDlg*>(GetParent()); }

int CProductionsDlg::Count() const {
  const CSummaryDlg* owner = Owner();
  return owner == nullptr ? 0 : std::min(owner->m_nProductions, MAX_PRODUCTIONS);
}
