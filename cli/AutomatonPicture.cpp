#include "cli/AutomatonPicture.h"

#include <cctype>

#include "diagrams/classic/AutomatonDrawing.h"
#include "diagrams/graphviz/AutomatonDot.h"
#include "diagrams/graphviz/GraphvizLayout.h"
#include "winlib/App.h"
#include "winlib/FileIO.h"
#include "winlib/ImageDC.h"

EPictureFormat PictureFormatOf(const CString& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  if (dot == CString::npos || (slash != CString::npos && dot < slash)) return EPictureFormat::None;
  CString ext = path.substr(dot + 1);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (ext == "png") return EPictureFormat::Png;
  if (ext == "svg") return EPictureFormat::Svg;
  if (ext == "pdf") return EPictureFormat::Pdf;
  if (ext == "dot" || ext == "gv") return EPictureFormat::Dot;
  return EPictureFormat::None;
}

bool WriteAutomatonPicture(const CAutomaton& automaton, const CDiagramScheme& scheme, bool layered, const CString& path,
                           CString& reason) {
  const EPictureFormat format = PictureFormatOf(path);
  if (format == EPictureFormat::None) {
    reason = "choose a name ending in .png, .svg, .pdf, .dot or .gv.";
    return false;
  }
  if (format == EPictureFormat::Dot) return WriteFileAtomically(path, AutomatonToDot(automaton, scheme), reason);

  // Text is measured in the window library's font, as in the windows.
  StartOffscreenPictures();
  CDC drawing;
  if (layered) {
    if (!DrawLayeredDiagram(automaton, drawing, scheme, reason)) return false;
  } else {
    CAutomaton copy = automaton;  // the drawing writes state positions
    DrawAutomaton(copy, drawing, CRect{}, scheme, true);
  }
  const std::vector<CDrawOp>& picture = drawing.GetOps();
  const CImageDC::Format kind = format == EPictureFormat::Png   ? CImageDC::Png
                                : format == EPictureFormat::Svg ? CImageDC::Svg
                                                                : CImageDC::Pdf;
  CImageDC image(kind, GetPictureBounds(picture));
  image.Play(picture);
  return image.WriteFile(path, reason);
}
