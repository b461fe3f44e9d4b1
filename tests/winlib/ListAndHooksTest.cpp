// The owner-data list, control notifications, accelerators, the context
// menu and the client area's tooltip.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "winlib/Accelerators.h"
#include "winlib/App.h"
#include "winlib/Clipboard.h"
#include "winlib/Dialog.h"
#include "winlib/ListCtrl.h"
#include "winlib/Menu.h"
#include "winlib/testing/Testing.h"

namespace {

// Ids of the dialog template and its three controls; ID_CMD_LIST is the command that both the
// accelerator and the pop-up menu deliver to the dialog.
constexpr int kListTemplate = 9005;
constexpr int IDC_FILTER = 1100;
constexpr int IDC_LIST = 1101;
constexpr int IDC_BUTTON = 1102;
constexpr int ID_CMD_LIST = 40100;

// A filter field, a list below it and a button; the free area to the right
// of the button is the client area's own.
void RegisterListTemplate() {
  // Sizes are in dialog units: the button spans rows 125 to 139, so the point at
  // DialogUnitsToPixelsY(130) used by the right-click and tooltip tests lands on it.
  CDialogTemplate t;
  t.id = kListTemplate;
  t.caption = "List";
  t.cx = 200;
  t.cy = 150;
  t.style = WS::POPUP | WS::CAPTION | WS::SYSMENU;
  t.controls = {
      {IDC_FILTER, ControlKind::Edit, "", 5, 5, 100, 12, CS::TABSTOP | CS::BORDER | CS::AUTOHSCROLL, {}},
      {IDC_LIST, ControlKind::ListView, "", 5, 20, 190, 100, CS::TABSTOP | CS::BORDER, {}},
      {IDC_BUTTON, ControlKind::PushButton, "&Go", 5, 125, 50, 14, CS::TABSTOP, {}},
  };
  RegisterDialogTemplate(t);
}

// Records notifications, commands, context menus; gives a tooltip.
class CListDlg : public CDialog {
 public:
  // Each handler only records what reached it, so a test can compare the recorded ids, codes and
  // points afterwards.
  CListDlg() : CDialog(kListTemplate) {}
  std::vector<std::pair<int, int>> m_notes;  // (id, code)
  std::vector<int> m_commands;
  std::vector<CPoint> m_menus;
  CString m_strTip = "tip";

  bool OnNotify(int id, int code) override {
    m_notes.emplace_back(id, code);
    return true;
  }
  bool OnCommand(int id) override {
    m_commands.push_back(id);
    return true;
  }
  void OnContextMenu(CPoint point) override { m_menus.push_back(point); }
  // The point is ignored; where the tip appears at all is decided by whoever calls this, which is
  // what the tooltip test checks.
  CString OnToolTipText(CPoint point) override {
    (void)point;
    return m_strTip;
  }
  // Dereferences the cast unchecked; SetUp asserts the list control exists before any test calls
  // this.
  CListCtrl& List() { return *dynamic_cast<CListCtrl*>(GetDlgItem(IDC_LIST)); }
};

class ListAndHooksTest : public testing::Test {
 protected:
  // The template must be registered before Create, which builds the dialog from the id given to
  // the member at construction.
  void SetUp() override {
    RegisterListTemplate();
    ASSERT_TRUE(m_dlg.Create());
    m_dlg.ShowWindow(SW_SHOW);
    ASSERT_NE(dynamic_cast<CListCtrl*>(m_dlg.GetDlgItem(IDC_LIST)), nullptr);
  }
  // Pumping after destruction lets pending events run out before the next test registers and
  // creates its own dialog.
  void TearDown() override {
    m_dlg.DestroyWindow();
    PumpEvents();
  }
  // Rows "row <n>" and "<n * 2>", counted.
  void Fill(int count) {
    CListCtrl& list = m_dlg.List();
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 100);
    list.InsertColumn(1, "Double", LVCFMT_RIGHT, 60);
    // Every cell request increments m_nAsked; item 99999, column 1 gives "199998".
    list.SetTextSource([this](int item, int sub) {
      ++m_nAsked;
      return sub == 0 ? "row " + std::to_string(item) : std::to_string(item * 2);
    });
    list.SetItemCount(count);
  }
  CListDlg m_dlg;
  int m_nAsked = 0;
};

TEST_F(ListAndHooksTest, AListOfManyItemsAsksOnlyForTheCellsItShows) {
  Fill(100000);
  CListCtrl& list = m_dlg.List();
  PumpEvents();
  list.UpdateWindow();
  EXPECT_EQ(list.GetItemCount(), 100000);
  EXPECT_EQ(list.GetColumnCount(), 2);
  EXPECT_EQ(list.GetColumnHeading(1), "Double");
  // Of 100000 rows × 2 columns, fewer than 200 cells were requested, so only visible rows are
  // asked.
  EXPECT_LT(m_nAsked, 200);  // a screenful, not a row per item
  EXPECT_EQ(list.GetItemText(0, 0), "row 0");
  EXPECT_EQ(list.GetItemText(99999, 1), "199998");
  // A row past the count (rows are 0 to 99999) or a third column yields empty text rather than a
  // call with bad indexes.
  EXPECT_EQ(list.GetItemText(100000, 0), "");
  EXPECT_EQ(list.GetItemText(5, 2), "");

  EXPECT_EQ(list.GetSelectionMark(), -1);
  EXPECT_TRUE(list.SetSelectionMark(70000));
  EXPECT_TRUE(list.EnsureVisible(70000));
  EXPECT_EQ(list.GetSelectionMark(), 70000);
  EXPECT_GT(list.GetTopIndex(), 69900);
  // An index equal to the count is refused and the earlier mark of 70000 stays.
  EXPECT_FALSE(list.SetSelectionMark(100000));
  EXPECT_EQ(list.GetSelectionMark(), 70000);

  // A new count asks every row afresh and drops the selection.
  list.SetItemCount(3);
  EXPECT_EQ(list.GetItemCount(), 3);
  EXPECT_EQ(list.GetSelectionMark(), -1);
  EXPECT_EQ(list.GetTopIndex(), 0);
  list.SetItemCount(0);
  // With no rows there is no top row, so -1.
  EXPECT_EQ(list.GetTopIndex(), -1);
}

// A field's selection set by the program (clamped to the text, -1 to its
// end), and text through the clipboard.
TEST_F(ListAndHooksTest, AFieldsSelectionIsSetAndTheClipboardHoldsText) {
  CEdit* field = dynamic_cast<CEdit*>(m_dlg.GetDlgItem(IDC_FILTER));
  ASSERT_NE(field, nullptr);
  // Five positions in six bytes: a, b, the Greek letter, c, d.
  field->SetWindowText(
      "ab\xCE\xB5"
      "cd");  // the Greek letter is one position
  struct Case {
    int start, end, gotStart, gotEnd;
  } cases[] = {{1, 3, 1, 3}, {2, 2, 2, 2}, {0, -1, 0, 5}, {-4, 99, 0, 5}, {5, 5, 5, 5}};
  for (const Case& c : cases) {
    field->SetSel(c.start, c.end);
    int start = -1;
    int end = -1;
    field->GetSel(start, end);
    EXPECT_EQ(start, c.gotStart) << c.start << "," << c.end;
    EXPECT_EQ(end, c.gotEnd) << c.start << "," << c.end;
  }
  CString reason;
  // Round trip of text containing a multi-byte character through the clipboard.
  ASSERT_TRUE(CopyTextToClipboard("(a+b)*\xE2\x88\x85", reason)) << reason;
  EXPECT_EQ(GetClipboardText(), "(a+b)*\xE2\x88\x85");
}

TEST_F(ListAndHooksTest, DoubleClickActivatesTheItemAndTypingNotifiesTheDialog) {
  Fill(50);
  // Rows are 0 to 49: row 42 is selected and activated, row 50 is refused with no notification,
  // hence exactly one note.
  EXPECT_TRUE(DoubleClickListItem(&m_dlg.List(), 42));
  EXPECT_EQ(m_dlg.List().GetSelectionMark(), 42);
  EXPECT_FALSE(DoubleClickListItem(&m_dlg.List(), 50));
  ASSERT_EQ(m_dlg.m_notes.size(), 1u);
  EXPECT_EQ(m_dlg.m_notes[0], std::make_pair(IDC_LIST, LVN_ITEMACTIVATE));

  m_dlg.m_notes.clear();
  dynamic_cast<CEdit*>(m_dlg.GetDlgItem(IDC_FILTER))->TypeText("ab");
  // One EN_CHANGE per typed character: "ab" gives two.
  EXPECT_EQ(m_dlg.m_notes, (std::vector<std::pair<int, int>>(2, {IDC_FILTER, EN_CHANGE})));
}

TEST_F(ListAndHooksTest, AcceleratorsRunTheirCommandFromAnyControl) {
  SetAccelerators(m_dlg, {{FCONTROL, 'L', ID_CMD_LIST}});
  // In the edit field Ctrl+L would be the field's own; the window's table
  // comes first.
  SendKeyToWindow(m_dlg.GetDlgItem(IDC_FILTER), 'L', MOD_CONTROL);
  SendKeyToWindow(m_dlg.GetDlgItem(IDC_LIST), 'L', MOD_CONTROL);
  SendKeyToWindow(m_dlg.GetDlgItem(IDC_BUTTON), 'L', MOD_CONTROL);
  EXPECT_EQ(m_dlg.m_commands, (std::vector<int>(3, ID_CMD_LIST)));
  // Other combinations are not it.
  SendKeyToWindow(m_dlg.GetDlgItem(IDC_BUTTON), 'L', MOD_CONTROL | MOD_SHIFT);
  SendKeyToWindow(m_dlg.GetDlgItem(IDC_BUTTON), 'K', MOD_CONTROL);
  EXPECT_EQ(m_dlg.m_commands.size(), 3u);
}

TEST_F(ListAndHooksTest, RightClicksReachTheDialogFromItsAreaAndItsButtons) {
  CRect client;
  m_dlg.GetClientRect(&client);
  // This corner is free client area; the handler gets the point in screen coordinates, so the
  // expected value is converted below.
  RightClickAt(&m_dlg, CPoint{client.right - 5, client.bottom - 5});
  RightClickAt(&m_dlg, CPoint{10, DialogUnitsToPixelsY(130)});  // on the button
  // Both clicks reach the dialog; only the first one's position is checked.
  ASSERT_EQ(m_dlg.m_menus.size(), 2u);
  CPoint expected{client.right - 5, client.bottom - 5};
  m_dlg.ClientToScreen(&expected);
  EXPECT_EQ(m_dlg.m_menus[0], expected);
}

TEST_F(ListAndHooksTest, TheToolTipShowsOnlyOverTheFreeClientArea) {
  CRect client;
  m_dlg.GetClientRect(&client);
  const CPoint free{client.right - 5, client.bottom - 5};
  EXPECT_EQ(ShowToolTipAt(&m_dlg, free), "tip");
  EXPECT_EQ(ShowToolTipAt(&m_dlg, CPoint{10, DialogUnitsToPixelsY(130)}), "");  // the button
  // Any text is shown as it is, over lines of its own.
  m_dlg.m_strTip = "<b>a&b</b>\nline two";
  EXPECT_EQ(ShowToolTipAt(&m_dlg, free), "<b>a&b</b>\nline two");
  m_dlg.m_strTip.clear();
  EXPECT_EQ(ShowToolTipAt(&m_dlg, free), "");
}

TEST_F(ListAndHooksTest, APopupMenuDeliversTheChosenCommandToItsOwner) {
  // The middle entry, with empty text and id 0, is a separator, which is listed with empty text.
  CMenuItemTemplate items{"", 0, {{"&List...\tCtrl+L", ID_CMD_LIST, {}}, {"", 0, {}}, {"&Other", ID_CMD_LIST + 1, {}}}};
  CMenu menu(&m_dlg, items);
  std::vector<CString> shown;
  const PopupMenuHandler previous = SetPopupMenuHandler([&](const CMenu& popup) {
    for (int i = 0; i < popup.GetMenuItemCount(); ++i) shown.push_back(popup.GetMenuString(i));
    return popup.GetMenuItemID(0);
  });
  // Without TPM_RETURNCMD the choice goes to the owner's OnCommand, and the return is 1 when a
  // command was delivered, 0 when dismissed.
  EXPECT_EQ(menu.TrackPopupMenu(0, 7, 9, &m_dlg), 1);
  EXPECT_EQ(shown, (std::vector<CString>{"&List...\tCtrl+L", "", "&Other"}));
  EXPECT_EQ(m_dlg.m_commands, (std::vector<int>{ID_CMD_LIST}));
  // Dismissed: nothing is delivered.
  SetPopupMenuHandler([](const CMenu&) { return 0; });
  EXPECT_EQ(menu.TrackPopupMenu(0, 7, 9, &m_dlg), 0);
  EXPECT_EQ(m_dlg.m_commands.size(), 1u);
  // Restoring the previous handler keeps this test's choice from answering menus in later tests.
  SetPopupMenuHandler(previous);
}

}  // namespace
