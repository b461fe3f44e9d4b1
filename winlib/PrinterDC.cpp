// Printing through QPainter on the QPrinter of a print dialog.  A page maps
// the chosen area onto the printable rectangle by one scale (the smaller of
// the two that fit its width and its height) and a shift that centres it;
// every call is then painted as a zoomed view paints it, smooth and with
// lines that scale, since the printer's dots are far finer than a screen's.
//
// Printing to a file paints a PDF in memory, on the printer's page layout
// and resolution, and EndDoc hands it whole to WriteFileAtomically: Qt's
// own PDF output writes the file as it goes and did not report a full
// disk, leaving a cut-off file over the old one.
#include "winlib/PrinterDC.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>

#include "winlib/FileIO.h"
#include "winlib/PrintDialog.h"
#include "winlib/WndImpl.h"

struct CPrinterDC::Impl {
  QPrinter* printer = nullptr;
  CString askedPrinter;  // the printer's name the dialog was answered with, if any
  // Printing to a file: the document in memory and the file it goes to.
  QByteArray pdfBytes;
  std::unique_ptr<QBuffer> pdfBuffer;
  std::unique_ptr<QPdfWriter> pdf;
  CString path;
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
  QPaintDevice* device = &printer;
  if (toFile) {
    m_pImpl->path = FromQString(printer.outputFileName());
    // Said now, before anything is painted; a failure at the end (a full
    // disk) is said by EndDoc.
    CString why;
    if (!CanWriteFile(m_pImpl->path, why)) {
      reason = "The file " + m_pImpl->path + " could not be written.\n" + why;
      return false;
    }
    m_pImpl->pdfBytes.clear();
    m_pImpl->pdfBuffer = std::make_unique<QBuffer>(&m_pImpl->pdfBytes);
    m_pImpl->pdfBuffer->open(QIODevice::WriteOnly);
    m_pImpl->pdf = std::make_unique<QPdfWriter>(m_pImpl->pdfBuffer.get());
    m_pImpl->pdf->setResolution(printer.resolution());
    m_pImpl->pdf->setPageLayout(printer.pageLayout());
    m_pImpl->pdf->setTitle(ToQString(docName));
    m_pImpl->pdf->setCreator(QStringLiteral("Orvex"));
    device = m_pImpl->pdf.get();
  }
  if (!m_pImpl->painter.begin(device)) {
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
  if (m_pImpl->pages > 0 && !(m_pImpl->pdf ? m_pImpl->pdf->newPage() : printer.newPage())) {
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
  if (m_pImpl->pdf) {
    m_pImpl->pdf.reset();
    const std::string bytes(m_pImpl->pdfBytes.constData(), static_cast<std::size_t>(m_pImpl->pdfBytes.size()));
    CString why;
    if (!ended || !WriteFileAtomically(m_pImpl->path, bytes, why)) {
      reason = "The file " + m_pImpl->path + " could not be written." + (why.empty() ? CString() : "\n" + why);
      return false;
    }
    return true;
  }
  if (!ended || m_pImpl->printer->printerState() == QPrinter::Error) {
    reason = "The printer reported an error; the picture may not have been printed.";
    return false;
  }
  return true;
}

void CPrinterDC::AbortDoc() {
  m_pImpl->onPage = false;
  if (!m_pImpl->painter.isActive()) return;
  if (!m_pImpl->pdf) m_pImpl->printer->abort();
  m_pImpl->painter.end();
  m_pImpl->pdf.reset();
}

void CPrinterDC::OnOp(const CDrawOp& op) {
  if (m_pImpl->onPage) PaintOp(m_pImpl->painter, op, true);
}
