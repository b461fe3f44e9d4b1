// A string run in a window that scrolls, zooms and switches layout: the
// marks sit on the states as each layout draws them, the view follows the
// run to states out of sight, a change of layout keeps the run, and the
// input strip and status lines stay at the window's edges in client pixels.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/res/ResourceIds.h"
#include "diagrams/RunOverlay.h"
#include "tests/app/DiagramTestSupport.h"
#include "tests/diagrams/DrawOps.h"
#include "winlib/testing/Testing.h"

namespace diagram_test {
namespace {

using namespace diagram_colour;

// S -a-> A -a-> ... -b-> a final state: a DFA of 12 states q0 ... q11 in
// one row, far wider than the window; "aaaaaaaaaab" ends in q11.
CGrammar LongChain() {
  const CString vars = "SABCDEFGHIJ";
  std::vector<CString> p;
  for (std::size_t i = 0; i + 1 < vars.size(); ++i) p.push_back(CString(1, vars[i]) + "->a" + vars[i + 1]);
  p.push_back("J->b");
  return MakeGrammar(vars, "ab", 'S', p);
}
const CString kInput = "aaaaaaaaaab";

// The box of the current state's ring: the overlay's 3-pixel pink lines.
CRect RingBox(const std::vector<CDrawOp>& overlay) {
  CRect box{1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
  for (const CDrawOp& op : overlay) {
    if (op.kind != CDrawOp::Line || op.penColor != kRunMarkColor || op.penWidth != 3) continue;
    box.left = std::min({box.left, op.x1, op.x2});
    box.right = std::max({box.right, op.x1, op.x2});
    box.top = std::min({box.top, op.y1, op.y2});
    box.bottom = std::max({box.bottom, op.y1, op.y2});
  }
  return box;
}

// Where the picture writes a state's name (on its red or green ellipse).
CPoint NameCentre(const std::vector<CDrawOp>& picture, const CString& name) {
  for (const CDrawOp& op : picture) {
    if (op.kind == CDrawOp::Text && op.text == name && (op.bkColor == kRed || op.bkColor == kGreen)) {
      return CPoint{(op.x1 + op.x2) / 2, (op.y1 + op.y2) / 2};
    }
  }
  ADD_FAILURE() << "no state " << name;
  return CPoint{};
}

bool Around(const CRect& ring, const CPoint& p) {
  return ring.left < p.x && p.x < ring.right && ring.top < p.y && p.y < ring.bottom;
}

// The panel's "Step k of n" line.
const CDrawOp* StepLine(const std::vector<CDrawOp>& panel) {
  for (const CDrawOp& op : panel) {
    if (op.kind == CDrawOp::Text && op.text.rfind("Step ", 0) == 0) return &op;
  }
  return nullptr;
}

class RunViewTest : public DiagramWindowTest {
 protected:
  CDfaDlg& RunInDfa(CAutomatonDlg::Layout layout) {
    CAutomatonDlg::SetSessionLayout(layout);
    Main().m_grammar = LongChain();
    Main().m_dlgString.m_bAccepted = true;
    Main().m_dlgString.m_strLastAccepted = kInput;
    Main().m_dlgString.m_strInput = kInput;
    ChooseDfaShow();
    CDfaDlg& dfa = Main().m_dlgDfa;
    EXPECT_EQ(dfa.GetShownLayout(), layout);
    SendKeyToWindow(&dfa, 'R', MOD_CONTROL);
    EXPECT_TRUE(dfa.GetDiagramRun().IsActive());
    return dfa;
  }
  void TearDown() override {
    CAutomatonDlg::SetSessionLayout(CAutomatonDlg::Classic);
    DiagramWindowTest::TearDown();
  }
};

TEST_F(RunViewTest, TheRingSitsOnTheStateInEitherLayoutAndTheViewFollowsTheRun) {
  for (const CAutomatonDlg::Layout layout : {CAutomatonDlg::Classic, CAutomatonDlg::Layered}) {
    CDfaDlg& dfa = RunInDfa(layout);
    EXPECT_TRUE(Around(RingBox(dfa.GetOverlayPicture()), NameCentre(dfa.GetKeptPicture(), "q0"))) << layout;
    SendKeyToWindow(&dfa, VK_END);
    const CPoint last = NameCentre(dfa.GetKeptPicture(), "q11");
    EXPECT_TRUE(Around(RingBox(dfa.GetOverlayPicture()), last)) << layout;
    const CRect shown = dfa.GetVisiblePicture();
    EXPECT_TRUE(shown.left <= last.x && last.x < shown.right && shown.top <= last.y && last.y < shown.bottom)
        << "the view scrolled to q11 in layout " << layout;
    // ... and not under the texts at the top (the layered picture starts
    // at the picture's top edge, so the view moved beyond it).
    int stripBottom = 0;
    for (const CDrawOp& op : dfa.GetViewPanel()) {
      if (op.y1 < 100) stripBottom = std::max(stripBottom, op.y2);
    }
    for (const CString& name : {CString("q0"), CString("q11")}) {
      SendKeyToWindow(&dfa, name == "q0" ? VK_HOME : VK_END);
      const int y = NameCentre(dfa.GetKeptPicture(), name).y - dfa.GetVisiblePicture().top;
      EXPECT_GT(y - 10, stripBottom) << name << " in layout " << layout;
    }
  }
}

TEST_F(RunViewTest, NoStateOfASmallPictureLiesUnderThePanelAtAnyStepTheVerdictsIncluded) {
  for (const CAutomatonDlg::Layout layout : {CAutomatonDlg::Classic, CAutomatonDlg::Layered}) {
    CAutomatonDlg::SetSessionLayout(layout);
    Main().m_grammar = MakeGrammar("SA", "ab", 'S', {"S->abA", "A->bA", "A->ab", "S->@"});
    Main().m_dlgString.m_bAccepted = true;
    Main().m_dlgString.m_strLastAccepted = "abbab";
    Main().m_dlgString.m_strInput = "abbab";
    ChooseDfaShow();
    CDfaDlg& dfa = Main().m_dlgDfa;
    SendKeyToWindow(&dfa, 'R', MOD_CONTROL);
    ASSERT_TRUE(dfa.GetDiagramRun().IsActive());
    for (int step = 0; step <= dfa.GetDiagramRun().GetRun()->GetLastStep(); ++step) {
      if (step > 0) SendKeyToWindow(&dfa, VK_RIGHT);
      CRect client;
      dfa.GetClientRect(&client);
      const int middle = (client.top + client.bottom) / 2;
      int bandTop = client.top;
      int bandBottom = client.bottom;
      for (const CDrawOp& op : dfa.GetViewPanel()) {
        if (op.y1 < middle)
          bandTop = std::max(bandTop, op.y2);
        else
          bandBottom = std::min(bandBottom, op.y1);
      }
      const CRect shown = dfa.GetVisiblePicture();
      const double zoom = dfa.GetZoom();
      for (const CDrawOp& op : dfa.GetKeptPicture()) {
        if (op.kind != CDrawOp::Text || (op.bkColor != kRed && op.bkColor != kGreen)) continue;
        const double top = (op.y1 - 5 - shown.top) * zoom;  // the ellipse reaches 5 pixels above the name
        const double bottom = (op.y2 + 5 - shown.top) * zoom;
        EXPECT_GE(top, bandTop) << op.text << " under the input strip at step " << step << ", layout " << layout;
        EXPECT_LE(bottom, bandBottom) << op.text << " under the status lines at step " << step << ", layout " << layout;
      }
    }
  }
}

TEST_F(RunViewTest, AChangeOfLayoutKeepsTheRunAndMovesItsMarks) {
  CDfaDlg& dfa = RunInDfa(CAutomatonDlg::Classic);
  for (int i = 0; i < 3; ++i) SendKeyToWindow(&dfa, VK_RIGHT);
  ASSERT_TRUE(dfa.SetLayout(CAutomatonDlg::Layered));
  ASSERT_TRUE(dfa.GetDiagramRun().IsActive());
  EXPECT_EQ(dfa.GetDiagramRun().GetStep(), 3);
  EXPECT_TRUE(Around(RingBox(dfa.GetOverlayPicture()), NameCentre(dfa.GetKeptPicture(), "q3")));
  ASSERT_TRUE(dfa.SetLayout(CAutomatonDlg::Classic));
  EXPECT_EQ(dfa.GetDiagramRun().GetStep(), 3);
  EXPECT_TRUE(Around(RingBox(dfa.GetOverlayPicture()), NameCentre(dfa.GetKeptPicture(), "q3")));
}

TEST_F(RunViewTest, TheTextsStayInClientPixelsWhateverTheViewAndAreNoPartOfThePicture) {
  CDfaDlg& dfa = RunInDfa(CAutomatonDlg::Classic);
  CRect client;
  dfa.GetClientRect(&client);
  const CDrawOp* line = StepLine(dfa.GetViewPanel());
  ASSERT_NE(line, nullptr);
  const CDrawOp at = *line;
  EXPECT_LT(at.y2, client.bottom);
  struct Move {
    const char* what;
    void (*apply)(CDfaDlg&);
  } const moves[] = {
      {"zoomed out", [](CDfaDlg& w) { w.ZoomOut(); }},
      {"fitted", [](CDfaDlg& w) { w.ZoomToFit(); }},
      {"zoomed in", [](CDfaDlg& w) { w.SetZoom(3.0); }},
      {"scrolled",
       [](CDfaDlg& w) {
         w.ScrollTo(CPoint{300, 40});
       }},
  };
  for (const Move& m : moves) {
    m.apply(dfa);
    const CDrawOp* now = StepLine(dfa.GetViewPanel());
    ASSERT_NE(now, nullptr) << m.what;
    EXPECT_EQ((CPoint{now->x1, now->y1}), (CPoint{at.x1, at.y1})) << m.what;
  }
  for (const CDrawOp& op : dfa.GetWholePicture()) {
    EXPECT_FALSE(op.kind == CDrawOp::Text && op.text.rfind("Step ", 0) == 0) << "the panel is not saved";
  }
  // Fit to Window fits the picture between the texts.
  int stripBottom = 0, statusTop = client.bottom;
  for (const CDrawOp& op : dfa.GetViewPanel()) {
    if (op.y1 < client.bottom / 2)
      stripBottom = std::max(stripBottom, op.y2);
    else
      statusTop = std::min(statusTop, op.y1);
  }
  dfa.ZoomToFit();
  const CRect extent = dfa.GetPictureExtent();
  const double zoom = dfa.GetZoom();
  const CPoint origin = dfa.GetScrollPosition();
  EXPECT_GE((extent.top - origin.y) * zoom, stripBottom - 1);
  EXPECT_LE((extent.bottom - origin.y) * zoom, statusTop + 1);
  SendKeyToWindow(&dfa, VK_ESCAPE);
  EXPECT_TRUE(dfa.GetViewPanel().empty());
  EXPECT_TRUE(dfa.GetOverlayPicture().empty());
}

}  // namespace
}  // namespace diagram_test
