// The print dialog over Qt's QPrintDialog, behind a replaceable handler.
#include "winlib/PrintDialog.h"

#include <QPrintDialog>
#include <QPrinter>

#include "winlib/Wnd.h"
#include "winlib/WndImpl.h"

namespace {

// One handler for the whole program, made on first use; while it is an empty function, DoModal
// shows the real dialog.
PrintDialogHandler& CurrentHandler() {
  static PrintDialogHandler handler;
  return handler;
}

}  // namespace

CPrintDialog::CPrintDialog(CWnd* pParentWnd) : m_pParentWnd(pParentWnd) {}

CPrintDialog::~CPrintDialog() = default;

QPrinter& CPrintDialog::GetPrinter() {
  // High resolution, so pages are laid out at the printer's own dot density.
  if (!m_pPrinter) m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *m_pPrinter;
}

int CPrintDialog::DoModal() {
  // Copied, so a handler may replace itself while it runs.
  PrintDialogHandler handler = CurrentHandler();
  // Any answer other than IDOK counts as Cancel.
  if (handler) return handler(*this) == IDOK ? IDOK : IDCANCEL;
  if (!HaveGuiApplication()) return IDCANCEL;
  QWidget* parent = nullptr;
  // A parent without an open window leaves the dialog without an owner.
  if (m_pParentWnd != nullptr && m_pParentWnd->GetImpl() != nullptr) parent = m_pParentWnd->GetImpl()->m_pFrame;
  QPrintDialog dialog(&GetPrinter(), parent);
  // One picture, one page: there are no pages to choose.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  return dialog.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

CString CPrintDialog::GetDeviceName() const {
  // A dialog never shown or answered has no printer, and printing to PDF has no device name.
  if (!m_pPrinter || m_pPrinter->outputFormat() == QPrinter::PdfFormat) return CString();
  return FromQString(m_pPrinter->printerName());
}

CString CPrintDialog::GetOutputFileName() const {
  if (!m_pPrinter || m_pPrinter->outputFormat() != QPrinter::PdfFormat) return CString();
  return FromQString(m_pPrinter->outputFileName());
}

void CPrintDialog::SetDeviceName(const CString& name) {
  QPrinter& printer = GetPrinter();
  // Clearing the file and returning to the native format undo an earlier SetOutputFileName.
  printer.setOutputFileName(QString());
  printer.setOutputFormat(QPrinter::NativeFormat);
  printer.setPrinterName(ToQString(name));
  // Kept so CPrinterDC's StartDoc can refuse when the printer system fell back to another printer.
  m_strAskedPrinter = name;
}

void CPrintDialog::SetOutputFileName(const CString& path) {
  QPrinter& printer = GetPrinter();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(ToQString(path));
  // A file answer asks for no printer, so StartDoc reports no missing one.
  m_strAskedPrinter.clear();
}

PrintDialogHandler SetPrintDialogHandler(PrintDialogHandler handler) {
  // The returned handler lets a caller restore it after a test.
  PrintDialogHandler previous = std::move(CurrentHandler());
  CurrentHandler() = std::move(handler);
  return previous;
}
