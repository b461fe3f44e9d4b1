// "Accepted Substrings List": every accepted substring of the run the
// browser shows, in order, one row each with its number, text, length and
// the steps of its derivation, narrowed by a filter field.  Choosing a row (double-click,
// Enter or "&Show") sets the browser to that substring and opens its
// derivation tree.  Owned by the browser, which opens it with Ctrl+L or its
// band's right-click menu and hands it the run it shows; beside the run it
// keeps only row indices of its own.
#pragma once

#include <memory>

#include "app/res/ResourceIds.h"
#include "app/substrings/SubstringListModel.h"
#include "substrings/SubstringRunResult.h"
#include "winlib/Dialog.h"
#include "winlib/ListCtrl.h"

class CSubstringsDlg;

class CSubstringListDlg : public CDialog {
 public:
  explicit CSubstringListDlg(CWnd* pParent = nullptr) : CDialog(IDD_SUBSTRING_LIST, pParent) {}

  CSubstringListModel m_rows;  // the run's accepted strings, filtered
  CEdit m_edtFilter;
  CListCtrl m_lstEntries;

  // Lists the accepted strings of `run` in a window created afresh with
  // `browser` as its owner (an open one is closed first), entry `selected`
  // (the browser's substring) selected.
  void Show(std::shared_ptr<const CSubstringRunResult> run, int selected, CSubstringsDlg* browser);
  // The run listed; null while the window is closed.
  const std::shared_ptr<const CSubstringRunResult>& GetRun() const { return m_run; }

  // Shows all of the run with the chosen entry selected, and places the
  // window beside the browser.
  bool OnInitDialog() override;
  // Closes the window and lets its run go.
  bool DestroyWindow() override;
  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCommand(int id) override;
  bool OnNotify(int id, int code) override;
  void OnEnterKey() override { OnShow(); }
  // Down in the filter field moves the keyboard into the list, on the
  // selected row (the first when none is), as in a search field.
  bool OnKeyDown(unsigned nChar, unsigned nModifiers) override;

  // Shows the chosen entry in the browser and its tree: the selected row, or
  // the first when none is selected; nothing when no row is shown.
  void OnShow();

  // Selects the row of entry `entry` (0-based) and scrolls to it; false when
  // the filter hides it.
  bool SelectEntry(int entry);

 private:
  CSubstringsDlg* Browser() const;
  void ReadRun();      // takes the run's entries into m_rows
  void ApplyFilter();  // the field's text -> rows, count and selection
  void ShowCount();

  std::shared_ptr<const CSubstringRunResult> m_run;  // the run listed, while the window is open
  int m_nSelected = 0;                               // the entry selected when the window opens
};
