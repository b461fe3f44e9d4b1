// The Accepted Substrings browser: shows the accepted substrings one at a
// time, white on a black band, pages through them, and opens the derivation
// tree of the one shown.
#pragma once

#include <vector>

#include "app/res/ResourceIds.h"
#include "grammar/Types.h"
#include "winlib/Dialog.h"

class CSubstringsDlg : public CDialog {
 public:
  explicit CSubstringsDlg(CWnd* pParent = nullptr) : CDialog(IDD_SUBSTRINGS, pParent) {}

  int m_nCurrent = 0;                   // index of the substring shown
  int m_nAccepted = 0;                  // substrings in m_strAccepted; written by the owner
  std::vector<CString> m_strAccepted;   // in the order found, the empty string as "@"; written by the owner
  CButton m_btnPrev;                    // "<<"
  CButton m_btnNext;                    // ">>"

  bool OnInitDialog() override;  // starts at the first substring
  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCommand(int id) override;
  void OnPaint() override;

  void OnNext();
  void OnPrev();
  void OnDerivationTree();

  // The substring shown; empty when the index lies outside the list.
  CString GetCurrentText() const;
};
