// CImageDC: a drawing surface that paints into a picture to keep: a PNG
// image, an SVG document or a one-page PDF document of a given area, which
// can then be written to a file (through a temporary file and a rename) or,
// as an image, put on the clipboard.  Every call is also recorded, as on any
// CDC.
#pragma once

#include <string>
#include <vector>

#include "winlib/DC.h"

class CImageDC : public CDC {
 public:
  enum Format { Png, Svg, Pdf };

  // The largest PNG made, in pixels: beyond it the picture is refused (an
  // SVG or a PDF of any size is fine).
  static constexpr long long kMaxPngPixels = 120LL * 1000 * 1000;

  // A surface showing `area` (picture coordinates; its top-left corner
  // becomes the image's), at 100 %.
  CImageDC(Format format, const CRect& area);
  ~CImageDC() override;

  // False, with the reason, when the surface could not be made (an empty
  // area, or a PNG too large to hold in memory).
  bool IsReady(CString& reason) const;

  // Ends the drawing and gives the file's bytes (PNG, SVG or PDF).  False, with
  // the reason, when encoding failed.
  bool GetBytes(std::string& bytes, CString& reason);
  // Ends the drawing and writes the file: complete or not at all.
  bool WriteFile(const CString& path, CString& reason);
  // PNG surfaces: ends the drawing and puts the image on the clipboard.
  bool CopyToClipboard(CString& reason);

  // The format `path` asks for by its extension, in any case: .png, .svg or
  // .pdf.  False when it names none of them.
  static bool FormatOfPath(const CString& path, Format& format);
  // Plays `picture` (recorded calls) onto a surface of `format` covering
  // exactly its bounds and writes it to `path`, complete or not at all:
  // what Save Picture and the command line's pictures share.  False, with
  // the reason, when the surface cannot be made or the file written.
  static bool WritePicture(const std::vector<CDrawOp>& picture, Format format, const CString& path, CString& reason);
  // The same picture as the file's bytes, for a caller that writes them
  // itself (the command line's standard output).
  static bool PictureBytes(const std::vector<CDrawOp>& picture, Format format, std::string& bytes, CString& reason);

 protected:
  void OnOp(const CDrawOp& op) override;

 private:
  struct Impl;
  Impl* m_pImpl;  // the Qt image, SVG generator or PDF writer and its painter
};
