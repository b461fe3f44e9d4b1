// Settings kept between runs: the window library's profile (round trip,
// damaged, oversized, blocking and unwritable files give defaults and never
// stop the program), --reset-settings, and what the main window keeps: the
// recent files, the last folder, its place and the layout.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/automata/AutomatonDlg.h"
#include "app/automata/DiagramMemory.h"
#include "app/main/CommandLine.h"
#include "app/res/ResourceIds.h"
#include "tests/app/GrammarDlgTestSupport.h"
#include "tests/support/FileDialogAnswer.h"
#include "winlib/App.h"
#include "winlib/Placement.h"
#include "winlib/testing/Testing.h"

namespace grammar_dlg_test {
namespace {

namespace fs = std::filesystem;

// Points XDG_CONFIG_HOME at a fresh folder for one test, and back after.
class ConfigFolder {
 public:
  // Saves the old value, then points XDG_CONFIG_HOME at a folder named by process id and test
  // name. The folder is emptied first, and the third argument to setenv overwrites any value
  // already set.
  ConfigFolder() {
    m_previous = std::getenv("XDG_CONFIG_HOME") != nullptr ? std::getenv("XDG_CONFIG_HOME") : "";
    m_dir = fs::temp_directory_path() / ("orvex-settings-" + std::to_string(::getpid()) + "-" +
                                         testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
    setenv("XDG_CONFIG_HOME", m_dir.c_str(), 1);
  }
  ~ConfigFolder() {
    // Flushing before XDG_CONFIG_HOME is set back makes pending writes land in this folder, which
    // is removed next. Otherwise they would land in the folder of whatever runs afterwards.
    CWinApp::FlushProfile();  // the run ends: what waits is written
    setenv("XDG_CONFIG_HOME", m_previous.c_str(), 1);
    // The error_code overload keeps remove_all from throwing inside the destructor.
    std::error_code ignored;
    fs::remove_all(m_dir, ignored);
  }
  // This is where the profile is expected to live, which the first profile test checks against
  // GetProfilePath.
  CString File() const { return (m_dir / "orvex" / "orvex.conf").string(); }
  CString Dir() const { return m_dir.string(); }
  void WriteFile(const std::string& bytes) const {
    fs::create_directories(m_dir / "orvex");
    // Binary mode writes the bytes exactly as given, which the damaged-file cases need for their
    // zero and invalid bytes.
    std::ofstream(File(), std::ios::binary) << bytes;
  }
  std::string ReadFile() const {
    std::ifstream in(File(), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }

 private:
  std::string m_previous;
  fs::path m_dir;
};

TEST(ProfileTest, TheFileLivesInTheXdgConfigFolder) {
  ConfigFolder folder;
  EXPECT_EQ(CWinApp::GetProfilePath(), folder.File());
  // A relative XDG_CONFIG_HOME is not used, and the path falls back to HOME's .config folder.
  setenv("XDG_CONFIG_HOME", "relative/path", 1);  // not absolute: ~/.config
  EXPECT_EQ(CWinApp::GetProfilePath(), CString(std::getenv("HOME")) + "/.config/orvex/orvex.conf");
}

TEST(ProfileTest, WhatIsWrittenIsReadBackInThisRunAndTheNext) {
  ConfigFolder folder;
  // The value holds spaces, brackets, '=', ';', '#', a backslash, a comma, a multibyte character
  // and quotes. All of them must come back unchanged, in this run and from the file.
  const CString awkward = "/home/ann/a b/[x]=y;#z\\w,\xC3\xA9\"q\"";
  EXPECT_TRUE(CWinApp::WriteProfileString("RecentFiles", "File1", awkward));
  EXPECT_TRUE(CWinApp::WriteProfileInt("MainWindow", "X", -42));
  EXPECT_TRUE(CWinApp::WriteProfileString("Files", "LastFolder", ""));
  EXPECT_EQ(CWinApp::GetProfileString("RecentFiles", "File1"), awkward);
  EXPECT_EQ(CWinApp::GetProfileInt("MainWindow", "X", 0), -42);
  EXPECT_EQ(CWinApp::GetProfileString("Files", "LastFolder", "default"), "");
  EXPECT_EQ(CWinApp::GetProfileString("Files", "Missing", "default"), "default");
  // A stored text that is not a number reads as the given default, 7.
  EXPECT_EQ(CWinApp::GetProfileInt("RecentFiles", "File1", 7), 7);  // no number
  // The next run: the store is opened afresh from the file.
  ASSERT_TRUE(CWinApp::FlushProfile());
  const std::string written = folder.ReadFile();
  EXPECT_FALSE(written.empty());
  // ResetProfile deletes the file and forgets the store, so the next read gives its default.
  ASSERT_TRUE(CWinApp::ResetProfile());
  EXPECT_FALSE(fs::exists(folder.File()));
  EXPECT_EQ(CWinApp::GetProfileString("RecentFiles", "File1", "gone"), "gone");
  // Putting the flushed bytes back makes the store read the file afresh, which shows that the
  // written format reads back to the same values.
  folder.WriteFile(written);
  EXPECT_EQ(CWinApp::GetProfileString("RecentFiles", "File1"), awkward);
  EXPECT_EQ(CWinApp::GetProfileInt("MainWindow", "X", 0), -42);
}

TEST(ProfileTest, WritesWaitInMemoryAndReachTheFileTogether) {
  ConfigFolder folder;
  for (int i = 0; i < 50; ++i) EXPECT_TRUE(CWinApp::WriteProfileInt("Batch", "Key" + std::to_string(i), i));
  // Read back at once, before the file is written.
  EXPECT_EQ(CWinApp::GetProfileInt("Batch", "Key49", -1), 49);
  // The value reads back from memory while the file still does not exist. The pump then runs
  // events for up to 10000 ms until the store's own timer writes all fifty keys.
  EXPECT_FALSE(fs::exists(folder.File()));
  // A short while later the file holds them all, without being asked.
  EXPECT_TRUE(PumpEventsUntil([&] { return fs::exists(folder.File()); }, 10000));
  const std::string written = folder.ReadFile();
  for (int i = 0; i < 50; ++i)
    EXPECT_NE(written.find("Key" + std::to_string(i) + "=" + std::to_string(i)), std::string::npos) << i;
  // Nothing is waiting now: flushing again writes nothing.
  const fs::file_time_type stamp = fs::last_write_time(folder.File());
  // The modification time is compared because a flush with nothing pending must leave the file
  // untouched.
  EXPECT_TRUE(CWinApp::FlushProfile());
  EXPECT_EQ(fs::last_write_time(folder.File()), stamp);
}

TEST(ProfileTest, AnotherRunsChangesMeanwhileAreKeptBesideTheWaitingOnes) {
  ConfigFolder folder;
  EXPECT_TRUE(CWinApp::WriteProfileString("Files", "LastFolder", "/mine"));
  EXPECT_EQ(CWinApp::GetProfileString("Files", "LastFolder"), "/mine");
  // Another run writes the file meanwhile.
  folder.WriteFile("[Files]\nLastFolder=/theirs\n[MainWindow]\nX=77\n");
  // After the other run's write, reads keep the pending LastFolder but take X from the file. The
  // flush then writes both, so neither run's change is lost.
  EXPECT_EQ(CWinApp::GetProfileString("Files", "LastFolder"), "/mine") << "the waiting change wins";
  EXPECT_EQ(CWinApp::GetProfileInt("MainWindow", "X", 0), 77);
  ASSERT_TRUE(CWinApp::FlushProfile());
  const std::string written = folder.ReadFile();
  EXPECT_NE(written.find("LastFolder=/mine"), std::string::npos) << written;
  EXPECT_NE(written.find("X=77"), std::string::npos) << written;
}

TEST(ProfileTest, AFileThatCannotBeWrittenWhenTheTimeComesKeepsTheProgramGoing) {
  ConfigFolder folder;
  EXPECT_TRUE(CWinApp::WriteProfileInt("MainWindow", "X", 3));
  // A folder in the file's place makes the flush return false. The pending X is dropped, so the
  // default 5 is read, and the folder is left as it was.
  fs::create_directories(folder.File());  // a folder takes the file's place
  EXPECT_FALSE(CWinApp::FlushProfile());
  EXPECT_EQ(CWinApp::GetProfileInt("MainWindow", "X", 5), 5);
  EXPECT_TRUE(fs::is_directory(folder.File()));
  // A reset forgets what waits too.
  fs::remove(folder.File());
  EXPECT_TRUE(CWinApp::WriteProfileInt("MainWindow", "X", 4));
  // Reset drops the pending X=4 as well. The following flush therefore succeeds with nothing to
  // write and creates no file.
  ASSERT_TRUE(CWinApp::ResetProfile());
  EXPECT_EQ(CWinApp::GetProfileInt("MainWindow", "X", 5), 5);
  EXPECT_TRUE(CWinApp::FlushProfile());
  EXPECT_FALSE(fs::exists(folder.File()));
}

TEST(ProfileTest, DamagedFilesGiveTheDefaults) {
  const std::string damaged[] = {
      std::string("\0\0\0\xFF\xFE garbage \x01\x02", 16),
      "[MainWindow\nX=\nY==3\n[[[\n=\n",
      "[MainWindow]\nX=abc\nY=99999999999999999999\n",
      "\xEF\xBB\xBF[RecentFiles]\nFile1=\"unterminated\n",
      std::string(1000, '['),
  };
  for (const std::string& bytes : damaged) {
    // Each case has its own ConfigFolder, destroyed at the end of the iteration, so no store state
    // carries into the next damaged file.
    ConfigFolder folder;
    folder.WriteFile(bytes);
    EXPECT_EQ(CWinApp::GetProfileInt("MainWindow", "X", 5), 5);
    EXPECT_EQ(CWinApp::GetProfileInt("MainWindow", "Y", 6), 6);
    // Writing still works, and what it writes is read back.
    CWinApp::WriteProfileInt("MainWindow", "X", 12);
    // Bad sections, empty or non-numeric values and a number too large for an int all read as the
    // defaults, yet a later write is read back.
    EXPECT_EQ(CWinApp::GetProfileInt("MainWindow", "X", 5), 12);
  }
}

TEST(ProfileTest, FilesThatMustNotBeReadAreLeftAloneWithDefaults) {
  {
    SCOPED_TRACE("larger than 64 KiB");
    ConfigFolder folder;
    // A valid X=3 followed by 70 KiB of '#': the file is not read at all, so X is the default, the
    // write is refused, and the file keeps every byte.
    const std::string big = "[MainWindow]\nX=3\n" + std::string(70 * 1024, '#');
    folder.WriteFile(big);
    EXPECT_EQ(CWinApp::GetProfileInt("MainWindow", "X", 5), 5);
    EXPECT_FALSE(CWinApp::WriteProfileInt("MainWindow", "X", 8));
    EXPECT_EQ(folder.ReadFile(), big);
  }
  {
    SCOPED_TRACE("a FIFO, which would block a reader");
    ConfigFolder folder;
    fs::create_directories(fs::path(folder.File()).parent_path());
    // mkfifo must succeed or the case would test nothing. The read must then return the default
    // instead of blocking on the FIFO, and the write must fail.
    ASSERT_EQ(::mkfifo(folder.File().c_str(), 0600), 0);
    EXPECT_EQ(CWinApp::GetProfileString("Files", "LastFolder", "d"), "d");
    EXPECT_FALSE(CWinApp::WriteProfileString("Files", "LastFolder", "/x"));
  }
  {
    SCOPED_TRACE("a folder");
    ConfigFolder folder;
    fs::create_directories(folder.File());
    EXPECT_EQ(CWinApp::GetProfileInt("MainWindow", "X", 5), 5);
    EXPECT_FALSE(CWinApp::WriteProfileInt("MainWindow", "X", 8));
  }
  {
    SCOPED_TRACE("a config folder that cannot be made (a file is in the way)");
    ConfigFolder folder;
    // A plain file named orvex stands where the config folder must be made, so the folder cannot
    // be created and the write returns false.
    std::ofstream(folder.Dir() + "/orvex") << "in the way";
    EXPECT_FALSE(CWinApp::WriteProfileInt("MainWindow", "X", 8));
    EXPECT_EQ(CWinApp::GetProfileInt("MainWindow", "X", 5), 5);
  }
}

TEST(ProfileTest, ResetSettingsIsAnOptionOfTheCommandLine) {
  const char* argv[] = {"orvex", "--reset-settings", "a.grammar"};
  // The option and a file name can come together: the option sets the flag and the other argument
  // still becomes m_strFile. Without the option the flag stays false.
  const CCommandLine line = ParseCommandLine(3, argv);
  EXPECT_TRUE(line.m_bResetSettings);
  EXPECT_EQ(line.m_strError, "");
  EXPECT_EQ(line.m_strFile, "a.grammar");
  EXPECT_NE(CommandLineHelp().find("--reset-settings"), CString::npos);
  const char* plain[] = {"orvex"};
  EXPECT_FALSE(ParseCommandLine(1, plain).m_bResetSettings);
}

class KeptSettingsTest : public MainWindowTest {
 protected:
  void SetUp() override {
    // The folder is made before the base SetUp, so any profile read while the base sets up comes
    // from the fresh folder.
    m_folder = std::make_unique<ConfigFolder>();
    MainWindowTest::SetUp();
    fs::create_directories(m_folder->Dir() + "/grammars");
    m_file = m_folder->Dir() + "/grammars/one.grammar";
    std::ofstream(m_file) << "variables: S\nterminals: a\nstart: S\nS -> a\n";
  }
  void TearDown() override {
    // The session layout and the diagram memory are static state, and resetting them keeps this
    // test's choices out of the next test. Destroying the folder last flushes into it before
    // XDG_CONFIG_HOME is restored.
    CAutomatonDlg::SetSessionLayout(CAutomatonDlg::Classic);
    CDiagramMemory::Session() = CDiagramMemory{};
    MainWindowTest::TearDown();
    m_folder.reset();
  }
  // A main window as the program makes it: it keeps its settings.
  std::unique_ptr<CMainDlg> KeepingWindow() {
    auto dlg = std::make_unique<CMainDlg>();
    dlg->m_bFirstInit = false;
    // Only a window with m_bKeepSettings reads and writes the profile. The last test shows that a
    // window without it does neither.
    dlg->m_bKeepSettings = true;
    EXPECT_TRUE(dlg->Create(nullptr));
    return dlg;
  }
  std::unique_ptr<ConfigFolder> m_folder;
  CString m_file;
};

TEST_F(KeptSettingsTest, RecentFilesLastFolderPlaceAndLayoutComeBackInTheNextRun) {
  {
    std::unique_ptr<CMainDlg> first = KeepingWindow();
    FileDialogAnswer files({m_file});
    first->OnOpen();
    ASSERT_EQ(first->m_strPathName, m_file);
    CRect rect;
    first->GetWindowRect(&rect);
    first->MoveWindow(37, 41, rect.Width(), rect.Height());
    CAutomatonDlg::SetSessionLayout(CAutomatonDlg::Layered);
    // SaveSettings stores the recent files, the window's place and the session layout before the
    // first window is destroyed at the end of the block.
    first->SaveSettings();
  }
  // The layout is set back to Classic, so a Layered layout after the second window opens can only
  // have come from the profile.
  CAutomatonDlg::SetSessionLayout(CAutomatonDlg::Classic);
  std::unique_ptr<CMainDlg> second = KeepingWindow();
  EXPECT_EQ(second->m_recentFiles.GetPaths(), (std::vector<CString>{m_file}));
  EXPECT_EQ(CAutomatonDlg::GetSessionLayout(), CAutomatonDlg::Layered);
  CRect rect;
  second->GetWindowRect(&rect);
  EXPECT_EQ(rect.left, 37);
  EXPECT_EQ(rect.top, 41);
  FileDialogAnswer files({m_file});
  second->OnOpen();
  ASSERT_EQ(files.Count(), 1);
  // The next Open dialog starts in the folder of the last opened file, given with a trailing
  // slash.
  EXPECT_EQ(files.Last().initialName, m_folder->Dir() + "/grammars/");
}

// Reads a window's rectangle in the same form that SetWindowPlace takes, so a stored place
// compares directly.
CRect WindowRect(const CWnd& wnd) { return GetWindowPlace(wnd); }

const CGrammar kFiveStates = grammar_dlg_test::MakeGrammar("SABC", "ab", 'S', {"S->aA", "A->aB", "B->aC", "C->b"});

TEST_F(KeptSettingsTest, TheZoomChoiceAndTheDiagramWindowsPlacesComeBackInTheNextRun) {
  // The DFA window is placed at left 120, top 90, 520 wide and 310 high; the NFA window at left
  // 60, top 300, 400 by 250.
  const CRect dfaPlace{120, 90, 120 + 520, 90 + 310}, nfaPlace{60, 300, 60 + 400, 300 + 250};
  {
    std::unique_ptr<CMainDlg> first = KeepingWindow();
    first->m_grammar = kFiveStates;
    first->OnDfaShow();
    first->OnNfaShow();
    CDfaDlg& dfa = first->m_dlgDfa;
    ASSERT_TRUE(dfa.IsWindowVisible());
    SetWindowPlace(dfa, dfaPlace);
    SetWindowPlace(first->m_dlgNfa, nfaPlace);
    dfa.OnCommand(ID_VIEW_ZOOM_IN);
    dfa.OnCommand(ID_VIEW_FIT);       // the last choice
    first->m_dlgNfa.DestroyWindow();  // closed before the end; the DFA window is still open at the end
    first->SaveSettings();
  }
  const std::string file = m_folder->ReadFile();
  EXPECT_NE(file.find("Zoom=fit"), std::string::npos) << file;
  EXPECT_NE(file.find("[DfaWindow]"), std::string::npos) << file;
  EXPECT_NE(file.find("[NfaWindow]"), std::string::npos) << file;
  // Clearing the session memory stands for a new run, so the places and zoom read below can only
  // come from the profile written at the end of the block.
  CDiagramMemory::Session() = CDiagramMemory{};  // a new run

  std::unique_ptr<CMainDlg> second = KeepingWindow();
  second->m_grammar = kFiveStates;
  second->OnDfaShow();
  second->OnNfaShow();
  EXPECT_EQ(WindowRect(second->m_dlgDfa), dfaPlace);
  EXPECT_EQ(WindowRect(second->m_dlgNfa), nfaPlace);
  // Opened fitted: fitting again changes nothing.
  const double opened = second->m_dlgDfa.GetZoom();
  // Fit opens this window under 100 %, and fitting again keeps the same value, so the window
  // opened fitted rather than at the Zoom In chosen before it.
  EXPECT_LT(opened, 1.0);
  second->m_dlgDfa.ZoomToFit();
  EXPECT_DOUBLE_EQ(second->m_dlgDfa.GetZoom(), opened);
  const CRect extent = second->m_dlgDfa.GetPictureExtent(), visible = second->m_dlgDfa.GetVisiblePicture();
  // At fit, the whole width of the picture is in view.
  EXPECT_LE(visible.left, extent.left);
  EXPECT_GE(visible.right, extent.right);
}

TEST_F(KeptSettingsTest, EachKindOfWindowOpensWithItsOwnZoomChoiceAndTheWheelsZoomCountsAsWell) {
  std::unique_ptr<CMainDlg> dlg = KeepingWindow();
  dlg->m_grammar = kFiveStates;
  dlg->OnDfaShow();
  dlg->m_dlgDfa.OnCommand(ID_VIEW_ZOOM_IN);
  dlg->m_dlgDfa.OnCommand(ID_VIEW_ZOOM_IN);
  dlg->OnNfaShow();  // another kind: the DFA's choice is not its own
  EXPECT_EQ(dlg->m_dlgNfa.GetZoom(), 1.0);
  dlg->m_dlgDfa.DestroyWindow();
  dlg->OnDfaShow();
  // Two Zoom Ins on the earlier DFA window give kZoomStep squared when a new DFA window opens,
  // with the view at the picture's top-left corner.
  EXPECT_DOUBLE_EQ(dlg->m_dlgDfa.GetZoom(), CScrollDialog::kZoomStep * CScrollDialog::kZoomStep);
  EXPECT_EQ(dlg->m_dlgDfa.GetScrollPosition(), (CPoint{0, 0})) << "the picture's top-left corner stays in place";
  // A zoom set by the wheel, not by a command, is taken as the window closes.
  dlg->m_dlgNfa.SetZoom(1.5);
  dlg->m_dlgNfa.DestroyWindow();
  dlg->OnNfaShow();
  EXPECT_DOUBLE_EQ(dlg->m_dlgNfa.GetZoom(), 1.5);
  // Actual Size is a choice too: the classic picture again.
  dlg->m_dlgDfa.OnCommand(ID_VIEW_ACTUAL_SIZE);
  dlg->m_dlgDfa.DestroyWindow();
  dlg->OnDfaShow();
  EXPECT_EQ(dlg->m_dlgDfa.GetZoom(), 1.0);
  // The derivation tree keeps a choice of its own, whatever the automata's.
  CDerivationList steps;
  steps.push_back({"S->aA", "A->aB", "B->aC", "C->b"});
  // A run result for "aaab" with one derivation, enough for the tree window to show something.
  const auto run =
      std::make_shared<const CSubstringRunResult>("aaab", CTextList(), false, CTextList{"aaab"}, std::move(steps));
  dlg->m_dlgDerivationTree.Show(run, 0, dlg.get());
  EXPECT_EQ(dlg->m_dlgDerivationTree.GetZoom(), 1.0);
  dlg->m_dlgDerivationTree.OnCommand(ID_VIEW_ZOOM_IN);
  dlg->m_dlgDerivationTree.DestroyWindow();
  dlg->m_dlgDerivationTree.Show(run, 0, dlg.get());
  // One Zoom In on the tree comes back as kZoomStep, while the NFA's 1.5 stays as it was.
  EXPECT_DOUBLE_EQ(dlg->m_dlgDerivationTree.GetZoom(), CScrollDialog::kZoomStep);
  EXPECT_DOUBLE_EQ(dlg->m_dlgNfa.GetZoom(), 1.5);
}

TEST_F(KeptSettingsTest, ARememberedZoomNeverOpensAPictureSmallerThanFitsEvenAfterARestart) {
  {
    std::unique_ptr<CMainDlg> first = KeepingWindow();
    first->m_grammar = kFiveStates;
    first->OnDfaShow();
    while (first->m_dlgDfa.GetZoom() > CScrollDialog::kMinZoom) first->m_dlgDfa.OnCommand(ID_VIEW_ZOOM_OUT);
    first->m_dlgDfa.DestroyWindow();
    first->OnDfaShow();
    // After zooming down to kMinZoom and reopening, the window opens at a larger zoom that fitting
    // does not change, so the opening is raised to the fit.
    const double opened = first->m_dlgDfa.GetZoom();
    EXPECT_GT(opened, CScrollDialog::kMinZoom);
    first->m_dlgDfa.ZoomToFit();
    EXPECT_DOUBLE_EQ(first->m_dlgDfa.GetZoom(), opened) << "opened fitted";
    first->SaveSettings();
  }
  // The profile still keeps the small choice, and only the opening is raised. The second window
  // below shows the same thing after a restart.
  EXPECT_NE(m_folder->ReadFile().find("Zoom=0.05"), std::string::npos) << m_folder->ReadFile();
  CDiagramMemory::Session() = CDiagramMemory{};  // a new run
  std::unique_ptr<CMainDlg> second = KeepingWindow();
  second->m_grammar = kFiveStates;
  second->OnDfaShow();
  const double opened = second->m_dlgDfa.GetZoom();
  EXPECT_GT(opened, CScrollDialog::kMinZoom);
  second->m_dlgDfa.ZoomToFit();
  EXPECT_DOUBLE_EQ(second->m_dlgDfa.GetZoom(), opened);
  second->OnNfaShow();
  // No choice was made for the NFA kind, so it opens at 100 %.
  EXPECT_EQ(second->m_dlgNfa.GetZoom(), 1.0);
}

TEST_F(KeptSettingsTest, AZoomChoiceAndALayoutReachTheProfileAsTheyAreMadeNotAtTheEnd) {
  std::unique_ptr<CMainDlg> dlg = KeepingWindow();
  dlg->m_grammar = kFiveStates;
  dlg->OnDfaShow();
  // One Zoom In from 100 % is stored as 1.25 and Layered as Layout=1. Both are in the store at
  // once and reach the file with the flush, with no SaveSettings and no window closed.
  dlg->m_dlgDfa.OnCommand(ID_VIEW_ZOOM_IN);
  dlg->m_dlgDfa.OnCommand(ID_LAYOUT_LAYERED);
  // Waiting for the profile's next write (its two-second timer), not for
  // the program's end.
  EXPECT_EQ(CWinApp::GetProfileString("DfaWindow", "Zoom"), "1.25");
  EXPECT_EQ(CWinApp::GetProfileString("Diagrams", "Layout"), "1");
  ASSERT_TRUE(CWinApp::FlushProfile());
  const std::string file = m_folder->ReadFile();
  EXPECT_NE(file.find("Zoom=1.25"), std::string::npos) << file;
  EXPECT_NE(file.find("Layout=1"), std::string::npos) << file;
}

TEST_F(KeptSettingsTest, ADamagedFileStartsWithDefaultsAndTheWindowInReach) {
  // Every stored value here is out of range, relative, empty or not a number.
  m_folder->WriteFile(
      "[MainWindow]\nX=900000\nY=-5\n[RecentFiles]\nFile1=relative.grammar\nFile2=\n"
      "[Files]\nLastFolder=not/absolute\n[Diagrams]\nLayout=7\n"
      "[DfaWindow]\nX=10\nY=10\nWidth=-400\nHeight=abc\nZoom=1e9\n[NfaWindow]\nX=-900000\nY=0\nWidth=300\nHeight="
      "300\n");
  std::unique_ptr<CMainDlg> dlg = KeepingWindow();
  // Relative and empty recent entries are dropped, leaving none. The relative LastFolder and the
  // unknown layout 7 fall back to empty and Classic.
  EXPECT_EQ(dlg->m_recentFiles.GetSize(), 0);
  EXPECT_EQ(dlg->m_strLastFolder, "");
  EXPECT_EQ(CAutomatonDlg::GetSessionLayout(), CAutomatonDlg::Classic);
  CRect rect;
  dlg->GetWindowRect(&rect);
  // X=900000 is not taken as it is, and the window stays within reach.
  EXPECT_LT(rect.left, 20000);
  // The diagram windows open at 100 % where their templates put them, as
  // in a window test that keeps no settings.
  dlg->m_grammar = kFiveStates;
  dlg->OnDfaShow();
  dlg->OnNfaShow();
  EXPECT_EQ(dlg->m_dlgDfa.GetZoom(), 1.0);
  Main().m_grammar = kFiveStates;
  Main().OnDfaShow();
  Main().OnNfaShow();
  // The DFA window, whose stored Width and Height are bad and whose zoom is 1e9, opens at 100 %
  // and as wide as Main()'s window. The NFA window, stored at X=-900000, opens exactly where
  // Main()'s does.
  EXPECT_EQ(WindowRect(dlg->m_dlgDfa).Width(), WindowRect(Main().m_dlgDfa).Width());
  EXPECT_EQ(WindowRect(dlg->m_dlgNfa), WindowRect(Main().m_dlgNfa));
  // A negative, non-numeric, trailing-text or empty zoom each leave no zoom entry for the DFA kind
  // in the session memory.
  for (const char* damaged : {"Zoom=-2", "Zoom=abc", "Zoom=0.5x", "Zoom="}) {
    m_folder->WriteFile(CString("[DfaWindow]\n") + damaged + "\n");
    std::unique_ptr<CMainDlg> again = KeepingWindow();
    EXPECT_EQ(CDiagramMemory::Session().m_zooms.count("dfa"), 0u) << damaged;
  }
}

// Two runs opening files in turn keep both lists, newest first: each
// change is made to the list as the file has it then.
TEST_F(KeptSettingsTest, TwoRunsKeepBothRecentLists) {
  std::vector<CString> files;
  for (const char* name : {"a", "b", "c", "d"}) {
    files.push_back(m_folder->Dir() + "/grammars/" + name + ".grammar");
    std::ofstream(files.back()) << "variables: S\nterminals: a\nstart: S\nS -> a\n";
  }
  // Both windows exist at once and share the one profile, standing for two runs.
  std::unique_ptr<CMainDlg> first = KeepingWindow();
  std::unique_ptr<CMainDlg> second = KeepingWindow();
  const auto open = [](CMainDlg& dlg, const CString& path) {
    FileDialogAnswer answer({path});
    dlg.OnOpen();
  };
  open(*first, files[0]);
  open(*second, files[1]);
  open(*first, files[2]);
  open(*second, files[3]);
  const std::vector<CString> newestFirst = {files[3], files[2], files[1], files[0]};
  // The second window opened only b and d itself, yet it lists all four, so each open reads the
  // stored list and adds to it.
  EXPECT_EQ(second->m_recentFiles.GetPaths(), newestFirst);
  // Another run wrote the file meanwhile (it keeps its own order): the
  // next change is made on top of it.
  m_folder->WriteFile("[RecentFiles]\nFile1=" + files[1] + "\nFile2=" + m_file + "\n");
  open(*first, files[0]);
  // The other run's file held b, then m_file. Opening a puts it in front of that list, and the c
  // and d written earlier are no longer there.
  EXPECT_EQ(first->m_recentFiles.GetPaths(), (std::vector<CString>{files[0], files[1], m_file}));
  std::unique_ptr<CMainDlg> third = KeepingWindow();
  // A third window reads back exactly the list the first one holds.
  EXPECT_EQ(third->m_recentFiles.GetPaths(), first->m_recentFiles.GetPaths());
}

// Numbers that would overflow a sum are damage too: each window opens where
// a window test that keeps no settings opens it.
TEST_F(KeptSettingsTest, PlacesOutOfRangeAreIgnoredNotOverflowed) {
  // Each X plus Width or Y plus Height would pass the int range, for example 19999 + 2147483647.
  // All three places are rejected, the session holds none, and both windows open where Main()'s
  // window puts them.
  m_folder->WriteFile(
      "[NfaWindow]\nX=19999\nY=0\nWidth=2147483647\nHeight=300\n"
      "[DfaWindow]\nX=0\nY=-19999\nWidth=300\nHeight=-2147483648\n"
      "[TreeWindow]\nX=2147483647\nY=2147483647\nWidth=2147483647\nHeight=2147483647\n");
  std::unique_ptr<CMainDlg> dlg = KeepingWindow();
  EXPECT_TRUE(CDiagramMemory::Session().m_places.empty());
  dlg->m_grammar = kFiveStates;
  dlg->OnDfaShow();
  dlg->OnNfaShow();
  Main().m_grammar = kFiveStates;
  Main().OnDfaShow();
  Main().OnNfaShow();
  EXPECT_EQ(WindowRect(dlg->m_dlgDfa), WindowRect(Main().m_dlgDfa));
  EXPECT_EQ(WindowRect(dlg->m_dlgNfa), WindowRect(Main().m_dlgNfa));
}

TEST_F(KeptSettingsTest, WindowTestsWithoutTheFlagNeitherReadNorWrite) {
  m_folder->WriteFile("[RecentFiles]\nFile1=" + m_file + "\n");
  // This is set up like KeepingWindow but without m_bKeepSettings. The stored recent file is not
  // loaded, and opening a file leaves the profile's bytes unchanged.
  std::unique_ptr<CMainDlg> dlg = std::make_unique<CMainDlg>();
  dlg->m_bFirstInit = false;
  ASSERT_TRUE(dlg->Create(nullptr));
  EXPECT_EQ(dlg->m_recentFiles.GetSize(), 0);
  const std::string before = m_folder->ReadFile();
  FileDialogAnswer files({m_file});
  dlg->OnOpen();
  EXPECT_EQ(m_folder->ReadFile(), before);
}

}  // namespace
}  // namespace grammar_dlg_test
