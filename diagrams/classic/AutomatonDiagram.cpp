// The classic automaton diagram's drawing.
//
// The picture is made in four passes over a blank client area:
// 1. Layout: state i of n sits at x = 70 (i - n/2 + 6), y = 130, so the
//    middle state is at x = 420 and nothing depends on the window's size.
// 2. Edges, in visiting order (source, then target, then symbol).  A forward
//    edge bends 50 pixels above the row, a backward one 50 below, each in a
//    3-pixel pen of the next shade (the counter grows by 50 per edge and each
//    channel keeps its low eight bits), with a small red arrowhead at the
//    apex; a loop is a red diamond above its state.  Every edge puts its
//    symbol into the label group keyed by a position derived from the apex.
// 3. Labels, group by group in order of creation: the symbols side by side,
//    1.5 widths of "a" apart, with black commas between them, on the
//    background colour so they cover the lines beneath.
// 4. States on top: a yellow disc under each final state, then an ellipse
//    20 pixels wider than the name, green for the start state, red otherwise.
//
// Where this departs from the plain description:
// - the caller hands over only the transitions that exist, already in
//   visiting order, instead of the drawing testing every (source, target,
//   symbol) triple;
// - the label groups are found through a hash of their key while the group
//   list keeps the order of creation; groups and their symbol lists grow as
//   needed, there is no capacity to overrun, and a group is made a CEdgeLabel
//   record only when it is drawn;
// - calls that cannot touch the client area are left out (CVisibleArea):
//   the shade counter, the label groups and the state positions still run
//   over everything, so every visible pixel is the one described.
//
// Cost: O(states + edges) for the passes and one hash lookup per edge; exact
// text measurements only for the states and label groups near the visible
// area, plus one per distinct character.
#include "diagrams/classic/AutomatonDiagram.h"

#include <algorithm>
#include <cstdint>

#include "base/Hash.h"
#include "base/OpenTable.h"
#include "diagrams/classic/EdgeLabel.h"
#include "diagrams/classic/LabelContrast.h"
#include "diagrams/common/VisibleArea.h"
#include "winlib/Gdi.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr int kRowY = 130;         // the row all states lie on
constexpr int kStateSpacing = 70;  // horizontal distance of two neighbours
constexpr int kShadeStep = 50;     // shade counter step per forward or backward edge
constexpr int kShadeAppend = 30;   // added to a later symbol's shade in a group

// The label groups of one drawing, in order of creation, found by key.  A
// large NFA makes tens of thousands of groups, most of them off the client
// area, so the table is flat: one record per group and one per symbol,
// linked, with the groups' numbers filed by their key's hash in the shared
// open-addressing table.  A group becomes a CEdgeLabel record only when it
// is drawn.
class CLabelTable {
 public:
  struct Group {
    int m_x;
    int m_y;
    int m_nLabels;  // symbols in the group
    int m_nFirst;   // its first entry in m_entries
    int m_nLast;    // its last entry
  };

  explicit CLabelTable(std::size_t expected) {
    m_groups.reserve(expected);
    m_entries.reserve(expected);
    m_index.Reserve(expected);
  }

  void Add(int kx, int ky, char symbol, int firstShade, int laterShade, bool shown = true) {
    const std::uint64_t hash = KeyHash(kx, ky);
    const CHashedPosition* found = m_index.Find(hash, [&](const CHashedPosition& slot) {
      if (slot.hash != hash) {
        return false;
      }
      const Group& group = m_groups[static_cast<std::size_t>(slot.position)];
      return group.m_x == kx && group.m_y == ky;
    });
    if (found != nullptr) {
      Group& group = m_groups[static_cast<std::size_t>(found->position)];
      const int entry = Append(symbol, laterShade, shown);
      m_entries[static_cast<std::size_t>(group.m_nLast)].m_nNext = entry;
      group.m_nLast = entry;
      ++group.m_nLabels;
      return;
    }
    const int entry = Append(symbol, firstShade, shown);
    m_index.Insert({hash, static_cast<int>(m_groups.size())});
    m_groups.push_back(Group{kx, ky, 1, entry, entry});
  }

  const std::vector<Group>& Groups() const { return m_groups; }

  // The group's symbols in order, separated by commas, into `text`.
  void Text(const Group& group, CString& text) const {
    text.clear();
    for (int e = group.m_nFirst; e >= 0; e = m_entries[static_cast<std::size_t>(e)].m_nNext) {
      if (e != group.m_nFirst) text += ',';
      text += m_entries[static_cast<std::size_t>(e)].m_chSymbol;
    }
  }

  // Whether each symbol of the group is drawn, in order; false when none is.
  bool Shown(const Group& group, std::vector<char>& shown) const {
    shown.clear();
    bool any = false;
    for (int e = group.m_nFirst; e >= 0; e = m_entries[static_cast<std::size_t>(e)].m_nNext) {
      shown.push_back(m_entries[static_cast<std::size_t>(e)].m_bShown ? 1 : 0);
      any = any || m_entries[static_cast<std::size_t>(e)].m_bShown;
    }
    return any;
  }

  // The group as a label record.
  CEdgeLabel Label(const Group& group) const {
    CEdgeLabel label(group.m_x, group.m_y);
    for (int e = group.m_nFirst; e >= 0; e = m_entries[static_cast<std::size_t>(e)].m_nNext) {
      label.Add(m_entries[static_cast<std::size_t>(e)].m_chSymbol, m_entries[static_cast<std::size_t>(e)].m_nShade);
    }
    return label;
  }

 private:
  struct Entry {
    char m_chSymbol;
    int m_nShade;
    int m_nNext;    // the group's next entry; -1 after its last
    bool m_bShown;  // its edge is drawn (see CDiagramMask)
  };

  // The hash of the key (x, y).
  static std::uint64_t KeyHash(int x, int y) {
    return MixBits((static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y));
  }
  int Append(char symbol, int shade, bool shown) {
    m_entries.push_back(Entry{symbol, shade, -1, shown});
    return static_cast<int>(m_entries.size()) - 1;
  }

  std::vector<Group> m_groups;
  std::vector<Entry> m_entries;
  CPositionTable m_index;  // group numbers by key hash
};

// Draws a polyline segment by segment.
void DrawPath(CVisibleArea& area, const std::vector<CPoint>& path, int penWidth) {
  for (std::size_t k = 1; k < path.size(); ++k) {
    area.Segment(path[k - 1].x, path[k - 1].y, path[k].x, path[k].y, penWidth);
  }
}

// Draws the edges and fills the label table; an edge the mask hides still
// takes its shade and its label's place, but draws nothing.
void DrawEdges(CDC& dc, CVisibleArea& area, const std::vector<CPoint>& pos, const std::vector<char>& symbols,
               const std::vector<CDiagramEdge>& edges, CLabelTable& labels, CPen& blackPen, const CDiagramMask* mask) {
  CPen edgePen;
  CPen arrowPen(PS_SOLID, 2, kRed);
  CPen loopPen;
  std::vector<CPoint> path;  // the edge's line, reused from edge to edge
  // Only the low eight bits of the counter ever reach a colour, so it is kept
  // within them; the shade values stay non-negative and apart from the loop mark.
  int counter = 0;
  for (std::size_t k = 0; k < edges.size(); ++k) {
    const CDiagramEdge& e = edges[k];
    const bool shown = mask == nullptr || (k < mask->m_edgeShown.size() && mask->m_edgeShown[k] != 0);
    const int xi = pos[static_cast<std::size_t>(e.m_nFrom)].x;
    const int xj = pos[static_cast<std::size_t>(e.m_nTo)].x;
    const int y = kRowY;
    const int m = (xi + xj) / 2;
    const char symbol = symbols[static_cast<std::size_t>(e.m_nSymbol)];
    DiagramEdgePath(pos[static_cast<std::size_t>(e.m_nFrom)], pos[static_cast<std::size_t>(e.m_nTo)], path);
    if (e.m_nFrom == e.m_nTo) {
      labels.Add(xi - 3, y - 47, symbol, CEdgeLabel::kLoopShade, CEdgeLabel::kLoopShade, shown);
      if (shown) {
        loopPen.CreatePen(PS_SOLID, 3, kRed);
        dc.SelectObject(&loopPen);
        DrawPath(area, path, 3);
      }
      continue;
    }
    const int v = counter;
    counter = (counter + kShadeStep) & 0xFF;
    // dir is +1 for a forward edge (apex above, arrow to the right) and -1
    // for a backward one (apex below, arrow to the left).
    const int dir = e.m_nFrom < e.m_nTo ? 1 : -1;
    if (dir > 0) {
      labels.Add(m - 3, y - 75, symbol, v, v + kShadeAppend, shown);
    } else {
      labels.Add(m + 3, y + 55, symbol, v, v + kShadeAppend, shown);
    }
    if (!shown) {
      continue;
    }
    edgePen.CreatePen(PS_SOLID, 3, EdgeShade(v));
    dc.SelectObject(&edgePen);
    DrawPath(area, path, 3);
    const int ya = y - dir * 55;
    dc.SelectObject(&arrowPen);
    area.Segment(m - dir * 5, ya, m + dir * 5, ya, 2);
    area.Segment(m + dir * 5, ya, m + dir * 3, ya - dir * 5, 2);
    area.Segment(m + dir * 5, ya, m + dir * 3, ya + dir * 5, 2);
  }
  dc.SelectObject(&blackPen);  // the edge pens die with this function
}

void DrawLabels(CDC& dc, CVisibleArea& area, const CDiagramScheme& scheme, const CLabelTable& labels) {
  if (labels.Groups().empty()) {
    return;
  }
  const int wa = dc.GetTextExtent("a").cx;
  const int step = wa * 3 / 2;  // 1.5 widths of "a", the fraction dropped
  CString text;
  std::vector<char> shown;
  for (const CLabelTable::Group& placed : labels.Groups()) {
    if (!labels.Shown(placed, shown)) {
      continue;
    }
    labels.Text(placed, text);
    // Symbol k is written at m_x - W/2 + k * step, W the text's width.
    const int bottom = placed.m_y + area.TextHeightBound();
    if (!area.TextMayTouch(text, [&](int bound) {
          return area.Touches(placed.m_x - bound / 2 - 1, placed.m_y,
                              placed.m_x + (placed.m_nLabels - 1) * step + bound, bottom);
        })) {
      continue;
    }
    const CEdgeLabel group = labels.Label(placed);
    const int half = dc.GetTextExtent(text).cx / 2;
    // A symbol not drawn keeps its place; a comma follows a drawn symbol
    // when a drawn one comes later.
    int lastShown = group.m_nLabels - 1;
    while (lastShown > 0 && shown[static_cast<std::size_t>(lastShown)] == 0) --lastShown;
    for (int k = 0; k < group.m_nLabels; ++k) {
      if (shown[static_cast<std::size_t>(k)] == 0) {
        continue;
      }
      const int shade = group.m_shades[static_cast<std::size_t>(k)];
      const bool black = shade == CEdgeLabel::kLoopShade && scheme.m_bBlackLoopLabels;
      const int x = group.m_x - half + k * step;
      dc.SetTextColor(black ? kBlack : LabelColour(scheme, EdgeShade(shade)));
      dc.TextOut(x, group.m_y, CString(1, group.m_labels[static_cast<std::size_t>(k)]));
      if (group.m_nLabels > 1 && k < lastShown) {
        dc.SetTextColor(kBlack);
        dc.TextOut(x + wa, group.m_y, ",");
      }
    }
    dc.SetTextColor(kBlack);
  }
}

void DrawStates(CDC& dc, CVisibleArea& area, const std::vector<CDiagramState>& states, const std::vector<CPoint>& pos,
                CPen& blackPen, const CDiagramMask* mask) {
  CBrush red(kRed);
  CBrush green(kGreen);
  CBrush yellow(kYellow);
  for (std::size_t i = 0; i < states.size(); ++i) {
    const CDiagramState& state = states[i];
    const CString& name = *state.m_pName;
    const int x = pos[i].x;
    const int y = pos[i].y;
    if (mask != nullptr && (i >= mask->m_stateShown.size() || mask->m_stateShown[i] == 0)) {
      continue;
    }
    if (!DiagramStateMayTouch(area, pos[i], name)) {
      continue;
    }
    if (state.m_bFinal) {
      dc.SelectObject(&yellow);
      dc.SelectObject(&blackPen);
      const CRect disc = DiagramFinalDisc(pos[i]);
      dc.Ellipse(disc.left, disc.top, disc.right, disc.bottom);
    }
    dc.SelectObject(state.m_bStart ? &green : &red);
    dc.SetBkColor(state.m_bStart ? kGreen : kRed);
    dc.SelectObject(&blackPen);
    const CRect ellipse = DiagramStateEllipse(pos[i], dc.GetTextExtent(name).cx);
    dc.Ellipse(ellipse.left, ellipse.top, ellipse.right, ellipse.bottom);
    dc.SetTextColor(kBlack);
    dc.TextOut(x - 6, y - 8, name);
  }
}

}  // namespace

CDiagramScheme NfaDiagramScheme() { return CDiagramScheme{RGB(0, 125, 255), true, false, GetHighContrastLabels()}; }
CDiagramScheme DfaDiagramScheme() { return CDiagramScheme{RGB(125, 125, 255), false, true, GetHighContrastLabels()}; }

COLORREF LabelColour(const CDiagramScheme& scheme, COLORREF shade) {
  return scheme.m_bHighContrastLabels ? DarkenToContrast(shade, scheme.m_background) : shade;
}

COLORREF EdgeShade(int v) {
  const unsigned u = static_cast<unsigned>(v);
  return RGB(static_cast<int>(u & 0xFFu), static_cast<int>((u + 20u) & 0xFFu), static_cast<int>((u + 10u) & 0xFFu));
}

CPoint DiagramStatePosition(int i, int n) { return CPoint{kStateSpacing * (i - n / 2 + 6), kRowY}; }

namespace {

// A box no drawing call of the whole picture reaches beyond: the client
// area and, around every state and label group, the widths bounded from
// their texts' characters (never measured whole), with a margin.
CRect WholePictureArea(CVisibleArea& bounds, const CRect& client, const std::vector<CDiagramState>& states,
                       const std::vector<CPoint>& pos, const CLabelTable& labels, int step) {
  constexpr int kMargin = 20;
  CRect area = client;
  const auto include = [&](int left, int top, int right, int bottom) {
    area.left = std::min(area.left, left - kMargin);
    area.top = std::min(area.top, top - kMargin);
    area.right = std::max(area.right, right + kMargin);
    area.bottom = std::max(area.bottom, bottom + kMargin);
  };
  const int textHeight = bounds.TextHeightBound();
  for (std::size_t i = 0; i < states.size(); ++i) {
    const int w = bounds.CharacterWidthBound(*states[i].m_pName);
    include(pos[i].x - w / 2 - 16, pos[i].y - 16, pos[i].x + std::max(w / 2 + 16, w - 6), pos[i].y - 8 + textHeight);
  }
  CString text;
  for (const CLabelTable::Group& group : labels.Groups()) {
    labels.Text(group, text);
    const int w = bounds.CharacterWidthBound(text);
    include(group.m_x - w / 2 - 1, group.m_y, group.m_x + (group.m_nLabels - 1) * step + w, group.m_y + textHeight);
  }
  return area;
}

}  // namespace

void DiagramEdgePath(const CPoint& from, const CPoint& to, std::vector<CPoint>& path) {
  const int x = from.x;
  const int y = from.y;
  if (from == to) {
    path.assign({from, CPoint{x - 10, y - 20}, CPoint{x, y - 30}, CPoint{x + 10, y - 20}, from});
    return;
  }
  const int dir = from.x < to.x ? 1 : -1;
  path.assign({from, CPoint{(from.x + to.x) / 2, y - dir * 50}, to});
}

CRect DiagramStateEllipse(const CPoint& centre, int nameWidth) {
  const int hw = nameWidth / 2;
  return CRect{centre.x - hw - 10, centre.y - 10, centre.x + hw + 10, centre.y + 10};
}

CRect DiagramFinalDisc(const CPoint& centre) {
  return CRect{centre.x - 15, centre.y - 15, centre.x + 15, centre.y + 15};
}

bool DiagramStateMayTouch(CVisibleArea& area, const CPoint& centre, const CString& name) {
  // The disc, the ellipse (20 pixels wider than the name) and the name
  // written from x - 6 all lie within these bounds.
  const int x = centre.x;
  const int y = centre.y;
  const int bottom = y - 8 + area.TextHeightBound();
  return area.TextMayTouch(name, [&](int bound) {
    return area.Touches(x - bound / 2 - 16, y - 16, x + bound / 2 + 16, y + 16) ||
           area.Touches(x - 6, y - 8, x - 6 + bound, bottom);
  });
}

std::vector<CPoint> DrawAutomatonDiagram(CDC& dc, const CRect& client, const CDiagramScheme& scheme,
                                         const std::vector<CDiagramState>& states, const std::vector<char>& symbols,
                                         const std::vector<CDiagramEdge>& edges, bool bWhole,
                                         const CDiagramMask* mask) {
  // The tools are local to the drawing; the surface gets its own back at the
  // end, so it never keeps a pointer to one of them.
  CPen blackPen(PS_SOLID, 1, kBlack);  // the default pen's twin
  CBrush background(scheme.m_background);

  const int n = static_cast<int>(states.size());
  std::vector<CPoint> pos;
  pos.reserve(states.size());
  for (int i = 0; i < n; ++i) {
    pos.push_back(DiagramStatePosition(i, n));
  }

  // The whole picture leaves nothing out, and its background covers all of
  // it: the label groups are found first (on a surface that keeps nothing)
  // to bound the area.
  CRect backgroundArea = client;
  CRect drawnArea = client;
  if (bWhole) {
    CDC scratch;
    CVisibleArea nowhere(scratch, CRect{});
    CLabelTable groups(edges.size());
    DrawEdges(scratch, nowhere, pos, symbols, edges, groups, blackPen, nullptr);
    CVisibleArea bounds(dc, client);
    backgroundArea = WholePictureArea(bounds, client, states, pos, groups, dc.GetTextExtent("a").cx * 3 / 2);
    drawnArea = backgroundArea;
  }

  CPen* oldPen = dc.SelectObject(&blackPen);
  CBrush* oldBrush = dc.SelectObject(&background);
  dc.SetBkColor(scheme.m_background);
  dc.Rectangle(backgroundArea);

  CVisibleArea area(dc, drawnArea);
  CLabelTable labels(edges.size());
  DrawEdges(dc, area, pos, symbols, edges, labels, blackPen, mask);
  DrawLabels(dc, area, scheme, labels);
  DrawStates(dc, area, states, pos, blackPen, mask);
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
  return pos;
}

void SortDiagramEdges(std::vector<CDiagramEdge>& edges) {
  std::sort(edges.begin(), edges.end(), [](const CDiagramEdge& a, const CDiagramEdge& b) {
    if (a.m_nFrom != b.m_nFrom) return a.m_nFrom < b.m_nFrom;
    if (a.m_nTo != b.m_nTo) return a.m_nTo < b.m_nTo;
    return a.m_nSymbol < b.m_nSymbol;
  });
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
}
