// "High-Contrast Labels" in the automaton windows' right-click menu: off at
// first (the classic picture), on darkens every label below 3:1 in the open
// NFA and DFA windows at once, in either layout, kept for windows opened
// later in the session; off again gives the classic picture back.
#include <gtest/gtest.h>

#include <vector>

#include "diagrams/classic/LabelContrast.h"
#include "tests/app/DiagramTestSupport.h"
#include "tests/app/GrammarDlgTestSupport.h"
#include "winlib/Menu.h"

namespace diagram_test {
namespace {

// The edge labels of a kept picture: one-letter texts on the background.
std::vector<CDrawOp> Labels(const std::vector<CDrawOp>& picture, COLORREF background) {
  std::vector<CDrawOp> labels;
  for (const CDrawOp& op : picture) {
    if (op.kind == CDrawOp::Text && op.bkColor == background && op.text.size() == 1 && op.text != ",") {
      labels.push_back(op);
    }
  }
  return labels;
}

// The same drawing calls, colours included.
bool SamePicture(const std::vector<CDrawOp>& a, const std::vector<CDrawOp>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const CDrawOp& x = a[i];
    const CDrawOp& y = b[i];
    if (x.kind != y.kind || x.x1 != y.x1 || x.y1 != y.y1 || x.x2 != y.x2 || x.y2 != y.y2 || x.text != y.text ||
        x.penColor != y.penColor || x.brushColor != y.brushColor || x.textColor != y.textColor ||
        x.bkColor != y.bkColor) {
      return false;
    }
  }
  return true;
}

class HighContrastLabelsTest : public DiagramWindowTest {
 protected:
  void TearDown() override {
    SetHighContrastLabels(false);
    CAutomatonDlg::SetSessionLayout(CAutomatonDlg::Classic);
    DiagramWindowTest::TearDown();
  }
  // Chooses the item of `window`'s right-click menu with command `id`;
  // returns whether it was there, and its check mark in `checked`.
  static bool ChooseFromMenu(CAutomatonDlg& window, int id, bool* checked = nullptr) {
    bool found = false;
    const PopupMenuHandler previous = SetPopupMenuHandler([&](const CMenu& menu) {
      for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        if (menu.GetMenuItemID(i) != id) continue;
        found = true;
        if (checked != nullptr) *checked = (menu.GetMenuState(i) & MF_CHECKED) != 0;
        EXPECT_EQ(menu.GetMenuString(i), "&High-Contrast Labels");
      }
      return found ? id : 0;
    });
    window.OnContextMenu(CPoint{-1, -1});
    SetPopupMenuHandler(previous);
    return found;
  }
};

TEST_F(HighContrastLabelsTest, TheChoiceDarkensEveryLabelBelow3To1InBothWindowsAndOffRestoresTheClassicPicture) {
  // Six states in a row with many edges: the shade counter runs through
  // dark and light values.
  Main().m_grammar = MakeGrammar("SABCDE", "abc", 'S',
                                 {"S->aA", "S->bB", "S->cC", "A->aB", "A->bC", "A->cD", "B->aC", "B->bD", "B->cE",
                                  "C->aD", "C->bE", "C->aS", "D->aE", "D->bS", "D->cA", "E->aS", "E->bA", "E->c"});
  ChooseNfaShow();
  ChooseDfaShow();
  CNfaDlg& nfa = Main().m_dlgNfa;
  CDfaDlg& dfa = Main().m_dlgDfa;
  ASSERT_TRUE(nfa.IsWindow());
  ASSERT_TRUE(dfa.IsWindow());
  const std::vector<CDrawOp> classicNfa = nfa.GetKeptPicture();
  const std::vector<CDrawOp> classicDfa = dfa.GetKeptPicture();
  const COLORREF nfaBack = NfaDiagramScheme().m_background;
  const COLORREF dfaBack = DfaDiagramScheme().m_background;
  int below = 0;
  for (const CDrawOp& op : Labels(classicDfa, dfaBack)) below += ContrastRatio(op.textColor, dfaBack) < 3.0 ? 1 : 0;
  ASSERT_GT(below, 0) << "the example has unreadable classic labels";

  bool checked = true;
  ASSERT_TRUE(ChooseFromMenu(dfa, ID_VIEW_HIGH_CONTRAST, &checked));
  EXPECT_FALSE(checked) << "the classic shades are the default";
  EXPECT_TRUE(CAutomatonDlg::GetSessionHighContrast());
  for (const auto& [window, back] : {std::pair<CAutomatonDlg*, COLORREF>{&nfa, nfaBack}, {&dfa, dfaBack}}) {
    const std::vector<CDrawOp> labels = Labels(window->GetKeptPicture(), back);
    ASSERT_FALSE(labels.empty());
    for (const CDrawOp& op : labels) EXPECT_GE(ContrastRatio(op.textColor, back), 3.0) << op.text;
  }
  EXPECT_EQ(nfa.GetKeptPicture().size(), classicNfa.size()) << "only colours change";
  ASSERT_TRUE(ChooseFromMenu(nfa, ID_VIEW_HIGH_CONTRAST, &checked));
  EXPECT_TRUE(checked);
  EXPECT_FALSE(CAutomatonDlg::GetSessionHighContrast());
  EXPECT_TRUE(SamePicture(nfa.GetKeptPicture(), classicNfa));
  EXPECT_TRUE(SamePicture(dfa.GetKeptPicture(), classicDfa));
}

TEST_F(HighContrastLabelsTest, TheChoiceHoldsForLaterWindowsAndTheLayeredLayout) {
  Main().m_grammar = MakeGrammar("SAB", "ab", 'S', {"S->aA", "S->bB", "A->aB", "A->bS", "B->aS", "B->bA", "B->a"});
  ChooseDfaShow();
  CDfaDlg& dfa = Main().m_dlgDfa;
  ASSERT_TRUE(ChooseFromMenu(dfa, ID_VIEW_HIGH_CONTRAST));
  dfa.DestroyWindow();
  ChooseDfaShow();  // a new window in the same session
  const COLORREF back = DfaDiagramScheme().m_background;
  for (const CDrawOp& op : Labels(dfa.GetKeptPicture(), back)) EXPECT_GE(ContrastRatio(op.textColor, back), 3.0);
  ASSERT_TRUE(dfa.SetLayout(CAutomatonDlg::Layered));
  const std::vector<CDrawOp> layered = Labels(dfa.GetKeptPicture(), back);
  ASSERT_FALSE(layered.empty());
  for (const CDrawOp& op : layered) EXPECT_GE(ContrastRatio(op.textColor, back), 3.0) << op.text;
}

}  // namespace
}  // namespace diagram_test
