/*
 * Pages through the owning Edit dialog's grammar without keeping a copy. Every paint and button
 * first clamps the shown index to the current production count, then reads the production at that
 * index. A grammar that shrank meanwhile therefore still shows a valid production.
 */
#include "app/grammar/DeleteProductionDlg.h"

#include <algorithm>

#include "app/grammar/EditGrammarDlg.h"
#include "app/grammar/ProductionBand.h"
#include "app/res/GrammarTemplates.h"
#include "app/res/ResourceIds.h"

CDeleteProductionDlg::CDeleteProductionDlg(CWnd* pParent) : CDialog(IDD_DELETE_PRODUCTION, pParent) {}

bool CDeleteProductionDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_nIndex = 0;
  return true;
}

bool CDeleteProductionDlg::OnCommand(int id) {
  static const CCommandEntry<CDeleteProductionDlg> kCommands[] = {
      {IDC_DELETE_NEXT, &CDeleteProductionDlg::OnNext},
      {IDC_DELETE_PREV, &CDeleteProductionDlg::OnPrev},
      {IDC_DELETE_DELETE, &CDeleteProductionDlg::OnDelete},
      {IDC_DELETE_CANCEL, &CDeleteProductionDlg::OnOK},  // closes; nothing is deleted
  };
  // Ids the table does not list go to the base dialog.
  return DispatchCommand(this, kCommands, id) || CDialog::OnCommand(id);
}

CGrammar* CDeleteProductionDlg::OwnerGrammar() const {
  CEditGrammarDlg* owner = dynamic_cast<CEditGrammarDlg*>(GetParent());
  return owner == nullptr ? nullptr : &owner->m_grammar;
}

int CDeleteProductionDlg::Count() const {
  const CGrammar* grammar = OwnerGrammar();
  // Clamped to 0..MAX_PRODUCTIONS, and 0 without an Edit owner.
  return grammar == nullptr ? 0 : std::clamp(grammar->GetProductionCount(), 0, MAX_PRODUCTIONS);
}

// With no productions the upper bound is max(-1, 0) = 0, so the index stays 0; with 3 productions
// an index of 5 becomes 2.
void CDeleteProductionDlg::ClampIndex() { m_nIndex = std::clamp(m_nIndex, 0, std::max(Count() - 1, 0)); }

void CDeleteProductionDlg::OnPaint() {
  CPaintDC dc(this);
  Paint(dc);
}

void CDeleteProductionDlg::Paint(CDC& dc) {
  ClampIndex();
  CRect client;
  GetClientRect(&client);
  const CGrammar* grammar = OwnerGrammar();
  // Count() > 0 implies an owner grammar exists; an empty one draws an empty band.
  PaintProductionBand(dc, client, Count() > 0 ? grammar->GetProduction(m_nIndex) : CString());
}

void CDeleteProductionDlg::OnNext() {
  ClampIndex();
  PageProduction(*this, m_nIndex, +1, Count());
}

void CDeleteProductionDlg::OnPrev() {
  ClampIndex();
  PageProduction(*this, m_nIndex, -1, Count());
}

void CDeleteProductionDlg::OnDelete() {
  ClampIndex();
  if (Count() > 0) {
    CGrammar* grammar = OwnerGrammar();
    grammar->DeleteProduction(grammar->GetProduction(m_nIndex));
  }
  OnOK();
}
