// CPrinterDC: a drawing surface on the printer a CPrintDialog chose, with
// the document and page calls of a printer's device context.  Each page
// shows one area of the picture, scaled to fit the page's printable area
// with its aspect kept and centred on it; lines and text are drawn as
// vectors, so they stay sharp at the printer's resolution.
//
// A document is one print job: StartDoc begins it, each StartPage and
// EndPage pair is one page, and EndDoc sends it.  A printer that cannot
// start, or fails while printing, is reported as a reason; a document not
// ended is abandoned when the surface goes.
#pragma once

#include <memory>

#include "winlib/DC.h"

class CPrintDialog;

class CPrinterDC : public CDC {
 public:
  // The printer `dialog` set up (it must outlive this surface).
  explicit CPrinterDC(CPrintDialog& dialog);
  ~CPrinterDC() override;

  // Begins the print job named `docName`; false, with the reason, when the
  // printer cannot start (no such printer, a file that cannot be written).
  bool StartDoc(const CString& docName, CString& reason);
  // Begins the next page, on which what is drawn until EndPage shows
  // `area` (drawing coordinates) as large as the page allows; false, with
  // the reason, outside a document or for an empty area.
  bool StartPage(const CRect& area, CString& reason);
  void EndPage();
  // Ends the job and hands it to the printer; false, with the reason, when
  // the printer reported an error on the way.
  bool EndDoc(CString& reason);
  // Abandons the job: nothing more is printed.
  void AbortDoc();

 protected:
  void OnOp(const CDrawOp& op) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_pImpl;  // the printer and its painter
};
