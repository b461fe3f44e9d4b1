// The print dialog: the user chooses a printer (or a PDF file) and its
// settings, then a CPrinterDC made from the dialog prints on it.
//
//   CPrintDialog dialog(this);
//   if (dialog.DoModal() != IDOK) return;
//   CPrinterDC dc(dialog);
//   dc.StartDoc("nfa", reason); dc.StartPage(area, reason); ... draw ...
//   dc.EndPage(); dc.EndDoc(reason);
//
// Every dialog goes through one replaceable handler, as file dialogs do, so
// tests answer it (a PDF file to print to, a printer's name, or Cancel)
// instead of blocking on the real one.
#pragma once

#include <functional>
#include <memory>

#include "winlib/Types.h"

class CWnd;
class QPrinter;

class CPrintDialog {
 public:
  explicit CPrintDialog(CWnd* pParentWnd = nullptr);
  ~CPrintDialog();
  CPrintDialog(const CPrintDialog&) = delete;
  CPrintDialog& operator=(const CPrintDialog&) = delete;

  // Shows the dialog; IDOK once the user chose to print, IDCANCEL
  // otherwise (also when there is no window system).
  int DoModal();

  // The printer chosen: its name (empty when printing to a file), and the
  // PDF file it writes (empty when printing to a printer).
  CString GetDeviceName() const;
  CString GetOutputFileName() const;
  CWnd* GetParentWnd() const { return m_pParentWnd; }

  // The handler's answer: print on the printer of that name, or into a PDF
  // file at `path` (Qt's PDF printer, with the printer's page size and
  // margins).
  void SetDeviceName(const CString& name);
  void SetOutputFileName(const CString& path);

 private:
  friend class CPrinterDC;
  // The printer the dialog sets up; made when first needed.
  QPrinter& GetPrinter();

  CWnd* m_pParentWnd;
  std::unique_ptr<QPrinter> m_pPrinter;
  // The printer SetDeviceName asked for: the printer system falls back to
  // another (or to a PDF file) when there is none of that name.
  CString m_strAskedPrinter;
};

// Answers one print dialog: sets the printer (SetOutputFileName or
// SetDeviceName) and returns IDOK, or returns IDCANCEL.
using PrintDialogHandler = std::function<int(CPrintDialog& dialog)>;

// Installs `handler` (an empty function restores the real dialog) and
// returns the previous one.
PrintDialogHandler SetPrintDialogHandler(PrintDialogHandler handler);
