/*
 * Sends the OK and Cancel ids given at construction to OnAccept and OnDrop; any other command goes
 * to CDialog.
 */
#include "app/InputDlg.h"

CInputDlg::CInputDlg(int templateId, int okId, int cancelId, CWnd* pParent)
    : CDialog(templateId, pParent), m_nOkId(okId), m_nCancelId(cancelId) {}

bool CInputDlg::OnCommand(int id) {
  if (id == m_nOkId) {
    OnAccept();
    return true;
  }
  if (id == m_nCancelId) {
    OnDrop();
    return true;
  }
  return CDialog::OnCommand(id);
}
