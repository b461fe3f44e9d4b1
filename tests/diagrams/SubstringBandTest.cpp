// The browser's band on a recording surface.
#include <gtest/gtest.h>

#include "diagrams/SubstringBand.h"
#include "tests/diagrams/DrawOps.h"

namespace {

// The three texts are an ordinary pair, the '@' symbol and a 300-character run; each must give
// exactly one black rectangle filling the 225 by 66 band and one text call.
TEST(SubstringBand, WritesTheSubstringWhiteOnBlackCentredOn110) {
  for (const CString& text : {CString("ab"), CString("@"), CString(300, 'a')}) {
    CDC dc;
    DrawSubstringBand(dc, CRect{0, 0, 225, 66}, text);
    const std::vector<CDrawOp>& ops = dc.GetOps();
    EXPECT_EQ(BoxesOf(ops), (std::vector<Box>{{CDrawOp::Rectangle, 0, 0, 225, 66, RGB(0, 0, 0), RGB(0, 0, 0), 1}}));
    // The text starts half its measured width left of x = 110, at y = 10, so its centre stays at
    // 110 whatever its length.
    EXPECT_EQ(TextsOf(ops),
              (std::vector<Txt>{{110 - TextWidth(text) / 2, 10, text, RGB(255, 255, 255), RGB(0, 0, 0)}}));
  }
}

}  // namespace
