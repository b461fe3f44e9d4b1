// Drawing: the recorded calls, the fixed font, the platform's pixel rules,
// kept pictures and stretched bitmaps.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "TestDialogs.h"
#include "winlib/App.h"
#include "winlib/testing/Testing.h"

using namespace testdlg;

namespace {

// These five colours are what the pixel checks compare against. Black and white are also the pen
// and brush colours of the stock tools, as op 0 of the recording test shows.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

// Writes a 24-bit BMP of 2 x 2 pixels: top row red, green; bottom row blue, white.
// Test programs run side by side: every file name carries the process id.
std::string TempFile(const char* name) { return testing::TempDir() + "/" + std::to_string(getpid()) + "_" + name; }

// The temporary ofstream closes at the end of its statement, so the file is complete before the
// path is returned. Each call overwrites the same per-process file.
std::string WriteTinyBmp() {
  const std::string path = TempFile("winlib_tiny.bmp");
  const unsigned char bmp[] = {
      'B', 'M', 70,  0,   0,   0,   0, 0, 0, 0, 54, 0, 0, 0,                     // file header
      40,  0,   0,   0,   2,   0,   0, 0, 2, 0, 0,  0, 1, 0, 24, 0, 0, 0, 0, 0,  // info header
      16,  0,   0,   0,   0,   0,   0, 0, 0, 0, 0,  0, 0, 0, 0,  0, 0, 0, 0, 0,
      255, 0,   0,   255, 255, 255, 0, 0,  // bottom row (BGR): blue, white, padding
      0,   0,   255, 0,   255, 0,   0, 0,  // top row: red, green, padding
  };
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bmp), sizeof bmp);
  return path;
}

// The canvas is created and shown before each test so that GrabClientArea has a visible client
// area to read. TearDown destroys it, so no picture carries over to the next test.
class DrawingTest : public testing::Test {
 protected:
  void SetUp() override {
    RegisterTemplates();
    ASSERT_TRUE(canvas.Create());
    canvas.ShowWindow(SW_SHOW);
  }
  void TearDown() override {
    canvas.DestroyWindow();
    PumpEvents();
  }
  CDialog canvas{kCanvas};
};

}  // namespace

// A CDC with no window measures with the same font. The empty string has zero width, and the line
// height is 13.
TEST(DrawingFontTest, EverySurfaceUsesDejaVuSans) {
  EXPECT_EQ(GetDrawingFontFamily(), "DejaVu Sans");
  CDC dc;
  const CSize a = dc.GetTextExtent("a");
  const CSize ab = dc.GetTextExtent("ab");
  EXPECT_EQ(a.cy, 13);  // the template font's line height
  EXPECT_GT(a.cx, 0);
  EXPECT_GT(ab.cx, a.cx);
  EXPECT_EQ(dc.GetTextExtent("").cx, 0);
}

// SelectObject returns the tool it replaces: nullptr while the stock tools are in force, and
// &thick when nullptr is selected. MoveTo and the Set calls record no op of their own, so six ops
// remain: one rectangle, one ellipse, two lines and two texts. Each op holds the tools in force
// when it was made. The second LineTo starts at (7, 8), where the first one ended.
TEST(RecordingTest, EachCallKeepsTheToolsInForce) {
  CDC dc;
  CPen thick(PS_SOLID, 3, kRed);
  CBrush green(kGreen);
  dc.Rectangle(0, 0, 10, 10);  // stock tools
  EXPECT_EQ(dc.SelectObject(&thick), nullptr);
  EXPECT_EQ(dc.SelectObject(&green), nullptr);
  dc.Ellipse(1, 2, 3, 4);
  dc.MoveTo(5, 6);
  dc.LineTo(7, 8);
  dc.LineTo(9, 10);
  dc.SetBkColor(kBlue);
  dc.SetTextColor(kWhite);
  dc.TextOut(11, 12, "q0");
  dc.SetBkMode(TRANSPARENT);
  dc.TextOut(13, 14, "x");
  EXPECT_EQ(dc.SelectObject(static_cast<CPen*>(nullptr)), &thick);

  const std::vector<CDrawOp>& ops = dc.GetOps();
  ASSERT_EQ(ops.size(), 6u);
  EXPECT_EQ(ops[0].kind, CDrawOp::Rectangle);
  EXPECT_EQ(ops[0].penColor, kBlack);
  EXPECT_EQ(ops[0].penWidth, 1);
  EXPECT_EQ(ops[0].brushColor, kWhite);
  EXPECT_EQ(ops[1].kind, CDrawOp::Ellipse);
  EXPECT_EQ((std::vector<int>{ops[1].x1, ops[1].y1, ops[1].x2, ops[1].y2}), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(ops[1].penColor, kRed);
  EXPECT_EQ(ops[1].penWidth, 3);
  EXPECT_EQ(ops[1].brushColor, kGreen);
  EXPECT_EQ(ops[2].kind, CDrawOp::Line);
  EXPECT_EQ((std::vector<int>{ops[2].x1, ops[2].y1, ops[2].x2, ops[2].y2}), (std::vector<int>{5, 6, 7, 8}));
  EXPECT_EQ((std::vector<int>{ops[3].x1, ops[3].y1, ops[3].x2, ops[3].y2}), (std::vector<int>{7, 8, 9, 10}));
  EXPECT_EQ(ops[4].kind, CDrawOp::Text);
  EXPECT_EQ(ops[4].text, "q0");
  EXPECT_EQ(ops[4].x1, 11);
  EXPECT_EQ(ops[4].y1, 12);
  EXPECT_EQ(ops[4].textColor, kWhite);
  EXPECT_EQ(ops[4].bkColor, kBlue);
  EXPECT_TRUE(ops[4].opaque);
  EXPECT_FALSE(ops[5].opaque);
  dc.ClearOps();
  EXPECT_TRUE(dc.GetOps().empty());
}

// A memory DC holding an unloaded bitmap makes StretchBlt fail, and nothing is recorded.
TEST(RecordingTest, StretchBltNeedsALoadedBitmap) {
  CDC dc, mem;
  mem.CreateCompatibleDC(&dc);
  CBitmap empty;
  mem.SelectObject(&empty);
  EXPECT_FALSE(dc.StretchBlt(0, 0, 10, 10, &mem, 0, 0, 1, 1));
  EXPECT_TRUE(dc.GetOps().empty());
}

// A file that starts with "BM" but is not a bitmap fails to load and leaves the width at 0.
// Loading it after a good file also fails and empties the bitmap.
TEST(BitmapTest, MissingOrBrokenFilesLeaveTheBitmapEmpty) {
  CBitmap bmp;
  EXPECT_FALSE(bmp.LoadFromFile(testing::TempDir() + "/no_such_file.bmp"));
  EXPECT_FALSE(bmp.IsLoaded());
  const std::string broken = TempFile("winlib_broken.bmp");
  std::ofstream(broken, std::ios::binary) << "BM this is not a bitmap";
  EXPECT_FALSE(bmp.LoadFromFile(broken));
  EXPECT_EQ(bmp.GetWidth(), 0);
  ASSERT_TRUE(bmp.LoadFromFile(WriteTinyBmp()));
  EXPECT_EQ(bmp.GetWidth(), 2);
  EXPECT_EQ(bmp.GetHeight(), 2);
  EXPECT_FALSE(bmp.LoadFromFile(broken));  // a failed load empties it
  EXPECT_FALSE(bmp.IsLoaded());
}

// Rectangle(10, 10, 20, 15) covers columns 10 to 19 and rows 10 to 14. It has a one-pixel red
// border and a green inside. The background colour is sampled at (5, 5), away from the drawing.
TEST_F(DrawingTest, RectangleExcludesItsRightAndBottomEdges) {
  CPen pen(PS_SOLID, 1, kRed);
  CBrush brush(kGreen);
  {
    CPaintDC dc(&canvas);
    dc.SelectObject(&pen);
    dc.SelectObject(&brush);
    dc.Rectangle(10, 10, 20, 15);
  }
  const CPixelImage img = GrabClientArea(&canvas);
  const COLORREF bg = img.GetPixel(5, 5);
  EXPECT_EQ(img.GetPixel(10, 10), kRed);
  EXPECT_EQ(img.GetPixel(19, 12), kRed);
  EXPECT_EQ(img.GetPixel(15, 14), kRed);
  EXPECT_EQ(img.GetPixel(15, 12), kGreen);
  EXPECT_EQ(img.GetPixel(20, 12), bg);
  EXPECT_EQ(img.GetPixel(15, 15), bg);
  EXPECT_EQ(img.GetPixel(9, 12), bg);
}

// The ellipse's box (30, 10, 50, 30) covers columns 30 to 49 and rows 10 to 29. The selected pen
// is the stock one, so the outline is black.
TEST_F(DrawingTest, EllipseFillsItsBoxLessTheRightAndBottomEdges) {
  CBrush brush(kBlue);
  {
    CPaintDC dc(&canvas);
    dc.SelectObject(&brush);
    dc.Ellipse(30, 10, 50, 30);
  }
  const CPixelImage img = GrabClientArea(&canvas);
  const COLORREF bg = img.GetPixel(5, 5);
  EXPECT_EQ(img.GetPixel(40, 20), kBlue);
  EXPECT_EQ(img.GetPixel(30, 20), kBlack);  // leftmost column
  EXPECT_EQ(img.GetPixel(49, 20), kBlack);  // rightmost column
  EXPECT_EQ(img.GetPixel(50, 20), bg);
  EXPECT_EQ(img.GetPixel(40, 10), kBlack);
  EXPECT_EQ(img.GetPixel(40, 29), kBlack);
  EXPECT_EQ(img.GetPixel(40, 30), bg);
  EXPECT_EQ(img.GetPixel(31, 11), bg);  // outside the curve in the corner
}

// Each case is a 10-pixel horizontal or vertical line, in a different direction. dx and dy are the
// signs of the step, -1, 0 or 1. The walk checks every pixel from the start up to, but not
// including, the end. The end pixel and the pixel just before the start must both be background.
TEST_F(DrawingTest, LinesExcludeTheirLastPixelInEveryDirection) {
  struct Case {
    int x1, y1, x2, y2;
  } cases[] = {{60, 10, 70, 10}, {70, 20, 60, 20}, {80, 10, 80, 20}, {90, 20, 90, 10}};
  CPen pen(PS_SOLID, 1, kRed);
  {
    CPaintDC dc(&canvas);
    dc.SelectObject(&pen);
    for (const Case& c : cases) {
      dc.MoveTo(c.x1, c.y1);
      dc.LineTo(c.x2, c.y2);
    }
    dc.MoveTo(100, 10);
    dc.LineTo(100, 10);  // zero length: nothing
  }
  const CPixelImage img = GrabClientArea(&canvas);
  const COLORREF bg = img.GetPixel(5, 5);
  for (const Case& c : cases) {
    const int dx = (c.x2 > c.x1) - (c.x2 < c.x1), dy = (c.y2 > c.y1) - (c.y2 < c.y1);
    int x = c.x1, y = c.y1;
    for (; x != c.x2 || y != c.y2; x += dx, y += dy) EXPECT_EQ(img.GetPixel(x, y), kRed) << x << "," << y;
    EXPECT_EQ(img.GetPixel(c.x2, c.y2), bg) << "last pixel of " << c.x1 << "," << c.y1;
    EXPECT_EQ(img.GetPixel(c.x1 - dx, c.y1 - dy), bg) << "before " << c.x1 << "," << c.y1;
  }
  EXPECT_EQ(img.GetPixel(100, 10), bg);
}

// The extent is measured with the same DC. The blue cell spans cx × cy pixels from (10, 40), and
// the pixels just right of it and just below it stay background.
TEST_F(DrawingTest, OpaqueTextFillsItsCell) {
  CSize extent;
  {
    CPaintDC dc(&canvas);
    dc.SetBkColor(kBlue);
    dc.SetTextColor(kWhite);
    dc.TextOut(10, 40, "ab");
    extent = dc.GetTextExtent("ab");
  }
  const CPixelImage img = GrabClientArea(&canvas);
  const COLORREF bg = img.GetPixel(5, 5);
  const int bottom = 40 + extent.cy - 1;
  EXPECT_EQ(img.GetPixel(10, bottom), kBlue);
  EXPECT_EQ(img.GetPixel(10 + extent.cx - 1, bottom), kBlue);
  EXPECT_EQ(img.GetPixel(10 + extent.cx, bottom), bg);
  EXPECT_EQ(img.GetPixel(10, bottom + 1), bg);
  EXPECT_EQ(img.GetPixel(9, 40), bg);
}

// The 2 × 2 bitmap is stretched to 40 × 20, so each source pixel becomes a 20 × 10 block. Red
// covers (0..19, 0..9), green starts at x = 20, and column 40 lies outside the box.
TEST_F(DrawingTest, StretchBltFillsTheTargetBox) {
  CBitmap bmp;
  ASSERT_TRUE(bmp.LoadFromFile(WriteTinyBmp()));
  {
    CPaintDC dc(&canvas);
    CDC mem;
    mem.CreateCompatibleDC(&dc);
    mem.SelectObject(&bmp);
    EXPECT_TRUE(dc.StretchBlt(0, 0, 40, 20, &mem, 0, 0, 2, 2));
  }
  const CPixelImage img = GrabClientArea(&canvas);
  EXPECT_EQ(img.GetPixel(0, 0), kRed);
  EXPECT_EQ(img.GetPixel(19, 9), kRed);
  EXPECT_EQ(img.GetPixel(20, 0), kGreen);
  EXPECT_EQ(img.GetPixel(39, 9), kGreen);
  EXPECT_EQ(img.GetPixel(0, 10), kBlue);
  EXPECT_EQ(img.GetPixel(39, 19), kWhite);
  EXPECT_NE(img.GetPixel(40, 19), kWhite);
}

// Drawing with a CPaintDC outside a repaint keeps the recording on the window, and each repaint
// redraws from it. A later paint DC replaces the kept picture, so the green square is gone, and
// RecordPaint returns only the red rectangle.
TEST_F(DrawingTest, APictureDrawnOutsideARepaintIsKeptAndReplaced) {
  CBrush green(kGreen), red(kRed);
  {
    CPaintDC dc(&canvas);
    dc.SelectObject(&green);
    dc.Rectangle(0, 0, 30, 30);
  }
  ASSERT_EQ(canvas.GetKeptPicture().size(), 1u);
  canvas.Invalidate();
  canvas.UpdateWindow();
  EXPECT_EQ(GrabClientArea(&canvas).GetPixel(15, 15), kGreen);  // repainted from the kept picture
  EXPECT_EQ(GrabClientArea(&canvas).GetPixel(15, 15), kGreen);
  {
    CPaintDC dc(&canvas);
    dc.SelectObject(&red);
    dc.Rectangle(40, 0, 50, 10);
  }
  ASSERT_EQ(canvas.GetKeptPicture().size(), 1u);  // the new drawing replaced the old
  const CPixelImage img = GrabClientArea(&canvas);
  EXPECT_NE(img.GetPixel(15, 15), kGreen);
  EXPECT_EQ(img.GetPixel(45, 5), kRed);
  EXPECT_EQ(RecordPaint(&canvas).size(), 1u);
}

// DestroyWindow clears both the kept picture and the overlay set from it.
TEST_F(DrawingTest, ThePictureGoesWithItsWindow) {
  {
    CPaintDC dc(&canvas);
    dc.Rectangle(0, 0, 30, 30);
  }
  canvas.SetOverlayPicture(canvas.GetKeptPicture());
  ASSERT_EQ(canvas.GetKeptPicture().size(), 1u);
  canvas.DestroyWindow();
  EXPECT_TRUE(canvas.GetKeptPicture().empty());
  EXPECT_TRUE(canvas.GetOverlayPicture().empty());
  // A new window starts without the old drawing.
  ASSERT_TRUE(canvas.Create());
  EXPECT_TRUE(canvas.GetKeptPicture().empty());
}

// A window with a paint handler of its own.
class CPaintingDlg : public CDialog {
 public:
  // OnPaint counts every call and fills 800 × 600 in black, which reaches past the canvas's client
  // area.
  CPaintingDlg() : CDialog(kCanvas) {}
  int m_nPaints = 0;
  void OnPaint() override {
    ++m_nPaints;
    CPaintDC dc(this);
    CBrush black(kBlack);
    dc.SelectObject(&black);
    dc.Rectangle(0, 0, 800, 600);
  }
};

// Painting inside OnPaint leaves GetKeptPicture empty. RecordPaint returns the ops of one OnPaint
// run, which is the single rectangle with its full 800 width.
TEST_F(DrawingTest, OnPaintRunsAtEveryRepaintAndCanBeRecorded) {
  CPaintingDlg dlg;
  ASSERT_TRUE(dlg.Create());
  dlg.ShowWindow(SW_SHOW);
  const CPixelImage img = GrabClientArea(&dlg);
  EXPECT_EQ(img.GetPixel(20, 20), kBlack);
  EXPECT_GE(dlg.m_nPaints, 1);
  EXPECT_TRUE(dlg.GetKeptPicture().empty());  // painting in OnPaint keeps nothing
  const std::vector<CDrawOp> ops = RecordPaint(&dlg);
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].x2, 800);
  EXPECT_EQ(ops[0].brushColor, kBlack);
}

// Id 8888 has no registered icon, so DrawIcon returns false. The system icon size is 32 × 32
// pixels.
TEST(DrawIconTest, IconsNeedARegisteredResource) {
  CDC dc;
  EXPECT_FALSE(dc.DrawIcon(0, 0, LoadAppIcon(8888)));
  EXPECT_EQ(GetSystemMetrics(SM_CXICON), 32);
  EXPECT_EQ(GetSystemMetrics(SM_CYICON), 32);
}

// The bounding boxes of the eight cases do not overlap, so each box counts the red pixels of one
// line only. That count must equal the larger of the two spans, one pixel per step. For example,
// (65, 5) to (75, 10) has 10 steps and 10 red pixels, with the start drawn and the end left out.
TEST_F(DrawingTest, SlantedThinLinesHaveOnePixelPerStepAndNoLastPixel) {
  struct Case {
    int x1, y1, x2, y2;
  } cases[] = {{5, 5, 15, 15},  {30, 15, 20, 5},  {35, 15, 45, 5},   {60, 5, 50, 15},
               {65, 5, 75, 10}, {90, 15, 80, 10}, {95, 20, 100, 30}, {110, 40, 105, 30}};
  CPen pen(PS_SOLID, 1, kRed);
  {
    CPaintDC dc(&canvas);
    dc.SelectObject(&pen);
    for (const Case& c : cases) {
      dc.MoveTo(c.x1, c.y1);
      dc.LineTo(c.x2, c.y2);
    }
  }
  const CPixelImage img = GrabClientArea(&canvas);
  for (const Case& c : cases) {
    int count = 0;
    for (int y = std::min(c.y1, c.y2); y <= std::max(c.y1, c.y2); ++y) {
      for (int x = std::min(c.x1, c.x2); x <= std::max(c.x1, c.x2); ++x) count += img.GetPixel(x, y) == kRed;
    }
    const int steps = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
    EXPECT_EQ(count, steps) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
    EXPECT_EQ(img.GetPixel(c.x1, c.y1), kRed);
    EXPECT_NE(img.GetPixel(c.x2, c.y2), kRed);
  }
}

// A 3-pixel pen covers rows 19 to 21 around y = 20. The first line reaches column 39 but not 40.
// The reversed line, 40 rows lower, is red at 80 and 51 but not at 50.
TEST_F(DrawingTest, WideLinesStopAtTheirLastPoint) {
  CPen pen(PS_SOLID, 3, kRed);
  {
    CPaintDC dc(&canvas);
    dc.SelectObject(&pen);
    dc.MoveTo(10, 20);
    dc.LineTo(40, 20);
    dc.MoveTo(80, 40);
    dc.LineTo(50, 40);
  }
  const CPixelImage img = GrabClientArea(&canvas);
  for (int y = 19; y <= 21; ++y) {
    EXPECT_EQ(img.GetPixel(10, y), kRed);
    EXPECT_EQ(img.GetPixel(39, y), kRed);
    EXPECT_NE(img.GetPixel(40, y), kRed);
    EXPECT_EQ(img.GetPixel(80, y + 20), kRed);
    EXPECT_EQ(img.GetPixel(51, y + 20), kRed);
    EXPECT_NE(img.GetPixel(50, y + 20), kRed);
  }
}
