// Grammar > Open Recent: the list's order and limit, what a kept list may
// hold when read back, the items' texts, and the menu: opening, a file that
// has gone, Clear Recent.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/main/RecentFileList.h"
#include "tests/app/GrammarDlgTestSupport.h"
#include "tests/support/FileDialogAnswer.h"

namespace grammar_dlg_test {
namespace {

namespace fs = std::filesystem;

// Builds "/g/<n>.grammar" for each number in the order given, so an expected list can be written
// as numbers, newest first. The Add loop below builds the same strings, which is why the two
// compare equal.
std::vector<CString> Paths(std::initializer_list<int> numbers) {
  std::vector<CString> paths;
  for (int n : numbers) paths.push_back("/g/" + std::to_string(n) + ".grammar");
  return paths;
}

// Each case starts from an empty list. Together the cases show what Add does: it puts the path at
// the front, moves a path already listed to the front instead of listing it twice, and drops from
// the back beyond eight. For example, adding 1 to 9 leaves 9 down to 2.
TEST(RecentFileListTest, NewestFirstEachOnceAtMostEight) {
  struct Case {
    const char* what;
    std::vector<int> added;
    std::vector<CString> expected;
  } cases[] = {
      {"none", {}, {}},
      {"newest first", {1, 2, 3}, Paths({3, 2, 1})},
      {"a file opened again moves to the front", {1, 2, 3, 1}, Paths({1, 3, 2})},
      {"the front file again changes nothing", {1, 2, 2}, Paths({2, 1})},
      {"eight kept", {1, 2, 3, 4, 5, 6, 7, 8}, Paths({8, 7, 6, 5, 4, 3, 2, 1})},
      {"the ninth drops the oldest", {1, 2, 3, 4, 5, 6, 7, 8, 9}, Paths({9, 8, 7, 6, 5, 4, 3, 2})},
      {"twenty",
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
       Paths({20, 19, 18, 17, 16, 15, 14, 13})},
      {"an old one back from the end", {1, 2, 3, 4, 5, 6, 7, 8, 1}, Paths({1, 8, 7, 6, 5, 4, 3, 2})},
  };
  for (const Case& c : cases) {
    CRecentFileList list;
    for (int n : c.added) list.Add("/g/" + std::to_string(n) + ".grammar");
    EXPECT_EQ(list.GetPaths(), c.expected) << c.what;
  }
  // An empty path is not added at all, so the size stays 0 rather than holding a blank entry.
  CRecentFileList list;
  list.Add("");
  EXPECT_EQ(list.GetSize(), 0);
}

TEST(RecentFileListTest, RemoveAndClear) {
  CRecentFileList list;
  for (const CString& p : Paths({1, 2, 3})) list.Add(p);
  // Remove reports whether the path was listed: true the first time, false once it is gone. The
  // other entries keep their order, 3 then 1.
  EXPECT_TRUE(list.Remove("/g/2.grammar"));
  EXPECT_FALSE(list.Remove("/g/2.grammar"));
  EXPECT_EQ(list.GetPaths(), Paths({3, 1}));
  list.Clear();
  EXPECT_EQ(list.GetSize(), 0);
}

TEST(RecentFileListTest, AKeptListReadBackKeepsOnlyWhatCouldHaveBeenListed) {
  struct Case {
    const char* what;
    std::vector<CString> kept;
    std::vector<CString> expected;
  } cases[] = {
      {"as kept", Paths({3, 2, 1}), Paths({3, 2, 1})},
      {"empty and relative entries go", {"", "/g/1.grammar", "g/2.grammar", "~/3.grammar"}, Paths({1})},
      {"a repeated entry once, where first seen", {"/g/1.grammar", "/g/2.grammar", "/g/1.grammar"}, Paths({1, 2})},
      {"at most eight", Paths({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), Paths({1, 2, 3, 4, 5, 6, 7, 8})},
  };
  for (const Case& c : cases) {
    CRecentFileList list;
    // The entry added before Load appears in no expected list, so Load replaces what the list held
    // instead of merging with it. The expected lists also show the rules for loaded entries:
    // relative paths are dropped, "~" is not expanded, a repeated entry keeps its first place, and
    // only the first eight are kept.
    list.Add("/g/old.grammar");
    list.Load(c.kept);
    EXPECT_EQ(list.GetPaths(), c.expected) << c.what;
  }
}

// The index n becomes the mnemonic "&" followed by n+1. A path under the home folder starts with
// "~", but only at a folder boundary, as "/home/annie" shows. "&" is doubled so the menu does not
// take it for a mnemonic, and a tab shows as "?".
TEST(RecentFileListTest, MenuTextsNumberShortenAndShowEveryCharacter) {
  struct Case {
    int index;
    CString path;
    CString expected;
  } cases[] = {
      {0, "/g/a.grammar", "&1 /g/a.grammar"},
      {7, "/home/ann/work/a.grammar", "&8 ~/work/a.grammar"},
      {1, "/home/annie/a.grammar", "&2 /home/annie/a.grammar"},  // not under /home/ann
      {2, "/g/salt&pepper.grammar", "&3 /g/salt&&pepper.grammar"},
      {3, "/g/tab\there.grammar", "&4 /g/tab?here.grammar"},
      {4, "/" + CString(100, 'x') + "/end.grammar",
       "&5 /" + CString(19, 'x') + "..." + CString(25, 'x') + "/end.grammar"},
      // A cut never splits a character of several bytes (each \xC3\xA9 is one).
      {5, "/" + CString(18, 'y') + "\xC3\xA9\xC3\xA9" + CString(80, 'z'),
       "&6 /" + CString(18, 'y') + "..." + CString(38, 'z')},
  };
  // The 113-byte path becomes 60 bytes after the number: its first 20 bytes, "...", and its last
  // 37. In the last case the front stops at 19 bytes, before the two-byte character, and the tail
  // takes 38 bytes, again 60 in all.
  for (const Case& c : cases) {
    EXPECT_EQ(CRecentFileList::MenuText(c.index, c.path, "/home/ann"), c.expected) << c.path;
  }
}

class RecentMenuTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // The folder name joins the process id and the test's name, so separate runs and separate
    // tests never share files. Removing it first clears anything an earlier run left behind.
    m_dir = fs::temp_directory_path() / ("orvex-recent-" + std::to_string(::getpid()) + "-" +
                                         testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
    // The two grammars differ in their only production, S->a against S->b, so the loaded
    // production shows which file was opened.
    std::ofstream(Temp("one.grammar")) << "variables: S\nterminals: a\nstart: S\nS -> a\n";
    std::ofstream(Temp("two.grammar")) << "variables: S\nterminals: b\nstart: S\nS -> b\n";
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    fs::remove_all(m_dir);
  }
  CString Temp(const CString& name) const { return (m_dir / name).string(); }
  CMenu* Recent() { return Main().GetMenu()->GetSubMenu(0)->GetSubMenu(13); }
  // The items of Open Recent that show, as text, "-" for the separator,
  // with "(greyed)" after those that cannot be chosen.
  std::vector<CString> Shown() {
    std::vector<CString> items;
    CMenu* recent = Recent();
    for (int i = 0; i < recent->GetMenuItemCount(); ++i) {
      const unsigned state = recent->GetMenuState(i);
      // Unused slots are hidden, not removed, since the item count stays fixed, so only visible
      // items describe the list.
      if (state & MF_HIDDEN) continue;
      if (state & MF_SEPARATOR) {
        items.push_back("-");
        continue;
      }
      items.push_back(recent->GetMenuString(i) + ((state & MF_GRAYED) ? " (greyed)" : ""));
    }
    return items;
  }
  void Open(const CString& path) {
    // The answer object lives only for this call and supplies the path to the file dialog that the
    // Open command shows.
    FileDialogAnswer files({path});
    ChooseGrammarCommand(ID_GRAMMAR_OPEN);
  }
  fs::path m_dir;
};

TEST_F(RecentMenuTest, OpenAndSaveListTheFileAndItsItemOpensIt) {
  // From the start the menu holds MAX_RECENT_FILES slots plus the placeholder, the separator and
  // Clear Recent.
  EXPECT_EQ(Recent()->GetMenuItemCount(), MAX_RECENT_FILES + 3);
  EXPECT_EQ(Shown(), (std::vector<CString>{"(No recent files) (greyed)", "-", "&Clear Recent (greyed)"}));
  Open(Temp("one.grammar"));
  Open(Temp("two.grammar"));
  // The expectations are built with MenuText itself, so the "~" shortening matches whatever HOME
  // is. An unset HOME is passed as an empty text.
  const CString home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
  EXPECT_EQ(Shown(),
            (std::vector<CString>{CRecentFileList::MenuText(0, Temp("two.grammar"), home),
                                  CRecentFileList::MenuText(1, Temp("one.grammar"), home), "-", "&Clear Recent"}));
  // Item 1 is one.grammar because the newer two.grammar is item 0. Opening it moves it back to the
  // front, as the list check after it shows.
  Recent()->Choose(1);  // one.grammar
  EXPECT_EQ(Main().m_strPathName, Temp("one.grammar"));
  EXPECT_EQ(Main().m_grammar.GetProduction(0), "S->a");
  EXPECT_EQ(Main().m_recentFiles.GetPaths(), (std::vector<CString>{Temp("one.grammar"), Temp("two.grammar")}));
  // Save As lists the new name.
  {
    // Saving under a new name puts that name at the front, as an open does.
    FileDialogAnswer files({Temp("three.grammar")});
    ChooseGrammarCommand(ID_GRAMMAR_SAVE_AS);
  }
  EXPECT_EQ(Main().m_recentFiles.GetPath(0), Temp("three.grammar"));
}

TEST_F(RecentMenuTest, AFileThatHasGoneIsRemovedWithAMessageAndNothingChanges) {
  Open(Temp("one.grammar"));
  Open(Temp("two.grammar"));
  fs::remove(Temp("one.grammar"));
  MessageBoxRecorder boxes;
  // one.grammar is gone from disk. Choosing it shows a single warning, drops it from the list and
  // leaves two.grammar loaded as it was.
  Recent()->Choose(1);
  EXPECT_EQ(BoxesOf(boxes),
            (std::vector<Box>{{Temp("one.grammar") + " is no longer there, so it was removed from the recent "
                                                     "files.\nNothing was changed.",
                               "Open Recent", MB_OK | MB_ICONWARNING}}));
  EXPECT_EQ(Main().m_strPathName, Temp("two.grammar"));
  EXPECT_EQ(Main().m_grammar.GetProduction(0), "S->b");
  EXPECT_EQ(Main().m_recentFiles.GetPaths(), (std::vector<CString>{Temp("two.grammar")}));
}

// A listed path that is something else now says what it is.
TEST_F(RecentMenuTest, APathThatIsNoLongerAFileSaysWhatItIs) {
  const struct {
    const char* name;
    std::function<void(const CString&)> make;
    const char* says;
  } cases[] = {
      {"folder", [](const CString& p) { fs::create_directory(p); }, " is now a folder, not a grammar file"},
      {"fifo", [](const CString& p) { ::mkfifo(p.c_str(), 0600); },
       " is now a FIFO (a named pipe), not a grammar file"},
      {"link", [](const CString& p) { fs::create_symlink("/dev/null", p.c_str()); },
       " is now a device, not a grammar file"},
  };
  // Each case opens one.grammar, then a copy under the case's name, then two.grammar, so the copy
  // is item 1 when chosen. one.grammar is never removed, so after each case the list is two, then
  // one.
  for (const auto& c : cases) {
    const CString path = Temp(CString(c.name) + ".grammar");
    Open(Temp("one.grammar"));
    fs::copy_file(Temp("one.grammar"), path);
    Open(path);
    Open(Temp("two.grammar"));
    fs::remove(path);
    // The link points at /dev/null and the message names a device, so the check looks through the
    // link to its target.
    c.make(path);
    MessageBoxRecorder boxes;
    Recent()->Choose(1);
    EXPECT_EQ(BoxesOf(boxes),
              (std::vector<Box>{{path + c.says + ", so it was removed from the recent files.\nNothing was changed.",
                                 "Open Recent", MB_OK | MB_ICONWARNING}}))
        << c.name;
    EXPECT_EQ(Main().m_strPathName, Temp("two.grammar"));
    EXPECT_EQ(Main().m_recentFiles.GetPaths(), (std::vector<CString>{Temp("two.grammar"), Temp("one.grammar")}));
  }
}

TEST_F(RecentMenuTest, ClearRecentEmptiesTheList) {
  Open(Temp("one.grammar"));
  // Clear Recent is the last item, after the hidden slots. The ASSERT confirms that index before
  // choosing it.
  const int clear = Recent()->GetMenuItemCount() - 1;
  ASSERT_EQ(Recent()->GetMenuItemID(clear), ID_RECENT_CLEAR);
  Recent()->Choose(clear);
  EXPECT_EQ(Main().m_recentFiles.GetSize(), 0);
  EXPECT_EQ(Shown(), (std::vector<CString>{"(No recent files) (greyed)", "-", "&Clear Recent (greyed)"}));
  EXPECT_EQ(Main().m_strPathName, Temp("one.grammar"));  // the grammar stays
}

TEST_F(RecentMenuTest, UnsavedChangesAreOfferedForSavingFirst) {
  Open(Temp("one.grammar"));
  Open(Temp("two.grammar"));
  // The working grammar becomes S->c without being saved. The save question is answered Cancel, so
  // the recent file is not opened and S->c stays.
  Main().ReplaceWorkingGrammar(MakeGrammar("S", "c", 'S', {"S->c"}), "Convert");
  MessageBoxRecorder boxes({IDCANCEL});
  Recent()->Choose(1);
  EXPECT_EQ(BoxesOf(boxes),
            (std::vector<Box>{{"Save changes to the grammar?", "Orvex", MB_YESNOCANCEL | MB_ICONQUESTION}}));
  EXPECT_EQ(Main().m_grammar.GetProduction(0), "S->c");
}

}  // namespace
}  // namespace grammar_dlg_test
