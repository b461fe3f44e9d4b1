// The main window: construction, template, menu, closing, taking over a new
// grammar, and its icon while minimised.
#include <gtest/gtest.h>

#include "../support/ModalHookScope.h"
#include "app/main/GrammarApp.h"
#include "app/main/MainDlg.h"
#include "app/res/ResourceIds.h"
#include "winlib/App.h"
#include "winlib/Menu.h"
#include "winlib/testing/Testing.h"

namespace {

// Before each test the fixture registers the program's resources, so the template, menu and icon
// ids that the tests check can be loaded. After each test it pumps pending events once.
class MainWindowTest : public testing::Test {
 protected:
  void SetUp() override { RegisterAppResources(); }
  void TearDown() override { PumpEvents(); }
};

// Runs a main window modally; `body` sees it shown, then the scope ends it.
int RunMainWindow(CMainDlg& dlg, const std::function<void(CMainDlg&)>& body) {
  // The hook hands the dialog that DoModal shows to `body`, cast back to CMainDlg. The result of
  // DoModal is returned so that the closing cases can compare it with IDOK or IDCANCEL.
  ModalHookScope modal([&](CDialog& d) { body(static_cast<CMainDlg&>(d)); });
  return dlg.DoModal();
}

// S->aS and S->a give a right-linear grammar with one variable and one terminal, as
// TakeOverCopiesAPendingGrammarOnce checks. `reason` only receives any refusal from AddProduction
// and is never read.
CGrammar SmallGrammar() {
  CGrammar g;
  g.AddVariable('S');
  g.AddTerminal('a');
  g.SetStart('S');
  CString reason;
  g.AddProduction("S->aS", reason);
  g.AddProduction("S->a", reason);
  return g;
}

}  // namespace

// Checks the state of the object before DoModal: no window, no splash window, no loaded
// background, and a grammar with no productions.
TEST_F(MainWindowTest, StartsWithAnEmptyGrammarAndNoWindows) {
  CMainDlg dlg;
  EXPECT_EQ(dlg.GetTemplateId(), 102);
  EXPECT_TRUE(dlg.m_bFirstInit);
  EXPECT_FALSE(dlg.m_bNewGrammarPending);
  EXPECT_EQ(dlg.GetSubstringRun(), nullptr) << "no candidates";
  EXPECT_EQ(dlg.m_strString, "");
  EXPECT_EQ(dlg.m_hIcon.id, 128);
  EXPECT_FALSE(dlg.m_bmpBackground.IsLoaded());
  EXPECT_EQ(dlg.m_grammar.GetProductionCount(), 0);
  EXPECT_EQ(dlg.m_grammar.GetStart(), '@');
  EXPECT_EQ(dlg.m_grammar.GetLinearity(), LIN_NONE);
  EXPECT_FALSE(dlg.IsWindow());
  EXPECT_FALSE(dlg.m_wndSplash.IsWindow());
}

TEST_F(MainWindowTest, CaptionClientSizeAndFrame) {
  CMainDlg dlg;
  RunMainWindow(dlg, [](CMainDlg& d) {
    EXPECT_TRUE(d.IsWindowVisible());
    EXPECT_EQ(d.GetWindowText(), "Orvex");
    CRect client;
    d.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 684);   // 456 * 3 / 2
    EXPECT_EQ(client.Height(), 430);  // 265 * 13 / 8
    EXPECT_TRUE(HasTitleBar(&d));
    EXPECT_TRUE(HasCloseBox(&d));
    EXPECT_FALSE(d.m_bFirstInit);
  });
}

// An id of 0 marks a separator and -1 marks an item that opens a submenu. Each popup's title and
// item count are compared, and then each item's text, including the tab and shortcut, and its
// command id.
TEST_F(MainWindowTest, MenuHasEveryItemWithItsIdAndAccessKey) {
  struct Item {
    const char* text;
    int id;  // 0: separator
  };
  struct Popup {
    const char* text;
    std::vector<Item> items;
  };
  const std::vector<Popup> expected = {
      {"&Grammar",
       {{"&New\tCtrl+N", 32771},
        {"&Edit", 32788},
        {"", 0},
        {"&Undo\tCtrl+Z", ID_GRAMMAR_UNDO},
        {"&Redo\tCtrl+Shift+Z", ID_GRAMMAR_REDO},
        {"", 0},
        {"New from Ex&pression...\tCtrl+E", ID_GRAMMAR_NEW_EXPRESSION},
        {"Show Express&ion\tCtrl+Shift+E", ID_GRAMMAR_SHOW_EXPRESSION},
        {"Convert to Ri&ght-Linear", ID_GRAMMAR_TO_RIGHT_LINEAR},
        {"Convert to &Left-Linear", ID_GRAMMAR_TO_LEFT_LINEAR},
        {"Reduce Gra&mmar", ID_GRAMMAR_SMALLEST},
        {"", 0},
        {"&Open...\tCtrl+O", ID_GRAMMAR_OPEN},
        {"Open Recen&t", -1},  // a drop-down menu
        {"Sa&ve\tCtrl+S", ID_GRAMMAR_SAVE},
        {"Save &As...\tCtrl+Shift+S", ID_GRAMMAR_SAVE_AS},
        {"", 0},
        {"&Summary Info", 32782},
        {"", 0},
        {"&Compare With...\tCtrl+K", ID_GRAMMAR_COMPARE},
        {"Language &Facts", ID_GRAMMAR_FACTS},
        {"", 0},
        {"E&xit", 32774}}},
      {"&NFA", {{"&Show", 32775}}},
      {"&DFA", {{"&Show", 32789}, {"&Minimize", 32776}}},
      {"&String",
       {{"&Accept", 32777}, {"&Substrings Accepted", 32778}, {"&Multiple Run...\tCtrl+M", ID_STRING_MULTIPLE_RUN}}},
      {"&Help",
       {{"&About", 32781},
        {"", 0},
        {"&Keyboard Shortcuts\tF1", ID_HELP_KEYBOARD},
        {"&User Guide", ID_HELP_USER_GUIDE}}},
  };
  CMainDlg dlg;
  RunMainWindow(dlg, [&](CMainDlg& d) {
    CMenu* menu = d.GetMenu();
    ASSERT_NE(menu, nullptr);
    // Inside the lambda an ASSERT returns only from the lambda. A count mismatch therefore stops
    // the checks of the remaining popups, while the window still ends through the scope.
    ASSERT_EQ(menu->GetMenuItemCount(), static_cast<int>(expected.size()));
    for (std::size_t p = 0; p < expected.size(); ++p) {
      const int pos = static_cast<int>(p);
      EXPECT_EQ(menu->GetMenuString(pos), expected[p].text);
      CMenu* sub = menu->GetSubMenu(pos);
      ASSERT_NE(sub, nullptr);
      ASSERT_EQ(sub->GetMenuItemCount(), static_cast<int>(expected[p].items.size())) << expected[p].text;
      for (std::size_t i = 0; i < expected[p].items.size(); ++i) {
        EXPECT_EQ(sub->GetMenuString(static_cast<int>(i)), expected[p].items[i].text);
        EXPECT_EQ(sub->GetMenuItemID(static_cast<int>(i)), expected[p].items[i].id);
      }
    }
  });
}

// Exit from the menu, the Exit command and Enter end the window with IDOK. Escape and the close
// box end it with IDCANCEL.
TEST_F(MainWindowTest, ExitEnterEscapeAndTheCloseBoxEndTheProgram) {
  struct Case {
    const char* how;
    std::function<void(CMainDlg&)> act;
    int result;
  } cases[] = {
      {"Grammar > Exit",
       [](CMainDlg& d) {
         CMenu* grammar = d.GetMenu()->GetSubMenu(0);
         grammar->Choose(grammar->GetMenuItemCount() - 1);  // Exit is the last item
       },
       IDOK},
      {"Exit command", [](CMainDlg& d) { d.OnCommand(32774); }, IDOK},
      {"Enter", [](CMainDlg& d) { SendKeyToWindow(&d, VK_RETURN); }, IDOK},
      {"Escape", [](CMainDlg& d) { SendKeyToWindow(&d, VK_ESCAPE); }, IDCANCEL},
      {"close box", [](CMainDlg& d) { ClickCloseBox(&d); }, IDCANCEL},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh dialog, so a window ended by one case cannot affect the next.
    CMainDlg dlg;
    bool ended = false;
    const int result = RunMainWindow(dlg, [&](CMainDlg& d) {
      c.act(d);
      // IsEnded is read inside the body, right after the action, while the modal run is still in
      // progress.
      ended = d.IsEnded();
    });
    EXPECT_TRUE(ended) << c.how;
    EXPECT_EQ(result, c.result) << c.how;
    EXPECT_FALSE(dlg.IsWindow()) << c.how;
    EXPECT_FALSE(dlg.m_wndSplash.IsWindow()) << c.how;  // owned windows go with it
  }
}

TEST_F(MainWindowTest, UnknownCommandsAreNotHandled) {
  CMainDlg dlg;
  EXPECT_FALSE(dlg.OnCommand(12345));
}

// TakeOverNewGrammar copies the grammar of the new-grammar dialog only while m_bNewGrammarPending
// is set, and it clears the flag when it copies.
TEST_F(MainWindowTest, TakeOverCopiesAPendingGrammarOnce) {
  CMainDlg dlg;
  dlg.m_dlgNewGrammar.m_grammar = SmallGrammar();

  dlg.TakeOverNewGrammar();  // flag 0: nothing happens
  EXPECT_EQ(dlg.m_grammar.GetProductionCount(), 0);
  EXPECT_FALSE(dlg.m_bNewGrammarPending);

  dlg.m_bNewGrammarPending = true;
  dlg.TakeOverNewGrammar();  // flag 1: copied, flag cleared
  EXPECT_FALSE(dlg.m_bNewGrammarPending);
  ASSERT_EQ(dlg.m_grammar.GetProductionCount(), 2);
  EXPECT_EQ(dlg.m_grammar.GetProduction(0), "S->aS");
  EXPECT_EQ(dlg.m_grammar.GetProduction(1), "S->a");
  EXPECT_EQ(dlg.m_grammar.GetStart(), 'S');
  EXPECT_EQ(dlg.m_grammar.GetVariableCount(), 1);
  EXPECT_EQ(dlg.m_grammar.GetTerminalCount(), 1);
  EXPECT_EQ(dlg.m_grammar.GetLinearity(), LIN_RIGHT);

  CString reason;
  // The source grammar is changed after the takeover. The count staying at 2 shows that the
  // cleared flag, and not an unchanged source, is what stops the second copy.
  dlg.m_dlgNewGrammar.m_grammar.AddProduction("S->b", reason);
  dlg.TakeOverNewGrammar();  // a second call copies nothing
  EXPECT_EQ(dlg.m_grammar.GetProductionCount(), 2);
}

// The icon is drawn centred in the 684 by 430 client area, with the halves rounded up:
// (684-32+1)/2 = 326 and (430-32+1)/2 = 199.
TEST_F(MainWindowTest, MinimisedItPaintsItsIconCentred) {
  CMainDlg dlg;
  RunMainWindow(dlg, [](CMainDlg& d) {
    EXPECT_TRUE(RecordPaint(&d).empty());  // nothing of its own
    d.ShowWindow(SW_MINIMIZE);
    // GTEST_SKIP returns only from the lambda, but it still marks the test as skipped.
    if (!d.IsIconic()) GTEST_SKIP() << "this window system cannot minimise";
    const std::vector<CDrawOp> ops = RecordPaint(&d);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0].kind, CDrawOp::Icon);
    EXPECT_EQ(ops[0].iconId, 128);
    EXPECT_EQ(ops[0].x1, (684 - 32 + 1) / 2);
    EXPECT_EQ(ops[0].y1, (430 - 32 + 1) / 2);
  });
}

// InitInstance runs the main window modally. The hook sees the window exactly once, checks that it
// is the application's main window while shown, and then ends it with the Exit command. Afterwards
// m_pMainWnd is null again and InitInstance returns false.
TEST_F(MainWindowTest, TheApplicationRunsTheMainWindowAndReturnsFalse) {
  int seen = 0;
  ModalHookScope modal([&](CDialog& d) {
    ++seen;
    EXPECT_EQ(d.GetTemplateId(), 102);
    EXPECT_EQ(AfxGetApp()->m_pMainWnd, &d);
    d.OnCommand(32774);
  });
  EXPECT_FALSE(theApp.InitInstance());
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(theApp.m_pMainWnd, nullptr);
}

// The icon resource with id 128 must exist, and the window's m_hIcon must be drawable by a device
// context.
TEST_F(MainWindowTest, TheIconIsOurOwnPicture) {
  ASSERT_TRUE(HasIcon(128));
  CMainDlg dlg;
  RunMainWindow(dlg, [](CMainDlg& d) {
    // The About box's icon control shows it; here the minimised paint does.
    CDC dc;
    EXPECT_TRUE(dc.DrawIcon(0, 0, d.m_hIcon));
  });
}
