// File dialogs: the user chooses a file to open or a name to save under.
//
// Every dialog goes through one replaceable handler, as message boxes do, so
// tests answer file dialogs by giving a path (or cancelling) instead of
// blocking on a real one.
#pragma once

#include <functional>

#include "winlib/Types.h"

class CWnd;

class CFileDialog {
 public:
  // `filter` lists the choices of file type as pairs of a description and
  // its patterns, each part ended by '|' and the list by a second '|':
  // "Grammars (*.grammar)|*.grammar|All files (*)|*||".  `defExt` (without
  // the dot) is added to a name saved without an extension; `fileName` is
  // the name (or path) offered first.
  explicit CFileDialog(bool bOpenFileDialog, const CString& defExt = CString(), const CString& fileName = CString(),
                       const CString& filter = CString(), CWnd* pParentWnd = nullptr);

  // Shows the dialog; IDOK once a file is chosen, IDCANCEL otherwise.
  int DoModal();

  // The chosen file: its whole path, its name alone, and its extension
  // (without the dot; empty when it has none).
  CString GetPathName() const { return m_strPathName; }
  CString GetFileName() const;
  CString GetFileExt() const;

  bool IsOpenDialog() const { return m_bOpenFileDialog; }
  const CString& GetDefExt() const { return m_strDefExt; }
  const CString& GetFilter() const { return m_strFilter; }
  const CString& GetInitialName() const { return m_strInitialName; }
  CWnd* GetParentWnd() const { return m_pParentWnd; }

  // The dialog's title; empty shows "Open" or "Save As".
  CString m_strTitle;

  // Sets the chosen path (the handler's answer), adding the default
  // extension to a name without one when saving.
  void SetPathName(const CString& path);

 private:
  bool m_bOpenFileDialog;
  CString m_strDefExt;
  CString m_strInitialName;
  CString m_strFilter;
  CWnd* m_pParentWnd;
  CString m_strPathName;
};

// Answers one file dialog: sets the path with SetPathName and returns IDOK,
// or returns IDCANCEL.
using FileDialogHandler = std::function<int(CFileDialog& dialog)>;

// Installs `handler` (an empty function restores the real dialogs) and
// returns the previous one.
FileDialogHandler SetFileDialogHandler(FileDialogHandler handler);
