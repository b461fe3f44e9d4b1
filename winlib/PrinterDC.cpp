// Printing through QPainter on the QPrinter of a print dialog.  A page maps
// the chosen area onto the printable rectangle by one scale (the smaller of
// the two that fit its width and its height) and a shift that centres it;
// every call is then painted as a zoomed view paints it, smooth and with
// lines that scale, since the printer's dots are far finer than a screen's.
#include "winlib/PrinterDC.h"

#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "winlib/PrintDialog.h"
#include "winlib/WndImpl.h"

struct CPrinterDC::Impl {
  QPrinter* printer = nullptr;
  CString askedPrinter;  // the printer's name the dialog was answered with, if any
  QPainter painter;
  int pages = 0;        // pages started in this document
  bool onPage = false;  // between StartPage and EndPage: calls are painted
};

CPrinterDC::CPrinterDC(CPrintDialog& dialog) : m_pImpl(std::make_unique<Impl>()) {
  m_pImpl->printer = &dialog.GetPrinter();
  m_pImpl->askedPrinter = dialog.m_strAskedPrinter;
}

CPrinterDC::~CPrinterDC() {
  if (m_pImpl->painter.isActive()) AbortDoc();
}

bool CPrinterDC::StartDoc(const CString& docName, CString& reason) {
  QPrinter& printer = *m_pImpl->printer;
  if (m_pImpl->painter.isActive()) {
    reason = "A document is already being printed.";
    return false;
  }
  if (!HaveGuiApplication()) {
    reason = "No window system is running.";
    return false;
  }
  const bool toFile = printer.outputFormat() == QPrinter::PdfFormat;
  if (!m_pImpl->askedPrinter.empty() && (toFile || FromQString(printer.printerName()) != m_pImpl->askedPrinter)) {
    reason = "The printer \"" + m_pImpl->askedPrinter + "\" is not available.";
    return false;
  }
  if (!printer.isValid() || (toFile && printer.outputFileName().isEmpty())) {
    reason = "There is no printer to print on.";
    return false;
  }
  printer.setDocName(ToQString(docName));
  printer.setCreator(QStringLiteral("Orvex"));
  if (!m_pImpl->painter.begin(&printer)) {
    reason = toFile ? "The file " + FromQString(printer.outputFileName()) + " could not be written."
                    : CString("The printer could not be started.");
    return false;
  }
  m_pImpl->pages = 0;
  return true;
}

bool CPrinterDC::StartPage(const CRect& area, CString& reason) {
  QPainter& painter = m_pImpl->painter;
  if (!painter.isActive()) {
    reason = "No document is being printed.";
    return false;
  }
  if (area.Width() <= 0 || area.Height() <= 0) {
    reason = "The picture is empty.";
    return false;
  }
  QPrinter& printer = *m_pImpl->printer;
  // The first page comes with the document.
  if (m_pImpl->pages > 0 && !printer.newPage()) {
    reason = "The printer could not start a new page.";
    return false;
  }
  ++m_pImpl->pages;
  // The painter's origin is the printable rectangle's top-left corner.
  const QRectF page = printer.pageRect(QPrinter::DevicePixel);
  const double scale = std::min(page.width() / area.Width(), page.height() / area.Height());
  painter.resetTransform();
  painter.translate((page.width() - area.Width() * scale) / 2, (page.height() - area.Height() * scale) / 2);
  painter.scale(scale, scale);
  // Smooth painting puts pixel x's centre at x, so its cell is [x - 0.5,
  // x + 0.5): the area's cells start half a unit before its left and top.
  painter.translate(0.5 - area.left, 0.5 - area.top);
  // Nothing of the picture outside the area reaches the page.
  painter.setClipRect(QRectF(area.left - 0.5, area.top - 0.5, area.Width(), area.Height()));
  m_pImpl->onPage = true;
  return true;
}

void CPrinterDC::EndPage() { m_pImpl->onPage = false; }

bool CPrinterDC::EndDoc(CString& reason) {
  QPainter& painter = m_pImpl->painter;
  if (!painter.isActive()) {
    reason = "No document is being printed.";
    return false;
  }
  m_pImpl->onPage = false;
  const bool ended = painter.end();
  if (!ended || m_pImpl->printer->printerState() == QPrinter::Error) {
    reason = "The printer reported an error; the picture may not have been printed.";
    return false;
  }
  return true;
}

void CPrinterDC::AbortDoc() {
  m_pImpl->onPage = false;
  if (!m_pImpl->painter.isActive()) return;
  m_pImpl->printer->abort();
  m_pImpl->painter.end();
}

void CPrinterDC::OnOp(const CDrawOp& op) {
  if (m_pImpl->onPage) PaintOp(m_pImpl->painter, op, true);
}
