// The kept picture's index: it finds exactly the calls a test of every call
// finds, in drawing order, and a window painting through it shows the same
// pixels as one painting every call.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>

#include "TestDialogs.h"
#include "winlib/App.h"
#include "winlib/PictureIndex.h"
#include "winlib/testing/Testing.h"

using namespace testdlg;

namespace {

// Every call whose box meets `area`, by testing each one.
std::vector<int> ScanAll(const std::vector<CDrawOp>& ops, const CRect& area) {
  std::vector<int> found;
  for (std::size_t i = 0; i < ops.size(); ++i) {
    const CRect box = GetDrawOpBounds(ops[i]);
    if (box.Width() > 0 && box.Height() > 0 && box.left < area.right && box.right > area.left &&
        box.top < area.bottom && box.bottom > area.top) {
      found.push_back(static_cast<int>(i));
    }
  }
  return found;
}

CDrawOp Op(CDrawOp::Kind kind, int x1, int y1, int x2, int y2, int penWidth = 1) {
  CDrawOp op;
  op.kind = kind;
  std::tie(op.x1, op.y1, op.x2, op.y2, op.penWidth) = std::tie(x1, y1, x2, y2, penWidth);
  return op;
}

// A picture like a large diagram: thousands of small shapes spread over a
// wide area, long lines across it, empty boxes and zero-length lines.
std::vector<CDrawOp> ScatteredPicture() {
  std::mt19937 random(11);
  std::uniform_int_distribution<int> at(-3000, 30000), size(0, 40), kind(0, 3);
  std::vector<CDrawOp> ops;
  for (int i = 0; i < 5000; ++i) {
    const int x = at(random), y = at(random) / 10;
    switch (kind(random)) {
      case 0: ops.push_back(Op(CDrawOp::Ellipse, x, y, x + size(random), y + size(random))); break;
      case 1: ops.push_back(Op(CDrawOp::Rectangle, x, y, x - size(random), y - size(random), 3)); break;
      case 2: ops.push_back(Op(CDrawOp::Line, x, y, x + size(random) - 20, y + size(random) - 20, 1 + i % 4)); break;
      default: ops.push_back(Op(CDrawOp::Line, x, y, at(random), at(random) / 10)); break;  // long
    }
  }
  return ops;
}

TEST(PictureIndexTest, FindsWhatATestOfEveryCallFindsInDrawingOrder) {
  const std::vector<CDrawOp> ops = ScatteredPicture();
  CPictureIndex index;
  index.Build(ops);
  EXPECT_EQ(index.GetBounds(), GetPictureBounds(ops));
  const CRect areas[] = {
      {0, 0, 757, 255},            // a window at the scroll origin
      {12000, 1000, 12757, 1255},  // scrolled into the middle
      {-5000, -500, 40000, 4000},  // everything
      {-3100, -400, -3050, -350},  // beside the picture
      {500, 500, 500, 600},        // an empty area
      {29990, 2990, 30100, 3100},  // a corner
  };
  std::vector<int> found;
  for (const CRect& area : areas) {
    index.FindMeeting(ops, area, &found);
    EXPECT_EQ(found, ScanAll(ops, area)) << area.left << "," << area.top << "," << area.right << "," << area.bottom;
  }
}

TEST(PictureIndexTest, PicturesWithNothingToDrawHaveNoBounds) {
  const std::vector<std::vector<CDrawOp>> pictures = {
      {},
      {Op(CDrawOp::Rectangle, 5, 5, 5, 20)},                                  // empty box
      {Op(CDrawOp::Text, 10, 10, 10, 24), Op(CDrawOp::Ellipse, 3, 3, 4, 3)},  // empty text, flat ellipse
  };
  for (const auto& ops : pictures) {
    CPictureIndex index;
    index.Build(ops);
    EXPECT_EQ(index.GetBounds(), CRect{});
    std::vector<int> found{7};
    index.FindMeeting(ops, CRect{-100, -100, 100, 100}, &found);
    EXPECT_TRUE(found.empty());
  }
}

// A kept picture far larger than the window, painted through the index,
// shows the same pixels as the same calls painted one by one (the overlay
// has no index), and a new kept picture is indexed afresh.
TEST(PictureIndexTest, AWindowPaintsTheSamePixelsThroughTheIndex) {
  RegisterTemplates();
  CDialog indexed{kCanvas}, direct{kCanvas};
  ASSERT_TRUE(indexed.Create());
  ASSERT_TRUE(direct.Create());
  indexed.ShowWindow(SW_SHOW);
  direct.ShowWindow(SW_SHOW);
  const std::vector<CDrawOp> ops = ScatteredPicture();
  const auto draw = [&](int shift) {
    CPaintDC dc(&indexed);
    CBrush brush(RGB(0, 128, 255));
    dc.SelectObject(&brush);
    for (const CDrawOp& op : ops) {
      if (op.kind == CDrawOp::Line) {
        dc.MoveTo(op.x1 / 10 - shift, op.y1 / 2);
        dc.LineTo(op.x2 / 10 - shift, op.y2 / 2);
      } else {
        dc.Ellipse(op.x1 / 10 - shift, op.y1 / 2, op.x2 / 10 - shift, op.y2 / 2);
      }
    }
  };
  for (const int shift : {0, 150}) {
    draw(shift);
    direct.SetOverlayPicture(indexed.GetKeptPicture());
    const CPixelImage a = GrabClientArea(&indexed), b = GrabClientArea(&direct);
    ASSERT_GT(a.width, 0);
    EXPECT_GT(std::count_if(a.pixels.begin(), a.pixels.end(), [](COLORREF c) { return c != RGB(255, 255, 255); }), 100);
    EXPECT_EQ(a.pixels, b.pixels) << "shift " << shift;
  }
  indexed.DestroyWindow();
  direct.DestroyWindow();
  PumpEvents();
}

}  // namespace
