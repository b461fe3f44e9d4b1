// PlaceBeside: a window goes beside its anchor on the preferred side, else
// on the other, inside the screen's work area whenever it fits there, and
// is only ever moved, never resized: for small, resized, too wide and too
// tall windows, with the anchor at each edge of the screen and in the middle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "winlib/Dialog.h"
#include "winlib/Placement.h"
#include "winlib/Resources.h"

namespace {

constexpr int kAnchor = 9301;   // 60 x 30 dialog units
constexpr int kSmall = 9302;    // 100 x 60
constexpr int kSizable = 9303;  // 100 x 60, resizable
constexpr int kWide = 9304;     // wider than the room on either side of an anchor in the middle
constexpr int kTall = 9305;     // taller than any work area the tests run on
constexpr int kGap = 8;

void RegisterPlacementTemplates() {
  const struct {
    int id;
    int cx, cy;
    unsigned style;
  } templates[] = {
      {kAnchor, 60, 30, WS::POPUP | WS::CAPTION},
      {kSmall, 100, 60, WS::POPUP | WS::CAPTION | WS::SYSMENU | WS::MODALFRAME},
      {kSizable, 100, 60, WS::POPUP | WS::CAPTION | WS::SYSMENU | WS::THICKFRAME},
      {kWide, 2000, 60, WS::POPUP | WS::CAPTION | WS::SYSMENU | WS::MODALFRAME},
      {kTall, 100, 2000, WS::POPUP | WS::CAPTION | WS::SYSMENU | WS::THICKFRAME},
  };
  for (const auto& t : templates) {
    CDialogTemplate tmpl;
    tmpl.id = t.id;
    tmpl.caption = "Placement " + std::to_string(t.id);
    tmpl.cx = t.cx;
    tmpl.cy = t.cy;
    tmpl.style = t.style;
    RegisterDialogTemplate(tmpl);
  }
}

CRect FrameOf(const CWnd& wnd) {
  CRect r;
  wnd.GetWindowRect(&r);
  return r;
}

CRect ClientOf(const CWnd& wnd) {
  CRect r;
  wnd.GetClientRect(&r);
  return r;
}

bool Inside(const CRect& r, const CRect& area) {
  return r.left >= area.left && r.top >= area.top && r.right <= area.right && r.bottom <= area.bottom;
}

class PlacementTest : public testing::Test {
 protected:
  void SetUp() override {
    RegisterPlacementTemplates();
    ASSERT_TRUE(m_anchor.Create(nullptr));
    m_anchor.ShowWindow(SW_SHOW);
    m_area = GetWorkArea(&m_anchor);
    ASSERT_GT(m_area.Width(), 300);
    ASSERT_GT(m_area.Height(), 200);
  }
  void TearDown() override { m_anchor.DestroyWindow(); }
  // Puts the anchor's frame at (x, y), keeping its size.
  void MoveAnchor(int x, int y) {
    const CRect frame = FrameOf(m_anchor);
    m_anchor.MoveWindow(x, y, frame.Width(), frame.Height());
    ASSERT_EQ(FrameOf(m_anchor).left, x);
    ASSERT_EQ(FrameOf(m_anchor).top, y);
  }
  // The anchor at each edge of the work area and in its middle.
  std::vector<CPoint> AnchorPlaces() const {
    const CRect a = FrameOf(m_anchor);
    const int midX = m_area.left + (m_area.Width() - a.Width()) / 2;
    const int midY = m_area.top + (m_area.Height() - a.Height()) / 2;
    return {{m_area.left, midY},
            {m_area.right - a.Width(), midY},
            {midX, m_area.top},
            {midX, m_area.bottom - a.Height()},
            {m_area.left, m_area.top},
            {m_area.right - a.Width(), m_area.bottom - a.Height()},
            {midX, midY}};
  }
  CDialog m_anchor{kAnchor};
  CRect m_area;
};

TEST_F(PlacementTest, PlacingNeverChangesTheSizeAndKeepsAFittingWindowInsideTheWorkArea) {
  for (const int id : {kSmall, kSizable, kWide, kTall}) {
    CDialog wnd(id);
    ASSERT_TRUE(wnd.Create(nullptr));
    wnd.ShowWindow(SW_SHOW);
    if (id == kSizable) {
      // A size the user chose stays too.
      const CRect frame = FrameOf(wnd);
      wnd.MoveWindow(frame.left, frame.top, 173, 91);
    }
    const CRect frameBefore = FrameOf(wnd);
    const CRect clientBefore = ClientOf(wnd);
    if (id == kWide) {
      ASSERT_GT(frameBefore.Width(), m_area.Width());
    }
    if (id == kTall) {
      ASSERT_GT(frameBefore.Height(), m_area.Height());
    }
    for (const CPoint& place : AnchorPlaces()) {
      MoveAnchor(place.x, place.y);
      const CRect anchor = FrameOf(m_anchor);
      for (const PlaceSide side : {PlaceSide::Left, PlaceSide::Right}) {
        const std::string where = "template " + std::to_string(id) + ", anchor at " + std::to_string(place.x) + "," +
                                  std::to_string(place.y) + (side == PlaceSide::Left ? ", left" : ", right");
        ASSERT_TRUE(PlaceBeside(wnd, m_anchor, side)) << where;
        const CRect frame = FrameOf(wnd);
        EXPECT_EQ(frame.Width(), frameBefore.Width()) << where;
        EXPECT_EQ(frame.Height(), frameBefore.Height()) << where;
        EXPECT_EQ(ClientOf(wnd).Width(), clientBefore.Width()) << where;
        EXPECT_EQ(ClientOf(wnd).Height(), clientBefore.Height()) << where;

        // Beside the anchor, never over it.
        EXPECT_TRUE(frame.right == anchor.left - kGap || frame.left == anchor.right + kGap) << where;
        const bool leftFits = anchor.left - kGap - frame.Width() >= m_area.left;
        const bool rightFits = anchor.right + kGap + frame.Width() <= m_area.right;
        const bool preferredFits = side == PlaceSide::Left ? leftFits : rightFits;
        const bool onLeft = frame.right == anchor.left - kGap;
        if (preferredFits) {
          EXPECT_EQ(onLeft, side == PlaceSide::Left) << where << ": the preferred side has room";
        } else if (leftFits || rightFits) {
          EXPECT_EQ(onLeft, leftFits) << where << ": only the other side has room";
        }
        const bool fitsHigh = frame.Height() <= m_area.Height();
        if ((leftFits || rightFits) && fitsHigh) {
          EXPECT_TRUE(Inside(frame, m_area)) << where;
        }
        if (fitsHigh) {
          EXPECT_GE(frame.top, m_area.top) << where;
          EXPECT_LE(frame.bottom, m_area.bottom) << where;
          if (anchor.top + frame.Height() <= m_area.bottom) {
            EXPECT_EQ(frame.top, anchor.top) << where << ": tops aligned";
          }
        } else {
          EXPECT_EQ(frame.top, m_area.top) << where << ": too tall, from the top";
        }
      }
    }
    wnd.DestroyWindow();
  }
}

// The cases above must include each kind of outcome, or the checks prove
// little.
TEST_F(PlacementTest, TheCasesCoverBothSidesAndNoRoom) {
  CDialog small(kSmall);
  ASSERT_TRUE(small.Create(nullptr));
  small.ShowWindow(SW_SHOW);
  const CRect self = FrameOf(small);
  // At the left edge only the right side has room, whatever is preferred.
  MoveAnchor(m_area.left, m_area.top + 40);
  ASSERT_TRUE(PlaceBeside(small, m_anchor, PlaceSide::Left));
  EXPECT_EQ(FrameOf(small).left, FrameOf(m_anchor).right + kGap);
  EXPECT_EQ(FrameOf(small).top, m_area.top + 40);
  // At the right edge only the left side.
  MoveAnchor(m_area.right - FrameOf(m_anchor).Width(), m_area.top + 40);
  ASSERT_TRUE(PlaceBeside(small, m_anchor, PlaceSide::Right));
  EXPECT_EQ(FrameOf(small).right, FrameOf(m_anchor).left - kGap);
  // At the bottom the window is lifted into the work area.
  MoveAnchor(m_area.left, m_area.bottom - FrameOf(m_anchor).Height());
  ASSERT_TRUE(PlaceBeside(small, m_anchor, PlaceSide::Right));
  EXPECT_EQ(FrameOf(small).bottom, m_area.bottom);
  EXPECT_EQ(FrameOf(small).Width(), self.Width());
  EXPECT_EQ(FrameOf(small).Height(), self.Height());

  // A window wider than the work area has room nowhere: it goes beside the
  // anchor on the roomier side.
  CDialog wide(kWide);
  ASSERT_TRUE(wide.Create(nullptr));
  wide.ShowWindow(SW_SHOW);
  ASSERT_GT(FrameOf(wide).Width(), m_area.Width());
  MoveAnchor(m_area.left + 10, m_area.top);
  ASSERT_TRUE(PlaceBeside(wide, m_anchor, PlaceSide::Left));
  EXPECT_EQ(FrameOf(wide).left, FrameOf(m_anchor).right + kGap);
}

TEST_F(PlacementTest, NothingMovesWithoutAVisibleAnchor) {
  CDialog small(kSmall);
  ASSERT_TRUE(small.Create(nullptr));
  small.ShowWindow(SW_SHOW);
  const CRect before = FrameOf(small);
  m_anchor.ShowWindow(SW_HIDE);
  EXPECT_FALSE(PlaceBeside(small, m_anchor, PlaceSide::Right));
  EXPECT_EQ(FrameOf(small).left, before.left);
  EXPECT_EQ(FrameOf(small).top, before.top);
  CDialog closed(kSmall);
  m_anchor.ShowWindow(SW_SHOW);
  EXPECT_FALSE(PlaceBeside(closed, m_anchor, PlaceSide::Right));
}

}  // namespace
