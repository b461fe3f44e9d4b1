// The Accepted Substrings browser: shows the accepted substrings one at a
// time, white on a black band, pages through them, and opens the derivation
// tree of the one shown.  Beside the classic controls: Ctrl+L, or "List..."
// in the band's right-click menu, opens the list of all of them; the band's
// tooltip shows the whole of the substring shown.
#pragma once

#include <memory>

#include "app/res/ResourceIds.h"
#include "app/substrings/SubstringListDlg.h"
#include "grammar/Types.h"
#include "substrings/SubstringRunResult.h"
#include "winlib/Dialog.h"

class CSubstringsDlg : public CDialog {
 public:
  explicit CSubstringsDlg(CWnd* pParent = nullptr) : CDialog(IDD_SUBSTRINGS, pParent) {}

  int m_nCurrent = 0;           // index of the substring shown
  CButton m_btnPrev;            // "<<"
  CButton m_btnNext;            // ">>"
  CSubstringListDlg m_dlgList;  // the list of all of them, owned by this window

  // Shows the accepted strings of `run` in a window created afresh with
  // `owner` (an open one is closed first), from the first substring.
  void Show(std::shared_ptr<const CSubstringRunResult> run, CWnd* owner);
  // The run shown; null while the window is closed.
  const std::shared_ptr<const CSubstringRunResult>& GetRun() const { return m_run; }

  bool OnInitDialog() override;  // starts at the first substring
  // Closes the window and lets its run go; once the tree window is closed
  // too, the owner lets go of the run as well.
  bool DestroyWindow() override;
  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCommand(int id) override;
  void OnPaint() override;

  void OnNext();
  void OnPrev();
  void OnDerivationTree();
  void OnList();  // opens the list afresh, the substring shown selected
  void OnContextMenu(CPoint point) override;
  // The one entry of the band's right-click menu, also read by the keyboard
  // help.
  static constexpr const char* kListMenuItem = "&List...\tCtrl+L";
  CString OnToolTipText(CPoint point) override;

  // Shows substring `index` and opens its derivation tree (the list's
  // choice); nothing for an index outside the list.
  void ShowEntry(int index);

  // The substring shown; empty when the index lies outside the list.
  CString GetCurrentText() const;

 private:
  int GetAcceptedCount() const { return m_run == nullptr ? 0 : m_run->m_nAccepted; }

  std::shared_ptr<const CSubstringRunResult> m_run;  // the accepted strings shown, while the window is open
};
