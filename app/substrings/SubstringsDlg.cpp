// Paging never wraps and never leaves the list: at either end a message says
// so and nothing changes.  An open list follows the paging with its
// selection.
#include "app/substrings/SubstringsDlg.h"

#include <utility>

#include "app/automata/DiagramOwner.h"
#include "app/main/MainDlg.h"
#include "app/res/DiagramTemplates.h"
#include "diagrams/SubstringBand.h"
#include "winlib/Accelerators.h"
#include "winlib/Menu.h"

namespace {

const char* const kCaption = "Substrings Accepted";

const CCommandEntry<CSubstringsDlg> kCommands[] = {
    {IDC_SUBSTRINGS_PREV, &CSubstringsDlg::OnPrev}, {IDC_SUBSTRINGS_NEXT, &CSubstringsDlg::OnNext},
    {IDC_SUBSTRINGS_OK, &CSubstringsDlg::OnOK},     {IDC_SUBSTRINGS_DERIVATION_TREE, &CSubstringsDlg::OnDerivationTree},
    {ID_SUBSTRINGS_LIST, &CSubstringsDlg::OnList},
};

// A tooltip line holds at most this many characters: a long substring
// (it has no blanks to wrap at) is broken into lines that fit the screen.
constexpr std::size_t kToolTipLine = 60;

}  // namespace

bool CSubstringsDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_nCurrent = 0;
  SetAccelerators(*this, {{FCONTROL, 'L', ID_SUBSTRINGS_LIST}});
  return true;
}

void CSubstringsDlg::Show(std::shared_ptr<const CSubstringRunResult> run, CWnd* owner) {
  if (IsWindow()) DestroyWindow();
  m_run = std::move(run);
  if (Create(owner)) ShowWindow(SW_SHOW);
}

bool CSubstringsDlg::DestroyWindow() {
  if (!CDialog::DestroyWindow()) return false;
  m_run.reset();
  SubstringWindowClosed(*this);
  return true;
}

void CSubstringsDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Control(pDX, IDC_SUBSTRINGS_PREV, m_btnPrev);
  DDX_Control(pDX, IDC_SUBSTRINGS_NEXT, m_btnNext);
}

bool CSubstringsDlg::OnCommand(int id) { return DispatchCommand(this, kCommands, id) || CDialog::OnCommand(id); }

CString CSubstringsDlg::GetCurrentText() const {
  return m_nCurrent >= 0 && m_nCurrent < GetAcceptedCount() ? m_run->m_strAccepted[static_cast<std::size_t>(m_nCurrent)]
                                                            : CString();
}

void CSubstringsDlg::OnPaint() {
  CPaintDC dc(this);
  CRect client;
  GetClientRect(&client);
  DrawSubstringBand(dc, client, GetCurrentText());
}

void CSubstringsDlg::OnNext() {
  if (m_nCurrent >= GetAcceptedCount() - 1) {
    MessageBox("No next string exists!", kCaption, MB_OK | MB_ICONINFORMATION);
    return;
  }
  ++m_nCurrent;
  Invalidate();
  if (m_dlgList.IsWindow()) m_dlgList.SelectEntry(m_nCurrent);
}

void CSubstringsDlg::OnPrev() {
  if (m_nCurrent <= 0) {
    MessageBox("No previous string exists!", kCaption, MB_OK | MB_ICONINFORMATION);
    return;
  }
  --m_nCurrent;
  Invalidate();
  if (m_dlgList.IsWindow()) m_dlgList.SelectEntry(m_nCurrent);
}

void CSubstringsDlg::OnDerivationTree() {
  if (CMainDlg* owner = DiagramOwner(*this)) {
    owner->ShowDerivationTree(m_nCurrent);
  }
}

void CSubstringsDlg::OnList() { m_dlgList.Show(m_run, m_nCurrent, this); }

void CSubstringsDlg::OnContextMenu(CPoint point) {
  if (point.x == -1 && point.y == -1) {  // from the keyboard: at the band's left end
    point = CPoint{8, 8};
    ClientToScreen(&point);
  }
  CMenu menu;
  menu.CreatePopupMenu();
  menu.AppendMenu(MF_STRING, ID_SUBSTRINGS_LIST, kListMenuItem);
  menu.TrackPopupMenu(0, point.x, point.y, this);
}

CString CSubstringsDlg::OnToolTipText(CPoint point) {
  (void)point;  // the buttons cover the rest: every free point is the band
  const CString text = GetCurrentText();
  CString lines;
  for (std::size_t at = 0; at < text.size(); at += kToolTipLine) {
    if (at > 0) lines += '\n';
    lines += text.substr(at, kToolTipLine);
  }
  return lines;
}

void CSubstringsDlg::ShowEntry(int index) {
  if (index < 0 || index >= GetAcceptedCount()) return;
  m_nCurrent = index;
  Invalidate();
  OnDerivationTree();
}
