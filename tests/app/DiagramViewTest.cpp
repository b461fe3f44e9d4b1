// The diagram windows as views: scrolling over the whole picture, zoom
// limits, the right-click menu and its keys, the layered layout, and the
// pictures and DOT files they save.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/res/ResourceIds.h"
#include "automata/Dfa.h"
#include "diagrams/graphviz/GraphvizLayout.h"
#include "tests/app/DiagramTestSupport.h"
#include "tests/diagrams/DrawOps.h"
#include "tests/support/FileDialogAnswer.h"
#include "winlib/ImageDC.h"
#include "winlib/Menu.h"
#include "winlib/testing/Testing.h"

namespace diagram_test {
namespace {

using namespace diagram_colour;

// Builds a path under /tmp that includes the process id, so test processes running at the same
// time never share files. The name is appended as given, extension included, so the save tests can
// choose the extension they need.
CString TempPath(const CString& name) { return "/tmp/orvex-view-" + std::to_string(getpid()) + "-" + name; }

// Reads the file in binary mode and returns its whole content. The find checks below then work on
// the exact bytes the save wrote.
CString ReadAll(const CString& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// A half-open test that excludes the right and bottom edges, as CRect does. For example,
// {0,0,10,10} contains (9,9) but not (10,5).
bool Contains(const CRect& outer, int x, int y) {
  return x >= outer.left && x < outer.right && y >= outer.top && y < outer.bottom;
}

class DiagramViewTest : public DiagramWindowTest {
 protected:
  // The layout chosen from the menu is kept for the whole session, and the layered-layout test
  // below shows it carrying over to the next window. Resetting it to Classic here stops a Layered
  // choice from leaking into later tests.
  void TearDown() override {
    CAutomatonDlg::SetSessionLayout(CAutomatonDlg::Classic);
    DiagramWindowTest::TearDown();
  }
};

TEST_F(DiagramViewTest, A20StateDfaOpensAtTheOriginAndScrollsToItsFirstAndLastState) {
  CDfaDlg& window = ShowDfa(20);
  ASSERT_TRUE(window.IsWindowVisible());
  EXPECT_EQ(window.GetZoom(), 1.0);
  EXPECT_EQ(window.GetScrollPosition(), (CPoint{0, 0}));
  // These are the x positions where the test expects q0 and q19. q0 is at 70*(0-10+6) = -280 and
  // q19 is at 70*(19-10+6) = 1050. q0 lies left of the origin, so the extent has to reach into
  // negative x.
  const int first = 70 * (0 - 10 + 6), last = 70 * (19 - 10 + 6);
  const CRect extent = window.GetPictureExtent();
  EXPECT_LT(extent.left, first - 20);  // the states at negative x are in it
  EXPECT_GT(extent.right, last + 20);

  // GetVisiblePicture is in picture coordinates, while the grabbed image is in client pixels. A
  // point's pixel x is therefore its picture x minus the scroll position. For example, with a
  // scroll x of -300, q0 at -280 lands on client pixel 20.
  window.ScrollTo(CPoint{extent.left, 0});
  EXPECT_TRUE(Contains(window.GetVisiblePicture(), first, 130));
  CPixelImage image = GrabClientArea(&window);
  EXPECT_EQ(image.GetPixel(first - window.GetScrollPosition().x, 137), kGreen) << "q0, the start state";

  // The request is the extent's right edge itself. The check that q19 is in view relies on
  // ScrollTo keeping the view inside the picture.
  window.ScrollTo(CPoint{extent.right, 0});
  EXPECT_TRUE(Contains(window.GetVisiblePicture(), last, 130));
  image = GrabClientArea(&window);
  EXPECT_EQ(image.GetPixel(last - window.GetScrollPosition().x, 137), kRed) << "q19";
  // The pixel 20 above the point checked for the state colour must be yellow, which the layered
  // test below uses as the mark of a final state.
  EXPECT_EQ(image.GetPixel(last - window.GetScrollPosition().x, 117), kYellow) << "q19 is final";
}

TEST_F(DiagramViewTest, FitShowsTheWholePictureAndActualSizeComesBack) {
  CDfaDlg& window = ShowDfa(20);
  // With 20 states the picture is wider than the window, so fitting must drop the zoom below 1.
  // The visible picture then spans the whole extent.
  window.ZoomToFit();
  const CRect extent = window.GetPictureExtent();
  const CRect visible = window.GetVisiblePicture();
  EXPECT_LT(window.GetZoom(), 1.0);
  EXPECT_LE(visible.left, extent.left);
  EXPECT_GE(visible.right, extent.right);
  // The zoom returns exactly to 1.0, so the check uses EXPECT_EQ rather than an approximate
  // comparison.
  window.ZoomActualSize();
  EXPECT_EQ(window.GetZoom(), 1.0);
}

TEST_F(DiagramViewTest, ZoomStaysWithinItsLimitsAndATinyWindowKeepsWorking) {
  CDfaDlg& window = ShowDfa(5);
  // Values above or below the limits are clamped, and zero and negatives go to kMinZoom. NaN and
  // infinity are ignored and leave the previous zoom, which is the 2.0 set by the case before. The
  // order of these rows therefore matters.
  const struct {
    double asked, got;
  } cases[] = {{1000.0, CScrollDialog::kMaxZoom},
               {0.0, CScrollDialog::kMinZoom},
               {-3.0, CScrollDialog::kMinZoom},
               {2.0, 2.0},
               {NAN, 2.0},
               {INFINITY, 2.0}};
  for (const auto& c : cases) {
    window.SetZoom(c.asked);
    EXPECT_EQ(window.GetZoom(), c.got) << c.asked;
  }
  // Forty steps are expected to reach kMaxZoom and stay there, so ZoomIn has to clamp instead of
  // overshooting.
  for (int i = 0; i < 40; ++i) window.ZoomIn();
  EXPECT_EQ(window.GetZoom(), CScrollDialog::kMaxZoom);
  CRect frame;
  window.GetWindowRect(&frame);
  // Shrinking the window to 1x1 can leave a client area of no width. Fitting and a far scroll must
  // still leave the window shown and the zoom at or above kMinZoom.
  window.MoveWindow(frame.left, frame.top, 1, 1);
  CRect client;
  window.GetClientRect(&client);
  EXPECT_GE(client.Width(), 0);
  window.ZoomToFit();
  window.ScrollTo(CPoint{100000, 100000});
  EXPECT_TRUE(window.IsWindowVisible());
  EXPECT_GE(window.GetZoom(), CScrollDialog::kMinZoom);
}

TEST_F(DiagramViewTest, TheMenuListsEveryActionWithItsShortcutAndTheKeysRunThem) {
  CDfaDlg& window = ShowDfa(3);
  std::vector<CString> texts;
  // The handler receives the menu that was built, records each item's text and returns
  // ID_VIEW_ZOOM_IN as the chosen command. The window therefore runs Zoom In once.
  SetPopupMenuHandler([&](const CMenu& menu) {
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) texts.push_back(menu.GetMenuString(i));
    return ID_VIEW_ZOOM_IN;
  });
  // (-1,-1) is the point Windows reports for a context menu opened from the keyboard, so the
  // window has to place the menu itself.
  window.OnContextMenu(CPoint{-1, -1});
  // The handler is cleared here so that no later popup gets an automatic answer.
  SetPopupMenuHandler(nullptr);
  // The texts must match exactly. '&' marks the access letter and a tab separates the shortcut, so
  // renaming an item or changing its key means changing this list too.
  for (const char* expected :
       {"Zoom &In\tCtrl++", "Zoom &Out\tCtrl+-", "&Actual Size\tCtrl+0", "&Fit to Window\tCtrl+F",
        "&Copy Picture\tCtrl+C", "&Save Picture (PNG, SVG, PDF)...\tCtrl+S", "&Print...\tCtrl+P",
        "Save as &DOT...\tCtrl+Shift+S", "C&lassic Layout", "La&yered Layout (Graphviz)"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
  }
  // Zoom In ran once from 1.0, so the zoom is now exactly one kZoomStep. Ctrl+0 and Ctrl with the
  // keypad minus then return it to 1.0 and to 1/kZoomStep.
  EXPECT_DOUBLE_EQ(window.GetZoom(), CScrollDialog::kZoomStep);
  SendKeyToWindow(&window, '0', MOD_CONTROL);
  EXPECT_EQ(window.GetZoom(), 1.0);
  SendKeyToWindow(&window, VK_SUBTRACT, MOD_CONTROL);
  EXPECT_DOUBLE_EQ(window.GetZoom(), 1.0 / CScrollDialog::kZoomStep);
  // Esc is sent with no modifier and must leave the automaton window open.
  SendKeyToWindow(&window, VK_ESCAPE);
  EXPECT_TRUE(window.IsWindowVisible()) << "Esc does not close a diagram window";
}

TEST_F(DiagramViewTest, TheLayeredLayoutIsChosenFromTheMenuAndRememberedForTheSession) {
  CDfaDlg& window = ShowDfa(4);
  SetPopupMenuHandler([](const CMenu&) { return ID_LAYOUT_LAYERED; });
  window.OnContextMenu(CPoint{-1, -1});
  SetPopupMenuHandler(nullptr);
  EXPECT_EQ(window.GetShownLayout(), CAutomatonDlg::Layered);
  std::vector<CString> names;
  // Texts drawn on green or red are the state names, with green for the start state and red for
  // the others. The layered drawing is expected to list q0 to q3 in order.
  for (const Txt& t : TextsOf(window.GetKeptPicture()))
    if (t.bk == kGreen || t.bk == kRed) names.push_back(t.text);
  EXPECT_EQ(names, (std::vector<CString>{"q0", "q1", "q2", "q3"}));
  // The next window opens in it too.
  Main().OnNfaShow();
  EXPECT_EQ(Main().m_dlgNfa.GetShownLayout(), CAutomatonDlg::Layered);
  // Setting one window back to Classic also resets the session layout, and its redrawn picture is
  // checked by the colour of its first box.
  window.SetLayout(CAutomatonDlg::Classic);
  EXPECT_EQ(CAutomatonDlg::GetSessionLayout(), CAutomatonDlg::Classic);
  EXPECT_EQ(BoxesOf(window.GetKeptPicture()).front().brush, kLavender);
}

// The layered picture of a small DFA, call by call.
TEST(LayeredDiagram, DrawsEveryStateAndLabelOnceInsideThePictureWithoutOverlaps) {
  // q0 reaches q1 on both a and b, so the drawing merges them into one label, "a,b". Sorted, the
  // labels are "a" (q2's loop), "a,b", "b" (q1 to q2) and "b" (q2 to q3).
  CDfa dfa;
  for (const char* s : {"q0", "q1", "q2", "q3"}) dfa.AddState(s);
  dfa.AddSymbol('a');
  dfa.AddSymbol('b');
  dfa.AddTransition("q0", 'a', "q1");
  dfa.AddTransition("q0", 'b', "q1");
  dfa.AddTransition("q1", 'b', "q2");
  dfa.AddTransition("q2", 'a', "q2");
  dfa.AddTransition("q2", 'b', "q3");
  dfa.SetStartState("q0");
  // Index 3 is the fourth state added, q3, and it is made final through the member directly.
  dfa.m_states[3].m_bFinal = true;
  // This CDC keeps the draw calls it receives, and the test reads them back with GetOps.
  CDC dc;
  CString reason;
  // On failure DrawLayeredDiagram returns false and fills the reason, which the assertion prints.
  ASSERT_TRUE(DrawLayeredDiagram(dfa, dc, DfaDiagramScheme(), reason)) << reason;
  const std::vector<CDrawOp>& ops = dc.GetOps();
  const std::vector<Box> boxes = BoxesOf(ops);
  // The first box drawn is the frame in lavender, and every other draw operation must fall inside
  // it.
  const Box frame = boxes.front();
  EXPECT_EQ(frame.brush, kLavender);
  std::vector<CString> names, labels;
  // Texts on a lavender background are edge labels, and all other texts are state names.
  for (const Txt& t : TextsOf(ops)) (t.bk == kLavender ? labels : names).push_back(t.text);
  EXPECT_EQ(names, (std::vector<CString>{"q0", "q1", "q2", "q3"}));
  std::sort(labels.begin(), labels.end());
  EXPECT_EQ(labels, (std::vector<CString>{"a", "a,b", "b", "b"}));
  for (const CDrawOp& op : ops) {
    const CRect b = GetDrawOpBounds(op);
    // The +1 lets an operation's right or bottom bound reach one past the frame's x2 or y2.
    EXPECT_TRUE(b.left >= frame.x1 && b.right <= frame.x2 + 1 && b.top >= frame.y1 && b.bottom <= frame.y2 + 1)
        << op.kind << " at " << op.x1 << "," << op.y1;
  }
  // Green and red boxes are states and yellow boxes are final-state rings. There must be four
  // states with the start state first and green, and only one ring, because only q3 is final.
  std::vector<Box> states, rings;
  for (const Box& b : boxes) {
    if (b.brush == kGreen || b.brush == kRed) states.push_back(b);
    if (b.brush == kYellow) rings.push_back(b);
  }
  ASSERT_EQ(states.size(), 4u);
  EXPECT_EQ(states[0].brush, kGreen);
  EXPECT_EQ(rings.size(), 1u);
  for (std::size_t i = 0; i < states.size(); ++i)
    for (std::size_t j = i + 1; j < states.size(); ++j) {
      // Two boxes count as apart when one lies wholly left of, right of, above or below the other.
      // Shared edges count as apart, for example x2 = 50 beside x1 = 50.
      const bool apart = states[i].x2 <= states[j].x1 || states[j].x2 <= states[i].x1 || states[i].y2 <= states[j].y1 ||
                         states[j].y2 <= states[i].y1;
      EXPECT_TRUE(apart) << i << " and " << j;
    }
}

TEST_F(DiagramViewTest, SavedPicturesAndDotFilesHoldTheWholeAutomaton) {
  CDfaDlg& window = ShowDfa(20);
  // The PNG covers exactly the extent, so picture points shift by -extent.left and -extent.top.
  // For example, if extent.left is -320, q0 at -280 falls on image column 40.
  const CRect extent = window.GetPictureExtent();
  CString reason;
  const CString png = TempPath("dfa.png"), svg = TempPath("dfa.svg"), dot = TempPath("dfa.gv");
  ASSERT_TRUE(window.SavePictureAs(png, reason)) << reason;
  const CPixelImage image = LoadImageFile(png);
  EXPECT_EQ(image.width, extent.Width());
  EXPECT_EQ(image.height, extent.Height());
  const int first = 70 * (0 - 10 + 6) - extent.left, last = 70 * (19 - 10 + 6) - extent.left;
  EXPECT_EQ(image.GetPixel(first, 137 - extent.top), kGreen);
  EXPECT_EQ(image.GetPixel(last, 117 - extent.top), kYellow);
  EXPECT_EQ(image.GetPixel(first, 230 - extent.top), kLavender);

  ASSERT_TRUE(window.SavePictureAs(svg, reason)) << reason;
  const CString svgText = ReadAll(svg);
  EXPECT_NE(svgText.find("<svg"), CString::npos);
  EXPECT_NE(svgText.find("</svg>"), CString::npos);
  // Each name is searched between '>' and '<', so q1 cannot match inside q10.
  for (int i = 0; i < 20; ++i) EXPECT_NE(svgText.find(">q" + std::to_string(i) + "<"), CString::npos) << i;

  // Through the menu's dialog, as a student would.
  FileDialogAnswer files({dot});
  // The queued path answers the file dialog, so SaveDot writes to dot without any interaction.
  ASSERT_TRUE(window.SaveDot());
  const CString dotText = ReadAll(dot);
  // Quoting each name keeps "q1" from matching inside "q10".
  for (int i = 0; i < 20; ++i) EXPECT_NE(dotText.find("\"q" + std::to_string(i) + "\""), CString::npos) << i;
  // ShowDfa(20) is expected to link each state to the next on 'a', except the last edge, which is
  // on 'b'. For i = 17, 19 < 20 gives "a". For i = 18, 20 < 20 fails, so q18 to q19 gives "b".
  for (int i = 0; i + 1 < 20; ++i) {
    const CString label = i + 2 < 20 ? "a" : "b";
    const CString edge =
        "\"q" + std::to_string(i) + "\" -> \"q" + std::to_string(i + 1) + "\" [label=\"" + label + "\"]";
    EXPECT_NE(dotText.find(edge), CString::npos) << edge;
  }
  // The files are removed only if every ASSERT above passed, because a fatal failure ends the test
  // early.
  std::remove(png.c_str());
  std::remove(svg.c_str());
  std::remove(dot.c_str());
}

TEST_F(DiagramViewTest, FailedSavesSayWhyAndLeaveNoFile) {
  CDfaDlg& window = ShowDfa(3);
  const struct {
    CString path;
    const char* why;
  } cases[] = {
      {"/nonexistent-folder/x.png", "no such folder"},
      {"/proc/orvex.svg", "a folder that cannot be written"},
      {TempPath("noextension"), "a name without .png, .svg or .pdf"},
      {TempPath("picture.jpg"), "another extension"},
  };
  // Each refused path must return false, give a non-empty reason and leave no file. An ifstream
  // that is not good shows that nothing was written.
  for (const auto& c : cases) {
    CString reason;
    EXPECT_FALSE(window.SavePictureAs(c.path, reason)) << c.why;
    EXPECT_FALSE(reason.empty()) << c.why;
    EXPECT_FALSE(std::ifstream(c.path).good()) << c.why;
  }
  // Through the dialog: an error box names the file and the reason; the
  // window stays.
  MessageBoxRecorder boxes;
  FileDialogAnswer files({"/nonexistent-folder/x.svg"});
  // On failure through the dialog, one error box names the chosen path and SavePicture returns
  // false.
  EXPECT_FALSE(window.SavePicture());
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_NE(boxes.Last().text.find("/nonexistent-folder/x.svg"), CString::npos);
  EXPECT_EQ(boxes.Last().type, kErrorBox);
  EXPECT_TRUE(window.IsWindowVisible());
  // DOT text is written only under a DOT name: a picture's extension is
  // refused as Save Picture refuses .jpg, and a bare name gets .gv.
  for (const char* name : {"picture.svg", "picture.png", "picture.gv.txt", "noextension."}) {
    const CString path = TempPath(name);
    CString reason;
    EXPECT_FALSE(window.SaveDotAs(path, reason)) << name;
    EXPECT_NE(reason.find(".gv or .dot"), CString::npos) << name;
    EXPECT_FALSE(std::ifstream(path).good()) << name;
  }
  {
    // The recorder lives for the whole test, so this second error box brings the count to 2. The
    // box must name the file and give the hint about .gv or .dot.
    FileDialogAnswer dotFiles({TempPath("automaton.png")});
    EXPECT_FALSE(window.SaveDot());
    ASSERT_EQ(boxes.Count(), 2);
    EXPECT_NE(boxes.Last().text.find("automaton.png"), CString::npos);
    EXPECT_NE(boxes.Last().text.find("Choose a name ending in .gv or .dot."), CString::npos);
    EXPECT_EQ(boxes.Last().type, kErrorBox);
  }
  // "upper.DOT" is saved under its own name, so the extension check ignores case. A name with no
  // dot gets ".gv" added, so "plain" is saved as "plain.gv".
  for (const char* name : {"upper.DOT", "plain"}) {
    FileDialogAnswer dotFiles({TempPath(name)});
    ASSERT_TRUE(window.SaveDot()) << name;
    const CString saved = TempPath(name == CString("plain") ? "plain.gv" : name);
    EXPECT_NE(ReadAll(saved).find("digraph"), CString::npos) << name;
    std::remove(saved.c_str());
  }
  // An empty picture makes no image.
  CImageDC empty(CImageDC::Svg, CRect{});
  CString reason;
  EXPECT_FALSE(empty.IsReady(reason));
  EXPECT_FALSE(reason.empty());
}

// The tree of "abbab" runs right, one level per step, from the root at 400;
// its last terminal would lie beyond the window's right edge at the origin,
// so the window opens with the whole tree in view, and scrolls to it too.
TEST_F(DiagramViewTest, AWideDerivationTreeScrollsToItsLastTerminal) {
  Main().m_grammar = MakeGrammar("S", "ab", 'S', {"S->aS", "S->bS", "S->a", "S->b"});
  CDerivationTreeDlg& tree = Main().m_dlgDerivationTree;
  CDerivationList steps;
  steps.push_back({"S->aS", "S->bS", "S->bS", "S->aS", "S->b"});
  tree.Show(
      std::make_shared<const CSubstringRunResult>("abbab", CTextList(), false, CTextList{"abbab"}, std::move(steps)), 0,
      &Main());
  ASSERT_TRUE(tree.IsWindowVisible());
  CRect client;
  tree.GetClientRect(&client);
  // The last step hangs b at (560 - 20, 4 * 50 + 100).
  const int x = 540, y = 300;
  // The check guarantees the glyph lies beyond the client area, so the case really needs
  // scrolling.
  ASSERT_GT(x + 5, client.right);
  const CRect opened = tree.GetVisiblePicture();
  // The opening view must span from x 360 or less to past 545.
  EXPECT_TRUE(opened.left <= 360 && x + 5 < opened.right) << "opened with every level's terminal in view";
  // Scrolling back to the origin first makes ScrollToCentre actually move the view.
  tree.ScrollTo(CPoint{0, 0});
  tree.ScrollToCentre(CPoint{x, y});
  EXPECT_TRUE(Contains(tree.GetVisiblePicture(), x, y));
  const CPixelImage image = GrabClientArea(&tree);
  bool red = false;
  const CPoint at = tree.GetScrollPosition();
  // Any red pixel in an 8 by 13 block from the point counts, rather than one exact pixel of the
  // glyph.
  for (int dx = 0; dx < 8; ++dx)
    for (int dy = 0; dy < 13; ++dy) red = red || image.GetPixel(x + dx - at.x, y + dy - at.y) == kRed;
  EXPECT_TRUE(red) << "the red b is on the screen";
}

TEST_F(DiagramViewTest, EscClosesTheDerivationTreeAsItsCloseBoxDoesButNotAnAutomatonWindow) {
  Main().m_grammar = MakeGrammar("S", "ab", 'S', {"S->aS", "S->b"});
  CDerivationTreeDlg& tree = Main().m_dlgDerivationTree;
  CDerivationList steps;
  steps.push_back({"S->aS", "S->b"});
  tree.Show(std::make_shared<const CSubstringRunResult>("ab", CTextList(), false, CTextList{"ab"}, std::move(steps)), 0,
            &Main());
  ASSERT_TRUE(tree.IsWindowVisible());
  SendKeyToWindow(&tree, VK_ESCAPE);
  // The check passes whether Esc destroyed the tree window or only hid it.
  EXPECT_FALSE(tree.IsWindow() && tree.IsWindowVisible());
  CDfaDlg& dfa = ShowDfa(2);
  SendKeyToWindow(&dfa, VK_ESCAPE);
  EXPECT_TRUE(dfa.IsWindowVisible()) << "Esc belongs to the automaton window's steps and runs";
}

}  // namespace
}  // namespace diagram_test
