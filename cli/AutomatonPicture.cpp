#include "cli/AutomatonPicture.h"

#include "diagrams/classic/AutomatonDrawing.h"
#include "diagrams/graphviz/AutomatonDot.h"
#include "diagrams/graphviz/GraphvizLayout.h"
#include "winlib/App.h"
#include "winlib/FileIO.h"
#include "winlib/ImageDC.h"

EPictureFormat PictureFormatOf(const CString& path) {
  CImageDC::Format image = CImageDC::Png;
  if (CImageDC::FormatOfPath(path, image)) {
    return image == CImageDC::Png   ? EPictureFormat::Png
           : image == CImageDC::Svg ? EPictureFormat::Svg
                                    : EPictureFormat::Pdf;
  }
  const CString ext = LowerFileExtension(path);
  return ext == "dot" || ext == "gv" ? EPictureFormat::Dot : EPictureFormat::None;
}

EPictureFormat PictureFormatNamed(const CString& name) { return PictureFormatOf("picture." + name); }

bool AutomatonPictureBytes(const CAutomaton& automaton, const CDiagramScheme& scheme, bool layered,
                           EPictureFormat format, std::string& bytes, CString& reason) {
  if (format == EPictureFormat::Dot) {
    bytes = AutomatonToDot(automaton, scheme);
    return true;
  }

  // Text is measured in the window library's font, as in the windows.
  StartOffscreenPictures();
  CDC drawing;
  if (layered) {
    if (!DrawLayeredDiagram(automaton, drawing, scheme, reason)) return false;
  } else {
    CAutomaton copy = automaton;  // the drawing writes state positions
    DrawAutomaton(copy, drawing, CRect{}, scheme, true);
  }
  const CImageDC::Format kind = format == EPictureFormat::Png   ? CImageDC::Png
                                : format == EPictureFormat::Svg ? CImageDC::Svg
                                                                : CImageDC::Pdf;
  return CImageDC::PictureBytes(drawing.GetOps(), kind, bytes, reason);
}
