// The diagram windows reach the main window that owns them through their
// parent window.
#pragma once

class CMainDlg;
class CWnd;

// The main window that is `wnd`'s parent; null when the parent is anything
// else (or there is none).
CMainDlg* DiagramOwner(const CWnd& wnd);
