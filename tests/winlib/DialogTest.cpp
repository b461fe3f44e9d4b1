// Dialogs from templates: sizes, positions, styles, modal and non-blocking
// use, keys, the close box and commands.
#include <gtest/gtest.h>

#include "../support/ModalHookScope.h"
#include "TestDialogs.h"
#include "winlib/App.h"
#include "winlib/testing/Testing.h"

using namespace testdlg;

namespace {

// There is no shared dialog in this fixture; each test creates its own after SetUp registers the
// templates.
class DialogTest : public testing::Test {
 protected:
  void SetUp() override { RegisterTemplates(); }
  void TearDown() override { PumpEvents(); }
};

// GetWindowRect gives screen coordinates. ScreenToClient makes them relative to the dialog's
// client area, so the expected rectangles do not depend on where the window was placed. The id
// must exist, since a null GetDlgItem would be dereferenced.
CRect ControlRectInClient(CWnd& dlg, int id) {
  CRect r;
  dlg.GetDlgItem(id)->GetWindowRect(&r);
  dlg.ScreenToClient(&r);
  return r;
}

}  // namespace

// The table's values match du*6/4 and du*13/8 rounded down. For example, 265 gives 397.5 → 397 and
// 430.6 → 430, and 3 gives 4 on both axes. No template needs registering here.
TEST(DialogUnitsTest, ConvertWithTheTemplateFontsBaseUnits) {
  struct Case {
    int du, px, py;
  } cases[] = {{0, 0, 0},       {1, 1, 1},       {3, 4, 4},       {8, 12, 13},
               {456, 684, 741}, {265, 397, 430}, {505, 757, 820}, {157, 235, 255}};
  for (const Case& c : cases) {
    EXPECT_EQ(DialogUnitsToPixelsX(c.du), c.px) << c.du;
    EXPECT_EQ(DialogUnitsToPixelsY(c.du), c.py) << c.du;
  }
}

// m_nInit of 1 shows one initialisation per Create. A created dialog stays hidden until
// ShowWindow.
TEST_F(DialogTest, ClientAreaHasTheTemplatesSizeAndCaption) {
  CPlainDlg dlg;
  ASSERT_TRUE(dlg.Create());
  CRect client;
  dlg.GetClientRect(&client);
  EXPECT_EQ(client, (CRect{0, 0, 300, 162}));
  EXPECT_EQ(dlg.GetWindowText(), "Plain");
  EXPECT_EQ(dlg.m_nInit, 1);
  EXPECT_FALSE(dlg.IsWindowVisible());  // not visible until shown
}

// GetDlgItem returns the same wrapper object on each call, so pointer equality and the
// dynamic_casts to control classes are both meaningful.
TEST_F(DialogTest, ControlsSitAtTheirConvertedPositions) {
  CPlainDlg dlg;
  ASSERT_TRUE(dlg.Create());
  EXPECT_EQ(ControlRectInClient(dlg, IDC_NAME), (CRect{75, 8, 120, 27}));
  EXPECT_EQ(ControlRectInClient(dlg, IDC_GO), (CRect{210, 8, 285, 30}));
  const CRect combo = ControlRectInClient(dlg, IDC_COMBO);
  EXPECT_EQ(combo.left, 75);
  EXPECT_EQ(combo.top, 48);
  EXPECT_EQ(combo.Width(), 60);
  EXPECT_LE(combo.Height(), 97);  // one line high: the template's height includes the list
  EXPECT_EQ(dlg.GetDlgItem(4242), nullptr);
  EXPECT_NE(dynamic_cast<CEdit*>(dlg.GetDlgItem(IDC_NAME)), nullptr);
  EXPECT_NE(dynamic_cast<CButton*>(dlg.GetDlgItem(IDC_GO)), nullptr);
  EXPECT_NE(dynamic_cast<CComboBox*>(dlg.GetDlgItem(IDC_COMBO)), nullptr);
  EXPECT_EQ(dlg.GetDlgItem(IDC_GO)->GetWindowText(), "&Go");
  EXPECT_EQ(dlg.GetDlgItem(IDC_GO), dlg.GetDlgItem(IDC_GO));  // one wrapper per control
}

// The menu bar adds height above the client area, not inside it, so the client keeps the
// template's 150 × 65. The window's bottom lies exactly 65 pixels below the client origin.
TEST_F(DialogTest, MenuBarSitsAboveTheClientArea) {
  CPlainDlg dlg(kWithMenu);
  ASSERT_TRUE(dlg.Create());
  CRect client, window;
  dlg.GetClientRect(&client);
  EXPECT_EQ(client, (CRect{0, 0, 150, 65}));
  dlg.GetWindowRect(&window);
  CPoint origin;
  dlg.ClientToScreen(&origin);
  EXPECT_GT(origin.y, window.top);  // the menu bar's height above
  EXPECT_EQ(window.bottom - origin.y, 65);
}

// Both templates give a title bar, but kNoClose's style leaves out the close box.
TEST_F(DialogTest, StylesDecideTitleBarAndCloseBox) {
  CPlainDlg withClose(kPlain), withoutClose(kNoClose);
  ASSERT_TRUE(withClose.Create());
  ASSERT_TRUE(withoutClose.Create());
  EXPECT_TRUE(HasTitleBar(&withClose));
  EXPECT_TRUE(HasCloseBox(&withClose));
  EXPECT_TRUE(HasTitleBar(&withoutClose));
  EXPECT_FALSE(HasCloseBox(&withoutClose));
}

// The owner is moved to (300, 250) and shown before the child is created and centred. The centres
// are compared as sums of opposite edges, which avoids halving, with a tolerance of 1 for odd size
// differences.
TEST_F(DialogTest, CenterWindowCentresOnTheOwner) {
  CPlainDlg owner(kWithMenu), child(kPlain, &owner);
  ASSERT_TRUE(owner.Create());
  CRect o, c;
  owner.GetWindowRect(&o);
  owner.MoveWindow(300, 250, o.Width(), o.Height());
  owner.ShowWindow(SW_SHOW);
  ASSERT_TRUE(child.Create());
  child.CenterWindow();
  owner.GetWindowRect(&o);
  child.GetWindowRect(&c);
  EXPECT_EQ(o.left, 300);
  EXPECT_LE(std::abs((o.left + o.right) - (c.left + c.right)), 1);
  EXPECT_LE(std::abs((o.top + o.bottom) - (c.top + c.bottom)), 1);
}

// ShowWindow returns the previous visibility: false before the first show, true when hiding. A
// second DestroyWindow on a dead window returns false.
TEST_F(DialogTest, ShowHideDestroy) {
  CPlainDlg dlg;
  EXPECT_FALSE(dlg.IsWindow());
  ASSERT_TRUE(dlg.Create());
  EXPECT_TRUE(dlg.IsWindow());
  EXPECT_FALSE(dlg.ShowWindow(SW_SHOW));
  EXPECT_TRUE(dlg.IsWindowVisible());
  EXPECT_TRUE(dlg.ShowWindow(SW_HIDE));
  EXPECT_FALSE(dlg.IsWindowVisible());
  EXPECT_TRUE(dlg.DestroyWindow());
  EXPECT_FALSE(dlg.IsWindow());
  EXPECT_FALSE(dlg.IsWindowVisible());
  EXPECT_FALSE(dlg.DestroyWindow());
}

// Create on a live dialog replaces the window and runs initialisation again, so m_nInit reaches 2
// and the typed "x" is gone.
TEST_F(DialogTest, CreatingAgainReplacesTheWindow) {
  CPlainDlg dlg;
  ASSERT_TRUE(dlg.Create());
  static_cast<CEdit*>(dlg.GetDlgItem(IDC_NAME))->TypeText("x");
  ASSERT_TRUE(dlg.Create());
  EXPECT_EQ(dlg.m_nInit, 2);
  EXPECT_EQ(dlg.GetDlgItem(IDC_NAME)->GetWindowText(), "");  // a fresh window from the template
}

// Create(&owner) makes the owner the child's parent, and destroying the owner destroys the child's
// window too.
TEST_F(DialogTest, OwnedWindowsGoWithTheirOwner) {
  CPlainDlg owner, child;
  ASSERT_TRUE(owner.Create());
  ASSERT_TRUE(child.Create(&owner));
  EXPECT_EQ(child.GetParent(), &owner);
  owner.DestroyWindow();
  EXPECT_FALSE(child.IsWindow());
}

// On a dialog not run by DoModal, EndDialog destroys the window and still sets IsEnded.
TEST_F(DialogTest, EndDialogDestroysANonBlockingWindow) {
  CPlainDlg dlg;
  ASSERT_TRUE(dlg.Create());
  dlg.ShowWindow(SW_SHOW);
  dlg.EndDialog(IDOK);
  EXPECT_FALSE(dlg.IsWindow());
  EXPECT_TRUE(dlg.IsEnded());
}

// CPlainDlg counts IDC_GO clicks, while IDCANCEL falls to the default handling, which ends and
// destroys the dialog.
TEST_F(DialogTest, ButtonsAndMenuItemsReachTheCommandTable) {
  CPlainDlg dlg;
  ASSERT_TRUE(dlg.Create());
  static_cast<CButton*>(dlg.GetDlgItem(IDC_GO))->Click();
  static_cast<CButton*>(dlg.GetDlgItem(IDC_GO))->Click();
  EXPECT_EQ(dlg.m_nGo, 2);
  static_cast<CButton*>(dlg.GetDlgItem(IDCANCEL))->Click();  // the default table row
  EXPECT_FALSE(dlg.IsWindow());
}

// Enter and Escape are sent to each of the four controls, and Enter once more to the dialog
// itself. That gives 5 Enter and 4 Escape at the dialog, and no button click.
TEST_F(DialogTest, EnterAndEscapeReachTheDialogFromEveryControl) {
  CKeyDlg dlg;
  ASSERT_TRUE(dlg.Create());
  dlg.ShowWindow(SW_SHOW);
  for (int id : {IDC_NAME, IDC_GO, IDC_COMBO, IDOK}) {
    SendKeyToWindow(dlg.GetDlgItem(id), VK_RETURN);
    SendKeyToWindow(dlg.GetDlgItem(id), VK_ESCAPE);
  }
  SendKeyToWindow(&dlg, VK_RETURN);
  EXPECT_EQ(dlg.m_nEnter, 5);
  EXPECT_EQ(dlg.m_nEscape, 4);
  EXPECT_EQ(dlg.m_nGo, 0);  // no button takes Enter for itself
  ClickCloseBox(&dlg);
  EXPECT_EQ(dlg.m_nClose, 1);
  EXPECT_TRUE(dlg.IsWindow());  // the handler decides
}

// Each case builds a fresh dialog and hook scope. The scope's destructor puts the previous hook
// back at the end of every iteration, before the next case installs its own.
TEST_F(DialogTest, DefaultKeysAndCloseBoxEndTheDialog) {
  struct Case {
    int key;  // 0: the close box
    int result;
  } cases[] = {{VK_RETURN, IDOK}, {VK_ESCAPE, IDCANCEL}, {0, IDCANCEL}};
  for (const Case& c : cases) {
    CDialog dlg(kCanvas);
    ModalHookScope modal([&c](CDialog& d) {
      if (c.key != 0) {
        SendKeyToWindow(&d, c.key);
      } else {
        ClickCloseBox(&d);
      }
    });
    EXPECT_EQ(dlg.DoModal(), c.result) << c.key;
  }
}

// The hook runs while the dialog is visible and modal. The code passed to EndDialog becomes
// DoModal's return value, and once DoModal returns, the window is gone and the dialog is no longer
// modal.
TEST_F(DialogTest, DoModalRunsTheHookOnTheShownDialog) {
  CPlainDlg dlg;
  bool visible = false;
  ModalHookScope modal([&](CDialog& d) {
    visible = d.IsWindowVisible() && d.IsModal();
    d.EndDialog(42);
  });
  EXPECT_EQ(dlg.DoModal(), 42);
  EXPECT_TRUE(visible);
  EXPECT_EQ(modal.TemplateIds(), std::vector<int>{kPlain});
  EXPECT_FALSE(dlg.IsWindow());
  EXPECT_FALSE(dlg.IsModal());
}

// A dialog whose modal loop really runs: its own timer ends it.
class CTimedDlg : public CDialog {
 public:
  // The template is kCanvas; the dialog adds only a timer.
  CTimedDlg() : CDialog(kCanvas) {}
  // Timer id 1 fires after one millisecond, once the dialog is initialised.
  bool OnInitDialog() override {
    SetTimer(1, 1);
    return CDialog::OnInitDialog();
  }
  // The timer's id is passed through as the result, so timer 1 ends the dialog with 1 + 6 = 7.
  void OnTimer(unsigned id) override { EndDialog(static_cast<int>(id) + 6); }
};

// Clearing the hook makes DoModal run its real loop. Otherwise main's hook would fail the test and
// end the dialog with IDCANCEL before the timer fired. The previous hook is put back right after
// DoModal returns.
TEST_F(DialogTest, ModalLoopRunsUntilEndDialog) {
  CTimedDlg dlg;
  CDialog::ModalHook previous = CDialog::SetModalHook(nullptr);
  const int result = dlg.DoModal();
  CDialog::SetModalHook(previous);
  EXPECT_EQ(result, 7);
  EXPECT_FALSE(dlg.IsWindow());
}

// No template is registered under 8999. DoModal returns -1 without running main's hook, since that
// hook would otherwise fail the test.
TEST_F(DialogTest, MissingTemplateCreatesNothing) {
  CDialog dlg(8999);
  EXPECT_FALSE(dlg.Create());
  EXPECT_FALSE(dlg.IsWindow());
  EXPECT_EQ(dlg.DoModal(), -1);
}
