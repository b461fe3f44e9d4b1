#include "app/automata/DiagramOwner.h"

#include "app/main/MainDlg.h"

CMainDlg* DiagramOwner(const CWnd& wnd) { return dynamic_cast<CMainDlg*>(wnd.GetParent()); }

const CGrammar* DiagramOwnerGrammar(const CWnd& wnd) {
  const CMainDlg* owner = DiagramOwner(wnd);
  return owner == nullptr ? nullptr : &owner->m_grammar;
}

bool DestroySubstringWindow(CDialog& window) {
  if (!window.CDialog::DestroyWindow()) {
    return false;
  }
  if (CMainDlg* owner = DiagramOwner(window)) {
    owner->ReleaseClosedSubstringRun();
  }
  return true;
}
