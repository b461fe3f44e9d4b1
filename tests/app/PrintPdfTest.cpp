// PDF pictures and printing from the diagram windows: Save Picture writes a
// one-page vector PDF the size of the picture, holding every state name;
// Print... (Ctrl+P, or the right-click menu) prints the whole picture on one
// page of the printer chosen in the print dialog, as large as it fits.
// Paths that cannot be written and printers that fail are told, and the
// window, its picture and the grammar stay.  The files are read back
// through poppler's tools (tests/support/PdfTools.h).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "app/res/ResourceIds.h"
#include "tests/app/DiagramTestSupport.h"
#include "tests/diagrams/DrawOps.h"
#include "tests/support/FileDialogAnswer.h"
#include "tests/support/FullDisk.h"
#include "tests/support/PdfTools.h"
#include "tests/support/PrintDialogAnswer.h"
#include "winlib/Menu.h"
#include "winlib/testing/Testing.h"

namespace diagram_test {
namespace {

// The process id in the name keeps test processes that share the temporary folder from writing
// over each other's files.
CString TempPath(const CString& name) {
  return ::testing::TempDir() + "/orvex-pdf-" + std::to_string(getpid()) + "-" + name;
}

// A file that cannot be opened yields an empty string, which then fails the comparisons that use
// it.
CString ReadAll(const CString& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The words of a PDF's text, each once in any order: the state names.
bool HoldsWord(const CString& text, const CString& word) {
  // Searching again from one past each hit tries every occurrence, including ones that overlap.
  for (std::size_t at = text.find(word); at != CString::npos; at = text.find(word, at + 1)) {
    // Whole words only: in "q10 q1", the hit at 0 is followed by '0' and rejected, and the hit at
    // 4 has a space before it and the end after it, so "q1" is found. Without this check, any
    // "q1x" name would satisfy "q1".
    const bool before = at == 0 || std::isspace(static_cast<unsigned char>(text[at - 1]));
    const std::size_t end = at + word.size();
    const bool after = end == text.size() || std::isspace(static_cast<unsigned char>(text[end]));
    if (before && after) return true;
  }
  return false;
}

void ExpectEveryStateName(const CString& path, int states) {
  // rfind with position 0 tests only the start, so this checks that the file begins with the PDF
  // header.
  EXPECT_EQ(ReadAll(path).rfind("%PDF", 0), 0u) << path;
  CString text;
  ASSERT_TRUE(ReadPdfText(path, text)) << path;
  for (int i = 0; i < states; ++i) EXPECT_TRUE(HoldsWord(text, "q" + std::to_string(i))) << "q" << i << " in " << path;
}

// Every path handed out by Temp is removed in TearDown before the base fixture's TearDown, whether
// or not the test managed to write it.
class PrintPdfTest : public DiagramWindowTest {
 protected:
  void TearDown() override {
    for (const CString& path : m_files) std::remove(path.c_str());
    DiagramWindowTest::TearDown();
  }
  CString Temp(const CString& name) {
    m_files.push_back(TempPath(name));
    return m_files.back();
  }
  std::vector<CString> m_files;
};

TEST_F(PrintPdfTest, SavePictureWritesAOnePagePdfTheSizeOfThePictureWithEveryStateName) {
  CDfaDlg& window = ShowDfa(20);
  // The extent, in picture pixels, is read before saving, so the page size can be compared with
  // it.
  const CRect extent = window.GetPictureExtent();
  // Through the menu's dialog, the extension in any case.
  const CString path = Temp("dfa.PDF");
  FileDialogAnswer files({path});
  ASSERT_TRUE(window.SavePicture());
  // The save dialog was offered a PDF filter.
  EXPECT_NE(files.Last().filter.find("*.pdf"), CString::npos);
  ExpectEveryStateName(path, 20);
  CPdfInfo info;
  ASSERT_TRUE(ReadPdfInfo(path, info));
  EXPECT_EQ(info.pages, 1);
  // 96 pixels to the inch: a pixel of the picture is 3/4 of a point.
  EXPECT_NEAR(info.width, extent.Width() * 0.75, 1.0);
  EXPECT_NEAR(info.height, extent.Height() * 0.75, 1.0);
  // Vector: the file is small, and at twice the resolution the page is
  // twice as many pixels across, the green start state still green.
  EXPECT_LT(ReadAll(path).size(), 60000u);
  // 192 dpi is twice 96, so each picture pixel becomes two rendered pixels; the point checked is
  // doubled to match, measured from the extent's top-left corner.
  const CPixelImage page = RenderPdfPage(path, 192);
  EXPECT_NEAR(page.width, extent.Width() * 2, 2);
  const int q0 = 70 * (0 - 10 + 6) - extent.left;
  EXPECT_EQ(page.GetPixel(2 * q0, 2 * (137 - extent.top)), diagram_colour::kGreen);
}

// The tree window shows the derivation S->aS, S->bS, S->b of "abb". It is saved directly and
// printed to a file through Ctrl+P, and each PDF must hold S, a and b as separate words.
TEST_F(PrintPdfTest, TheTreeWindowSavesAndPrintsItsDerivation) {
  Main().m_grammar = MakeGrammar("S", "ab", 'S', {"S->aS", "S->bS", "S->a", "S->b"});
  CDerivationTreeDlg& tree = Main().m_dlgDerivationTree;
  CDerivationList steps;
  steps.push_back({"S->aS", "S->bS", "S->b"});
  tree.Show(std::make_shared<const CSubstringRunResult>("abb", CTextList(), false, CTextList{"abb"}, std::move(steps)),
            0, &Main());
  ASSERT_TRUE(tree.IsWindowVisible());
  const CString saved = Temp("tree.pdf"), printed = Temp("tree-printed.pdf");
  CString reason;
  ASSERT_TRUE(tree.SavePictureAs(saved, reason)) << reason;
  PrintDialogAnswer print({PrintDialogAnswer::ToFile(printed)});
  SendKeyToWindow(&tree, 'P', MOD_CONTROL);
  EXPECT_EQ(print.Count(), 1);
  for (const CString& path : {saved, printed}) {
    CString text;
    ASSERT_TRUE(ReadPdfText(path, text)) << path;
    for (const char* symbol : {"S", "a", "b"}) EXPECT_TRUE(HoldsWord(text, symbol)) << symbol << " in " << path;
  }
}

// The run adds a panel to the view, but the text of the PDF saved during the run equals the one
// saved before it.
TEST_F(PrintPdfTest, APictureSavedDuringARunLeavesTheRunPanelOut) {
  CDfaDlg& window = ShowDfa(5);
  const CString before = Temp("before.pdf"), during = Temp("during.pdf");
  CString reason, plain, running;
  ASSERT_TRUE(window.SavePictureAs(before, reason)) << reason;
  ASSERT_TRUE(window.RunInput("aaab"));
  ASSERT_FALSE(window.GetViewPanel().empty());
  ASSERT_TRUE(window.SavePictureAs(during, reason)) << reason;
  ASSERT_TRUE(ReadPdfText(before, plain));
  ASSERT_TRUE(ReadPdfText(during, running));
  EXPECT_EQ(running, plain);
}

// Printing by key and by the context menu must give the same result: the paper's size rather than
// the picture's, the picture over 80% of the page width, and its height equal to that width
// divided by the print area's aspect. The view's zoom must come back unchanged.
TEST_F(PrintPdfTest, PrintFromTheKeyOrTheMenuFitsTheWholePictureOnThePrintersPage) {
  CDfaDlg& window = ShowDfa(20);
  window.SetZoom(3.0);  // the view's zoom is not the print's
  const CRect extent = CDiagramDlg::GetPrintArea(window.GetWholePicture());
  const CString byKey = Temp("key.pdf"), byMenu = Temp("menu.pdf");
  {
    PrintDialogAnswer print({PrintDialogAnswer::ToFile(byKey)});
    SendKeyToWindow(&window, 'P', MOD_CONTROL);
    EXPECT_EQ(print.Count(), 1);
  }
  {
    PrintDialogAnswer print({PrintDialogAnswer::ToFile(byMenu)});
    // The handler chooses Print in place of a user and is reset to nullptr, so later menus get no
    // fixed answer.
    SetPopupMenuHandler([](const CMenu&) { return ID_PICTURE_PRINT; });
    window.OnContextMenu(CPoint{-1, -1});
    SetPopupMenuHandler(nullptr);
    EXPECT_EQ(print.Count(), 1);
  }
  for (const CString& path : {byKey, byMenu}) {
    ExpectEveryStateName(path, 20);
    CPdfInfo info;
    ASSERT_TRUE(ReadPdfInfo(path, info));
    EXPECT_EQ(info.pages, 1);
    // US Letter (612 points) and A4 (595 points) are both wider than 590.
    EXPECT_GT(info.width, 590) << "the printer's paper, not the picture's size";
    // The wide picture spans the printable width; its height follows its
    // aspect.  The blue background shows where it lies.
    const CPixelImage page = RenderPdfPage(path, 36);
    // The box starts inverted, so the first non-white pixel sets all four edges; if the page is
    // all white, right stays -1 and the next assertion fails.
    int left = page.width, right = -1, top = page.height, bottom = -1;
    for (int y = 0; y < page.height; ++y)
      for (int x = 0; x < page.width; ++x)
        if (page.GetPixel(x, y) != RGB(255, 255, 255)) {
          left = std::min(left, x), right = std::max(right, x + 1);
          top = std::min(top, y), bottom = std::max(bottom, y + 1);
        }
    ASSERT_GT(right, left);
    EXPECT_GT(right - left, page.width * 0.8);
    const double aspect = static_cast<double>(extent.Width()) / extent.Height();
    // For example, with an aspect of 2.5, a picture 400 pixels wide should be about 160 pixels
    // high, within 3.
    EXPECT_NEAR(bottom - top, (right - left) / aspect, 3.0);
  }
  EXPECT_EQ(window.GetZoom(), 3.0);
}

// The box of the page's pixels that are neither the paper nor the picture's
// background (its most common colour other than white): the drawing itself.
CRect DrawingOnPage(const CPixelImage& page) {
  // Counting the pixels of each colour and dropping white leaves the commonest colour as the
  // background. Only a strictly larger count replaces the choice, so a tie keeps the lower
  // COLORREF in map order. On an all-white page, the background stays white and the box returned
  // has a negative width.
  std::map<COLORREF, int> colours;
  for (int y = 0; y < page.height; ++y)
    for (int x = 0; x < page.width; ++x) ++colours[page.GetPixel(x, y)];
  colours.erase(RGB(255, 255, 255));
  COLORREF background = RGB(255, 255, 255);
  int most = 0;
  for (const auto& [colour, count] : colours) {
    if (count > most) most = count, background = colour;
  }
  CRect box{page.width, page.height, -1, -1};
  for (int y = 0; y < page.height; ++y)
    for (int x = 0; x < page.width; ++x) {
      const COLORREF c = page.GetPixel(x, y);
      if (c == RGB(255, 255, 255) || c == background) continue;
      box.left = std::min(box.left, x), box.right = std::max(box.right, x + 1);
      box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y + 1);
    }
  return box;
}

// The box covers the states and arrows only, not the background, so this measures whether the
// automaton itself was scaled to the page, not the window's empty space around it.
TEST_F(PrintPdfTest, APrintedSmallAutomatonFillsThePageNotTheWindowsEmptyMargin) {
  CDfaDlg& window = ShowDfa(2);
  const CString path = Temp("small.pdf");
  {
    PrintDialogAnswer print({PrintDialogAnswer::ToFile(path)});
    SendKeyToWindow(&window, 'P', MOD_CONTROL);
    ASSERT_EQ(print.Count(), 1);
  }
  ExpectEveryStateName(path, 2);
  const CPixelImage page = RenderPdfPage(path, 36);
  const CRect drawing = DrawingOnPage(page);
  ASSERT_GT(drawing.Width(), 0);
  EXPECT_TRUE(drawing.Width() > page.width * 0.75 || drawing.Height() > page.height * 0.75)
      << "the automaton is " << drawing.Width() << " x " << drawing.Height() << " on a page of " << page.width << " x "
      << page.height;
}

TEST_F(PrintPdfTest, PathsThatCannotBeWrittenAreRefusedAndNothingIsLost) {
  CDfaDlg& window = ShowDfa(4);
  const CString folder = Temp("folder.pdf");
  // A directory is created at a name ending in .pdf, so the save must fail on an existing
  // directory rather than on a missing path.
  ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
  const struct {
    CString path;
    const char* why;
  } cases[] = {
      {"/nonexistent-folder/x.pdf", "no such folder"},
      {"/proc/orvex.pdf", "a folder that cannot be written"},
      {folder, "a folder of that name"},
  };
  const std::vector<CDrawOp> picture = window.GetWholePicture();
  const CGrammar grammar = Main().m_grammar;
  // Each path is tried twice. SavePictureAs must fail with a reason, and SavePicture through the
  // file dialog must show exactly one error box made of the path and that same reason.
  for (const auto& c : cases) {
    CString reason;
    EXPECT_FALSE(window.SavePictureAs(c.path, reason)) << c.why;
    EXPECT_FALSE(reason.empty()) << c.why;
    MessageBoxRecorder boxes;
    FileDialogAnswer files({c.path});
    EXPECT_FALSE(window.SavePicture()) << c.why;
    ASSERT_EQ(boxes.Count(), 1) << c.why;
    EXPECT_EQ(boxes.Last().text, "The picture could not be saved to " + c.path + ".\n" + reason) << c.why;
    EXPECT_EQ(boxes.Last().type, kErrorBox);
  }
  ::rmdir(folder.c_str());
  // Afterwards, nothing was created in the missing folder, and the window, the number of draw
  // operations and the grammar's production count are as before.
  EXPECT_FALSE(std::ifstream("/nonexistent-folder/x.pdf").good());
  EXPECT_TRUE(window.IsWindowVisible());
  EXPECT_EQ(window.GetWholePicture().size(), picture.size());
  EXPECT_EQ(Main().m_grammar.m_nProductions, grammar.m_nProductions);
}

// Save Picture and Print to File over old files on a full disk: told, and
// each old file is as it was, with nothing else left beside it.
TEST_F(PrintPdfTest, PicturesAndPrintsOntoAFullDiskKeepTheOldFiles) {
  CDfaDlg& window = ShowDfa(20);
  CFullDisk disk;
  ASSERT_FALSE(disk.Dir().empty());
  const std::string old = "%PDF-1.4 an old picture\n";
  const std::vector<std::string> names = {"picture.pdf", "picture.png", "picture.svg", "printed.pdf"};
  // The old files are written before Fill, so they exist while the disk has no free space.
  for (const std::string& name : names) std::ofstream(disk.Path(name), std::ios::binary) << old;
  disk.Fill();
  for (const char* name : {"picture.pdf", "picture.png", "picture.svg"}) {
    MessageBoxRecorder boxes;
    FileDialogAnswer files({disk.Path(name)});
    EXPECT_FALSE(window.SavePicture()) << name;
    ASSERT_EQ(boxes.Count(), 1) << name;
    EXPECT_EQ(boxes.Last().text, "The picture could not be saved to " + disk.Path(name) + ".\n" + disk.Reason());
  }
  {
    MessageBoxRecorder boxes;
    PrintDialogAnswer print({PrintDialogAnswer::ToFile(disk.Path("printed.pdf"))});
    EXPECT_FALSE(window.PrintPicture());
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text, "The picture could not be printed.\nThe file " + disk.Path("printed.pdf") +
                                     " could not be written.\n" + disk.Reason());
  }
  // Each old file must still hold its old bytes, and the folder must list exactly the four names,
  // so no partial or temporary file is left beside them.
  for (const std::string& name : names) EXPECT_EQ(ReadAll(disk.Path(name)), old) << name;
  std::vector<std::string> left = disk.Names();
  // names is already in order, since "pic" comes before "pri" and pdf, png, svg are ascending, so
  // sorting the listing makes the comparison independent of the order the folder returns.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, names);
  EXPECT_TRUE(window.IsWindowVisible());
}

TEST_F(PrintPdfTest, PrintersThatFailAreToldAndACancelledDialogPrintsNothing) {
  CDfaDlg& window = ShowDfa(4);
  const std::vector<CDrawOp> picture = window.GetWholePicture();
  {
    MessageBoxRecorder boxes;
    PrintDialogAnswer print({PrintDialogAnswer::Cancel()});
    // A cancelled print dialog is shown once, and printing fails with no box.
    EXPECT_FALSE(window.PrintPicture());
    EXPECT_EQ(print.Count(), 1);
    EXPECT_EQ(boxes.Count(), 0);
  }
  const struct {
    PrintDialogAnswer::Answer answer;
    const char* says;
  } cases[] = {
      {PrintDialogAnswer::ToFile("/nonexistent-folder/p.pdf"),
       "The file /nonexistent-folder/p.pdf could not be written."},
      {PrintDialogAnswer::ToPrinter("Orvex Test No Such Printer"), "Orvex Test No Such Printer"},
  };
  for (const auto& c : cases) {
    MessageBoxRecorder boxes;
    PrintDialogAnswer print({c.answer});
    EXPECT_FALSE(window.PrintPicture()) << c.says;
    ASSERT_EQ(boxes.Count(), 1) << c.says;
    // rfind at position 0 tests that the text starts with the fixed first line; the case's text
    // must appear somewhere after it.
    EXPECT_EQ(boxes.Last().text.rfind("The picture could not be printed.\n", 0), 0u) << boxes.Last().text;
    EXPECT_NE(boxes.Last().text.find(c.says), CString::npos) << boxes.Last().text;
    EXPECT_EQ(boxes.Last().type, kErrorBox);
  }
  EXPECT_TRUE(window.IsWindowVisible());
  EXPECT_EQ(window.GetWholePicture().size(), picture.size());
}

}  // namespace
}  // namespace diagram_test
