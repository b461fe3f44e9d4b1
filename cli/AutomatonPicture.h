// An automaton's picture as a file's bytes, without a window: the drawing the
// automaton windows make (classic or layered), played onto an image surface
// of the window library, or the DOT graph that "Save as DOT" writes.  The
// file's extension chooses: .png, .svg, .pdf, or .dot and .gv.
//
// The picture is the window's whole picture less the empty part of the
// window around it: it covers every state and label with the drawing's own
// margin.  Drawing starts the window library offscreen (no display is
// needed, and no window is ever shown); a DOT graph needs no drawing at all.
#pragma once

#include <string>

#include "automata/Automaton.h"
#include "grammar/Types.h"

enum class EPictureFormat { None, Png, Svg, Pdf, Dot };

// The format `path` asks for by its extension (any case); None when it names
// none of them.
EPictureFormat PictureFormatOf(const CString& path);

// The format a --format value names ("png", "svg", "pdf", "dot" or "gv");
// None for any other.
EPictureFormat PictureFormatNamed(const CString& name);

// Draws `automaton` in the colours of its window (the NFA window's when
// `nfaColours`, else the DFA window's), classic or `layered`, as the bytes of
// a file in `format` (not None).  False with `reason` when the layout or the
// drawing fails (the layered layout takes at most kMaxLayeredStates states;
// a PNG has a largest size).
//
// The pictures are the one part of orvex-cli that needs the window library,
// Qt and Graphviz: the tests link them in (cli/DrawnPicture.cpp), while the
// program loads them as a module on its first picture (cli/PictureLoader.cpp),
// so that its text answers start none of those libraries.
bool AutomatonPictureBytes(const CAutomaton& automaton, bool nfaColours, bool layered, EPictureFormat format,
                           std::string& bytes, CString& reason);
