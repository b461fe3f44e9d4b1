// Paging never wraps and never leaves the list: at either end a message says
// so and nothing changes.
#include "app/SubstringsDlg.h"

#include <algorithm>

#include "app/DiagramOwner.h"
#include "app/MainDlg.h"
#include "app/res/DiagramTemplates.h"
#include "diagrams/SubstringBand.h"

namespace {

// Caption of the end-of-list messages shown by OnNext and OnPrev.
const char* const kCaption = "Substrings Accepted";

// Button id to handler; OnCommand passes ids not listed here to CDialog.
const CCommandEntry<CSubstringsDlg> kCommands[] = {
    {IDC_SUBSTRINGS_PREV, &CSubstringsDlg::OnPrev},
    {IDC_SUBSTRINGS_NEXT, &CSubstringsDlg::OnNext},
    {IDC_SUBSTRINGS_OK, &CSubstringsDlg::OnOK},
    {IDC_SUBSTRINGS_DERIVATION_TREE, &CSubstringsDlg::OnDerivationTree},
};

}  // namespace

bool CSubstringsDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  // Each opening starts at the first substring, whatever was shown before.
  m_nCurrent = 0;
  return true;
}

void CSubstringsDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_SUBSTRINGS_PREV, m_btnPrev);
  DDX_Control(pDX, IDC_SUBSTRINGS_NEXT, m_btnNext);
}

bool CSubstringsDlg::OnCommand(int id) {
  return DispatchCommand(this, kCommands, id) || CDialog::OnCommand(id);
}

CString CSubstringsDlg::GetCurrentText() const {
  // The bound is the smaller of the owner's count and the vector's size. For example, with
  // m_nAccepted 5 and a size of 3, index 3 gives an empty string rather than reading past the
  // vector.
  const int count = std::min(m_nAccepted, static_cast<int>(m_strAccepted.size()));
  return m_nCurrent >= 0 && m_nCurrent < count ? m_strAccepted[static_cast<std::size_t>(m_nCurrent)] : CString();
}

void CSubstringsDlg::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  DrawSubstringBand(dc, client, GetCurrentText());
}

void CSubstringsDlg::OnNext() {
  // With m_nAccepted 3 the last index is 2, so Next from 2 only shows the message; with 0
  // substrings, Next from index 0 does too.
  if (m_nCurrent >= m_nAccepted - 1) {
    MessageBox("No next string exists!", kCaption, MB_OK | MB_ICONINFORMATION);
    return;
  }
  ++m_nCurrent;
  // Repaints through OnPaint with the new current text.
  Invalidate();
}

void CSubstringsDlg::OnPrev() {
  if (m_nCurrent <= 0) {
    MessageBox("No previous string exists!", kCaption, MB_OK | MB_ICONINFORMATION);
    return;
  }
  --m_nCurrent;
  Invalidate();
}

void CSubstringsDlg::OnDerivationTree() {
  // Nothing happens when the parent is not the main window.
  if (CMainDlg* owner = DiagramOwner(*this)) {
    owner->ShowDerivationTree(m_nCurrent);
  }
}
