// The picture of a construction in progress (DrawBuiltPart): with every
// part built it is the classic drawing call for call; with a part missing,
// what is drawn keeps the finished picture's places and colours, and a
// label group shows only the symbols of the edges built, each in its place.
#include <gtest/gtest.h>

#include <algorithm>

#include "automata/Nfa.h"
#include "diagrams/StepPicture.h"
#include "diagrams/classic/AutomatonDrawing.h"
#include "tests/diagrams/DrawOps.h"

namespace {

using namespace diagram_colour;
const CRect kClient{0, 0, 757, 255};

// S -a-> A, S -b-> A (one label group "a,b"), A -a-> S (backward), A -b-> A
// (a loop); S start, A final.
CNfa Finished() {
  CNfa nfa;
  for (const char* s : {"S", "A"}) nfa.AddState(s);
  nfa.AddSymbol('a');
  nfa.AddSymbol('b');
  nfa.AddTransition("S", 'a', "A");
  nfa.AddTransition("S", 'b', "A");
  nfa.AddTransition("A", 'a', "S");
  nfa.AddTransition("A", 'b', "A");
  nfa.SetStartState("S");
  nfa.SetFinalState("A");
  return nfa;
}

std::vector<CDrawOp> Classic(CNfa nfa) {
  CDC dc;
  DrawAutomaton(nfa, dc, kClient, NfaDiagramScheme(), true);
  return dc.GetOps();
}

std::vector<CDrawOp> Built(const CNfa& finished, const CNfa& built) {
  CDC dc;
  DrawBuiltPart(finished, built, dc, kClient, NfaDiagramScheme(), true);
  return dc.GetOps();
}

TEST(StepPictureTest, EverythingBuiltIsTheClassicPictureCallForCall) {
  const std::vector<CDrawOp> classic = Classic(Finished());
  const std::vector<CDrawOp> built = Built(Finished(), Finished());
  EXPECT_EQ(LinesOf(built), LinesOf(classic));
  EXPECT_EQ(TextsOf(built), TextsOf(classic));
  EXPECT_EQ(BoxesOf(built), BoxesOf(classic));
}

TEST(StepPictureTest, APartKeepsThePlacesAndColoursOfTheFinishedPicture) {
  const CNfa finished = Finished();
  CNfa part;  // S and A, only S -b-> A and A -a-> S built; no start, no final yet
  part.AddState("S");
  part.AddState("A");
  part.AddSymbol('a');
  part.AddSymbol('b');
  part.AddTransition("S", 'b', "A");
  part.AddTransition("A", 'a', "S");
  const std::vector<CDrawOp> classic = Classic(finished);
  const std::vector<CDrawOp> ops = Built(finished, part);
  // The same background, so the picture does not move as it grows.
  EXPECT_EQ(BoxesOf(ops).front(), BoxesOf(classic).front());
  // Every line drawn is one of the finished picture's, in its colour; the
  // loop and S -a-> A are missing.
  const std::vector<Seg> lines = LinesOf(ops);
  const std::vector<Seg> all = LinesOf(classic);
  EXPECT_LT(lines.size(), all.size());
  for (const Seg& line : lines) EXPECT_NE(std::find(all.begin(), all.end(), line), all.end()) << line;
  // The group "a,b" above the row shows b alone, where the finished one has
  // it and in its colour; the comma goes with the a.
  const std::vector<Txt> texts = TextsOf(ops);
  const std::vector<Txt> finishedTexts = TextsOf(classic);
  const auto above = [](const std::vector<Txt>& t, const CString& s) {
    std::vector<Txt> found;
    for (const Txt& x : t) {
      if (x.text == s && x.y < 130) found.push_back(x);
    }
    return found;
  };
  ASSERT_EQ(above(texts, "b").size(), 1u);
  EXPECT_EQ(above(texts, "b")[0], above(finishedTexts, "b")[0]);
  EXPECT_TRUE(above(texts, "a").empty());
  EXPECT_TRUE(above(texts, ",").empty());
  // The states are drawn, both red: the start and the final ring come later.
  std::vector<COLORREF> fills;
  for (const Box& b : BoxesOf(ops)) {
    if (b.kind == CDrawOp::Ellipse) fills.push_back(b.brush);
  }
  EXPECT_EQ(fills, (std::vector<COLORREF>{kRed, kRed}));
}

TEST(StepPictureTest, NothingBuiltLeavesTheBackgroundAlone) {
  const std::vector<CDrawOp> ops = Built(Finished(), CNfa());
  EXPECT_EQ(ops.size(), 1u);
  EXPECT_EQ(BoxesOf(ops).front(), BoxesOf(Classic(Finished())).front());
}

}  // namespace
