#include "cli/AutomatonPicture.h"

#include "winlib/FileIO.h"

// Only the file's extension is looked at here, so that choosing a format
// starts nothing: orvex-cli's text answers never load the window library.
EPictureFormat PictureFormatOf(const CString& path) {
  const CString ext = LowerFileExtension(path);
  if (ext == "png") return EPictureFormat::Png;
  if (ext == "svg") return EPictureFormat::Svg;
  if (ext == "pdf") return EPictureFormat::Pdf;
  return ext == "dot" || ext == "gv" ? EPictureFormat::Dot : EPictureFormat::None;
}

EPictureFormat PictureFormatNamed(const CString& name) { return PictureFormatOf("picture." + name); }
