// The contrast of every edge-label shade the diagrams can draw, against the
// background it is drawn on, printed as a table; and the high-contrast
// choice, which darkens exactly the shades below 3:1 until they reach it.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <vector>

#include "diagrams/classic/AutomatonDiagram.h"
#include "diagrams/classic/LabelContrast.h"

namespace {

// Every label colour of the classic and layered pictures: the shade counter
// steps by 50 modulo 256 from 0, so a group's first label takes any even
// value and a later one that value + 30; the DFA's loop labels take -1
// (the NFA writes its loop labels in black).
std::vector<int> LabelShadeValues() {
  std::set<int> values{-1};
  for (int v = 0; v < 256; v += 2) {
    values.insert(v);
    values.insert(v + 30);
  }
  return std::vector<int>(values.begin(), values.end());
}

TEST(LabelContrastTest, LuminanceAndRatioOfKnownColours) {
  EXPECT_DOUBLE_EQ(RelativeLuminance(RGB(255, 255, 255)), 1.0);
  EXPECT_DOUBLE_EQ(RelativeLuminance(RGB(0, 0, 0)), 0.0);
  EXPECT_NEAR(ContrastRatio(RGB(0, 0, 0), RGB(255, 255, 255)), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(RGB(255, 255, 255), RGB(0, 0, 0)), 21.0, 1e-9);
  EXPECT_DOUBLE_EQ(ContrastRatio(RGB(12, 200, 7), RGB(12, 200, 7)), 1.0);
  // Mid grey #777777 on white: 4.48, the guidelines' own example of a fail at 4.5.
  EXPECT_NEAR(ContrastRatio(RGB(0x77, 0x77, 0x77), RGB(255, 255, 255)), 4.48, 0.01);
  // The backgrounds: black on them is above 5:1, so darkening always ends.
  EXPECT_GT(ContrastRatio(RGB(0, 0, 0), NfaDiagramScheme().m_background), 5.0);
  EXPECT_GT(ContrastRatio(RGB(0, 0, 0), DfaDiagramScheme().m_background), 5.0);
}

TEST(LabelContrastTest, DarkeningKeepsGoodShadesAndTakesTheLightestThatReaches3To1) {
  const COLORREF blue = RGB(0, 125, 255);
  struct Case {
    COLORREF text;
    bool kept;
  } const cases[] = {
      {RGB(0, 0, 0), true},        {RGB(255, 255, 255), true}, {RGB(0, 20, 10), true},
      {RGB(100, 120, 110), false}, {RGB(0, 125, 255), false},  {RGB(200, 220, 210), false},
  };
  for (const Case& c : cases) {
    const COLORREF got = DarkenToContrast(c.text, blue);
    EXPECT_GE(ContrastRatio(got, blue), 3.0);
    if (c.kept) {
      EXPECT_EQ(got, c.text);
      continue;
    }
    EXPECT_LE(GetRValue(got), GetRValue(c.text));
    EXPECT_LE(GetGValue(got), GetGValue(c.text));
    EXPECT_LE(GetBValue(got), GetBValue(c.text));
    // The lightest darkening: just past the floor, not far below it.
    EXPECT_LT(ContrastRatio(got, blue), 3.2) << std::hex << c.text;
  }
  // Nothing reaches 30:1: black.
  EXPECT_EQ(DarkenToContrast(RGB(90, 90, 90), blue, 30.0), RGB(0, 0, 0));
}

TEST(LabelContrastTest, EveryShadeMeasuredAndHighContrastLiftsThoseBelow3To1) {
  const struct {
    const char* name;
    CDiagramScheme scheme;
  } backgrounds[] = {{"NFA (0,125,255)", NfaDiagramScheme()}, {"DFA (125,125,255)", DfaDiagramScheme()}};
  std::printf("%-18s %5s %-9s %6s  %-9s %6s\n", "background", "shade", "colour", "ratio", "high-con", "ratio");
  for (const auto& bg : backgrounds) {
    CDiagramScheme classic = bg.scheme;
    classic.m_bHighContrastLabels = false;
    CDiagramScheme high = bg.scheme;
    high.m_bHighContrastLabels = true;
    int below = 0;
    double lowest = 21.0;
    for (int v : LabelShadeValues()) {
      if (v == -1 && bg.scheme.m_bBlackLoopLabels) continue;  // the NFA's loops are black
      const COLORREF shade = EdgeShade(v);
      const double ratio = ContrastRatio(shade, bg.scheme.m_background);
      const COLORREF lifted = LabelColour(high, shade);
      const double liftedRatio = ContrastRatio(lifted, bg.scheme.m_background);
      std::printf("%-18s %5d #%02X%02X%02X %6.2f  #%02X%02X%02X %6.2f%s\n", bg.name, v, GetRValue(shade),
                  GetGValue(shade), GetBValue(shade), ratio, GetRValue(lifted), GetGValue(lifted), GetBValue(lifted),
                  liftedRatio, ratio < 3.0 ? "  below 3:1" : "");
      EXPECT_EQ(LabelColour(classic, shade), shade) << "the classic shades stay the default";
      EXPECT_GE(liftedRatio, 3.0) << bg.name << " shade " << v;
      if (ratio >= 3.0) {
        EXPECT_EQ(lifted, shade) << "a readable shade is left alone: " << v;
      }
      if (ratio < 3.0) ++below;
      lowest = std::min(lowest, ratio);
    }
    std::printf("%s: %d shades below 3:1, lowest %.2f\n", bg.name, below, lowest);
    EXPECT_GT(below, 0) << "the classic shades include unreadable ones";
  }
  // The black labels (NFA loops, commas) on either background.
  for (const auto& bg : backgrounds) {
    std::printf("%-18s black   #000000 %6.2f\n", bg.name, ContrastRatio(RGB(0, 0, 0), bg.scheme.m_background));
  }
}

TEST(LabelContrastTest, TheSessionChoiceReachesTheSchemes) {
  EXPECT_FALSE(GetHighContrastLabels());
  EXPECT_FALSE(NfaDiagramScheme().m_bHighContrastLabels);
  SetHighContrastLabels(true);
  EXPECT_TRUE(NfaDiagramScheme().m_bHighContrastLabels);
  EXPECT_TRUE(DfaDiagramScheme().m_bHighContrastLabels);
  SetHighContrastLabels(false);
  EXPECT_FALSE(DfaDiagramScheme().m_bHighContrastLabels);
}

}  // namespace
