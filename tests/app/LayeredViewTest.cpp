// The layered picture of large automata in the automaton windows: no
// refusal up to a thousand states, a layout that Esc cancels (the classic
// picture and the window stay), the framing (the start state in view on
// opening, Fit to Window fitting the whole picture with no unpainted band,
// small pictures centred and enlarged by Fit), and every name inside its
// ellipse.
#include <gtest/gtest.h>

#include <string>

#include "app/res/ResourceIds.h"
#include "automata/Dfa.h"
#include "diagrams/graphviz/GraphvizLayout.h"
#include "tests/app/DiagramTestSupport.h"
#include "tests/diagrams/DrawOps.h"
#include "tests/support/MessageBoxRecorder.h"
#include "winlib/ProgressJob.h"
#include "winlib/testing/Testing.h"

namespace diagram_test {
namespace {

using namespace diagram_colour;

CString Name(int i) { return "q" + std::to_string(i); }

// A dense DFA over a and b whose arrows reach far across the states:
// i -a-> i+1, i -b-> 2i (mod n), every seventh state final.
CDfa DoublingDfa(int n) {
  CDfa dfa;
  dfa.AddSymbol('a');
  dfa.AddSymbol('b');
  for (int i = 0; i < n; ++i) dfa.AddState(Name(i));
  for (int i = 0; i < n; ++i) {
    dfa.AddTransition(Name(i), 'a', Name((i + 1) % n));
    dfa.AddTransition(Name(i), 'b', Name(2 * i % n));
    if (i % 7 == 0) dfa.SetFinalState(Name(i));
  }
  dfa.SetStartState(Name(0));
  return dfa;
}

// The names drawn on a state's ellipse (green or red), in drawing order.
std::vector<Txt> StateNames(const std::vector<CDrawOp>& ops) {
  std::vector<Txt> names;
  for (const Txt& t : TextsOf(ops))
    if (t.bk == kGreen || t.bk == kRed) names.push_back(t);
  return names;
}

class LayeredViewTest : public DiagramWindowTest {
 protected:
  // The DFA window of a small grammar, then `dfa` handed to it as its owner
  // hands over a new automaton (drawn classic first, as the owner draws).
  CDfaDlg& ShowInDfaWindow(CDfa dfa) {
    Main().m_grammar = MakeGrammar("S", "ab", 'S', {"S->aS", "S->b"});
    ChooseDfaShow();
    CDfaDlg& window = Main().m_dlgDfa;
    dfa.Draw(&window);
    window.ShowAutomaton(std::move(dfa));
    return window;
  }
  void TearDown() override {
    SetProgressDelayForTests(-1);
    SetProgressShownHookForTests(nullptr);
    CAutomatonDlg::SetSessionLayout(CAutomatonDlg::Classic);
    DiagramWindowTest::TearDown();
  }
};

TEST_F(LayeredViewTest, AThousandStatesAreLaidOutWithEveryNameDrawnOnce) {
  CAutomatonDlg::SetSessionLayout(CAutomatonDlg::Layered);
  MessageBoxRecorder boxes;
  CDfaDlg& window = ShowInDfaWindow(DoublingDfa(1000));
  EXPECT_EQ(boxes.Count(), 0) << (boxes.Count() > 0 ? boxes.Last().text : "");
  EXPECT_EQ(window.GetShownLayout(), CAutomatonDlg::Layered);
  std::vector<CString> names;
  for (const Txt& t : StateNames(window.GetKeptPicture())) names.push_back(t.text);
  ASSERT_EQ(names.size(), 1000u);
  for (int i = 0; i < 1000; ++i) EXPECT_EQ(names[static_cast<std::size_t>(i)], Name(i));
}

TEST_F(LayeredViewTest, EscInTheProgressWindowKeepsTheClassicPictureAndTheWindow) {
  CDfaDlg& window = ShowInDfaWindow(DoublingDfa(600));
  const std::vector<CDrawOp> classic = window.GetKeptPicture();
  ASSERT_FALSE(classic.empty());
  SetProgressDelayForTests(0);
  CString shown;
  bool pressed = false;
  SetProgressShownHookForTests([&](const CString& text) {
    shown = text;
    pressed = PressEscInProgressWindow();
  });
  MessageBoxRecorder boxes;
  EXPECT_FALSE(window.SetLayout(CAutomatonDlg::Layered));
  EXPECT_EQ(shown, "Laying out 600 states... Esc cancels.");
  EXPECT_TRUE(pressed);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().text, "The layered layout was cancelled; the classic picture stays.");
  EXPECT_TRUE(window.IsWindowVisible());
  EXPECT_EQ(window.GetShownLayout(), CAutomatonDlg::Classic);
  EXPECT_EQ(CAutomatonDlg::GetSessionLayout(), CAutomatonDlg::Classic);
  // The classic picture is kept as it was.
  EXPECT_EQ(BoxesOf(window.GetKeptPicture()), BoxesOf(classic));
  EXPECT_EQ(TextsOf(window.GetKeptPicture()), TextsOf(classic));
  EXPECT_EQ(LinesOf(window.GetKeptPicture()), LinesOf(classic));
  ASSERT_NE(window.GetAutomaton(), nullptr);
  EXPECT_EQ(window.GetAutomaton()->m_nStates, 600);

  // Nothing is lost: asked again and left alone, the layout is made.
  SetProgressShownHookForTests(nullptr);
  EXPECT_TRUE(window.SetLayout(CAutomatonDlg::Layered));
  EXPECT_EQ(window.GetShownLayout(), CAutomatonDlg::Layered);
  EXPECT_EQ(StateNames(window.GetKeptPicture()).size(), 600u);
}

TEST_F(LayeredViewTest, ALargePictureOpensOnTheStartStateAndFitShowsItWholeWithoutABand) {
  CAutomatonDlg::SetSessionLayout(CAutomatonDlg::Layered);
  CDfaDlg& window = ShowInDfaWindow(DoublingDfa(256));
  ASSERT_EQ(window.GetShownLayout(), CAutomatonDlg::Layered);
  const std::vector<Txt> names = StateNames(window.GetKeptPicture());
  ASSERT_EQ(names.size(), 256u);
  const Txt& start = names.front();
  ASSERT_EQ(start.bk, kGreen);
  const CRect visible = window.GetVisiblePicture();
  EXPECT_TRUE(start.x >= visible.left && start.x < visible.right && start.y >= visible.top && start.y < visible.bottom)
      << "start state at " << start.x << "," << start.y << "; visible " << visible.left << "," << visible.top << "-"
      << visible.right << "," << visible.bottom;

  window.OnCommand(ID_VIEW_FIT);
  const CRect extent = window.GetPictureExtent();
  const CRect fitted = window.GetVisiblePicture();
  EXPECT_LE(fitted.left, extent.left);
  EXPECT_LE(fitted.top, extent.top);
  EXPECT_GE(fitted.right, extent.right);
  EXPECT_GE(fitted.bottom, extent.bottom);
  // Fitted exactly: the picture fills the client area in one direction.
  CRect client;
  window.GetClientRect(&client);
  const double zoom = window.GetZoom();
  EXPECT_TRUE(std::abs(extent.Width() * zoom - client.Width()) <= 1.5 ||
              std::abs(extent.Height() * zoom - client.Height()) <= 1.5)
      << "zoom " << zoom;
  // No band of the window's own colour: every pixel is the picture's.
  const CPixelImage image = GrabClientArea(&window);
  ASSERT_GT(image.width, 0);
  for (const CPoint p :
       {CPoint{0, 0}, CPoint{image.width - 1, 0}, CPoint{0, image.height - 1},
        CPoint{image.width - 1, image.height - 1}, CPoint{image.width / 2, 1}, CPoint{1, image.height / 2}}) {
    const COLORREF c = image.GetPixel(p.x, p.y);
    EXPECT_TRUE(c == kLavender || c == kBlack) << p.x << "," << p.y << ": " << std::hex << c;
  }
  // Zooming out goes as far as the whole picture needs, or the usual limit.
  for (int i = 0; i < 40; ++i) window.ZoomOut();
  EXPECT_DOUBLE_EQ(window.GetZoom(), std::min(zoom, CScrollDialog::kMinZoom));
}

TEST_F(LayeredViewTest, ASmallPictureIsCentredAndFitEnlargesIt) {
  CAutomatonDlg::SetSessionLayout(CAutomatonDlg::Layered);
  CDfaDlg& window = ShowInDfaWindow(DoublingDfa(3));
  ASSERT_EQ(window.GetShownLayout(), CAutomatonDlg::Layered);
  CRect client;
  window.GetClientRect(&client);
  const CRect extent = window.GetPictureExtent();
  ASSERT_LT(extent.Width(), client.Width());
  ASSERT_LT(extent.Height(), client.Height());
  const CRect visible = window.GetVisiblePicture();
  EXPECT_NEAR((visible.left + visible.right) / 2.0, (extent.left + extent.right) / 2.0, 1.0);
  EXPECT_NEAR((visible.top + visible.bottom) / 2.0, (extent.top + extent.bottom) / 2.0, 1.0);
  const CPixelImage image = GrabClientArea(&window);
  EXPECT_EQ(image.GetPixel(1, 1), kLavender) << "the picture's background around it";

  window.OnCommand(ID_VIEW_FIT);
  EXPECT_GT(window.GetZoom(), 1.0);
  const CRect fitted = window.GetVisiblePicture();
  EXPECT_LE(fitted.left, extent.left);
  EXPECT_GE(fitted.right, extent.right);
  EXPECT_LE(fitted.top, extent.top);
  EXPECT_GE(fitted.bottom, extent.bottom);

  // The classic picture goes back to the top-left corner and Fit's 100 % cap.
  window.SetLayout(CAutomatonDlg::Classic);
  window.OnCommand(ID_VIEW_FIT);
  EXPECT_LE(window.GetZoom(), 1.0);
  EXPECT_FALSE(window.IsCentredFraming());
}

// A quick layout draws its own straight arrows, loops and labels: all of
// them on the picture's background, for a layout of dot's arrows (300
// states) and one of the spanning tree alone (1,000 states).
TEST(LayeredQuickLayout, EverythingIsDrawnOnTheBackground) {
  for (const int n : {300, 1000}) {
    const CDfa dfa = DoublingDfa(n);  // q0 -b-> q0 is a loop
    CDC dc;
    CString reason;
    ASSERT_TRUE(DrawLayeredDiagram(dfa, dc, DfaDiagramScheme(), reason)) << reason;
    const std::vector<CDrawOp>& ops = dc.GetOps();
    const Box frame = BoxesOf(ops).front();
    ASSERT_EQ(frame.brush, kLavender);
    int outside = 0;
    for (const CDrawOp& op : ops) {
      const CRect b = GetDrawOpBounds(op);
      if (b.left < frame.x1 || b.right > frame.x2 + 1 || b.top < frame.y1 || b.bottom > frame.y2 + 1) ++outside;
    }
    EXPECT_EQ(outside, 0) << n << " states";
    EXPECT_EQ(StateNames(ops).size(), static_cast<std::size_t>(n));
  }
}

// Each name's text cell lies inside its state's ellipse, short names and
// merged ones alike, and short names keep the classic ellipse (20 pixels
// wider than the name).
TEST(LayeredNames, EveryNameLiesInsideItsEllipse) {
  CDfa dfa;
  const std::vector<CString> names = {"q0", "q1+q2", "q3+q4+q5+q6", "q7+q8+q9+q10+q11+q12", "D"};
  dfa.AddSymbol('a');
  for (const CString& name : names) dfa.AddState(name);
  for (std::size_t i = 0; i + 1 < names.size(); ++i) dfa.AddTransition(names[i], 'a', names[i + 1]);
  dfa.SetStartState(names[0]);
  dfa.SetFinalState(names[2]);
  CDC dc;
  CString reason;
  ASSERT_TRUE(DrawLayeredDiagram(dfa, dc, DfaDiagramScheme(), reason)) << reason;
  std::vector<Box> ellipses;
  for (const Box& b : BoxesOf(dc.GetOps()))
    if (b.kind == CDrawOp::Ellipse && (b.brush == kGreen || b.brush == kRed)) ellipses.push_back(b);
  const std::vector<Txt> texts = StateNames(dc.GetOps());
  ASSERT_EQ(ellipses.size(), names.size());
  ASSERT_EQ(texts.size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    const Box& e = ellipses[i];
    const Txt& t = texts[i];
    ASSERT_EQ(t.text, names[i]);
    const CSize size = dc.GetTextExtent(t.text);
    const double cx = (e.x1 + e.x2) / 2.0, cy = (e.y1 + e.y2) / 2.0;
    const double a = (e.x2 - e.x1) / 2.0, b = (e.y2 - e.y1) / 2.0;
    for (const CPoint corner : {CPoint{t.x, t.y}, CPoint{t.x + size.cx, t.y}, CPoint{t.x, t.y + size.cy},
                                CPoint{t.x + size.cx, t.y + size.cy}}) {
      const double dx = (corner.x - cx) / a, dy = (corner.y - cy) / b;
      EXPECT_LE(dx * dx + dy * dy, 1.0 + 1e-9) << t.text << " corner " << corner.x << "," << corner.y;
    }
    if (t.text == "q0" || t.text == "D") {
      EXPECT_EQ(e.x2 - e.x1, size.cx / 2 * 2 + 20) << t.text;
    }
  }
}

}  // namespace
}  // namespace diagram_test
