// "Productions": the browser of a summary's productions, one at a time in a
// black band, paged with "<<" and ">>".  It keeps no texts of its own: it
// reads them from its owner, the summary that opened it.
#pragma once

#include "winlib/Dialog.h"

class CSummaryDlg;

class CProductionsDlg : public CDialog {
 public:
  explicit CProductionsDlg(CWnd* pParent = nullptr);

  int m_nCurrent = 0;  // index of the production shown
  CButton m_btnPrev;   // "<<"
  CButton m_btnNext;   // ">>"

  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCommand(int id) override;
  void OnPaint() override;

  void OnNext();
  void OnPrev();

  // Draws the band with the current production on `dc`.
  void Paint(CDC& dc);

 private:
  CSummaryDlg* Owner() const;
  int Count() const;  // the owner's production count
};
