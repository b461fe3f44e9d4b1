// Printing: a page shows its area as large as the printable rectangle
// allows, aspect kept and centred; a document has as many pages as were
// started; printers that cannot start say why.  Printed to Qt's PDF printer
// and read back through poppler's tools.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "tests/support/PdfTools.h"
#include "winlib/PrintDialog.h"
#include "winlib/PrinterDC.h"
#include "winlib/testing/Testing.h"

namespace {

CString TempPath(const CString& name) {
  return ::testing::TempDir() + "/orvex-print-" + std::to_string(getpid()) + "-" + name;
}

// The smallest box around every pixel of `colour`.
CRect BoxOf(const CPixelImage& image, COLORREF colour) {
  CRect box{image.width, image.height, -1, -1};
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.GetPixel(x, y) == colour) {
        box.left = std::min(box.left, x);
        box.top = std::min(box.top, y);
        box.right = std::max(box.right, x + 1);
        box.bottom = std::max(box.bottom, y + 1);
      }
  return box;
}

// Prints a black box filling `area` on one page of a PDF file.
bool PrintBox(const CString& path, const CRect& area, CString& reason) {
  CPrintDialog dialog;
  dialog.SetOutputFileName(path);
  CPrinterDC dc(dialog);
  if (!dc.StartDoc("box", reason) || !dc.StartPage(area, reason)) return false;
  CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
  CBrush brush(RGB(0, 0, 0));
  dc.SelectObject(&pen);
  dc.SelectObject(&brush);
  dc.Rectangle(area);
  dc.EndPage();
  return dc.EndDoc(reason);
}

TEST(PrinterTest, APageShowsItsAreaAsLargeAsItFitsWithItsAspectKeptAndCentred) {
  const struct {
    CRect area;
    bool wide;  // fills the page's width (else its height)
  } cases[] = {
      {CRect{-50, 20, 750, 120}, true},  // 8:1, anywhere in drawing coordinates
      {CRect{0, 0, 60, 900}, false},     // 1:15
      {CRect{10, 10, 13, 12}, true},     // tiny: enlarged
  };
  for (const auto& c : cases) {
    const CString path = TempPath("box.pdf");
    CString reason;
    ASSERT_TRUE(PrintBox(path, c.area, reason)) << reason;
    CPdfInfo info;
    ASSERT_TRUE(ReadPdfInfo(path, info));
    EXPECT_EQ(info.pages, 1);
    // The printer's paper (A4 or Letter), not the picture's size.
    EXPECT_GT(info.width, 590);
    EXPECT_GT(info.height, 790);
    const CPixelImage page = RenderPdfPage(path, 36);  // half a point a pixel
    ASSERT_GT(page.width, 0);
    const CRect box = BoxOf(page, RGB(0, 0, 0));
    ASSERT_GT(box.Width(), 0);
    const double aspect = static_cast<double>(c.area.Width()) / c.area.Height();
    if (c.wide) {
      EXPECT_GT(box.Width(), page.width * 0.8);
      EXPECT_NEAR(box.Height(), box.Width() / aspect, 2.0);
      EXPECT_NEAR(box.top, page.height - box.bottom, 2.0) << "centred from top to bottom";
    } else {
      EXPECT_GT(box.Height(), page.height * 0.8);
      EXPECT_NEAR(box.Width(), box.Height() * aspect, 2.0);
      EXPECT_NEAR(box.left, page.width - box.right, 2.0) << "centred from side to side";
    }
    std::remove(path.c_str());
  }
}

TEST(PrinterTest, EachStartedPageIsAPageOfTheDocument) {
  const CString path = TempPath("pages.pdf");
  CPrintDialog dialog;
  dialog.SetOutputFileName(path);
  EXPECT_EQ(dialog.GetOutputFileName(), path);
  EXPECT_EQ(dialog.GetDeviceName(), "");
  CPrinterDC dc(dialog);
  CString reason;
  ASSERT_TRUE(dc.StartDoc("pages", reason)) << reason;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(dc.StartPage(CRect{0, 0, 100, 100}, reason)) << reason;
    dc.TextOut(10, 10, "page" + std::to_string(i + 1));
    dc.EndPage();
  }
  ASSERT_TRUE(dc.EndDoc(reason)) << reason;
  CPdfInfo info;
  ASSERT_TRUE(ReadPdfInfo(path, info));
  EXPECT_EQ(info.pages, 3);
  CString text;
  ASSERT_TRUE(ReadPdfText(path, text));
  for (const char* word : {"page1", "page2", "page3"}) EXPECT_NE(text.find(word), CString::npos) << word;
  std::remove(path.c_str());
}

TEST(PrinterTest, PrintersThatCannotStartSayWhy) {
  const struct {
    const char* why;
    CString file;     // print to this PDF file, or
    CString printer;  // to the printer of this name
  } cases[] = {
      {"a folder that does not exist", "/nonexistent-folder/x.pdf", ""},
      {"a folder that cannot be written", "/proc/orvex-x.pdf", ""},
      {"a folder in the file's place", ::testing::TempDir(), ""},
      {"a printer that does not exist", "", "Orvex Test No Such Printer"},
  };
  for (const auto& c : cases) {
    CPrintDialog dialog;
    if (c.printer.empty()) {
      dialog.SetOutputFileName(c.file);
    } else {
      dialog.SetDeviceName(c.printer);
    }
    CPrinterDC dc(dialog);
    CString reason;
    EXPECT_FALSE(dc.StartDoc("nothing", reason)) << c.why;
    EXPECT_FALSE(reason.empty()) << c.why;
    EXPECT_FALSE(dc.StartPage(CRect{0, 0, 10, 10}, reason)) << c.why;
    EXPECT_FALSE(dc.EndDoc(reason)) << c.why;
  }
  // An empty area is no page.
  const CString path = TempPath("empty.pdf");
  CPrintDialog dialog;
  dialog.SetOutputFileName(path);
  CPrinterDC dc(dialog);
  CString reason;
  ASSERT_TRUE(dc.StartDoc("empty", reason)) << reason;
  EXPECT_FALSE(dc.StartPage(CRect{5, 5, 5, 50}, reason));
  EXPECT_EQ(reason, "The picture is empty.");
  dc.AbortDoc();
  std::remove(path.c_str());
}

}  // namespace
