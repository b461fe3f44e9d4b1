/*
 * Reaches a diagram window's owning main window by casting its parent; without such an owner, each
 * helper returns null or does nothing.
 */
#include "app/automata/DiagramOwner.h"

#include "app/main/MainDlg.h"

CMainDlg* DiagramOwner(const CWnd& wnd) { return dynamic_cast<CMainDlg*>(wnd.GetParent()); }

const CGrammar* DiagramOwnerGrammar(const CWnd& wnd) {
  const CMainDlg* owner = DiagramOwner(wnd);
  return owner == nullptr ? nullptr : &owner->m_grammar;
}

void SubstringWindowClosed(const CWnd& window) {
  if (CMainDlg* owner = DiagramOwner(window)) {
    owner->ReleaseClosedSubstringRun();
  }
}
