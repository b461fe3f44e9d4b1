// CDiagramDlg: what the NFA, DFA and derivation tree windows share.  Each
// scrolls and zooms over its whole picture (CScrollDialog) and offers its
// actions in a right-click menu, each with its shortcut:
//
//   Zoom In            Ctrl++      Copy Picture        Ctrl+C
//   Zoom Out           Ctrl+-      Save Picture...     Ctrl+S  (PNG, SVG or PDF)
//   Actual Size        Ctrl+0      Print...            Ctrl+P
//   Fit to Window      Ctrl+F
//
// A derived window adds entries with GetMenuEntries and their commands with
// OnCommand.  Escape does not close a diagram window (the close box does),
// and the arrows, Space, Home, End and Ctrl+R are left to derived windows.
#pragma once

#include <functional>
#include <vector>

#include "winlib/ScrollDialog.h"

class CPrintDialog;

// One entry of the right-click menu: id 0 is a separator.  `text` holds the
// shortcut after a tab ("Zoom &In\tCtrl++").
struct CDiagramMenuEntry {
  int id = 0;
  CString text;
  bool checked = false;
  bool enabled = true;
};

class CDiagramDlg : public CScrollDialog {
 public:
  using CScrollDialog::CScrollDialog;

  // The right-click menu, top to bottom, as it stands now.
  virtual std::vector<CDiagramMenuEntry> GetMenuEntries();
  // Every entry the menu of a diagram window can show, all enabled and none
  // checked: the list the menu is made from, also read by the keyboard
  // help, so the two cannot drift apart.
  static std::vector<CDiagramMenuEntry> MenuItems();

  bool Create(CWnd* pParent = nullptr) override;
  bool DestroyWindow() override;
  bool OnCommand(int id) override;
  bool OnKeyDown(unsigned nChar, unsigned nModifiers) override;
  void OnContextMenu(CPoint point) override;

  // The view handed on from window to window of one kind (CDiagramMemory),
  // when the owner keeps its settings.  A window opens where the last window
  // of its kind was left, with its size (Create); once its picture is drawn,
  // its owner calls ApplyRememberedZoom, which sets its kind's last zoom
  // choice: Fit to Window, or the zoom last chosen, the picture's top-left
  // corner staying in place; never a zoom at which the picture would be
  // smaller than fits the window (below 100 %): that opens fitted.
  void ApplyRememberedZoom();
  // Hands this window's place, size and zoom to the next window of its
  // kind; done as it closes, and by the main window for the windows still
  // open at the end.
  void RememberView();
  void OnEscapeKey() override {}

  // Copies the whole picture to the clipboard as an image; false after
  // telling the user why not.
  bool CopyPicture();
  // Asks for a file name and saves the whole picture as PNG, SVG or a
  // one-page PDF the size of the picture (by the extension; PNG when there
  // is none).  False when cancelled or failed (a failure is told to the
  // user).
  bool SavePicture();
  // Saves the whole picture to `path` without asking; false, with the
  // reason, on failure.
  bool SavePictureAs(const CString& path, CString& reason);
  // The part of `picture` (the whole picture) that goes on a printed page:
  // what is drawn, with a narrow edge of the background, without the
  // window's empty margins, which would only make the drawing smaller.
  static CRect GetPrintArea(const std::vector<CDrawOp>& picture);
  // Asks for a printer in the print dialog and prints the whole picture on
  // one page (its print area), as large as the page allows with its aspect
  // kept.  False when
  // cancelled or failed (a failure is told to the user; the window and its
  // picture stay as they were).
  bool PrintPicture();
  // Prints the whole picture on the printer `dialog` has set up, without
  // asking; false, with the reason, on failure.
  bool PrintPictureOn(CPrintDialog& dialog, CString& reason);

 protected:
  // A short name for the file offered first ("nfa", "dfa", "tree").
  virtual CString GetPictureName() const = 0;
  // The extension of `path`'s file name in small letters, without the dot;
  // empty when the name has none.
  static CString LowerExtension(const CString& path);
  // Tells the user that an action failed.
  void ReportFailure(const CString& what, const CString& reason);
  // Asks for a name to save under (titled `title`, offering `fileName`,
  // adding `defExt` to a bare name) and runs `save(path, reason)`; a failure
  // is told to the user with `what` ("The picture") and the reason.  False
  // when cancelled or failed.
  bool AskAndSave(const CString& title, const CString& defExt, const CString& fileName, const CString& filter,
                  const CString& what, const std::function<bool(const CString&, CString&)>& save);

  // Whether this window hands its view on: its owner keeps its settings.
  bool Remembers() const;

 private:
  // Notes a zoom command as the session's choice.
  void NoteZoomChoice(bool fit);
  // The zoom right after the last zoom choice made or applied here: a
  // different zoom at the end was chosen with the wheel.
  double m_notedZoom = 1.0;
};
