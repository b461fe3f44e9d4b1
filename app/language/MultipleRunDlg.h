// "Multiple Run": a table of strings judged by the working grammar, one per
// row with No., String, Result, Expected, ✓/✗ and Steps, and above it how
// many came out as expected.  Strings are typed (or pasted) into the field,
// a line of the strings-file format each, or loaded from a strings file;
// a double-click (or Show) on a row draws its derivation tree when it is
// accepted and runs it on the grammar's DFA when it is rejected (a
// left-linear grammar's converted to right-linear, as orvex-cli show does).  The table
// saves as CSV.  Refused input (a file that is not a strings file, too
// many strings) leaves the table as it was.  Clear asks first.  The window
// can be resized: the table takes the room, its String column the width.
#pragma once

#include <vector>

#include "app/language/MultipleRunTable.h"
#include "grammar/Grammar.h"
#include "winlib/Dialog.h"
#include "winlib/ListCtrl.h"

class CMainDlg;

class CMultipleRunDlg : public CDialog {
 public:
  explicit CMultipleRunDlg(CWnd* pParent = nullptr);

  CMultipleRunTable m_table;
  CListCtrl m_lstRuns;

  // Opens the window with `owner` (or brings the open one forward), the
  // rows judged again by `grammar`.
  void Show(const CGrammar& grammar, CMainDlg* owner);

  bool OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  bool OnCommand(int id) override;
  bool OnNotify(int id, int code) override;
  void OnEnterKey() override { OnAdd(); }
  int GetEnterButtonId() const override;
  void OnCancel() override { DestroyWindow(); }
  void OnSize(int cx, int cy) override;

  void OnAdd();    // the field's lines
  void OnLoad();   // a strings file from the file dialog
  void OnPaste();  // the clipboard's lines, one string each
  // Reads `text` as lines of a strings file and adds them; false, after
  // saying why, with nothing added.
  bool AddText(const CString& text);
  void OnSave();  // the table as CSV, to a name from the file dialog
  // Empties the table once the user agrees (when it holds rows).
  void OnClear();
  void OnShowRow();  // the selected row (the first when none is)
  // Adds the strings of the file at `path`; false (after telling why, the
  // table unchanged) when it cannot.
  bool LoadFile(const CString& path);
  // Writes the CSV to `path`; false after telling why.
  bool SaveCsv(const CString& path);
  // Shows row `row`: its derivation tree, or its run on the DFA window.
  void ShowRow(int row);

 private:
  void Refresh();  // the count, the summary line
  CMainDlg* Owner() const;

  CGrammar m_grammar;  // the grammar the rows are judged by

  // Each control's place in the client area at the template's size, and
  // which way it follows a larger window.
  struct CAnchoredControl {
    int id;
    CRect rect;
    bool moveX, moveY, growX, growY;
  };
  std::vector<CAnchoredControl> m_anchored;
  CSize m_templateClient;
};
