// Keys reach the window's OnKeyDown before anything else; the context-menu
// keys reach OnContextMenu; pop-up menus made at run time answer through
// their handler.
#include <gtest/gtest.h>

#include <vector>

#include "TestDialogs.h"
#include "winlib/Menu.h"
#include "winlib/testing/Testing.h"

namespace {

struct CKeySeen {
  unsigned key;
  unsigned modifiers;
};

// Takes Ctrl+R and the arrow keys; counts context menus.
class CKeyTakingDlg : public testdlg::CPlainDlg {
 public:
  std::vector<CKeySeen> m_keys;
  std::vector<CPoint> m_menus;
  int m_nCancel = 0;
  bool OnKeyDown(unsigned nChar, unsigned nModifiers) override {
    const bool taken = (nChar == 'R' && nModifiers == MOD_CONTROL) || nChar == VK_RIGHT || nChar == VK_LEFT;
    if (taken) m_keys.push_back(CKeySeen{nChar, nModifiers});
    return taken;
  }
  void OnContextMenu(CPoint point) override { m_menus.push_back(point); }
  void OnCancel() override { ++m_nCancel; }
};

}  // namespace

TEST(KeyRoutingTest, TheWindowSeesKeysFirstAndWhatItLeavesGoesOn) {
  testdlg::RegisterTemplates();
  CKeyTakingDlg dlg;
  ASSERT_TRUE(dlg.Create());
  dlg.ShowWindow(SW_SHOW);
  SendKeyToWindow(&dlg, 'R', MOD_CONTROL);
  SendKeyToWindow(&dlg, VK_RIGHT);
  SendKeyToWindow(&dlg, 'R');                   // not taken: plain R
  SendKeyToWindow(&dlg, VK_ESCAPE);             // not taken: the dialog's Cancel
  SendKeyToWindow(&dlg, VK_APPS);               // the context-menu key
  SendKeyToWindow(&dlg, VK_F1 + 9, MOD_SHIFT);  // Shift+F10
  ASSERT_EQ(dlg.m_keys.size(), 2u);
  EXPECT_EQ(dlg.m_keys[0].key, static_cast<unsigned>('R'));
  EXPECT_EQ(dlg.m_keys[0].modifiers, MOD_CONTROL);
  EXPECT_EQ(dlg.m_keys[1].key, VK_RIGHT);
  EXPECT_EQ(dlg.m_nCancel, 1);
  ASSERT_EQ(dlg.m_menus.size(), 2u);
  EXPECT_EQ(dlg.m_menus[0], (CPoint{-1, -1}));
  dlg.DestroyWindow();
}

TEST(PopupMenuTest, ItemsTheirStatesAndTheChoice) {
  CMenu menu;
  ASSERT_TRUE(menu.CreatePopupMenu());
  menu.AppendMenu(MF_STRING, 101, "Zoom &In\tCtrl++");
  menu.AppendMenu(MF_SEPARATOR);
  menu.AppendMenu(MF_STRING | MF_CHECKED, 102, "&Classic Layout");
  menu.AppendMenu(MF_STRING | MF_GRAYED, 103, "&Run String...\tCtrl+R");
  ASSERT_EQ(menu.GetMenuItemCount(), 4);
  EXPECT_EQ(menu.GetMenuItemID(0), 101);
  EXPECT_EQ(menu.GetMenuString(0), "Zoom &In\tCtrl++");
  EXPECT_EQ(menu.GetMenuItemID(1), 0);
  EXPECT_EQ(menu.GetMenuState(1), MF_SEPARATOR);
  EXPECT_EQ(menu.GetMenuState(2), MF_CHECKED);
  EXPECT_EQ(menu.GetMenuState(3), MF_GRAYED);

  const struct {
    int answer;
    int returned;  // with TPM_RETURNCMD
    int commands;  // commands sent without it
  } cases[] = {{101, 101, 1}, {0, 0, 0}, {103, 0, 0} /* grayed */, {999, 0, 0} /* not an item */};
  testdlg::RegisterTemplates();
  for (const auto& c : cases) {
    PopupMenuHandler previous = SetPopupMenuHandler([&](const CMenu&) { return c.answer; });
    testdlg::CPlainDlg dlg;
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(menu.TrackPopupMenu(TPM_RETURNCMD, 0, 0, &dlg), c.returned);
    EXPECT_EQ(menu.TrackPopupMenu(0, 0, 0, &dlg), c.commands);
    dlg.DestroyWindow();
    SetPopupMenuHandler(std::move(previous));
  }
}
