// CPictureIndex: where the drawing calls of a large recorded picture lie, so
// a repaint finds the calls that reach the visible part without testing
// every call, and the picture's bounding box is known without a pass over
// it.  Built once per picture; the picture itself is not copied.
#pragma once

#include <cstddef>
#include <vector>

#include "winlib/DC.h"

class CPictureIndex {
 public:
  // Indexes `ops` (replacing any earlier index).  The index refers to the
  // calls by position, so it holds for this picture only.
  void Build(const std::vector<CDrawOp>& ops);
  void Clear();

  // The bounding box of every call that can draw (GetPictureBounds of the
  // picture); empty when none can.
  const CRect& GetBounds() const { return m_bounds; }

  // The positions, ascending (the order they were drawn in), of the calls
  // whose box meets `area` (half-open, as CRect); every call that can set a
  // pixel inside `area` is among them.  `ops` is the picture indexed.
  void FindMeeting(const std::vector<CDrawOp>& ops, const CRect& area, std::vector<int>* found) const;

 private:
  // A call that can draw: the centre of its box (for sorting) and its
  // position in the picture.
  struct Item {
    int cx, cy, pos;
  };
  // A run of m_items that lies close together: its calls' bounding box.
  struct Leaf {
    CRect box;
    int begin = 0, end = 0;  // [begin, end) in m_items
  };
  // The calls that can draw, leaf by leaf.  Sorted in place and kept, so
  // building makes no large temporary block: freeing one would make the
  // C library keep later large blocks in the heap, where they fragment.
  std::vector<Item> m_items;
  std::vector<Leaf> m_leaves;
  CRect m_bounds;
};
