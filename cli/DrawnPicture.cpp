// An automaton's picture: the DOT graph, or the automaton window's drawing
// played onto an image surface of the window library.
#include "cli/AutomatonPicture.h"
#include "diagrams/classic/AutomatonDiagram.h"
#include "diagrams/classic/AutomatonDrawing.h"
#include "diagrams/graphviz/AutomatonDot.h"
#include "diagrams/graphviz/GraphvizLayout.h"
#include "winlib/App.h"
#include "winlib/ImageDC.h"

bool AutomatonPictureBytes(const CAutomaton& automaton, bool nfaColours, bool layered, EPictureFormat format,
                           std::string& bytes, CString& reason) {
  const CDiagramScheme scheme = nfaColours ? NfaDiagramScheme() : DfaDiagramScheme();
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
