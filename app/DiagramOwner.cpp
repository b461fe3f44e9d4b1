/*
 * Finds a window's owning main window by checking the type of its parent.
 */
#include "app/DiagramOwner.h"

#include "app/MainDlg.h"

CMainDlg* DiagramOwner(const CWnd& wnd) { return dynamic_cast<CMainDlg*>(wnd.GetParent()); }
