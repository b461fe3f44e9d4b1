// The Accepted Substrings browser: shows the accepted substrings one at a
// time, white on a black band, pages through them, and opens the derivation
// tree of the one shown.  Beside the classic controls: Ctrl+L, or "List..."
// in the band's right-click menu, opens the list of all of them; the band's
// tooltip shows the whole of the substring shown.
#pragma once

#include <vector>

#include "app/substrings/SubstringListDlg.h"
#include "app/res/ResourceIds.h"
#include "candidates/TextList.h"
#include "grammar/Types.h"
#include "winlib/Dialog.h"

class CSubstringsDlg : public CDialog {
 public:
  explicit CSubstringsDlg(CWnd* pParent = nullptr) : CDialog(IDD_SUBSTRINGS, pParent) {}

  int m_nCurrent = 0;                   // index of the substring shown
  int m_nAccepted = 0;                  // substrings in m_strAccepted; written by the owner
  CTextList m_strAccepted;              // in the order found, the empty string as "@"; written by the owner
  CButton m_btnPrev;                    // "<<"
  CButton m_btnNext;                    // ">>"
  CSubstringListDlg m_dlgList;          // the list of all of them, owned by this window

  bool OnInitDialog() override;  // starts at the first substring
  // Closes the window; once the tree window is closed too, the owner frees
  // the run.
  bool DestroyWindow() override;
  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCommand(int id) override;
  void OnPaint() override;

  void OnNext();
  void OnPrev();
  void OnDerivationTree();
  void OnList();  // opens the list afresh, the substring shown selected
  void OnContextMenu(CPoint point) override;
  CString OnToolTipText(CPoint point) override;

  // Shows substring `index` and opens its derivation tree (the list's
  // choice); nothing for an index outside the list.
  void ShowEntry(int index);

  // The substring shown; empty when the index lies outside the list.
  CString GetCurrentText() const;
};
