// The automaton diagram, checked call by call on a recording surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "automata/Dfa.h"
#include "automata/Nfa.h"
#include "diagrams/classic/AutomatonDrawing.h"
#include "tests/diagrams/DrawOps.h"

namespace {

using namespace diagram_colour;
// The client rectangle of every drawing in this file; the background rectangle fills exactly this
// area, and states placed beyond it still get positions, but their drawing calls are left out.
const CRect kClient{0, 0, 757, 255};

// One transition given by state names; from and to are only pointers, so the strings they point at
// must stay alive until Make has added the transition.
struct Arrow {
  const char* from;
  char symbol;
  const char* to;
};

// An automaton with the given states (in order), alphabet and transitions;
// the start state and the finals (made final by name) are optional.
template <class Automaton>
Automaton Make(std::vector<CString> states, const CString& symbols, std::vector<Arrow> arrows,
               const CString& start = "", std::vector<CString> finals = {}) {
  Automaton a;
  for (const CString& s : states) a.AddState(s);
  for (char c : symbols) a.AddSymbol(c);
  // Transitions come after all states and symbols, and the start and finals after the transitions,
  // all referred to by name.
  for (const Arrow& t : arrows) a.AddTransition(t.from, t.symbol, t.to);
  // An empty start name sets no start state, so every state keeps the red fill of a non-start
  // state.
  if (!start.empty()) a.SetStartState(start);
  for (const CString& f : finals) a.SetFinalState(f);
  return a;
}

// DrawAutomaton also writes each state's position into m_x and m_y, so the automaton is taken by
// non-const reference and tests read positions after calling Draw. The returned calls come from a
// fresh recording CDC, in drawing order.
std::vector<CDrawOp> Draw(CAutomaton& a, const CDiagramScheme& scheme = NfaDiagramScheme()) {
  CDC dc;
  DrawAutomaton(a, dc, kClient, scheme);
  return dc.GetOps();
}

// Edge strokes are recorded with pen width 3 and arrowheads with width 2, so the width alone
// separates them; remove_if keeps the drawing order of what is left.
std::vector<Seg> EdgeLines(const std::vector<CDrawOp>& ops) {
  std::vector<Seg> lines = LinesOf(ops);
  lines.erase(std::remove_if(lines.begin(), lines.end(), [](const Seg& s) { return s.width != 3; }), lines.end());
  return lines;
}

std::vector<Seg> ArrowLines(const std::vector<CDrawOp>& ops) {
  std::vector<Seg> lines = LinesOf(ops);
  lines.erase(std::remove_if(lines.begin(), lines.end(), [](const Seg& s) { return s.width != 2; }), lines.end());
  return lines;
}

// The label texts: the texts written on the background colour.
std::vector<Txt> Labels(const std::vector<CDrawOp>& ops, COLORREF background = kBlue) {
  // State names are written on their fill colour (green or red) and labels on the diagram
  // background, so filtering by background keeps only the labels and their black commas.
  std::vector<Txt> texts = TextsOf(ops);
  texts.erase(std::remove_if(texts.begin(), texts.end(), [&](const Txt& t) { return t.bk != background; }),
              texts.end());
  return texts;
}

// Wa is the width of "a". Step is one and a half of it, truncated to an integer, and is where the
// expected layout puts the third piece of an "a,b" label group, after the symbol and the comma.
int Wa() { return TextWidth("a"); }
int Step() { return Wa() * 3 / 2; }

TEST(EdgeShade, KeepsTheLowEightBitsOfEachChannel) {
  // The shade of value v is RGB(v, v + 20, v + 10) with each channel cut to its low eight bits:
  // 250 gives (250, 270 & 255 = 14, 260 & 255 = 4), -1 gives (255, 19, 9), and 256 repeats 0.
  struct Case {
    int v;
    COLORREF colour;
  } cases[] = {
      {0, RGB(0, 20, 10)},    {50, RGB(50, 70, 60)}, {80, RGB(80, 100, 90)},
      {250, RGB(250, 14, 4)}, {-1, RGB(255, 19, 9)}, {256, RGB(0, 20, 10)},
  };
  for (const Case& c : cases) EXPECT_EQ(EdgeShade(c.v), c.colour) << c.v;
}

TEST(AutomatonDiagram, PlacesTheStatesInOneRowAroundX420) {
  // The expected positions follow x = 70 * (i - n / 2 + 6) with integer division, so state n / 2
  // sits at 420. For n = 3, i = 0 gives 70 * 5 = 350; for n = 14, i = 0 gives 70 * -1 = -70, left
  // of the window. Every y is 130.
  struct Case {
    int n;
    std::vector<int> xs;
  } cases[] = {
      {1, {420}},
      {3, {350, 420, 490}},
      {10, {70, 140, 210, 280, 350, 420, 490, 560, 630, 700}},
      {14, {-70, 0, 70, 140, 210, 280, 350, 420, 490, 560, 630, 700, 770, 840}},
  };
  for (const Case& c : cases) {
    std::vector<CString> names;
    for (int i = 0; i < c.n; ++i) names.push_back(CString(1, static_cast<char>('A' + i)));
    CNfa nfa = Make<CNfa>(names, "", {});
    Draw(nfa);
    for (int i = 0; i < c.n; ++i) {
      EXPECT_EQ(nfa.m_states[i].m_x, c.xs[static_cast<std::size_t>(i)]) << c.n << " states, state " << i;
      EXPECT_EQ(nfa.m_states[i].m_y, 130);
    }
  }
}

TEST(AutomatonDiagram, OneStateIsAnEllipseAt420x130InItsColours) {
  const int hw = TextWidth("S") / 2;
  struct Case {
    bool start, final;
    COLORREF fill;
  } cases[] = {{false, false, kRed}, {true, false, kGreen}, {false, true, kRed}, {true, true, kGreen}};
  for (const Case& c : cases) {
    CNfa nfa =
        Make<CNfa>({"S"}, "a", {}, c.start ? "S" : "", c.final ? std::vector<CString>{"S"} : std::vector<CString>{});
    const std::vector<CDrawOp> ops = Draw(nfa);
    std::vector<Box> expected = {{CDrawOp::Rectangle, 0, 0, 757, 255, kBlue, kBlack, 1}};
    // A final state gets a yellow ring of radius 15 around (420, 130), recorded before the state's
    // ellipse so the ellipse is drawn over it.
    if (c.final) expected.push_back({CDrawOp::Ellipse, 405, 115, 435, 145, kYellow, kBlack, 1});
    // The state's ellipse is its name's width plus 10 on each side and 20 high; a start state is
    // filled green and any other red, whether final or not.
    expected.push_back({CDrawOp::Ellipse, 420 - hw - 10, 120, 420 + hw + 10, 140, c.fill, kBlack, 1});
    EXPECT_EQ(BoxesOf(ops), expected) << "start " << c.start << " final " << c.final;
    EXPECT_EQ(TextsOf(ops), (std::vector<Txt>{{414, 122, "S", kBlack, c.fill}}));
    // A state without transitions draws no lines at all, not even for the start state.
    EXPECT_TRUE(LinesOf(ops).empty());
  }
}

TEST(AutomatonDiagram, ForwardEdgeBendsAboveTheRowWithArrowAndLabel) {
  CNfa nfa = Make<CNfa>({"P", "Q", "R"}, "a", {{"P", 'a', "R"}});
  const std::vector<CDrawOp> ops = Draw(nfa);
  const COLORREF shade0 = RGB(0, 20, 10);
  // P is at 350 and R at 490, so the edge runs through an apex at their midpoint x 420, 50 above
  // the row at y 80. It is drawn as two width-3 segments in the shade of the first edge, value 0.
  EXPECT_EQ(EdgeLines(ops), (std::vector<Seg>{{350, 130, 420, 80, shade0, 3}, {420, 80, 490, 130, shade0, 3}}));
  // The arrowhead sits 5 above the apex: a stroke from 415 to 425 at y 75 and two barbs back to x
  // 423, so it points right, from source to target.
  EXPECT_EQ(ArrowLines(ops),
            (std::vector<Seg>{{415, 75, 425, 75, kRed, 2}, {425, 75, 423, 70, kRed, 2}, {425, 75, 423, 80, kRed, 2}}));
  // The label is written 25 above the apex at y 55, centred on 417, three left of the apex.
  EXPECT_EQ(Labels(ops), (std::vector<Txt>{{417 - Wa() / 2, 55, "a", shade0, kBlue}}));
}

TEST(AutomatonDiagram, BackwardEdgeBendsBelowTheRowWithALeftArrow) {
  CNfa nfa = Make<CNfa>({"P", "Q", "R"}, "ab", {{"R", 'a', "P"}, {"R", 'b', "P"}});
  const std::vector<CDrawOp> ops = Draw(nfa);
  const COLORREF shade0 = RGB(0, 20, 10);
  const COLORREF shade50 = RGB(50, 70, 60);
  // R to P runs right to left, so its apex lies 50 below the row at y 180. Each of the two symbols
  // is its own edge with its own shade, 0 then 50, while both share one label group.
  EXPECT_EQ(EdgeLines(ops), (std::vector<Seg>{{490, 130, 420, 180, shade0, 3},
                                              {420, 180, 350, 130, shade0, 3},
                                              {490, 130, 420, 180, shade50, 3},
                                              {420, 180, 350, 130, shade50, 3}}));
  // A left-pointing arrowhead 5 below the apex, recorded once for each of the two edges.
  const std::vector<Seg> arrow = {
      {425, 185, 415, 185, kRed, 2}, {415, 185, 417, 190, kRed, 2}, {415, 185, 417, 180, kRed, 2}};
  std::vector<Seg> twice = arrow;
  twice.insert(twice.end(), arrow.begin(), arrow.end());
  EXPECT_EQ(ArrowLines(ops), twice);
  // Below the row the label goes at y 185 and centres on 423, three right of the apex. The second
  // symbol is written in EdgeShade(80), the second edge's value 50 plus 30, and the comma in
  // black.
  const int x0 = 423 - TextWidth("a,b") / 2;
  EXPECT_EQ(Labels(ops), (std::vector<Txt>{{x0, 185, "a", shade0, kBlue},
                                           {x0 + Wa(), 185, ",", kBlack, kBlue},
                                           {x0 + Step(), 185, "b", RGB(80, 100, 90), kBlue}}));
}

TEST(AutomatonDiagram, TwoSymbolsOnOnePairShareOneGroupWithABlackComma) {
  CNfa nfa = Make<CNfa>({"P", "Q", "R"}, "ab", {{"P", 'b', "R"}, {"P", 'a', "R"}});
  const std::vector<CDrawOp> ops = Draw(nfa);
  const std::vector<Seg> lines = EdgeLines(ops);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0].pen, RGB(0, 20, 10));  // a first: the alphabet's order, not the table's
  EXPECT_EQ(lines[2].pen, RGB(50, 70, 60));
  // The group is centred as for any forward edge: the apex at 420 minus 3.
  const int x0 = 417 - TextWidth("a,b") / 2;
  EXPECT_EQ(Labels(ops), (std::vector<Txt>{{x0, 55, "a", RGB(0, 20, 10), kBlue},
                                           {x0 + Wa(), 55, ",", kBlack, kBlue},
                                           {x0 + Step(), 55, "b", RGB(80, 100, 90), kBlue}}));
}

TEST(AutomatonDiagram, LoopIsARedDiamondWithABlackLabel) {
  CNfa nfa = Make<CNfa>({"P"}, "a", {{"P", 'a', "P"}});
  const std::vector<CDrawOp> ops = Draw(nfa);
  // A loop is a diamond of four red segments from the state's centre (420, 130) out to x 410 and
  // 430 at y 110 and up to a tip at y 100. It has no arrowhead.
  EXPECT_EQ(EdgeLines(ops), (std::vector<Seg>{{420, 130, 410, 110, kRed, 3},
                                              {410, 110, 420, 100, kRed, 3},
                                              {420, 100, 430, 110, kRed, 3},
                                              {430, 110, 420, 130, kRed, 3}}));
  EXPECT_TRUE(ArrowLines(ops).empty());
  // The loop label sits 17 above the tip, centred on 417, in black under the NFA scheme.
  EXPECT_EQ(Labels(ops), (std::vector<Txt>{{417 - Wa() / 2, 83, "a", kBlack, kBlue}}));
}

TEST(AutomatonDiagram, EdgesWithTheSameMidpointShareAGroup) {
  // States at 280, 350, 420, 490: 0->3 and 1->2 both have their apex at 385.
  CNfa nfa = Make<CNfa>({"A", "B", "C", "D"}, "ab", {{"B", 'b', "C"}, {"A", 'a', "D"}});
  const std::vector<CDrawOp> ops = Draw(nfa);
  // Both edges share the apex x 385, so their symbols form one group centred on 382. A to D comes
  // first because edges are ordered by source state, as the last test's triple loop fixes, so a is
  // written before b.
  const int x0 = 382 - TextWidth("a,b") / 2;
  EXPECT_EQ(Labels(ops), (std::vector<Txt>{{x0, 55, "a", RGB(0, 20, 10), kBlue},
                                           {x0 + Wa(), 55, ",", kBlack, kBlue},
                                           {x0 + Step(), 55, "b", RGB(80, 100, 90), kBlue}}));
}

TEST(AutomatonDiagram, TheShadeCounterWrapsInEachChannel) {
  // Seven edges, the last one backward from G to A. The counter advances by 50 per edge, so the
  // seventh gets 300, shown as (300 & 255, 320 & 255, 310 & 255) = (44, 64, 54).
  CNfa nfa = Make<CNfa>({"A", "B", "C", "D", "E", "F", "G"}, "a",
                        {{"A", 'a', "B"},
                         {"A", 'a', "C"},
                         {"A", 'a', "D"},
                         {"A", 'a', "E"},
                         {"A", 'a', "F"},
                         {"A", 'a', "G"},
                         {"G", 'a', "A"}});
  const std::vector<Seg> lines = EdgeLines(Draw(nfa));
  const COLORREF expected[] = {RGB(0, 20, 10),     RGB(50, 70, 60), RGB(100, 120, 110), RGB(150, 170, 160),
                               RGB(200, 220, 210), RGB(250, 14, 4), RGB(44, 64, 54)};
  ASSERT_EQ(lines.size(), 14u);
  // Each edge is two segments, both in that edge's shade.
  for (std::size_t e = 0; e < 7; ++e) {
    EXPECT_EQ(lines[2 * e].pen, expected[e]) << "edge " << e;
    EXPECT_EQ(lines[2 * e + 1].pen, expected[e]) << "edge " << e;
  }
}

TEST(AutomatonDiagram, DfaDrawsOnLavenderWithLoopLabelsInTheShadeOfMinusOne) {
  CDfa dfa = Make<CDfa>({"q0"}, "a", {{"q0", 'a', "q0"}}, "q0");
  dfa.m_states[0].m_bFinal = true;  // the flag alone: the DFA never reads its final list
  const std::vector<CDrawOp> ops = Draw(dfa, DfaDiagramScheme());
  const int hw = TextWidth("q0") / 2;
  EXPECT_EQ(BoxesOf(ops),
            (std::vector<Box>{{CDrawOp::Rectangle, 0, 0, 757, 255, kLavender, kBlack, 1},
                              {CDrawOp::Ellipse, 405, 115, 435, 145, kYellow, kBlack, 1},
                              {CDrawOp::Ellipse, 420 - hw - 10, 120, 420 + hw + 10, 140, kGreen, kBlack, 1}}));
  // The DFA scheme writes loop labels in EdgeShade(-1) = (255, 19, 9) instead of the NFA's black,
  // and its labels lie on lavender, hence the background passed to Labels.
  EXPECT_EQ(Labels(ops, kLavender), (std::vector<Txt>{{417 - Wa() / 2, 83, "a", RGB(255, 19, 9), kLavender}}));
  // The loop itself is still the four-segment diamond.
  EXPECT_EQ(EdgeLines(ops).size(), 4u);
}

TEST(AutomatonDiagram, NfaFinalStatesComeFromTheFinalListNotTheFlag) {
  CNfa nfa = Make<CNfa>({"S"}, "", {});
  // Setting only the flag must not make an NFA state final.
  nfa.m_states[0].m_bFinal = true;
  EXPECT_EQ(BoxesOf(Draw(nfa)).size(), 2u);  // background and state, no yellow ring
}

TEST(AutomatonDiagram, MergedStateEllipseIsTwentyPixelsWiderThanItsName) {
  // Two states put q0 at 350 and the merged state at 420. It is not the start state, so it is red,
  // and it is the third box, after the background and q0.
  CDfa dfa = Make<CDfa>({"q0", "q1+q3"}, "", {}, "q0");
  const std::vector<Box> boxes = BoxesOf(Draw(dfa, DfaDiagramScheme()));
  ASSERT_EQ(boxes.size(), 3u);
  const int hw = TextWidth("q1+q3") / 2;
  EXPECT_EQ(boxes[2], (Box{CDrawOp::Ellipse, 420 - hw - 10, 120, 420 + hw + 10, 140, kRed, kBlack, 1}));
}

TEST(AutomatonDiagram, LabelGroupsHaveNoCapacity) {
  // 150 loops on one state: one group of 150 symbols, all written.
  CString alphabet;
  // Characters 33 to 182 give 150 distinct symbols, each looping on P.
  for (int c = 33; c < 183; ++c) alphabet += static_cast<char>(c);
  std::vector<Arrow> loops;
  for (char c : alphabet) loops.push_back({"P", c, "P"});
  CNfa one = Make<CNfa>({"P"}, alphabet, loops);
  // Every symbol plus one black comma between each neighbouring pair: 150 + 149 texts.
  EXPECT_EQ(Labels(Draw(one)).size(), 150u + 149u);

  // 300 states with a loop each: the middle state's label is group 151.
  std::vector<CString> names;
  std::vector<Arrow> arrows;
  // The middle state s150 sits at 420 (150 = 300 / 2), so its loop label lands where the single
  // loop's did.
  for (int i = 0; i < 300; ++i) names.push_back("s" + std::to_string(i));
  // The arrows point into the strings of names, which is not changed again before Make, so the
  // pointers stay valid.
  for (const CString& n : names) arrows.push_back({n.c_str(), 'a', n.c_str()});
  CNfa many = Make<CNfa>(names, "a", arrows);
  const std::vector<Txt> labels = Labels(Draw(many));
  EXPECT_NE(std::find(labels.begin(), labels.end(), Txt{417 - Wa() / 2, 83, "a", kBlack, kBlue}), labels.end());
}

// Far outside the window nothing is drawn, but everything still counts:
// the shade counter, the groups and the positions.
TEST(AutomatonDiagram, CallsOutsideTheClientAreaAreLeftOut) {
  // Forty states give x = 70 * (i - 14), so state 20 is at 420, state 21 at 490 and state 0 at
  // -980.
  std::vector<CString> names;
  for (int i = 0; i < 40; ++i) names.push_back("s" + std::to_string(i));
  // Six forward edges among the first states (all off to the left), then
  // one between the middle states 20 and 21 (x 420 and 490).
  std::vector<Arrow> arrows = {{"s0", 'a', "s1"}, {"s0", 'a', "s2"}, {"s0", 'a', "s3"},  {"s1", 'a', "s2"},
                               {"s1", 'a', "s3"}, {"s2", 'a', "s3"}, {"s20", 'a', "s21"}};
  CNfa nfa = Make<CNfa>(names, "a", arrows, "s0");
  const std::vector<CDrawOp> ops = Draw(nfa);
  EXPECT_EQ(nfa.m_states[0].m_x, 70 * (0 - 20 + 6));
  // The six hidden edges still use values 0 to 250, so the visible edge gets 300, shown as (44,
  // 64, 54). Its apex is the midpoint 455, and its label centres on 452.
  EXPECT_EQ(EdgeLines(ops),
            (std::vector<Seg>{{420, 130, 455, 80, RGB(44, 64, 54), 3}, {455, 80, 490, 130, RGB(44, 64, 54), 3}}));
  EXPECT_EQ(Labels(ops), (std::vector<Txt>{{452 - Wa() / 2, 55, "a", RGB(44, 64, 54), kBlue}}));
  // The background and the states at x = 0 ... 770: the ellipse at 770
  // still reaches into the window, the one at -70 does not.
  const std::vector<Box> boxes = BoxesOf(ops);
  // The drawn boxes are the background plus states 14 to 25, at x 0 to 770: twelve states.
  EXPECT_EQ(boxes.size(), 1u + 12u);
  // Every recorded box must reach into the window horizontally.
  for (const Box& b : boxes) EXPECT_TRUE(b.x1 < 757 && b.x2 > 0) << b;
}

TEST(AutomatonDiagram, NoStatesGivesTheBackgroundOnly) {
  CNfa nfa;
  const std::vector<CDrawOp> ops = Draw(nfa);
  // Only the background rectangle is recorded.
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(BoxesOf(ops)[0], (Box{CDrawOp::Rectangle, 0, 0, 757, 255, kBlue, kBlack, 1}));
}

// The edges listed from the table are exactly those the triple loop over
// (source, target, symbol) finds with HasTransition, in the same order.
TEST(ListDiagramEdges, AgreesWithTestingEveryTriple) {
  // A fixed seed makes all 200 rounds the same on every run.
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    CNfa nfa;
    const int n = 1 + static_cast<int>(random() % 12);
    // n is from 1 to 12, and names are drawn from s0 to s14, so the same name can be added more
    // than once.
    for (int i = 0; i < n; ++i) nfa.AddState("s" + std::to_string(random() % 15));
    const CString alphabet = "abcd";
    // One to four draws from abcd, with repeats possible.
    for (int k = 0, m = static_cast<int>(random() % 4); k <= m; ++k) nfa.AddSymbol(alphabet[random() % 4]);
    for (int t = 0, m = static_cast<int>(random() % 40); t < m; ++t) {
      // Names that are no state and symbols outside the alphabet included;
      // now and then a transition with two targets.
      const CString from = "s" + std::to_string(random() % 16);
      const CString targets[2] = {"s" + std::to_string(random() % 16), "s" + std::to_string(random() % 16)};
      // These go into the table directly: s15 is never a state and e is never in the alphabet, and
      // about one transition in five has two targets.
      nfa.m_transitions.Add(from, "abcde"[random() % 5], random() % 5 == 0 ? 2 : 1, targets);
    }
    std::vector<CDiagramEdge> triples;
    // The expected order is source index, then target index, then symbol index.
    for (int i = 0; i < nfa.m_nStates; ++i)
      for (int j = 0; j < nfa.m_nStates; ++j)
        for (int t = 0; t < nfa.m_nSymbols; ++t)
          if (nfa.HasTransition(nfa.m_states[i].m_strName, nfa.m_symbols[t], nfa.m_states[j].m_strName))
            triples.push_back({i, j, t});
    EXPECT_EQ(ListDiagramEdges(nfa), triples) << "round " << round;
  }
}

}  // namespace
