// Pictures to keep.  A PNG is painted into an image with the same pixel rules
// as a window (crisp lines, the one font), then encoded; an SVG is painted
// through Qt's SVG generator, which writes every call as a vector element; a
// PDF through Qt's PDF writer, on one page the size of the picture at 96
// pixels to the inch, without margins, so one pixel of the picture is one
// unit of the painter as on the other surfaces.  All are made in memory and handed whole to WriteFileAtomically, so a
// failed save never leaves half a file.
#include "winlib/ImageDC.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <memory>

#include "winlib/FileIO.h"
#include "winlib/WndImpl.h"

namespace {

// Qt's PNG quality 80 is zlib's fastest level (Qt's default is zlib's
// level 6): a third less time for the large layered pictures, whose
// encoding is most of a save, for files about a quarter larger; the pixels
// are the same.
constexpr int kPngQuality = 80;

}  // namespace

struct CImageDC::Impl {
  Format format = Png;
  QRect area;
  QImage image;
  QByteArray svgBytes;  // the SVG or PDF document, as written
  std::unique_ptr<QBuffer> svgBuffer;
  std::unique_ptr<QSvgGenerator> svg;
  std::unique_ptr<QPdfWriter> pdf;
  std::unique_ptr<QPainter> painter;
  CString error;  // why the surface could not be made
  bool ended = false;

  void End() {
    if (painter && painter->isActive()) painter->end();
    painter.reset();
    ended = true;
  }
};

CImageDC::CImageDC(Format format, const CRect& area) : m_pImpl(new Impl) {
  m_pImpl->format = format;
  m_pImpl->area = QRect(area.left, area.top, area.Width(), area.Height());
  if (!HaveGuiApplication()) {
    m_pImpl->error = "No window system is running.";
    return;
  }
  if (area.Width() <= 0 || area.Height() <= 0) {
    m_pImpl->error = "The picture is empty.";
    return;
  }
  if (format == Png) {
    if (static_cast<long long>(area.Width()) * area.Height() > kMaxPngPixels || area.Width() > 32767 ||
        area.Height() > 32767) {
      m_pImpl->error = "The picture is too large for a PNG image (" + std::to_string(area.Width()) + " x " +
                       std::to_string(area.Height()) + " pixels); save it as SVG instead.";
      return;
    }
    m_pImpl->image = QImage(area.Width(), area.Height(), QImage::Format_RGB32);
    if (m_pImpl->image.isNull()) {
      m_pImpl->error = "There is not enough memory for an image of this size.";
      return;
    }
    m_pImpl->image.fill(Qt::white);
    m_pImpl->painter = std::make_unique<QPainter>(&m_pImpl->image);
  } else if (format == Svg) {
    m_pImpl->svgBuffer = std::make_unique<QBuffer>(&m_pImpl->svgBytes);
    m_pImpl->svg = std::make_unique<QSvgGenerator>();
    m_pImpl->svg->setOutputDevice(m_pImpl->svgBuffer.get());
    m_pImpl->svg->setSize(QSize(area.Width(), area.Height()));
    m_pImpl->svg->setViewBox(QRect(0, 0, area.Width(), area.Height()));
    m_pImpl->svg->setResolution(96);
    m_pImpl->svg->setTitle(QStringLiteral("Orvex"));
    m_pImpl->painter = std::make_unique<QPainter>(m_pImpl->svg.get());
  } else {
    constexpr int kDotsPerInch = 96;
    m_pImpl->svgBuffer = std::make_unique<QBuffer>(&m_pImpl->svgBytes);
    m_pImpl->svgBuffer->open(QIODevice::WriteOnly);
    m_pImpl->pdf = std::make_unique<QPdfWriter>(m_pImpl->svgBuffer.get());
    m_pImpl->pdf->setResolution(kDotsPerInch);
    m_pImpl->pdf->setTitle(QStringLiteral("Orvex"));
    m_pImpl->pdf->setCreator(QStringLiteral("Orvex"));
    const QSizeF points(area.Width() * 72.0 / kDotsPerInch, area.Height() * 72.0 / kDotsPerInch);
    m_pImpl->pdf->setPageLayout(QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                            QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    m_pImpl->painter = std::make_unique<QPainter>(m_pImpl->pdf.get());
  }
  if (!m_pImpl->painter->isActive()) {
    m_pImpl->error = "The picture could not be drawn.";
    m_pImpl->painter.reset();
    return;
  }
  m_pImpl->painter->translate(-m_pImpl->area.topLeft());
}

CImageDC::~CImageDC() {
  m_pImpl->End();
  delete m_pImpl;
}

bool CImageDC::IsReady(CString& reason) const {
  reason = m_pImpl->error;
  return m_pImpl->error.empty();
}

void CImageDC::OnOp(const CDrawOp& op) {
  if (m_pImpl->painter) PaintOp(*m_pImpl->painter, op);
}

bool CImageDC::GetBytes(std::string& bytes, CString& reason) {
  if (!IsReady(reason)) return false;
  m_pImpl->End();
  if (m_pImpl->format != Png) {
    bytes.assign(m_pImpl->svgBytes.constData(), static_cast<std::size_t>(m_pImpl->svgBytes.size()));
    return true;
  }
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!m_pImpl->image.save(&buffer, "PNG", kPngQuality)) {
    reason = "The image could not be encoded as PNG.";
    return false;
  }
  bytes.assign(png.constData(), static_cast<std::size_t>(png.size()));
  return true;
}

bool CImageDC::WriteFile(const CString& path, CString& reason) {
  std::string bytes;
  if (!GetBytes(bytes, reason)) return false;
  return WriteFileAtomically(path, bytes, reason);
}

bool CImageDC::CopyToClipboard(CString& reason) {
  if (!IsReady(reason)) return false;
  if (m_pImpl->format != Png) {
    reason = "Only images can be copied.";
    return false;
  }
  m_pImpl->End();
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (clipboard == nullptr) {
    reason = "There is no clipboard.";
    return false;
  }
  clipboard->setImage(m_pImpl->image);
  return true;
}

bool CImageDC::FormatOfPath(const CString& path, Format& format) {
  const CString ext = LowerFileExtension(path);
  if (ext == "png") {
    format = Png;
  } else if (ext == "svg") {
    format = Svg;
  } else if (ext == "pdf") {
    format = Pdf;
  } else {
    return false;
  }
  return true;
}

bool CImageDC::PictureBytes(const std::vector<CDrawOp>& picture, Format format, std::string& bytes, CString& reason) {
  CImageDC image(format, GetPictureBounds(picture));
  image.Play(picture);
  return image.GetBytes(bytes, reason);
}

bool CImageDC::WritePicture(const std::vector<CDrawOp>& picture, Format format, const CString& path, CString& reason) {
  std::string bytes;
  return PictureBytes(picture, format, bytes, reason) && WriteFileAtomically(path, bytes, reason);
}
