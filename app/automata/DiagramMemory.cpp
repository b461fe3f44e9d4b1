#include "app/automata/DiagramMemory.h"

namespace {

// Further out than this, or larger, is taken as damage.
constexpr int kMaxCoordinate = 20000;
// Smaller than this, a window could not be seen or grabbed.
constexpr int kMinSide = 60;

}  // namespace

CDiagramMemory& CDiagramMemory::Session() {
  static CDiagramMemory memory;
  return memory;
}

bool CDiagramMemory::IsUsablePlace(const CRect& rect) {
  const auto within = [](int v) { return v > -kMaxCoordinate && v < kMaxCoordinate; };
  return within(rect.left) && within(rect.top) && rect.Width() >= kMinSide && rect.Height() >= kMinSide &&
         rect.Width() < kMaxCoordinate && rect.Height() < kMaxCoordinate;
}
