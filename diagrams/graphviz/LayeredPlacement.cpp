// The layered placement.
//
// Idea: hand the automaton to Graphviz's dot engine (through its C library,
// never a separate program) as the DOT text "Save as DOT" writes, with the
// size of every state's ellipse fixed to what the picture draws (measured
// beforehand, plus room for the yellow ring), and read back where dot put
// the states, the edge curves and their labels.  One point of Graphviz is
// one pixel.  Graphviz's y axis points up; ours points down, so y is
// mirrored in the bounding box, and everything is moved by a margin.
//
// Departures from plain dot, above kQuickLayoutStates states only (smaller
// automata get dot's full treatment):
// - Ranks: only the arrows of a breadth-first spanning tree (from the start
//   state, then from each state not reached yet, in position order) constrain
//   the ranks; every other arrow has constraint=false.  So a state's column
//   is its distance from the start state, and no arrow can stretch the
//   ranking.  Without this, dot stretches the ranks to thousands of columns
//   for a dense DFA (every long arrow becoming a chain of virtual nodes) and
//   needs 2 to 5 s for 300 states and over a minute for 1,000.
// - The network simplex and crossing-minimisation passes are cut short
//   (nslimit, mclimit, searchsize, no remincross) and edges are straight
//   (splines=line).
// - Dot places no label (labels are virtual nodes in dot, doubling the
//   columns); the drawing writes each at the middle of its line.
// - Above kRoutedArrows arrows, dot places the states from the spanning tree
//   alone (the other arrows are taken out of the graph); the drawing joins
//   the ellipses of every arrow with a straight line.  Dot's cost grows much faster
//   than the number of arrows; the tree keeps it near linear (about 150 ms
//   for 1,000 states with 26,000 transitions).
// The curves are flattened into polylines (eight segments per cubic piece),
// since CDC draws straight lines only.
//
// Guarantees: every state gets a centre and every arrow a route entry (maybe
// empty); Graphviz's messages are collected and returned as the reason of a
// failure; nothing is written to the terminal.  Calls are serialised by a
// mutex, so a layout abandoned by its window (still running on its worker
// thread) only delays the next one.
//
// Cost: dot's layout dominates; see bench/RESULTS.md for the measured
// figures per family and size.
#include "diagrams/graphviz/LayeredPlacement.h"

#include <dlfcn.h>
#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>

#include <cmath>
#include <cstdio>
#include <mutex>

namespace {

constexpr int kMargin = 20;       // around the laid-out graph
constexpr int kQuickMargin = 45;  // ... of a quick layout, whose loops and labels over the top row are ours
constexpr int kCurveSteps = 8;    // segments per cubic Bezier piece
constexpr int kStateHeight = 30;  // an ellipse's box in dot, the yellow ring included

// Graphviz's error messages, collected while one layout runs (under the
// layout's mutex).  Never destroyed, like the mutex: a layout abandoned by
// its window may still be running on its thread while the program ends.
CString& GraphvizMessages() {
  static CString* messages = new CString;
  return *messages;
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

// One layout at a time: the context, the error handler and dot's own
// globals are shared.
std::mutex& LayoutMutex() {
  static std::mutex* mutex = new std::mutex;
  return *mutex;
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
  int margin = kMargin;
  CPoint operator()(pointf p) const {
    return CPoint{static_cast<int>(std::lround(p.x - left)) + margin,
                  static_cast<int>(std::lround(top - p.y)) + margin};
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

// Frees the graph and its layout however the layout ends.
struct CGraphHolder {
  Agraph_t* graph = nullptr;
  bool laidOut = false;
  ~CGraphHolder() {
    if (graph == nullptr) return;
    if (laidOut) gvFreeLayout(Context(), graph);
    agclose(graph);
  }
};

// Marks the arrows of a breadth-first spanning forest: from the start state
// first, then from each state not yet reached, in position order.
std::vector<bool> SpanningTree(const CLayeredInput& input) {
  const std::size_t n = input.m_names.size();
  std::vector<std::vector<std::size_t>> out(n);
  for (std::size_t k = 0; k < input.m_arrows.size(); ++k) {
    out[static_cast<std::size_t>(input.m_arrows[k].m_nFrom)].push_back(k);
  }
  std::vector<bool> tree(input.m_arrows.size(), false);
  std::vector<bool> reached(n, false);
  std::vector<std::size_t> queue;
  queue.reserve(n);
  const auto grow = [&](std::size_t root) {
    if (reached[root]) return;
    reached[root] = true;
    queue.push_back(root);
    // Invariant: every state in `queue` is reached, and each reached state
    // but the roots has exactly one tree arrow into it.
    for (std::size_t head = queue.size() - 1; head < queue.size(); ++head) {
      for (std::size_t k : out[queue[head]]) {
        const std::size_t to = static_cast<std::size_t>(input.m_arrows[k].m_nTo);
        if (reached[to]) continue;
        reached[to] = true;
        tree[k] = true;
        queue.push_back(to);
      }
    }
  };
  if (input.m_nStart >= 0 && static_cast<std::size_t>(input.m_nStart) < n) {
    grow(static_cast<std::size_t>(input.m_nStart));
  }
  for (std::size_t s = 0; s < n; ++s) grow(s);
  return tree;
}

}  // namespace

bool PlaceLayered(const CLayeredInput& input, CLayeredPlacement& placement, CString& reason) {
  const int n = static_cast<int>(input.m_names.size());
  if (n > kMaxLayeredStates) {
    reason = "The automaton has " + std::to_string(n) + " states; the layered layout takes at most " +
             std::to_string(kMaxLayeredStates) + ".";
    return false;
  }
  if (input.m_nodeWidths.size() != input.m_names.size()) {
    reason = "The states were not measured.";
    return false;
  }
  std::lock_guard<std::mutex> lock(LayoutMutex());
  GVC_t* context = Context();
  if (context == nullptr) {
    reason = "Graphviz's dot engine (" ORVEX_DOT_PLUGIN ") could not be loaded.";
    return false;
  }
  GraphvizMessages().clear();
  agseterr(AGERR);
  agseterrf(CollectMessage);

  // The graph from the DOT text, so the file and the picture agree.
  CGraphHolder holder;
  holder.graph = agmemread(input.m_strDot.c_str());
  if (holder.graph == nullptr) {
    reason = "Graphviz could not read the automaton. " + GraphvizMessages();
    return false;
  }
  Agraph_t* g = holder.graph;
  Set(g, "nodesep", "0.3");
  Set(g, "ranksep", "0.5");
  const bool quick = n > kQuickLayoutStates;
  const bool treeOnly = quick && static_cast<int>(input.m_arrows.size()) > kRoutedArrows;
  if (quick) {
    Set(g, "nslimit", "2");
    Set(g, "nslimit1", "2");
    Set(g, "searchsize", "20");
    Set(g, "remincross", "false");
    // Routing curved splines around hundreds of states is what takes
    // longest; straight edges keep the picture readable and fast.
    Set(g, "splines", treeOnly ? "false" : "line");
    Set(g, "mclimit", "0.01");
  }
  std::vector<Agnode_t*> nodes(static_cast<std::size_t>(n), nullptr);
  for (int i = 0; i < n; ++i) {
    const CString& name = input.m_names[static_cast<std::size_t>(i)];
    Agnode_t* node = agnode(g, const_cast<char*>(name.c_str()), 0);
    if (node == nullptr) {
      reason = "Graphviz lost the state " + name + ".";
      return false;
    }
    nodes[static_cast<std::size_t>(i)] = node;
    Set(node, "fixedsize", "true");
    Set(node, "width", Number(input.m_nodeWidths[static_cast<std::size_t>(i)] / 72.0));
    Set(node, "height", Number(kStateHeight / 72.0));
    Set(node, "peripheries", "1");
  }
  std::vector<Agedge_t*> edges(input.m_arrows.size(), nullptr);
  for (std::size_t k = 0; k < input.m_arrows.size(); ++k) {
    const CDotEdge& arrow = input.m_arrows[k];
    edges[k] = agedge(g, nodes[static_cast<std::size_t>(arrow.m_nFrom)], nodes[static_cast<std::size_t>(arrow.m_nTo)],
                      nullptr, 0);
    if (edges[k] == nullptr) continue;
    Set(edges[k], "fontname", "DejaVu Sans");
    Set(edges[k], "fontsize", "11");
  }
  if (quick) {
    const std::vector<bool> tree = SpanningTree(input);
    for (std::size_t k = 0; k < edges.size(); ++k) {
      if (edges[k] == nullptr || tree[k]) continue;
      if (treeOnly) {
        agdeledge(g, edges[k]);
        edges[k] = nullptr;
      } else {
        Set(edges[k], "constraint", "false");
      }
    }
    // No labels for dot: the drawing writes them at the middle of their
    // lines.  (Graphviz 2.42 also frees a labelled constraint=false edge
    // twice when the layout is freed.)
    for (Agedge_t* e : edges) {
      if (e != nullptr) Set(e, "label", "");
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
  flip.margin = quick ? kQuickMargin : kMargin;
  placement = CLayeredPlacement{};
  placement.m_nWidth = static_cast<int>(std::ceil(bb.UR.x - bb.LL.x)) + 2 * flip.margin;
  placement.m_nHeight = static_cast<int>(std::ceil(bb.UR.y - bb.LL.y)) + 2 * flip.margin;
  placement.m_centres.reserve(static_cast<std::size_t>(n));
  for (Agnode_t* node : nodes) placement.m_centres.push_back(flip(ND_coord(node)));
  placement.m_routes.resize(edges.size());
  for (std::size_t k = 0; k < edges.size(); ++k) {
    Agedge_t* e = edges[k];
    if (e == nullptr || treeOnly) continue;
    CLayeredRoute& route = placement.m_routes[k];
    if (const splines* spl = ED_spl(e)) {
      for (std::size_t p = 0; p < static_cast<std::size_t>(spl->size); ++p) {
        const bezier& curve = spl->list[p];
        std::vector<CPoint> points;
        FlattenCurve(flip, curve, points);
        if (points.empty()) continue;
        if (curve.eflag) points.push_back(flip(curve.ep));
        route.m_pieces.push_back(std::move(points));
        route.m_arrowAtEnd.push_back(curve.eflag != 0);
      }
    }
    if (textlabel_t* label = ED_label(e)) {
      route.m_bHasLabel = true;
      route.m_label = flip(label->pos);
    }
  }
  return true;
}
