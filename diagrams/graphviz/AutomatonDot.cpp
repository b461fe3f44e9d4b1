// DOT text of an automaton.  The edges are the diagram's own (ListDiagramEdges)
// with the symbols of one (source, target) pair joined into one label, so
// the DOT file, the layered picture and the classic picture show the same
// transitions.
#include "diagrams/graphviz/AutomatonDot.h"

#include <algorithm>
#include <cstdio>

#include "diagrams/classic/AutomatonDrawing.h"

namespace {

// A DOT quoted string: quotes and backslashes escaped, control characters
// dropped.
CString Quoted(const CString& text) {
  CString out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) >= 0x20) {
      out += c;
    }
  }
  out += '"';
  return out;
}

CString HexColour(COLORREF c) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", GetRValue(c), GetGValue(c), GetBValue(c));
  return buffer;
}

}  // namespace

std::vector<CDotEdge> ListDotEdges(const CAutomaton& automaton) {
  std::vector<CDotEdge> result;
  const int nSymbols = std::min(automaton.m_nSymbols, static_cast<int>(automaton.m_symbols.size()));
  for (const CDiagramEdge& e : ListDiagramEdges(automaton)) {
    if (e.m_nSymbol < 0 || e.m_nSymbol >= nSymbols) continue;
    const char symbol = automaton.m_symbols[static_cast<std::size_t>(e.m_nSymbol)];
    // Visiting order keeps one pair's symbols together.
    if (!result.empty() && result.back().m_nFrom == e.m_nFrom && result.back().m_nTo == e.m_nTo) {
      result.back().m_strLabel += ',';
      result.back().m_strLabel += symbol;
    } else {
      result.push_back(CDotEdge{e.m_nFrom, e.m_nTo, CString(1, symbol)});
    }
  }
  return result;
}

CString AutomatonToDot(const CAutomaton& automaton, const CDiagramScheme& scheme) {
  const std::vector<CDiagramState> states = ListDiagramStates(automaton, scheme);
  CString dot = "digraph automaton {\n  rankdir=LR;\n  bgcolor=\"" + HexColour(scheme.m_background) +
                "\";\n  node [shape=ellipse, style=filled, fillcolor=\"#ff0000\"];\n";
  for (const CDiagramState& s : states) {
    dot += "  " + Quoted(*s.m_pName);
    CString attributes;
    if (s.m_bStart) attributes += "fillcolor=\"#00ff00\"";
    if (s.m_bFinal) attributes += CString(attributes.empty() ? "" : ", ") + "peripheries=2, color=\"#000000:#ffff00\"";
    if (!attributes.empty()) dot += " [" + attributes + "]";
    dot += ";\n";
  }
  for (const CDotEdge& e : ListDotEdges(automaton)) {
    dot += "  " + Quoted(*states[static_cast<std::size_t>(e.m_nFrom)].m_pName) + " -> " +
           Quoted(*states[static_cast<std::size_t>(e.m_nTo)].m_pName) + " [label=" + Quoted(e.m_strLabel) + "];\n";
  }
  dot += "}\n";
  return dot;
}
