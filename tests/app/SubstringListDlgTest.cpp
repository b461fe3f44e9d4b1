// The list of accepted substrings: opened from the browser by Ctrl+L or its
// band's menu, filtered, and the browser <-> list <-> tree round trip; the
// band's tooltip.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/res/DiagramTemplates.h"
#include "app/res/GrammarTemplates.h"
#include "tests/app/DiagramTestSupport.h"
#include "tests/diagrams/DrawOps.h"
#include "winlib/Accelerators.h"
#include "winlib/ListCtrl.h"
#include "winlib/Menu.h"
#include "winlib/testing/Testing.h"

namespace diagram_test {
namespace {

using namespace diagram_colour;

class SubstringListDlgTest : public DiagramWindowTest {
 protected:
  void TearDown() override {
    SetPopupMenuHandler(std::move(m_previousPopup));
    DiagramWindowTest::TearDown();
  }
  // The worked example's run: @, ab, b, a.
  void RunWorkedExample() {
    Main().m_grammar = MakeGrammar("S", "ab", 'S', {"S->aS", "S->b", "S->@"});
    Main().m_dlgString.m_strLastAccepted = "ab";
    Main().m_dlgString.m_bAccepted = true;
    Main().OnSubstringsAccepted();
    ASSERT_TRUE(Browser().IsWindowVisible());
  }
  CSubstringsDlg& Browser() { return Main().m_dlgSubstrings; }
  CSubstringListDlg& List() { return Browser().m_dlgList; }
  CDerivationTreeDlg& Tree() { return Main().m_dlgDerivationTree; }
  CListCtrl& Rows() { return List().m_lstEntries; }
  void TypeFilter(const CString& text) {
    List().m_edtFilter.SetWindowText("");
    List().m_edtFilter.TypeText(text);
  }
  std::vector<CString> Column(int col) {
    std::vector<CString> texts;
    for (int row = 0; row < Rows().GetItemCount(); ++row) texts.push_back(Rows().GetItemText(row, col));
    return texts;
  }
  CString CountLabel() { return List().GetDlgItem(IDC_LIST_COUNT)->GetWindowText(); }
  std::vector<Txt> BandTexts() { return TextsOf(RecordPaint(&Browser())); }
  // Answers the next popup menus: records their items, chooses `choice`.
  void AnswerPopups(int choice) {
    m_previousPopup = SetPopupMenuHandler([this, choice](const CMenu& menu) {
      for (int i = 0; i < menu.GetMenuItemCount(); ++i) m_popupItems.push_back(menu.GetMenuString(i));
      return choice;
    });
  }
  std::vector<CString> m_popupItems;
  PopupMenuHandler m_previousPopup;
};

TEST_F(SubstringListDlgTest, BrowserListTreeRoundTrip) {
  RunWorkedExample();
  Press(Browser(), IDC_SUBSTRINGS_NEXT);  // at "ab"
  SendKeyToWindow(&Browser(), 'L', MOD_CONTROL);
  ASSERT_TRUE(List().IsWindowVisible());
  PumpEvents();
  EXPECT_EQ(List().GetParent(), &Browser());
  EXPECT_EQ(List().GetWindowText(), "Accepted Substrings List");
  EXPECT_EQ(Rows().GetColumnCount(), 4);
  EXPECT_EQ(Rows().GetColumnHeading(3), "Steps");
  EXPECT_EQ(Column(0), (std::vector<CString>{"1", "2", "3", "4"}));
  EXPECT_EQ(Column(1), (std::vector<CString>{"@", "ab", "b", "a"}));
  EXPECT_EQ(Column(2), (std::vector<CString>{"0", "2", "1", "1"}));
  EXPECT_EQ(Column(3), (std::vector<CString>{"1", "2", "1", "2"}));
  EXPECT_EQ(CountLabel(), "4 of 4 substrings");
  EXPECT_EQ(Rows().GetSelectionMark(), 1) << "the browser's substring is selected";
  EXPECT_TRUE(List().m_edtFilter.HasFocus()) << "typing goes to the filter";

  // Double-click on "a": the browser shows it and its tree opens.
  ASSERT_TRUE(DoubleClickListItem(&Rows(), 3));
  EXPECT_EQ(Browser().m_nCurrent, 3);
  EXPECT_EQ(BandTexts(), (std::vector<Txt>{{110 - TextWidth("a") / 2, 10, "a", kWhite, kBlack}}));
  ASSERT_TRUE(Tree().IsWindowVisible());
  EXPECT_EQ(Tree().m_nSelected, 3);
  EXPECT_EQ(TextsOf(RecordPaint(&Tree())).back(), (Txt{420, 150, "@", kRed, kBlack}));
  EXPECT_TRUE(List().IsWindowVisible());

  // Filter "b", Enter: the first match, "ab", is shown; its tree replaces
  // the last one.
  TypeFilter("b");
  EXPECT_EQ(Column(1), (std::vector<CString>{"ab", "b"}));
  EXPECT_EQ(Column(0), (std::vector<CString>{"2", "3"}));
  EXPECT_EQ(CountLabel(), "2 of 4 substrings");
  SendKeyToWindow(&List(), VK_RETURN);
  EXPECT_EQ(Browser().m_nCurrent, 1);
  EXPECT_EQ(Tree().m_nSelected, 1);
  PumpEvents();
  EXPECT_TRUE(List().m_edtFilter.HasFocus()) << "the keyboard comes back to the filter";
  // "&Show" shows the selected row.
  Rows().SetSelectionMark(1);
  Press(List(), IDC_LIST_SHOW);
  EXPECT_EQ(Browser().m_nCurrent, 2);
  EXPECT_EQ(Tree().m_nSelected, 2);

  // Paging the browser moves the list's selection with it.
  TypeFilter("");
  Press(Browser(), IDC_SUBSTRINGS_NEXT);
  EXPECT_EQ(Rows().GetSelectionMark(), 3);

  // Escape closes the list; the browser stays.  Closing the browser closes
  // an open list with it.
  SendKeyToWindow(&List(), VK_ESCAPE);
  EXPECT_FALSE(List().IsWindow());
  EXPECT_TRUE(Browser().IsWindowVisible());
  Browser().OnList();
  ASSERT_TRUE(List().IsWindowVisible());
  Press(Browser(), IDC_SUBSTRINGS_OK);
  EXPECT_FALSE(List().IsWindow());
}

TEST_F(SubstringListDlgTest, DownInTheFilterMovesIntoTheListOnItsSelectedRow) {
  RunWorkedExample();
  Browser().OnList();
  ASSERT_TRUE(List().IsWindowVisible());
  PumpEvents();
  TypeFilter("b");  // "ab" and "b", the first selected
  ASSERT_TRUE(List().m_edtFilter.HasFocus());
  SendKeyToWindow(&List(), VK_DOWN);
  PumpEvents();
  EXPECT_TRUE(Rows().HasFocus());
  EXPECT_FALSE(List().m_edtFilter.HasFocus());
  EXPECT_EQ(Rows().GetSelectionMark(), 0);
  EXPECT_EQ(List().m_edtFilter.GetWindowText(), "b") << "the filter keeps its text";
  // In the list, Down is the list's own: the next row.
  SendKeyToWindow(&Rows(), VK_DOWN);
  EXPECT_EQ(Rows().GetSelectionMark(), 1);
  // A filter that hides every row: Down stays in the field.
  List().m_edtFilter.SetFocus();
  TypeFilter("zz");
  PumpEvents();
  SendKeyToWindow(&List(), VK_DOWN);
  PumpEvents();
  EXPECT_TRUE(List().m_edtFilter.HasFocus());
}

TEST_F(SubstringListDlgTest, ANewRunClosesTheListOfTheOldOne) {
  RunWorkedExample();
  Browser().OnList();
  ASSERT_TRUE(List().IsWindow());
  Main().m_dlgString.m_strLastAccepted = "b";
  Main().OnSubstringsAccepted();
  EXPECT_FALSE(List().IsWindow());
  Browser().OnList();
  EXPECT_EQ(Column(1), (std::vector<CString>{"@", "b"}));
}

TEST_F(SubstringListDlgTest, TheListOpensBesideTheBrowserNotOverIt) {
  RunWorkedExample();
  Browser().OnList();
  CRect browser, list;
  Browser().GetWindowRect(&browser);
  List().GetWindowRect(&list);
  EXPECT_TRUE(list.right <= browser.left || list.left >= browser.right)
      << "list " << list.left << ".." << list.right << ", browser " << browser.left << ".." << browser.right;
  EXPECT_EQ(list.top, browser.top);
  CRect client;
  List().GetClientRect(&client);
  EXPECT_EQ(client.Width(), DialogUnitsToPixelsX(220));
  EXPECT_EQ(client.Height(), DialogUnitsToPixelsY(186));
}

TEST_F(SubstringListDlgTest, TheBandsMenuOffersTheListWithItsKey) {
  RunWorkedExample();
  AnswerPopups(ID_SUBSTRINGS_LIST);
  RightClickAt(&Browser(), CPoint{110, 20});
  EXPECT_EQ(m_popupItems, (std::vector<CString>{"&List...\tCtrl+L"}));
  EXPECT_TRUE(List().IsWindowVisible());
}

TEST_F(SubstringListDlgTest, TheBandsTooltipShowsTheWholeSubstring) {
  Main().m_grammar = MakeGrammar("S", "ab", 'S', {"S->aS", "S->b"});
  CString text(149, 'a');
  text += 'b';
  Main().m_dlgString.m_strLastAccepted = text;
  Main().m_dlgString.m_bAccepted = true;
  Main().OnSubstringsAccepted();
  ASSERT_NE(Browser().GetRun(), nullptr);
  const CTextList& accepted = Browser().GetRun()->m_strAccepted;
  ASSERT_EQ(accepted.front(), text);
  // Far wider than the band, so the band cuts it; the tooltip has it all,
  // in lines of 60.
  EXPECT_EQ(ShowToolTipAt(&Browser(), CPoint{110, 20}),
            CString(60, 'a') + "\n" + CString(60, 'a') + "\n" + CString(29, 'a') + "b");
  EXPECT_EQ(ShowToolTipAt(&Browser(), CPoint{10, 10}), "") << "over \"<<\"";
  Press(Browser(), IDC_SUBSTRINGS_NEXT);
  EXPECT_EQ(ShowToolTipAt(&Browser(), CPoint{110, 20}),
            accepted[1].substr(0, 60) + "\n" + accepted[1].substr(60, 60) + "\n" + accepted[1].substr(120));
}

// A run of 100,000 substrings, made by hand and handed to the browser as the
// command hands it its run.
TEST_F(SubstringListDlgTest, AHundredThousandSubstringsFilteredToOneAndShown) {
  Main().m_grammar = MakeGrammar("S", "ab", 'S', {"S->aS", "S->b"});
  const int count = 100000;
  CTextList accepted;
  CDerivationList derivations;
  for (int e = 0; e < count; ++e) {
    const int as = e % 290;
    accepted.push_back(CString(static_cast<std::size_t>(as), 'a') + "b");
    std::vector<CString> steps(static_cast<std::size_t>(as), "S->aS");
    steps.push_back("S->b");
    derivations.push_back(steps);
  }
  Browser().Show(std::make_shared<const CSubstringRunResult>(CString(289, 'a') + "b", CTextList(), false,
                                                             std::move(accepted), std::move(derivations)),
                 &Main());
  ASSERT_EQ(Browser().GetRun()->m_nLastStep[289], 289);
  Browser().OnList();
  ASSERT_TRUE(List().IsWindowVisible());
  EXPECT_EQ(Rows().GetItemCount(), count);
  EXPECT_EQ(CountLabel(), "100000 of 100000 substrings");
  EXPECT_EQ(Rows().GetItemText(count - 1, 0), "100000");
  EXPECT_EQ(Rows().GetItemText(count - 1, 2), std::to_string((count - 1) % 290 + 1));

  TypeFilter("40000");
  ASSERT_EQ(Rows().GetItemCount(), 1);
  EXPECT_EQ(Rows().GetItemText(0, 0), "40000");
  SendKeyToWindow(&List(), VK_RETURN);
  EXPECT_EQ(Browser().m_nCurrent, 39999);
  ASSERT_TRUE(Tree().IsWindowVisible());
  EXPECT_EQ(Tree().m_nSelected, 39999);
  EXPECT_EQ(Tree().GetSelectedSteps().size(), static_cast<std::size_t>(39999 % 290 + 1));
}

}  // namespace
}  // namespace diagram_test
