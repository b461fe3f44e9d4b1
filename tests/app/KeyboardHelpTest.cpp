// Help > Keyboard Shortcuts (F1), Help > User Guide and Ctrl+N: the
// shortcuts window lists every command of the live menus (the menu bar and
// the right-click menus as a user opens them) with its keys; the user guide
// is handed to the desktop, with a message when it is missing or no browser
// starts.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <vector>

#include "app/main/KeyboardHelp.h"
#include "app/main/UserGuide.h"
#include "tests/app/DiagramTestSupport.h"
#include "tests/app/GrammarDlgTestSupport.h"
#include "tests/support/MessageBoxRecorder.h"
#include "winlib/Desktop.h"
#include "winlib/FileIO.h"
#include "winlib/Menu.h"
#include "winlib/testing/Testing.h"

namespace diagram_test {
namespace {

// One item of a menu as a user sees it.
struct Seen {
  CString where;  // which menu
  CString text;   // with '&' and the shortcut after a tab
};

// The items of a pop-up menu, drop-down menus walked too.
// The items of a menu bar's drop-down menus, or of a right-click menu; an
// item of a sub-menu inside a drop-down (Open Recent) is named after it
// ("Open Recent > Clear Recent"), and the recent files' names are no commands.
void Collect(const CMenu& menu, const CString& where, std::vector<Seen>& seen, int depth = 0,
             const CString& prefix = CString()) {
  for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
    if (CMenu* sub = menu.GetSubMenu(i)) {
      Collect(*sub, where + " > " + menu.GetMenuString(i), seen, depth + 1,
              depth == 0 ? CString() : prefix + MenuCommandName(menu.GetMenuString(i)) + " > ");
    } else if (menu.GetMenuItemID(i) != 0) {
      const int id = menu.GetMenuItemID(i);
      if ((id >= ID_RECENT_FILE_FIRST && id <= ID_RECENT_FILE_LAST) || id == ID_RECENT_NONE) continue;
      seen.push_back({where, prefix + menu.GetMenuString(i)});
    }
  }
}

// The items of the right-click menu `wnd` shows for the keyboard's menu key.
std::vector<Seen> RightClickMenu(CWnd& wnd, const CString& where) {
  std::vector<Seen> seen;
  const PopupMenuHandler previous = SetPopupMenuHandler([&](const CMenu& menu) {
    Collect(menu, where, seen);
    return 0;
  });
  wnd.OnContextMenu(CPoint{-1, -1});
  SetPopupMenuHandler(previous);
  return seen;
}

class KeyboardHelpTest : public DiagramWindowTest {
 protected:
  // The rows the open shortcuts window shows, read cell by cell.
  std::vector<CShortcutRow> ShownRows() {
    CListCtrl& list = Main().m_dlgKeyboardHelp.m_lstKeys;
    EXPECT_EQ(list.GetColumnCount(), 4);
    std::vector<CShortcutRow> rows;
    for (int i = 0; i < list.GetItemCount(); ++i) {
      rows.push_back({list.GetItemText(i, 0), list.GetItemText(i, 1), list.GetItemText(i, 2), list.GetItemText(i, 3)});
    }
    return rows;
  }
};

TEST_F(KeyboardHelpTest, EveryMenuCommandIsListedWithItsKeys) {
  // What a user finds in the menus: the menu bar, an automaton window's
  // right-click menu during a run (so the run's steps show), and the
  // accepted-substrings band's.
  std::vector<Seen> seen;
  CMenu* bar = Main().GetMenu();
  ASSERT_NE(bar, nullptr);
  Collect(*bar, "bar", seen);
  Main().m_grammar = MakeGrammar("SA", "ab", 'S', {"S->abA", "A->bA", "A->ab", "S->@"});
  Main().m_dlgString.m_bAccepted = true;
  Main().m_dlgString.m_strLastAccepted = "ab";
  Main().m_dlgString.m_strInput = "ab";
  Main().OnDfaShow();
  ASSERT_TRUE(Main().m_dlgDfa.IsWindow());
  SendKeyToWindow(&Main().m_dlgDfa, 'R', MOD_CONTROL);
  ASSERT_TRUE(Main().m_dlgDfa.GetDiagramRun().IsActive());
  const std::vector<Seen> automaton = RightClickMenu(Main().m_dlgDfa, "DFA window");
  seen.insert(seen.end(), automaton.begin(), automaton.end());
  Main().OnSubstringsAccepted();
  ASSERT_TRUE(Main().m_dlgSubstrings.IsWindow());
  const std::vector<Seen> band = RightClickMenu(Main().m_dlgSubstrings, "substrings band");
  ASSERT_EQ(band.size(), 1u);
  seen.insert(seen.end(), band.begin(), band.end());

  ASSERT_TRUE(PressMenuShortcut(&Main(), "F1"));
  ASSERT_TRUE(Main().m_dlgKeyboardHelp.IsWindow());
  const std::vector<CShortcutRow> rows = ShownRows();
  int withKeys = 0;
  for (const Seen& item : seen) {
    const std::size_t tab = item.text.find('\t');
    const CString keys = tab == CString::npos ? CString() : item.text.substr(tab + 1);
    CString name;
    for (std::size_t i = 0; i < item.text.size() && i < tab; ++i) {
      if (item.text[i] != '&') name += item.text[i];
    }
    if (!keys.empty()) ++withKeys;
    bool found = false;
    for (const CShortcutRow& row : rows) found = found || (row.command == name && row.keys == keys);
    EXPECT_TRUE(found) << item.where << ": " << name << " [" << keys << "] is not listed";
  }
  EXPECT_GE(withKeys, 19);  // the menus were really read, run steps included
  // The menu bar's items carry their access keys too.
  const std::vector<CShortcutRow> expected = {
      {"Grammar", "New", "Ctrl+N", "Alt+G, N"},
      {"Grammar", "Save", "Ctrl+S", "Alt+G, V"},
      {"Help", "Keyboard Shortcuts", "F1", "Alt+H, K"},
      {"NFA and DFA windows (right-click)", "Save as DOT...", "Ctrl+Shift+S", ""},
  };
  for (const CShortcutRow& e : expected) {
    bool found = false;
    for (const CShortcutRow& row : rows) {
      found = found || (row.menu == e.menu && row.command == e.command && row.keys == e.keys && row.access == e.access);
    }
    EXPECT_TRUE(found) << e.menu << " / " << e.command;
  }
}

TEST_F(KeyboardHelpTest, TheWindowOpensOnceAndClosesWithEscOrClose) {
  Choose(4, 2);  // Help > Keyboard Shortcuts
  CKeyboardHelpDlg& help = Main().m_dlgKeyboardHelp;
  ASSERT_TRUE(help.IsWindow());
  EXPECT_EQ(help.GetWindowText(), "Keyboard Shortcuts");
  EXPECT_EQ(help.m_lstKeys.GetItemCount(), static_cast<int>(CollectShortcuts().size()));
  ASSERT_TRUE(PressMenuShortcut(&Main(), "F1"));  // opened afresh, still one window
  EXPECT_TRUE(help.IsWindow());
  SendKeyToWindow(&help, VK_ESCAPE);
  EXPECT_FALSE(help.IsWindow());
  Choose(4, 2);
  ASSERT_TRUE(help.IsWindow());
  Press(help, IDCANCEL);
  EXPECT_FALSE(help.IsWindow());
  EXPECT_TRUE(Main().IsWindow());
}

TEST_F(KeyboardHelpTest, CtrlNOpensGrammarNew) {
  ASSERT_TRUE(PressMenuShortcut(&Main(), "Ctrl+N"));
  EXPECT_TRUE(New().IsWindow());
}

TEST(MenuTextTest, NamesShortcutsAndAccessKeys) {
  struct Case {
    const char* text;
    const char* name;
    const char* keys;
    char access;
  } const cases[] = {
      {"Sa&ve\tCtrl+S", "Save", "Ctrl+S", 'V'},
      {"&New\tCtrl+N", "New", "Ctrl+N", 'N'},
      {"Zoom &In\tCtrl++", "Zoom In", "Ctrl++", 'I'},
      {"C&lassic Layout", "Classic Layout", "", 'L'},
      {"Salt && &Pepper", "Salt & Pepper", "", 'P'},
      {"No key", "No key", "", 0},
      {"", "", "", 0},
      {"Trailing&", "Trailing&", "", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MenuCommandName(c.text), c.name) << c.text;
    EXPECT_EQ(MenuShortcut(c.text), c.keys) << c.text;
    EXPECT_EQ(MenuAccessKey(c.text), c.access) << c.text;
  }
}

// A user guide in a folder of its own; the desktop is answered by the test.
class UserGuideTest : public KeyboardHelpTest {
 protected:
  void SetUp() override {
    KeyboardHelpTest::SetUp();
    m_previous = SetDesktopOpenHandler([this](const CString& path) {
      m_opened.push_back(path);
      return m_browserStarts;
    });
    char folder[] = "/tmp/orvex-guide-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    m_folder = folder;
  }
  void TearDown() override {
    SetDesktopOpenHandler(m_previous);
    std::remove((m_folder + "/README.html").c_str());
    rmdir(m_folder.c_str());
    KeyboardHelpTest::TearDown();
  }
  CString m_folder;
  std::vector<CString> m_opened;
  bool m_browserStarts = true;
  DesktopOpenHandler m_previous;
};

TEST_F(UserGuideTest, TheFirstGuideFoundIsOpenedInTheBrowser) {
  const CString guide = m_folder + "/README.html";
  std::ofstream(guide) << "<html></html>";
  CString reason;
  EXPECT_TRUE(OpenUserGuide({m_folder + "/missing/README.html", m_folder, guide}, reason)) << reason;
  EXPECT_EQ(m_opened, std::vector<CString>{guide});  // a folder is not a guide
}

TEST_F(UserGuideTest, NoBrowserOrNoGuideGivesAClearMessage) {
  const CString guide = m_folder + "/README.html";
  std::ofstream(guide) << "<html></html>";
  m_browserStarts = false;
  CString reason;
  EXPECT_FALSE(OpenUserGuide({guide}, reason));
  EXPECT_EQ(reason, "No web browser could be started to show the user guide.\nOpen " + guide +
                        " in a web browser, or read README.md.");
  EXPECT_FALSE(OpenUserGuide({m_folder + "/other/README.html"}, reason));
  EXPECT_EQ(reason, "The user guide is not installed: README.html was not found in " + m_folder + "/other.");
  // Through the menu: the test program has no guide beside it.
  m_browserStarts = true;
  m_opened.clear();
  MessageBoxRecorder boxes({IDOK});
  Choose(4, 3);  // Help > User Guide
  ASSERT_EQ(boxes.Boxes().size(), 1u);
  EXPECT_EQ(boxes.Boxes()[0].caption, "User Guide");
  EXPECT_EQ(boxes.Boxes()[0].text.rfind("The user guide is not installed", 0), 0u) << boxes.Boxes()[0].text;
  EXPECT_TRUE(m_opened.empty());
  EXPECT_TRUE(Main().IsWindow());
}

TEST(UserGuideCandidatesTest, DataFolderFirstThenBesideTheProgram) {
  const std::vector<CString> c = UserGuideCandidates("/opt/x/bin");
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0], "/opt/x/bin/../share/orvex/help/README.html");
  EXPECT_EQ(c[1], "/opt/x/bin/help/README.html");
  EXPECT_TRUE(UserGuideCandidates("").empty());
}

}  // namespace
}  // namespace diagram_test
