// "Accepted Substrings List": every substring the browser holds, in order,
// one row each with its number, text, length and the steps of its
// derivation, narrowed by a filter field.  Choosing a row (double-click,
// Enter or "&Show") sets the browser to that substring and opens its
// derivation tree.  Owned by the browser, which opens it with Ctrl+L or its
// band's right-click menu; it reads the browser's run and keeps only row
// indices of its own.
#pragma once

#include "app/substrings/SubstringListModel.h"
#include "app/res/ResourceIds.h"
#include "winlib/Dialog.h"
#include "winlib/ListCtrl.h"

class CSubstringsDlg;

class CSubstringListDlg : public CDialog {
 public:
  explicit CSubstringListDlg(CWnd* pParent = nullptr) : CDialog(IDD_SUBSTRING_LIST, pParent) {}

  CSubstringListModel m_rows;  // the browser's run, filtered
  CEdit m_edtFilter;
  CListCtrl m_lstEntries;

  // Reads the browser's run, shows all of it with the browser's substring
  // selected, and places the window beside the browser.
  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCommand(int id) override;
  bool OnNotify(int id, int code) override;
  void OnEnterKey() override { OnShow(); }

  // Shows the chosen entry in the browser and its tree: the selected row, or
  // the first when none is selected; nothing when no row is shown.
  void OnShow();

  // Selects the row of entry `entry` (0-based) and scrolls to it; false when
  // the filter hides it.
  bool SelectEntry(int entry);

 private:
  CSubstringsDlg* Browser() const;
  void ReadRun();          // takes the browser's entries into m_rows
  void ApplyFilter();      // the field's text -> rows, count and selection
  void ShowCount();
  void PlaceBesideBrowser();
};
