// Timers, menus, the program's clock and resources.
#include <gtest/gtest.h>

#include "TestDialogs.h"
#include "winlib/App.h"
#include "winlib/Menu.h"
#include "winlib/testing/Testing.h"

using namespace testdlg;

namespace {

// Records each timer id in the order OnTimer receives it, so the test can tell which timer fired
// and whether any fired after being stopped.
class CTickDlg : public CDialog {
 public:
  CTickDlg() : CDialog(kCanvas) {}
  std::vector<unsigned> m_ticks;
  void OnTimer(unsigned id) override { m_ticks.push_back(id); }
};

}  // namespace

TEST(TimerTest, TicksReachOnTimerUntilKilled) {
  RegisterTemplates();
  CTickDlg dlg;
  // Before Create there is no window to own a timer, so SetTimer gives 0; once the window exists
  // it returns the id asked for, here 5.
  EXPECT_EQ(dlg.SetTimer(5, 1), 0u);  // no window yet
  ASSERT_TRUE(dlg.Create());
  EXPECT_EQ(dlg.SetTimer(5, 1), 5u);
  // ASSERT rather than EXPECT, because the next line reads m_ticks[0], which must exist.
  ASSERT_TRUE(PumpEventsUntil([&] { return !dlg.m_ticks.empty(); }));
  EXPECT_EQ(dlg.m_ticks[0], 5u);
  EXPECT_TRUE(dlg.KillTimer(5));
  // The second kill of id 5 finds nothing left to stop and gives false.
  EXPECT_FALSE(dlg.KillTimer(5));
  dlg.m_ticks.clear();
  dlg.SetTimer(6, 1);
  dlg.DestroyWindow();  // ends its timers
  // The predicate never holds, so the pump runs out its whole limit of 20, giving timer 6 every
  // chance to fire if DestroyWindow had not ended it.
  PumpEventsUntil([] { return false; }, 20);
  EXPECT_TRUE(dlg.m_ticks.empty());
}

TEST(ClockTest, TheSecondsSourceCanBeReplaced) {
  const int real = GetLocalTimeSeconds();
  EXPECT_GE(real, 0);
  EXPECT_LE(real, 60);
  // The old source comes back so the clock can be restored for later tests.
  auto previous = SetLocalTimeSource([] { return 42; });
  EXPECT_EQ(GetLocalTimeSeconds(), 42);
  SetLocalTimeSource(previous);
}

TEST(ResourceTest, LookUpsByIdAndMissingOnes) {
  RegisterString(9500, "&About Orvex...");
  EXPECT_EQ(LoadResourceString(9500), "&About Orvex...");
  // An id that was never registered gives an empty string, null templates and no icon.
  EXPECT_EQ(LoadResourceString(9501), "");
  EXPECT_EQ(FindDialogTemplate(9501), nullptr);
  EXPECT_EQ(FindMenuTemplate(9501), nullptr);
  EXPECT_FALSE(HasIcon(9501));
  EXPECT_FALSE(LoadAppIcon(9501));
  // The bytes are not checked as a picture: registering any bytes makes HasIcon true, and
  // LoadAppIcon reports the id.
  const unsigned char notAPicture[] = {1, 2, 3};
  RegisterIcon(9502, notAPicture, sizeof notAPicture);
  EXPECT_TRUE(HasIcon(9502));
  EXPECT_EQ(LoadAppIcon(9502).id, 9502);
}

TEST(MenuTest, TheMenuBarMirrorsItsTemplate) {
  RegisterTemplates();
  CPlainDlg dlg(kWithMenu);
  ASSERT_TRUE(dlg.Create());
  CMenu* menu = dlg.GetMenu();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->GetMenuItemCount(), 2);
  EXPECT_EQ(menu->GetMenuString(0), "&File");
  // A drop-down header has id -1, while a separator has 0.
  EXPECT_EQ(menu->GetMenuItemID(0), -1);
  CMenu* file = menu->GetSubMenu(0);
  ASSERT_NE(file, nullptr);
  ASSERT_EQ(file->GetMenuItemCount(), 3);
  EXPECT_EQ(file->GetMenuItemID(0), ID_CMD_FIRST);
  EXPECT_EQ(file->GetMenuItemID(1), 0);  // separator
  EXPECT_EQ(file->GetMenuString(2), "Se&cond");
  EXPECT_EQ(file->GetSubMenu(0), nullptr);
  EXPECT_EQ(menu->GetSubMenu(5), nullptr);
  EXPECT_EQ(dlg.GetSystemMenu(false), nullptr);
}

TEST(MenuTest, ChoosingAnItemRunsItsCommand) {
  RegisterTemplates();
  CPlainDlg dlg(kWithMenu);
  ASSERT_TRUE(dlg.Create());
  CMenu* file = dlg.GetMenu()->GetSubMenu(0);
  // Choose is true only for command items; FIRST runs once, and SECOND runs twice (at file index 2
  // and at submenu 1 index 0).
  EXPECT_TRUE(file->Choose(0));
  EXPECT_FALSE(file->Choose(1));  // a separator does nothing
  EXPECT_TRUE(file->Choose(2));
  EXPECT_TRUE(dlg.GetMenu()->GetSubMenu(1)->Choose(0));
  EXPECT_FALSE(dlg.GetMenu()->Choose(0));  // a drop-down menu is no command
  EXPECT_EQ(dlg.m_nFirst, 1);
  EXPECT_EQ(dlg.m_nSecond, 2);
}

TEST(MenuTest, TextAfterATabIsTheItemsShortcut) {
  RegisterTemplates();
  constexpr int kShortcutMenu = 9600;
  constexpr int kShortcutDialog = 9610;
  CMenuTemplate menu;
  menu.id = kShortcutMenu;
  menu.popups = {{"&File", 0, {{"&First\tCtrl+O", ID_CMD_FIRST, {}}, {"Se&cond\tCtrl+Shift+S", ID_CMD_SECOND, {}}}}};
  RegisterMenuTemplate(menu);
  // Copies the kWithMenu template under a new id and menu, so kWithMenu itself stays unchanged for
  // the last check.
  CDialogTemplate tmpl = *FindDialogTemplate(kWithMenu);
  tmpl.id = kShortcutDialog;
  tmpl.menuId = kShortcutMenu;
  RegisterDialogTemplate(tmpl);

  CPlainDlg dlg(kShortcutDialog);
  ASSERT_TRUE(dlg.Create());
  EXPECT_EQ(dlg.GetMenu()->GetSubMenu(0)->GetMenuString(0), "&First\tCtrl+O");  // as written, tab included
  EXPECT_TRUE(PressMenuShortcut(&dlg, "Ctrl+O"));
  EXPECT_TRUE(PressMenuShortcut(&dlg, "Ctrl+Shift+S"));
  // The whole shortcut text must match, so "Ctrl+S" does not find "Ctrl+Shift+S".
  EXPECT_FALSE(PressMenuShortcut(&dlg, "Ctrl+S"));  // no item has it
  EXPECT_EQ(dlg.m_nFirst, 1);
  EXPECT_EQ(dlg.m_nSecond, 1);
  CPlainDlg plain(kWithMenu);
  ASSERT_TRUE(plain.Create());
  EXPECT_FALSE(PressMenuShortcut(&plain, "Ctrl+O"));  // items without a tab have none
}
