// The derivation tree, checked call by call on a recording surface.
#include <gtest/gtest.h>

#include "diagrams/DerivationTree.h"
#include "tests/diagrams/DrawOps.h"

namespace {

using namespace diagram_colour;

// Tree edges are white and 3 wide; variables are written in white, and terminals and @ in red, all
// on black.
Seg L(int x1, int y1, int x2, int y2) { return {x1, y1, x2, y2, kWhite, 3}; }
Txt W(int x, int y, const char* s) { return {x, y, s, kWhite, kBlack}; }  // a variable
Txt R(int x, int y, const char* s) { return {x, y, s, kRed, kBlack}; }    // a terminal or @

// One derivation with its linearity, and the lines and texts expected from it in recording order.
struct TreeCase {
  const char* name;
  int linearity;
  std::vector<CString> steps;
  std::vector<Seg> lines;
  std::vector<Txt> texts;
};

// In these cases the root's children hang at y 95 below (400, 47): two at 360 and 440, three at
// 340, 400 and 460, one at 380. A variable's name is written 6 right of its node when right-linear
// and 6 left otherwise (406 or 394 for the root). The next step starts at that variable's node one
// level, 50, lower, so the variable's name is written twice at the same place.
const TreeCase kTrees[] = {
    {"right-linear ab",
     LIN_RIGHT,
     {"S->aA", "A->b"},
     {L(400, 47, 360, 95), L(400, 47, 440, 95), L(440, 97, 420, 145)},
     {W(406, 25, "S"), R(360, 100, "a"), W(446, 75, "A"), W(446, 75, "A"), R(420, 150, "b")}},
    {"left-linear ab",
     LIN_LEFT,
     {"S->Ab", "A->a"},
     {L(400, 47, 360, 95), L(400, 47, 440, 95), L(360, 97, 340, 145)},
     {W(394, 25, "S"), W(354, 75, "A"), R(440, 100, "b"), W(354, 75, "A"), R(340, 150, "a")}},
    {"three symbols, then the next level at 460",
     LIN_RIGHT,
     {"A->abB", "B->c"},
     {L(400, 47, 340, 95), L(400, 47, 400, 95), L(400, 47, 460, 95), L(460, 97, 440, 145)},
     {W(406, 25, "A"), R(340, 100, "a"), R(400, 100, "b"), W(466, 75, "B"), W(466, 75, "B"), R(440, 150, "c")}},
    {"the empty right side", LIN_RIGHT, {"A->@"}, {L(400, 47, 380, 95)}, {W(406, 25, "A"), R(380, 100, "@")}},
    {"undecided linearity writes the left side to the left",
     LIN_NONE,
     {"S->ab"},
     {L(400, 47, 360, 95), L(400, 47, 440, 95)},
     {W(394, 25, "S"), R(360, 100, "a"), R(440, 100, "b")}},
};

TEST(DerivationTree, DrawsTheExamples) {
  for (const TreeCase& c : kTrees) {
    CDC dc;
    DrawDerivationTree(dc, c.steps, c.linearity);
    const std::vector<CDrawOp>& ops = dc.GetOps();
    // The 800 x 600 black area is the only box, recorded first.
    EXPECT_EQ(BoxesOf(ops), (std::vector<Box>{{CDrawOp::Rectangle, 0, 0, 800, 600, kBlack, kBlack, 1}})) << c.name;
    EXPECT_EQ(LinesOf(ops), c.lines) << c.name;
    EXPECT_EQ(TextsOf(ops), c.texts) << c.name;
  }
}

TEST(DerivationTree, NoStepsDrawsTheBlackAreaOnly) {
  CDC dc;
  DrawDerivationTree(dc, {}, LIN_RIGHT);
  // With no steps, only the black area is recorded.
  EXPECT_EQ(dc.GetOps().size(), 1u);
}

TEST(DerivationTree, DerivationsOfAnyLengthAreDrawnWhole) {
  // a^29 b: 30 levels, the last one 50 * 29 pixels down and 29 * 40 to the right.
  std::vector<CString> steps(29, "S->aS");
  steps.push_back("S->b");
  CDC dc;
  DrawDerivationTree(dc, steps, LIN_RIGHT);
  const std::vector<Txt> texts = TextsOf(dc.GetOps());
  ASSERT_EQ(texts.size(), 30u * 3u - 1u);
  EXPECT_EQ(texts.back(), R(400 + 29 * 40 - 20, 50 * 29 + 100, "b"));
}

TEST(DerivationTree, TheBlackAreaCoversEveryTreeAndStaysClassicWhereItFits) {
  // S->aS|bS|@ over n letters, right- and left-linear: every line and label
  // lies inside the black area, off its frame; a tree that fits keeps the
  // classic 800 x 600 area exactly.
  struct Case {
    int letters;
    int linearity;
    bool classic;  // the tree fits the classic area
  } const cases[] = {{3, LIN_RIGHT, true},  {3, LIN_LEFT, true},    {10, LIN_RIGHT, false},
                     {10, LIN_LEFT, false}, {40, LIN_RIGHT, false}, {40, LIN_LEFT, false}};
  for (const Case& c : cases) {
    std::vector<CString> steps;
    for (int i = 0; i < c.letters; ++i) {
      const char* right = i % 2 == 0 ? "S->aS" : "S->bS";
      const char* left = i % 2 == 0 ? "S->Sa" : "S->Sb";
      steps.push_back(c.linearity == LIN_RIGHT ? right : left);
    }
    steps.push_back("S->@");
    CDC dc;
    DrawDerivationTree(dc, steps, c.linearity);
    const std::vector<CDrawOp>& ops = dc.GetOps();
    // The black area is the first recorded call.
    ASSERT_GT(ops.size(), 1u);
    const CDrawOp& area = ops.front();
    ASSERT_EQ(area.kind, CDrawOp::Rectangle);
    EXPECT_EQ(area.brushColor, RGB(0, 0, 0));
    if (c.classic) {
      EXPECT_TRUE((CRect{area.x1, area.y1, area.x2, area.y2} == CRect{0, 0, 800, 600})) << c.letters;
    } else {
      EXPECT_LE(area.x1, 0);
      EXPECT_LE(area.y1, 0);
      EXPECT_GE(area.x2, 800);
      EXPECT_GE(area.y2, 600);
    }
    // These are the bounds of everything after the area. Each side must lie strictly inside it,
    // and right and bottom must also stay off its last column and row, so no part of the tree is
    // cut off.
    const CRect tree = GetPictureBounds(std::vector<CDrawOp>(ops.begin() + 1, ops.end()));
    EXPECT_GT(tree.left, area.x1) << c.letters << " letters, linearity " << c.linearity;
    EXPECT_GT(tree.top, area.y1) << c.letters;
    EXPECT_LT(tree.right, area.x2 - 1) << c.letters << " letters, linearity " << c.linearity;
    EXPECT_LT(tree.bottom, area.y2 - 1) << c.letters << ": the last level is cut at the edge";
  }
}

TEST(DerivationTree, OddTextsAreSafe) {
  // Texts no production has: shorter than the arrow, or empty.
  for (const CString& text : {CString(), CString("S"), CString("S->")}) {
    CDC dc;
    int x = 400;
    // x is passed by pointer so DrawStep can move it; for these texts no line is drawn and x must
    // stay at 400.
    DrawStep(dc, &x, 0, text, LIN_RIGHT);
    EXPECT_TRUE(LinesOf(dc.GetOps()).empty()) << text;
    EXPECT_EQ(x, 400) << text;
  }
}

}  // namespace
