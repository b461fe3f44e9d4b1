#include "app/grammar/InputDlg.h"

CInputDlg::CInputDlg(int templateId, int okId, int cancelId, CWnd* pParent)
    : CDialog(templateId, pParent), m_nOkId(okId), m_nCancelId(cancelId) {}

bool CInputDlg::OnCommand(int id) {
  // The ids are those of the dialog's template, so the table is made per call.
  const CCommandEntry<CInputDlg> commands[] = {
      {m_nOkId, &CInputDlg::OnAccept},
      {m_nCancelId, &CInputDlg::OnDrop},
  };
  return DispatchCommand(this, commands, id) || CDialog::OnCommand(id);
}
