// The marks of a string run over the classic diagram, checked call by call
// on a recording surface: rings around the current states, the moves just
// taken, the input strip and the verdict.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "automata/Dfa.h"
#include "automata/Nfa.h"
#include "automata/run/StringRun.h"
#include "diagrams/RunOverlay.h"
#include "diagrams/classic/AutomatonDiagram.h"
#include "diagrams/classic/ClassicGeometry.h"
#include "grammar/Grammar.h"
#include "tests/diagrams/DrawOps.h"

namespace {

using namespace diagram_colour;
const CRect kClient{0, 0, 768, 258};

// The worked example S->abA, A->bA, A->ab, S->@: its DFA has q0 {S} (start,
// final), q1 {bA}, q2 {A}, q3 {b}, q4 {@} (final).
CDfa WorkedDfa() {
  CGrammar g;
  g.AddVariable('S');
  g.AddVariable('A');
  g.AddTerminal('a');
  g.AddTerminal('b');
  g.SetStart('S');
  CString reason;
  for (const char* p : {"S->abA", "A->bA", "A->ab", "S->@"}) EXPECT_TRUE(g.AddProduction(p, reason)) << p;
  CNfa nfa;
  g.BuildNfa(nfa);
  CDfa dfa;
  EXPECT_TRUE(nfa.ToDfa(dfa));
  return dfa;
}

struct Fixture {
  std::shared_ptr<const CRunAutomaton> automaton;
  CClassicGeometry geometry;
  explicit Fixture(const CDfa& dfa)
      : automaton(std::make_shared<CRunAutomaton>(dfa)), geometry(Names(*automaton), Finals(*automaton)) {}
  static std::vector<CString> Names(const CRunAutomaton& a) {
    std::vector<CString> names;
    for (int i = 0; i < a.GetStateCount(); ++i) names.push_back(a.GetStateName(i));
    return names;
  }
  static std::vector<bool> Finals(const CRunAutomaton& a) {
    std::vector<bool> finals;
    for (int i = 0; i < a.GetStateCount(); ++i) finals.push_back(a.IsFinal(i));
    return finals;
  }
  std::vector<CDrawOp> Overlay(const CString& input, int step) const {
    CDC dc;
    DrawRunOverlay(dc, kClient, geometry, CStringRun(automaton, input), step);
    return dc.GetOps();
  }
};

std::vector<Seg> Marks(const std::vector<CDrawOp>& ops, int width) {
  std::vector<Seg> lines = LinesOf(ops);
  lines.erase(std::remove_if(lines.begin(), lines.end(),
                             [&](const Seg& s) { return s.pen != kRunMarkColor || s.width != width; }),
              lines.end());
  return lines;
}

// The centre x of the box the ring's corners span.
int RingCentreX(const std::vector<Seg>& ring) {
  int left = ring[0].x1, right = ring[0].x1;
  for (const Seg& s : ring) {
    left = std::min({left, s.x1, s.x2});
    right = std::max({right, s.x1, s.x2});
  }
  return (left + right) / 2;
}

const Txt* FindText(const std::vector<Txt>& texts, const CString& text) {
  for (const Txt& t : texts) {
    if (t.text == text) return &t;
  }
  return nullptr;
}

TEST(RunOverlay, StepsOfTheWorkedDfa) {
  const Fixture f(WorkedDfa());
  // Five states: q0 ... q4 at x = 280, 350, 420, 490, 560.
  struct Expected {
    int step;
    int ringX;      // the current state's centre
    int moveFromX;  // -1: no move at this step
    int moveToX;
    const char* status;
  } const cases[] = {
      {0, 280, -1, -1, "Step 0 of 2.  State: q0"},
      {1, 350, 280, 350, "Step 1 of 2.  State: q1"},
      {2, 420, 350, 420, "Step 2 of 2.  State: q2"},
  };
  for (const Expected& e : cases) {
    const std::vector<CDrawOp> ops = f.Overlay("ab", e.step);
    const std::vector<Seg> ring = Marks(ops, 3);
    ASSERT_EQ(ring.size(), 32u) << e.step;  // one ring of 32 sides
    EXPECT_NEAR(RingCentreX(ring), e.ringX, 1) << e.step;
    const std::vector<Seg> move = Marks(ops, 5);
    if (e.moveFromX < 0) {
      EXPECT_TRUE(move.empty()) << e.step;
    } else {
      // A forward move: up to the apex 50 pixels above the row and down
      // again, cut off at both states' ellipses.
      ASSERT_EQ(move.size(), 2u) << e.step;
      const int apex = (e.moveFromX + e.moveToX) / 2;
      // (The ellipses span y = 120 ... 140; the steep line leaves them at the top.)
      EXPECT_GT(move[0].x1, e.moveFromX) << e.step;
      EXPECT_LE(move[0].y1, 120) << e.step;
      EXPECT_EQ(move[0].x2, apex) << e.step;
      EXPECT_EQ(move[0].y2, 80) << e.step;
      EXPECT_LT(move[1].x2, e.moveToX) << e.step;
      EXPECT_LE(move[1].y2, 120) << e.step;
    }
    const std::vector<Txt> texts = TextsOf(ops);
    EXPECT_NE(FindText(texts, e.status), nullptr) << e.step;
    // Esc ends the run and keeps the window; the keys line says just that.
    EXPECT_NE(FindText(texts, "Right or Space: step   Left: back   Home: restart   End: run to end   Esc: end the run"),
              nullptr)
        << e.step;
  }
}

TEST(RunOverlay, InputStripMarksReadAndNextSymbols) {
  const Fixture f(WorkedDfa());
  const std::vector<Box> cells = BoxesOf(f.Overlay("abab", 1));
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_EQ(cells[0].brush, RGB(205, 205, 205));  // read
  EXPECT_EQ(cells[1].brush, kRunMarkColor);       // next
  EXPECT_EQ(cells[2].brush, kWhite);              // still to read
  EXPECT_EQ(cells[3].brush, kWhite);
  const std::vector<Txt> texts = TextsOf(f.Overlay("abab", 1));
  const Txt* next = FindText(texts, "b");
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->bk, kRunMarkColor);
}

TEST(RunOverlay, VerdictAtTheLastStep) {
  const Fixture f(WorkedDfa());
  struct Case {
    const char* input;
    int step;
    const char* verdict;  // null: none shown at this step
    COLORREF color;
  } const cases[] = {
      {"ab", 1, nullptr, 0},
      {"ab", 2, "Rejected: ended in state q2, which is not final.", RGB(190, 0, 0)},
      {"abab", 4, "Accepted: ended in final state q4.", RGB(0, 120, 0)},
      {"", 0, "Accepted: ended in final state q0.", RGB(0, 120, 0)},
      {"ba", 0, "Rejected: no transition on b from state q0.", RGB(190, 0, 0)},
  };
  for (const Case& c : cases) {
    const std::vector<CDrawOp> ops = f.Overlay(c.input, c.step);
    const std::vector<Txt> texts = TextsOf(ops);
    const bool anyVerdict = std::any_of(texts.begin(), texts.end(), [](const Txt& t) {
      return t.text.rfind("Accepted", 0) == 0 || t.text.rfind("Rejected", 0) == 0;
    });
    if (c.verdict == nullptr) {
      EXPECT_FALSE(anyVerdict) << c.input << " " << c.step;
      continue;
    }
    const Txt* verdict = FindText(texts, c.verdict);
    ASSERT_NE(verdict, nullptr) << c.input << " " << c.step;
    EXPECT_EQ(verdict->color, c.color) << c.input;
  }
  // The symbol a run stops on is marked red.
  const std::vector<Box> cells = BoxesOf(f.Overlay("ba", 0));
  ASSERT_FALSE(cells.empty());
  EXPECT_EQ(cells[0].brush, RGB(200, 0, 0));
}

// The overlay never repaints the picture: no background, no state fill, and
// no mark in a colour the diagram uses.
TEST(RunOverlay, LeavesThePictureAlone) {
  const Fixture f(WorkedDfa());
  for (int step = 0; step <= 2; ++step) {
    for (const CDrawOp& op : f.Overlay("ab", step)) {
      if (op.kind == CDrawOp::Line) {
        EXPECT_EQ(op.penColor, kRunMarkColor);
      }
      if (op.kind == CDrawOp::Rectangle || op.kind == CDrawOp::Ellipse) {
        EXPECT_NE(op.brushColor, kLavender);
        EXPECT_NE(op.brushColor, kRed);
        EXPECT_NE(op.brushColor, kGreen);
        EXPECT_NE(op.brushColor, kYellow);
      }
    }
  }
}

// A long input scrolls: the next symbol is always in a cell that fits.
TEST(RunOverlay, LongInputKeepsTheNextSymbolInView) {
  const Fixture f(WorkedDfa());
  const CString input = "ab" + CString(298, 'b');
  for (int step : {0, 150, 300}) {
    const std::vector<Box> cells = BoxesOf(f.Overlay(input, step));
    ASSERT_FALSE(cells.empty());
    for (const Box& cell : cells) {
      EXPECT_LE(cell.x2, kClient.right) << step;
    }
    const bool nextShown =
        std::any_of(cells.begin(), cells.end(), [](const Box& b) { return b.brush == kRunMarkColor; });
    EXPECT_EQ(nextShown, step < 300) << step;
  }
}

}  // namespace
