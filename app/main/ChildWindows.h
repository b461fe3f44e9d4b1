// Opening a non-blocking child window whose window may still be open.  A
// dialog object never gets a second window:
// - a window that takes input is brought to the front as it is, so what the
//   user has typed there is kept;
// - a window that shows data its owner has just filled is closed and created
//   anew, so it shows the fresh data from the start.
#pragma once

class CDialog;
class CWnd;

// Creates `dlg` with `owner` and shows it, or brings its open window to the front.
void OpenInputWindow(CDialog& dlg, CWnd* owner);
// Closes `dlg` if its window is open, then creates it with `owner` and shows it.
void OpenDataWindow(CDialog& dlg, CWnd* owner);
