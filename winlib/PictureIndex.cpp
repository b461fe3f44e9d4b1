// The picture index: sort-tile packing of the calls' boxes into leaves.
//
// Idea: the calls are sorted by the centre of their box along x and cut
// into vertical slices, each slice is sorted along y and cut into leaves of
// kLeafSize calls; a leaf keeps the box around its calls.  A query tests
// every leaf's box and, only for the leaves that meet the area, each call's
// own box.  This is the leaf level of a packed R-tree (Leutenegger's
// sort-tile-recursive packing); the upper levels are left out because a
// picture of a quarter of a million calls has only some 8000 leaves, and
// testing them all costs far less than painting what is visible.
//
// Departure: the calls are found by position and then sorted back into
// drawing order, since later calls paint over earlier ones.
//
// Cost: building, O(n log n) for n calls and 12 bytes per call plus 24 per
// leaf; a query, one box test per leaf plus one per call in a meeting leaf,
// plus sorting what it found.  A long call (an edge across the picture)
// widens only its own leaf.
//
// Guarantee: a call is found whenever its GetDrawOpBounds box meets the
// area, exactly as a test of every call would find it.
#include "winlib/PictureIndex.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kLeafSize = 32;

bool Meets(const CRect& a, const CRect& b) {
  return a.left < b.right && a.right > b.left && a.top < b.bottom && a.bottom > b.top;
}

void Extend(CRect* bounds, const CRect& box, bool* any) {
  if (!*any) {
    *bounds = box;
    *any = true;
    return;
  }
  bounds->left = std::min(bounds->left, box.left);
  bounds->top = std::min(bounds->top, box.top);
  bounds->right = std::max(bounds->right, box.right);
  bounds->bottom = std::max(bounds->bottom, box.bottom);
}

}  // namespace

void CPictureIndex::Clear() {
  std::vector<Item>().swap(m_items);
  std::vector<Leaf>().swap(m_leaves);
  m_bounds = CRect{};
}

void CPictureIndex::Build(const std::vector<CDrawOp>& ops) {
  Clear();
  // Box centres (halves rounded: they only order the calls); calls that
  // draw nothing are left out.
  std::vector<Item>& items = m_items;
  std::size_t drawing = 0;
  for (const CDrawOp& op : ops) {
    const CRect box = GetDrawOpBounds(op);
    if (box.Width() > 0 && box.Height() > 0) ++drawing;
  }
  items.reserve(drawing);
  bool any = false;
  for (std::size_t i = 0; i < ops.size(); ++i) {
    const CRect box = GetDrawOpBounds(ops[i]);
    if (box.Width() <= 0 || box.Height() <= 0) continue;
    Extend(&m_bounds, box, &any);
    items.push_back(Item{box.left / 2 + box.right / 2, box.top / 2 + box.bottom / 2, static_cast<int>(i)});
  }
  const std::size_t n = items.size();
  if (n == 0) return;
  // S slices of S leaves each: S * S * kLeafSize >= n.
  const std::size_t leaves = (n + kLeafSize - 1) / kLeafSize;
  const std::size_t slices = static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(leaves))));
  const std::size_t perSlice = slices * kLeafSize;
  std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.cx < b.cx; });
  m_leaves.reserve(leaves + slices);
  // Invariant: the items of the slices done are in their leaves, and every
  // leaf so far has its box.
  for (std::size_t s = 0; s < n; s += perSlice) {
    const auto first = items.begin() + static_cast<std::ptrdiff_t>(s);
    const auto last = items.begin() + static_cast<std::ptrdiff_t>(std::min(n, s + perSlice));
    std::sort(first, last, [](const Item& a, const Item& b) { return a.cy < b.cy; });
    for (auto leafFirst = first; leafFirst < last; leafFirst += std::min<std::ptrdiff_t>(kLeafSize, last - leafFirst)) {
      const auto leafLast = leafFirst + std::min<std::ptrdiff_t>(kLeafSize, last - leafFirst);
      Leaf leaf;
      leaf.begin = static_cast<int>(leafFirst - items.begin());
      leaf.end = static_cast<int>(leafLast - items.begin());
      bool some = false;
      for (auto it = leafFirst; it != leafLast; ++it) {
        Extend(&leaf.box, GetDrawOpBounds(ops[static_cast<std::size_t>(it->pos)]), &some);
      }
      m_leaves.push_back(leaf);
    }
  }
}

void CPictureIndex::FindMeeting(const std::vector<CDrawOp>& ops, const CRect& area, std::vector<int>* found) const {
  found->clear();
  if (!Meets(m_bounds, area)) return;
  for (const Leaf& leaf : m_leaves) {
    if (!Meets(leaf.box, area)) continue;
    for (int k = leaf.begin; k < leaf.end; ++k) {
      const int pos = m_items[static_cast<std::size_t>(k)].pos;
      if (Meets(GetDrawOpBounds(ops[static_cast<std::size_t>(pos)]), area)) found->push_back(pos);
    }
  }
  std::sort(found->begin(), found->end());
}
