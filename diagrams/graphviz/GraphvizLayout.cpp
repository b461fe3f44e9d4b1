// The layered layout.
//
// Idea: hand the automaton to Graphviz's dot engine (through its C library,
// never a separate program) as the DOT text "Save as DOT" writes, with the
// size of every state's ellipse fixed to what we draw (its name's width in
// our font plus 30 pixels, 30 pixels high, room for the yellow ring), and
// read back where dot put the states, the edge curves and their labels.
// One point of Graphviz is one pixel.  Graphviz's y axis points up; ours
// points down, so y is mirrored in the bounding box, and everything is moved
// by a margin.
//
// Departures from plain dot: above kQuickLayoutStates states the network
// simplex and crossing-minimisation passes are cut short (nslimit, mclimit,
// searchsize) and edges are straight, which keeps 200 states well within two
// seconds at the price of a few more crossings; above kMaxLayeredStates the
// layout is refused, since dot still needs tens of seconds for a dense
// automaton of a thousand states.  The curves are drawn as polylines (eight
// segments per cubic piece), since CDC draws straight lines only.
//
// Guarantees: each state and each edge label is drawn exactly once; edge
// colours follow the classic shade counter (50 per edge), loops included.
// Graphviz's messages are collected and returned as the reason of a
// failure; nothing is written to the terminal.
//
// Cost: dot's layout dominates (roughly quadratic in the worst case with the
// cut-short options); drawing is linear in states plus curve points.
#include "diagrams/graphviz/GraphvizLayout.h"

#include <dlfcn.h>
#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "diagrams/classic/AutomatonDrawing.h"
#include "diagrams/graphviz/AutomatonDot.h"
#include "diagrams/graphviz/LayeredGeometry.h"
#include "winlib/Gdi.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr int kMargin = 20;     // around the laid-out graph
constexpr int kShadeStep = 50;  // as the classic picture's edge counter
constexpr int kCurveSteps = 8;  // segments per cubic Bezier piece

// Graphviz's error messages, collected while one layout runs.
CString& GraphvizMessages() {
  static CString messages;
  return messages;
}
int CollectMessage(char* message) {
  if (message != nullptr) GraphvizMessages() += message;
  return 0;
}

// The dot engine, loaded from Graphviz's plugin folder by its full path
// (ORVEX_DOT_PLUGIN, found when Orvex is configured) rather than through
// Graphviz's plugin configuration, which a fresh machine may not have
// written.  It is not linked either: a program linked to it would need a
// search path into that folder, which a packaged program must not carry.
// Null when the plugin cannot be loaded; the layout is then refused.
GVC_t* Context() {
  static GVC_t* context = []() -> GVC_t* {
    void* plugin = dlopen(ORVEX_DOT_PLUGIN, RTLD_NOW | RTLD_LOCAL);
    void* library = plugin != nullptr ? dlsym(plugin, "gvplugin_dot_layout_LTX_library") : nullptr;
    if (library == nullptr) return nullptr;
    static const lt_symlist_t builtins[] = {{"gvplugin_dot_layout_LTX_library", library}, {nullptr, nullptr}};
    return gvContextPlugins(builtins, 0);
  }();
  return context;
}

void Set(void* object, const char* name, const CString& value) {
  agsafeset(object, const_cast<char*>(name), const_cast<char*>(value.c_str()), const_cast<char*>(""));
}

CString Number(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.4f", value);
  return buffer;
}

// A Graphviz point (points, y up) as a picture pixel (y down).
struct CFlip {
  double top = 0;  // the bounding box's upper y
  double left = 0;
  CPoint operator()(pointf p) const {
    return CPoint{static_cast<int>(std::lround(p.x - left)) + kMargin,
                  static_cast<int>(std::lround(top - p.y)) + kMargin};
  }
};

// A cubic Bezier piece as the end points of kCurveSteps segments, the
// piece's start first, appended to `points`.
void FlattenCurve(const CFlip& flip, const bezier& curve, std::vector<CPoint>& points) {
  if (curve.size < 1) return;
  points.push_back(flip(curve.list[0]));
  for (std::size_t i = 0; i + 3 < static_cast<std::size_t>(curve.size); i += 3) {
    const pointf* p = curve.list + i;
    for (int k = 1; k <= kCurveSteps; ++k) {
      const double t = static_cast<double>(k) / kCurveSteps, u = 1 - t;
      const pointf q{u * u * u * p[0].x + 3 * u * u * t * p[1].x + 3 * u * t * t * p[2].x + t * t * t * p[3].x,
                     u * u * u * p[0].y + 3 * u * u * t * p[1].y + 3 * u * t * t * p[2].y + t * t * t * p[3].y};
      points.push_back(flip(q));
    }
  }
}

// A red arrowhead ending at `tip`, coming from `from`.
void DrawArrowHead(CDC& dc, CPoint from, CPoint tip) {
  const double dx = tip.x - from.x, dy = tip.y - from.y;
  const double length = std::hypot(dx, dy);
  if (length < 0.5) return;
  const double ux = dx / length, uy = dy / length;
  const auto wing = [&](double side) {
    return CPoint{static_cast<int>(std::lround(tip.x - 8 * ux + side * 4 * uy)),
                  static_cast<int>(std::lround(tip.y - 8 * uy - side * 4 * ux))};
  };
  const CPoint a = wing(1), b = wing(-1);
  dc.MoveTo(a.x, a.y);
  dc.LineTo(tip.x, tip.y);
  dc.LineTo(b.x, b.y);
}

// Frees the graph and its layout however the drawing ends.
struct CGraphHolder {
  Agraph_t* graph = nullptr;
  bool laidOut = false;
  ~CGraphHolder() {
    if (graph == nullptr) return;
    if (laidOut) gvFreeLayout(Context(), graph);
    agclose(graph);
  }
};

}  // namespace

bool DrawLayeredDiagram(const CAutomaton& automaton, CDC& dc, const CDiagramScheme& scheme, CString& reason,
                        CLayeredGeometry* geometry) {
  const std::vector<CDiagramState> states = ListDiagramStates(automaton, scheme);
  const int n = static_cast<int>(states.size());
  if (n > kMaxLayeredStates) {
    reason = "The automaton has " + std::to_string(n) + " states; the layered layout takes at most " +
             std::to_string(kMaxLayeredStates) + ".";
    return false;
  }
  GVC_t* context = Context();
  if (context == nullptr) {
    reason = "Graphviz's dot engine (" ORVEX_DOT_PLUGIN ") could not be loaded.";
    return false;
  }
  GraphvizMessages().clear();
  agseterr(AGERR);
  agseterrf(CollectMessage);

  // The graph from the DOT text, so the file and the picture agree.
  const CString dot = AutomatonToDot(automaton, scheme);
  CGraphHolder holder;
  holder.graph = agmemread(dot.c_str());
  if (holder.graph == nullptr) {
    reason = "Graphviz could not read the automaton. " + GraphvizMessages();
    return false;
  }
  Agraph_t* g = holder.graph;
  Set(g, "nodesep", "0.3");
  Set(g, "ranksep", "0.5");
  if (n > kQuickLayoutStates) {
    Set(g, "nslimit", "2");
    Set(g, "nslimit1", "2");
    Set(g, "mclimit", "0.05");
    Set(g, "searchsize", "20");
    Set(g, "remincross", "false");
    // Routing curved splines around hundreds of states is what takes
    // longest; straight edges keep the picture readable and fast.
    Set(g, "splines", "line");
    Set(g, "mclimit", "0.01");
  }
  const int textHeight = dc.GetTextExtent("Ag").cy;
  std::vector<Agnode_t*> nodes(static_cast<std::size_t>(n), nullptr);
  std::vector<int> nameWidth(static_cast<std::size_t>(n), 0);
  for (int i = 0; i < n; ++i) {
    const CString& name = *states[static_cast<std::size_t>(i)].m_pName;
    Agnode_t* node = agnode(g, const_cast<char*>(name.c_str()), 0);
    if (node == nullptr) {
      reason = "Graphviz lost the state " + name + ".";
      return false;
    }
    nodes[static_cast<std::size_t>(i)] = node;
    nameWidth[static_cast<std::size_t>(i)] = dc.GetTextExtent(name).cx;
    Set(node, "fixedsize", "true");
    Set(node, "width", Number((nameWidth[static_cast<std::size_t>(i)] + 30) / 72.0));
    Set(node, "height", Number(30 / 72.0));
    Set(node, "peripheries", "1");
  }
  for (Agnode_t* node = agfstnode(g); node != nullptr; node = agnxtnode(g, node)) {
    for (Agedge_t* e = agfstout(g, node); e != nullptr; e = agnxtout(g, e)) {
      Set(e, "fontname", "DejaVu Sans");
      Set(e, "fontsize", "11");
    }
  }
  if (gvLayout(context, g, "dot") != 0) {
    reason = "Graphviz could not lay out the automaton. " + GraphvizMessages();
    return false;
  }
  holder.laidOut = true;

  const boxf bb = GD_bb(g);
  CFlip flip;
  flip.top = bb.UR.y;
  flip.left = bb.LL.x;
  const int width = static_cast<int>(std::ceil(bb.UR.x - bb.LL.x)) + 2 * kMargin;
  const int height = static_cast<int>(std::ceil(bb.UR.y - bb.LL.y)) + 2 * kMargin;

  CPen blackPen(PS_SOLID, 1, kBlack);
  CBrush background(scheme.m_background);
  CPen* oldPen = dc.SelectObject(&blackPen);
  CBrush* oldBrush = dc.SelectObject(&background);
  dc.SetBkColor(scheme.m_background);
  dc.Rectangle(0, 0, width, height);

  // Edges in the DOT text's order (the diagram's visiting order), each in
  // the next shade; labels after all curves so no curve crosses a label.
  struct CLabel {
    CPoint centre;
    CString text;
    COLORREF colour;
  };
  std::vector<CLabel> labels;
  CPen edgePen;
  CPen arrowPen(PS_SOLID, 2, kRed);
  int counter = 0;
  for (const CDotEdge& de : ListDotEdges(automaton)) {
    Agnode_t* from = nodes[static_cast<std::size_t>(de.m_nFrom)];
    Agnode_t* to = nodes[static_cast<std::size_t>(de.m_nTo)];
    Agedge_t* e = agedge(g, from, to, nullptr, 0);
    if (e == nullptr) continue;
    const COLORREF colour = EdgeShade(counter);
    counter = (counter + kShadeStep) & 0xFF;
    edgePen.CreatePen(PS_SOLID, 2, colour);
    dc.SelectObject(&edgePen);
    std::vector<CPoint> line;  // the whole edge, for the geometry
    if (const splines* spl = ED_spl(e)) {
      for (std::size_t k = 0; k < static_cast<std::size_t>(spl->size); ++k) {
        const bezier& curve = spl->list[k];
        std::vector<CPoint> points;
        FlattenCurve(flip, curve, points);
        if (points.empty()) continue;
        dc.MoveTo(points[0].x, points[0].y);
        for (std::size_t j = 1; j < points.size(); ++j) dc.LineTo(points[j].x, points[j].y);
        line.insert(line.end(), points.begin(), points.end());
        if (curve.eflag) {
          const CPoint last = points.back();
          const CPoint tip = flip(curve.ep);
          dc.LineTo(tip.x, tip.y);
          line.push_back(tip);
          dc.SelectObject(&arrowPen);
          DrawArrowHead(dc, last, tip);
          dc.SelectObject(&edgePen);
        }
      }
    }
    if (geometry != nullptr) geometry->SetEdgeLine(de.m_nFrom, de.m_nTo, std::move(line));
    if (textlabel_t* label = ED_label(e)) {
      labels.push_back(CLabel{flip(label->pos), de.m_strLabel, colour});
    }
  }
  dc.SelectObject(&blackPen);
  for (const CLabel& label : labels) {
    const CSize extent = dc.GetTextExtent(label.text);
    dc.SetTextColor(LabelColour(scheme, label.colour));
    dc.TextOut(label.centre.x - extent.cx / 2, label.centre.y - extent.cy / 2, label.text);
  }

  CBrush red(kRed);
  CBrush green(kGreen);
  CBrush yellow(kYellow);
  for (int i = 0; i < n; ++i) {
    const CDiagramState& state = states[static_cast<std::size_t>(i)];
    const CPoint c = flip(ND_coord(nodes[static_cast<std::size_t>(i)]));
    if (geometry != nullptr) geometry->AddState(c, nameWidth[static_cast<std::size_t>(i)], state.m_bFinal);
    const int hw = nameWidth[static_cast<std::size_t>(i)] / 2;
    dc.SelectObject(&blackPen);
    if (state.m_bFinal) {
      dc.SelectObject(&yellow);
      dc.Ellipse(c.x - hw - 15, c.y - 15, c.x + hw + 15, c.y + 15);
    }
    dc.SelectObject(state.m_bStart ? &green : &red);
    dc.SetBkColor(state.m_bStart ? kGreen : kRed);
    dc.Ellipse(c.x - hw - 10, c.y - 10, c.x + hw + 10, c.y + 10);
    dc.SetTextColor(kBlack);
    dc.TextOut(c.x - hw, c.y - textHeight / 2, *state.m_pName);
  }
  dc.SetBkColor(scheme.m_background);
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
  return true;
}
