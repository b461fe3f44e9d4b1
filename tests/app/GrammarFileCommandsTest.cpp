// Grammar files in the main window: Open, Save and Save As with their keys,
// refusals that change nothing, the question before unsaved changes go
// (for every way out and every answer), the caption, and the command line.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "conversion/ExpressionToGrammar.h"
#include "grammar/GrammarFile.h"
#include "tests/app/GrammarDlgTestSupport.h"
#include "tests/support/FileDialogAnswer.h"
#include "tests/support/FullDisk.h"
#include "tests/support/ModalHookScope.h"
#include "winlib/testing/Testing.h"

namespace grammar_dlg_test {
namespace {

namespace fs = std::filesystem;

// The text and box style of the question shown before unsaved changes are lost. Every
// UnsavedChangesTest compares the recorded box against these two, so any change to the wording or
// buttons must be made here too.
const CString kAsk = "Save changes to the grammar?";
constexpr unsigned kAskBox = MB_YESNOCANCEL | MB_ICONQUESTION;
// Separates the file name from the program name in the caption; each caption check builds its
// expectation as name + " " + kDash + " Orvex".
const CString kDash = "\xE2\x80\x94";

// Joins a name onto the folder named by the ORVEX_EXAMPLES_DIR macro, where the shipped example
// grammars live.
CString Example(const CString& name) { return (fs::path(ORVEX_EXAMPLES_DIR) / name).string(); }

// Reads the whole file in binary mode so newlines are compared byte for byte; if the file cannot
// be opened, nothing is inserted and the result is an empty string.
CString ReadBytes(const CString& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Binary mode and a std::string argument write exactly size() bytes, embedded NULs included,
// truncating any file already there.
void WriteBytes(const CString& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// Each test gets its own empty folder m_dir for the files it saves or refuses, removed again after
// the main window's teardown.
class GrammarFileTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // The process id and the test's name keep concurrent runs and different tests apart;
    // remove_all first clears leftovers from a run that stopped before its TearDown.
    m_dir = fs::temp_directory_path() / ("orvex-files-" + std::to_string(::getpid()) + "-" +
                                         testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(m_dir);
    fs::create_directories(m_dir);
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    fs::remove_all(m_dir);
  }
  // Only builds the path under m_dir; nothing is created.
  CString Temp(const CString& name) const { return (m_dir / name).string(); }

  // Grammar > Open with `path` chosen in the file dialog.
  void OpenThroughMenu(const CString& path) {
    // The answer goes to the next file dialog. The checks then prove that exactly one dialog
    // appeared and that it was an Open dialog. A fatal ASSERT here returns from this helper only,
    // not from the calling test.
    FileDialogAnswer files({path});
    ChooseGrammarCommand(ID_GRAMMAR_OPEN);
    ASSERT_EQ(files.Count(), 1);
    EXPECT_TRUE(files.Last().open);
  }

  fs::path m_dir;
};

TEST_F(GrammarFileTest, OpenMakesTheFileTheWorkingGrammarAsNewAndOkWould) {
  // Zeroed first, so the later check for 2 shows that Open itself passed the new terminals on
  // rather than leaving an old count.
  Main().m_dlgString.m_nTerminals = 0;
  OpenThroughMenu(Example("ends-in-a-or-b.grammar"));
  const CGrammar& g = Main().m_grammar;
  // The example has variables S, A and B, terminals a and b, start S, eight productions, and is
  // right-linear.
  EXPECT_EQ(Variables(g), "SAB");
  EXPECT_EQ(Terminals(g), "ab");
  EXPECT_EQ(g.GetStart(), 'S');
  EXPECT_EQ(g.GetProductionCount(), 8);
  EXPECT_EQ(g.GetLinearity(), LIN_RIGHT);
  // The opened grammar is taken over at once, so the later Edit raises no message box, which the
  // recorder's count of 0 confirms.
  EXPECT_FALSE(Main().m_bNewGrammarPending);
  ASSERT_TRUE(Main().m_dlgSummary.IsWindow());
  EXPECT_EQ(FieldText(Main().m_dlgSummary, IDC_SUMMARY_VARIABLES), "V={ S , A , B }");
  EXPECT_EQ(Main().m_dlgString.m_nTerminals, 2);  // the String dialog checks the new terminals
  EXPECT_FALSE(Main().IsModified());
  EXPECT_EQ(Main().GetWindowText(), "ends-in-a-or-b.grammar " + kDash + " Orvex");
  // A later command works on it without any take-over.
  MessageBoxRecorder boxes;
  ChooseEdit();
  EXPECT_TRUE(Edit().IsWindow());
  EXPECT_EQ(boxes.Count(), 0);
}

TEST_F(GrammarFileTest, TheFileDialogsAskForGrammarFiles) {
  // Two empty answers: the first cancels Open, the second cancels Save As. EnterSmallGrammar in
  // between gives Save As a grammar to save.
  FileDialogAnswer files({"", ""});
  ChooseGrammarCommand(ID_GRAMMAR_OPEN);
  EnterSmallGrammar();
  ChooseGrammarCommand(ID_GRAMMAR_SAVE_AS);
  ASSERT_EQ(files.Count(), 2);
  EXPECT_TRUE(files.Dialogs()[0].open);
  EXPECT_FALSE(files.Dialogs()[1].open);
  for (const RecordedFileDialog& d : files.Dialogs()) {
    EXPECT_EQ(d.defExt, "grammar");
    // Both dialogs must share this exact filter string, with '|' between the fields and "||" at
    // the end.
    EXPECT_EQ(d.filter, "Grammars (*.grammar)|*.grammar|All files (*)|*||");
  }
  EXPECT_TRUE(Main().IsModified());  // a cancelled Save As saved nothing
}

// Each block scopes its own recorder, so one shortcut's dialogs or boxes cannot be counted under
// another. With no grammar yet, Ctrl+S reports kNoGrammarYet instead of showing a dialog.
TEST_F(GrammarFileTest, MenuShortcutsRunTheFileCommands) {
  {
    FileDialogAnswer files({""});
    EXPECT_TRUE(PressMenuShortcut(&Main(), "Ctrl+O"));
    ASSERT_EQ(files.Count(), 1);
    EXPECT_TRUE(files.Last().open);
  }
  {
    MessageBoxRecorder boxes;
    EXPECT_TRUE(PressMenuShortcut(&Main(), "Ctrl+S"));
    EXPECT_EQ(BoxesOf(boxes), (std::vector<Box>{{kNoGrammarYet, "Save Grammar", kErrorBox}}));
  }
  EnterSmallGrammar();
  {
    FileDialogAnswer files({""});
    EXPECT_TRUE(PressMenuShortcut(&Main(), "Ctrl+Shift+S"));
    ASSERT_EQ(files.Count(), 1);
    EXPECT_FALSE(files.Last().open);
  }
}

TEST_F(GrammarFileTest, SaveAsWritesTheFileAndSaveWritesItAgainWithoutAsking) {
  EnterSmallGrammar();
  // The leading '*' marks unsaved changes; a grammar with no file is called Untitled.
  EXPECT_EQ(Main().GetWindowText(), "*Untitled " + kDash + " Orvex");
  const CString path = Temp("homework");  // the extension is added
  {
    FileDialogAnswer files({path});
    ChooseGrammarCommand(ID_GRAMMAR_SAVE);  // no file yet: asks for a name
    ASSERT_EQ(files.Count(), 1);
    // Save on a grammar with no path behaves like Save As and offers "grammar.grammar" as the
    // starting name.
    EXPECT_EQ(files.Last().initialName, "grammar.grammar");
  }
  // The written format is a variables line, a terminals line and a start line, then one production
  // per line with spaces around "->". Every line ends in a newline.
  EXPECT_EQ(ReadBytes(path + ".grammar"), "variables: S A\nterminals: a b\nstart: S\nS -> aA\nA -> b\n");
  // After a successful save the path includes the added extension, the modified flag clears and
  // the caption drops its '*'.
  EXPECT_EQ(Main().m_strPathName, path + ".grammar");
  EXPECT_FALSE(Main().IsModified());
  EXPECT_EQ(Main().GetWindowText(), "homework.grammar " + kDash + " Orvex");

  // A change through Edit marks it; Save writes without a dialog.
  {
    MessageBoxRecorder boxes;
    ChooseEdit();
    EnterProduction(Edit(), "A->a");
    Press(Edit(), IDC_EDIT_OK);
  }
  EXPECT_EQ(Main().GetWindowText(), "*homework.grammar " + kDash + " Orvex");
  ChooseGrammarCommand(ID_GRAMMAR_SAVE);  // the test main fails on a file dialog
  // Save writes straight to m_strPathName. The production added through Edit comes last, after the
  // existing ones.
  EXPECT_EQ(ReadBytes(path + ".grammar"), "variables: S A\nterminals: a b\nstart: S\nS -> aA\nA -> b\nA -> a\n");
  EXPECT_EQ(Main().GetWindowText(), "homework.grammar " + kDash + " Orvex");
}

TEST_F(GrammarFileTest, OpenThenSaveAsGivesTheSameBytes) {
  // Opens and re-saves each shipped .grammar file, so every example must already be stored exactly
  // as the writer formats it. Consecutive Opens raise no question because nothing is modified in
  // between.
  for (const auto& entry : fs::directory_iterator(ORVEX_EXAMPLES_DIR)) {
    if (entry.path().extension() != ".grammar") continue;
    OpenThroughMenu(entry.path().string());
    const CString copy = Temp(entry.path().filename().string());
    FileDialogAnswer files({copy});
    ChooseGrammarCommand(ID_GRAMMAR_SAVE_AS);
    EXPECT_EQ(ReadBytes(copy), ReadBytes(entry.path().string())) << entry.path();
  }
}

TEST_F(GrammarFileTest, AFailedSaveSaysWhyAndKeepsTheChangesUnsaved) {
  EnterSmallGrammar();
  // A regular file standing where a folder is needed makes creating blocker/inside.grammar fail
  // without relying on permissions, so the failure also happens when running as root.
  const CString blocker = Temp("plain-file");
  WriteBytes(blocker, "not a folder");
  MessageBoxRecorder boxes;
  FileDialogAnswer files({blocker + "/inside.grammar"});
  ChooseGrammarCommand(ID_GRAMMAR_SAVE);
  ASSERT_EQ(boxes.Count(), 1);
  // rfind with position 0 is a starts-with test: the message opens with the path and a colon, and
  // the system's reason after it is not fixed.
  EXPECT_EQ(boxes.Last().text.rfind("Orvex cannot save the grammar to " + blocker + "/inside.grammar:\n", 0), 0u)
      << boxes.Last().text;
  EXPECT_EQ(boxes.Last().caption, "Save Grammar");
  EXPECT_TRUE(Main().IsModified());
  // A failed save does not adopt the chosen name, so the next Save asks for a name again.
  EXPECT_EQ(Main().m_strPathName, "");
  EXPECT_EQ(ReadBytes(blocker), "not a folder");
  // No file was there before: the message does not speak of an old one.
  EXPECT_NE(boxes.Last().text.find("\nNo file was written."), CString::npos) << boxes.Last().text;
  EXPECT_EQ(boxes.Last().text.find("as it was before"), CString::npos) << boxes.Last().text;
}

// A file that was there stays as it was, and the message says so.  The
// file is reached through a link into /proc, where no temporary file can
// be made, for root too.
TEST_F(GrammarFileTest, AFailedSaveOverAFileSaysTheFileIsAsItWas) {
  EnterSmallGrammar();
  const CString path = Temp("kept.grammar");
  // ReadBytes follows the link, so "before" and the final read both compare the contents of the
  // link's target.
  fs::create_symlink("/proc/version", path.c_str());
  const CString before = ReadBytes(path);
  MessageBoxRecorder boxes;
  FileDialogAnswer files({path});
  ChooseGrammarCommand(ID_GRAMMAR_SAVE);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_NE(boxes.Last().text.find("\nThe file is as it was before."), CString::npos) << boxes.Last().text;
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_TRUE(Main().IsModified());
}

// Ctrl+S over the open file on a full disk: told, the '*' stays, the file
// is as it was.
TEST_F(GrammarFileTest, CtrlSOntoAFullDiskKeepsTheFileAndTheChanges) {
  // An empty Dir() means no full-disk folder was set up, and the test stops here.
  CFullDisk disk;
  ASSERT_FALSE(disk.Dir().empty());
  const CString path = disk.Path("answer.grammar");
  const CString old = ReadBytes(Example("ends-in-a-or-b.grammar"));
  WriteBytes(path, old);
  OpenThroughMenu(path);
  {
    MessageBoxRecorder boxes;
    ChooseEdit();
    EnterProduction(Edit(), "A->a");
    Press(Edit(), IDC_EDIT_OK);
  }
  // The file is written, opened and edited before Fill, so only the save itself runs into the full
  // disk.
  disk.Fill();
  MessageBoxRecorder boxes;
  EXPECT_TRUE(PressMenuShortcut(&Main(), "Ctrl+S"));
  ASSERT_EQ(boxes.Count(), 1);
  // The whole message is compared: the prefix with the path, the disk's own reason, then the
  // sentence saying the old file is unchanged.
  EXPECT_EQ(boxes.Last().text,
            "Orvex cannot save the grammar to " + path + ":\n" + disk.Reason() + "\nThe file is as it was before.");
  EXPECT_EQ(Main().GetWindowText(), "*answer.grammar " + kDash + " Orvex");
  EXPECT_EQ(ReadBytes(path), old);
  // Only the original name remains, so the failed save left no extra file in the folder.
  EXPECT_EQ(disk.Names(), std::vector<std::string>{"answer.grammar"});
}

// Refused files, each with the start of its reason: nothing changes.
struct Refusal {
  // Each case has a label used for the test name; make builds the bad input inside the given
  // folder and returns the path to open; reason is a fragment the error text must contain.
  const char* name;
  std::function<CString(const CString& dir)> make;  // writes the file, returns its path
  const char* reason;
};

// Lets gtest print a parameter by its label rather than as raw bytes.
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

// Joins with '/', so dir should not end in a slash.
CString Write(const CString& dir, const CString& name, const std::string& bytes) {
  const CString path = dir + "/" + name;
  WriteBytes(path, bytes);
  return path;
}

class RefusedFilesTest : public GrammarFileTest, public testing::WithParamInterface<Refusal> {};

TEST_P(RefusedFilesTest, SayWhyOnceAndChangeNothing) {
  // This builds some work to protect: a file-backed grammar and an open String dialog with "aab"
  // typed. m_strString is set to "ab" separately, so both the dialog field and the stored string
  // can be checked for change.
  OpenThroughMenu(Example("substrings.grammar"));
  // The student's work in progress: a string typed, the String dialog open.
  ChooseStringAccept();
  Type(Main().m_dlgString, IDC_STRING_TEXT, "aab");
  Main().m_strString = "ab";
  // A copy of the grammar and the caption as they were, to compare after the refused Open.
  const CGrammar before = Main().m_grammar;
  const CString title = Main().GetWindowText();

  // Each case's file is built inside this test's own folder, so it is removed with it.
  const CString path = GetParam().make(m_dir.string());
  MessageBoxRecorder boxes;
  OpenThroughMenu(path);
  ASSERT_EQ(boxes.Count(), 1);
  EXPECT_EQ(boxes.Last().caption, "Open Grammar");
  EXPECT_EQ(boxes.Last().type, kErrorBox);
  // The message must open with "Orvex cannot open", the path and a colon; the case's reason is
  // looked for anywhere after that.
  EXPECT_EQ(boxes.Last().text.rfind("Orvex cannot open " + path + ":\n", 0), 0u) << boxes.Last().text;
  EXPECT_NE(boxes.Last().text.find(GetParam().reason), CString::npos) << boxes.Last().text;

  // After the refusal everything is as before: grammar, string, both dialogs, caption, and the
  // path of the earlier file.
  EXPECT_TRUE(SameGrammar(Main().m_grammar, before));
  EXPECT_EQ(Main().m_strString, "ab");
  EXPECT_TRUE(Main().m_dlgString.IsWindow());
  EXPECT_EQ(FieldText(Main().m_dlgString, IDC_STRING_TEXT), "aab");
  EXPECT_TRUE(Main().m_dlgSummary.IsWindow());
  EXPECT_EQ(Main().GetWindowText(), title);
  EXPECT_EQ(Main().m_strPathName, Example("substrings.grammar"));
}

// The last lambda names each instance after Refusal::name, so labels must be unique and use only
// letters, digits or underscores. The TenMegabytes case writes 10 << 20 = 10,485,760 '#' bytes,
// and its reason fragment only fixes the end of the size message.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedFilesTest,
    testing::Values(
        Refusal{"Errors",
                [](const CString& d) { return Write(d, "bad.grammar", "variables: S\nstart: S\nS -> aS\nS -> x\n"); },
                "Line 3: S->aS: Unknown identifier 'a'.\nLine 4: S->x: Unknown identifier 'x'.\nNothing was changed."},
        Refusal{"Empty", [](const CString& d) { return Write(d, "empty.grammar", ""); }, "empty or has only comments"},
        Refusal{"Binary",
                [](const CString& d) {
                  // The explicit length 7 keeps the embedded NUL bytes, which a plain const char*
                  // would cut off. The literal is split after "\x7F" so the following letters are
                  // not read as part of that hex escape.
                  return Write(d, "binary.grammar",
                               std::string("\x7F"
                                           "ELF\0\0\x01",
                                           7));
                },
                "Line 1: the file holds a NUL byte"},
        Refusal{"TenMegabytes", [](const CString& d) { return Write(d, "huge.grammar", std::string(10 << 20, '#')); },
                "bytes).\nNothing was changed."},
        Refusal{"Missing", [](const CString& d) { return d + "/vanished.grammar"; }, "No such file"},
        Refusal{"Fifo",
                [](const CString& d) {
                  mkfifo((d + "/pipe.grammar").c_str(), 0600);  // reading it would block
                  // Like Missing and Folder, this returns a path with no regular file behind it;
                  // each case expects its own wording.
                  return d + "/pipe.grammar";
                },
                "It is not a regular file.\nNothing was changed."},
        Refusal{"Folder",
                [](const CString& d) {
                  // The folder's name ends in .grammar, so the extension alone does not make a
                  // path acceptable.
                  fs::create_directory(d + "/folder.grammar");
                  return d + "/folder.grammar";
                },
                "It is a folder, not a file.\nNothing was changed."}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// Every way out of unsaved changes, with every answer.
struct WayOut {
  // act tries one way of leaving the current grammar; wentOn checks afterwards whether that way
  // actually happened.
  const char* name;
  std::function<void(CMainDlg&)> act;
  std::function<bool(CMainDlg&)> wentOn;  // did the action go on?
};

void PrintTo(const WayOut& w, std::ostream* os) { *os << w.name; }

class UnsavedChangesTest : public GrammarFileTest, public testing::WithParamInterface<WayOut> {};

// The four closing ways count as having gone on once the main window no longer exists.
bool MainEnded(CMainDlg& main) { return !main.IsWindow(); }

// Exit, New and Open are sent as commands, Enter and Escape as keys, and CloseBox through the
// frame's close button. New counts as gone on when the New Grammar dialog is open; Open counts
// when the path names the example given to its file dialog.
const WayOut kWaysOut[] = {
    {"Exit", [](CMainDlg& m) { m.OnCommand(ID_GRAMMAR_EXIT); }, MainEnded},
    {"Enter", [](CMainDlg& m) { SendKeyToWindow(&m, VK_RETURN); }, MainEnded},
    {"Escape", [](CMainDlg& m) { SendKeyToWindow(&m, VK_ESCAPE); }, MainEnded},
    {"CloseBox", [](CMainDlg& m) { ClickCloseBox(&m); }, MainEnded},
    {"New", [](CMainDlg& m) { m.OnCommand(ID_GRAMMAR_NEW); }, [](CMainDlg& m) { return m.m_dlgNewGrammar.IsWindow(); }},
    {"Open", [](CMainDlg& m) { m.OnCommand(ID_GRAMMAR_OPEN); },
     [](CMainDlg& m) { return m.m_strPathName.find("ends-in-a-or-b") != CString::npos; }},
};

// Cancel stops every way out. The small grammar is still pending in the New dialog, with its two
// productions, and still marked modified.
TEST_P(UnsavedChangesTest, CancelKeepsEverything) {
  EnterSmallGrammar();
  MessageBoxRecorder boxes({IDCANCEL});
  GetParam().act(Main());
  EXPECT_EQ(BoxesOf(boxes), (std::vector<Box>{{kAsk, "Orvex", kAskBox}}));
  EXPECT_FALSE(GetParam().wentOn(Main()));
  ASSERT_TRUE(Main().IsWindow());
  EXPECT_TRUE(Main().m_bNewGrammarPending);
  EXPECT_EQ(Productions(New().m_grammar), (std::vector<CString>{"S->aA", "A->b"}));
  EXPECT_TRUE(Main().IsModified());
}

// No goes on without writing anything, and the empty m_dir proves it. Only the Open way uses the
// file dialog answer.
TEST_P(UnsavedChangesTest, NoGoesOnWithoutSaving) {
  EnterSmallGrammar();
  MessageBoxRecorder boxes({IDNO});
  FileDialogAnswer files({Example("ends-in-a-or-b.grammar")});  // used by Open only
  GetParam().act(Main());
  EXPECT_EQ(BoxesOf(boxes), (std::vector<Box>{{kAsk, "Orvex", kAskBox}}));
  EXPECT_TRUE(GetParam().wentOn(Main()));
  EXPECT_TRUE(fs::is_empty(m_dir));
}

// With no path yet, Yes first shows a Save dialog (open is false) answered with path. The second
// answer serves Open's own dialog once the save has succeeded.
TEST_P(UnsavedChangesTest, YesSavesFirstThenGoesOn) {
  EnterSmallGrammar();
  const CString path = Temp("kept.grammar");
  MessageBoxRecorder boxes({IDYES});
  FileDialogAnswer files({path, Example("ends-in-a-or-b.grammar")});  // Save As, then Open's own
  GetParam().act(Main());
  EXPECT_EQ(BoxesOf(boxes), (std::vector<Box>{{kAsk, "Orvex", kAskBox}}));
  EXPECT_FALSE(files.Dialogs().front().open);
  EXPECT_EQ(ReadBytes(path), "variables: S A\nterminals: a b\nstart: S\nS -> aA\nA -> b\n");
  EXPECT_TRUE(GetParam().wentOn(Main()));
}

// Cancelling the Save dialog after Yes shows exactly one dialog and stops the way out, with the
// changes still unsaved.
TEST_P(UnsavedChangesTest, YesWithACancelledSaveKeepsEverything) {
  EnterSmallGrammar();
  MessageBoxRecorder boxes({IDYES});
  FileDialogAnswer files({""});
  GetParam().act(Main());
  EXPECT_EQ(files.Count(), 1);
  EXPECT_FALSE(GetParam().wentOn(Main()));
  ASSERT_TRUE(Main().IsWindow());
  EXPECT_TRUE(Main().IsModified());
}

// Yes, then a save onto a full disk: the failure is told, nothing goes on,
// and the old file is as it was.
TEST_P(UnsavedChangesTest, YesWithASaveOntoAFullDiskKeepsEverything) {
  // The old file is written before Fill, so only the save that follows Yes meets the full disk.
  CFullDisk disk;
  ASSERT_FALSE(disk.Dir().empty());
  const CString path = disk.Path("kept.grammar");
  WriteBytes(path, "variables: S\nterminals: a\nstart: S\nS -> a\n");
  EnterSmallGrammar();
  disk.Fill();
  MessageBoxRecorder boxes({IDYES});
  FileDialogAnswer files({path, Example("ends-in-a-or-b.grammar")});
  GetParam().act(Main());
  // Two boxes: the question, then the save failure, which is the last one recorded.
  ASSERT_EQ(boxes.Count(), 2);
  EXPECT_EQ(boxes.Last().text,
            "Orvex cannot save the grammar to " + path + ":\n" + disk.Reason() + "\nThe file is as it was before.");
  EXPECT_FALSE(GetParam().wentOn(Main()));
  ASSERT_TRUE(Main().IsWindow());
  EXPECT_TRUE(Main().IsModified());
  // The caption still starts with '*', so the changes are still shown as unsaved.
  EXPECT_EQ(Main().GetWindowText().rfind("*", 0), 0u) << Main().GetWindowText();
  EXPECT_EQ(ReadBytes(path), "variables: S\nterminals: a\nstart: S\nS -> a\n");
  EXPECT_EQ(disk.Names(), std::vector<std::string>{"kept.grammar"});
}

TEST_P(UnsavedChangesTest, NothingUnsavedGoesOnAtOnce) {
  OpenThroughMenu(Example("substrings.grammar"));
  FileDialogAnswer files({Example("ends-in-a-or-b.grammar")});
  GetParam().act(Main());  // the test main fails on any message box
  // Opened and not changed, every way out goes on without asking anything.
  EXPECT_TRUE(GetParam().wentOn(Main()));
}

INSTANTIATE_TEST_SUITE_P(Table, UnsavedChangesTest, testing::ValuesIn(kWaysOut),
                         [](const testing::TestParamInfo<WayOut>& info) { return std::string(info.param.name); });

// The empty language (New from Expression of ∅: a start and no
// productions) is a grammar like any other: saved, opened again, and asked
// about.
TEST_F(GrammarFileTest, TheEmptyLanguageIsSavedOpenedAndAskedAbout) {
  CString reason;
  // Builds the grammar straight into the main window, bypassing the New dialog; on failure, reason
  // holds the text printed with the assertion.
  ASSERT_TRUE(ExpressionToGrammar(CString("\xE2\x88\x85"), Main().m_grammar, reason)) << reason;
  ASSERT_EQ(Main().m_grammar.GetProductionCount(), 0);
  const CString path = Temp("empty.grammar");
  {
    FileDialogAnswer files({path});
    ChooseGrammarCommand(ID_GRAMMAR_SAVE);  // the test main fails on a message box
  }
  // With no productions, the file holds only the three header lines, with nothing after
  // "terminals:".
  EXPECT_EQ(ReadBytes(path), "variables: S\nterminals:\nstart: S\n");
  EXPECT_FALSE(Main().IsModified());
  // Unlike the Empty refusal, this file has header lines, so it opens. Facts then works on a
  // grammar with no productions.
  OpenThroughMenu(path);
  EXPECT_EQ(Main().m_strPathName, path);
  EXPECT_EQ(Main().m_grammar.GetStart(), 'S');
  ChooseGrammarCommand(ID_GRAMMAR_FACTS);
  EXPECT_TRUE(Main().m_dlgFacts.IsWindow());
}

// Changes that cannot be saved (no start variable) never hold a way out
// back: they are offered for discarding.
TEST_P(UnsavedChangesTest, ChangesWithoutAStartAreOfferedForDiscarding) {
  // A grammar with EMPTY_SYMBOL as its start, set directly on the main window: it counts as
  // modified but cannot be written.
  Main().m_grammar = MakeGrammar("S", "a", EMPTY_SYMBOL, {"S->a"});
  // Only Yes and No are offered, with no Cancel, because there is no save to choose.
  const Box ask{"The grammar has no start variable yet, so it cannot be saved.\nDiscard it?", "Orvex",
                MB_YESNO | MB_ICONQUESTION};
  {
    // No keeps the changes and stops the way out. Yes below discards them and goes on, writing
    // nothing into m_dir.
    MessageBoxRecorder boxes({IDNO});
    GetParam().act(Main());
    EXPECT_EQ(BoxesOf(boxes), (std::vector<Box>{ask}));
    EXPECT_FALSE(GetParam().wentOn(Main()));
    ASSERT_TRUE(Main().IsModified());
  }
  MessageBoxRecorder boxes({IDYES});
  FileDialogAnswer files({Example("ends-in-a-or-b.grammar")});  // used by Open only
  GetParam().act(Main());
  EXPECT_EQ(BoxesOf(boxes), (std::vector<Box>{ask}));
  EXPECT_TRUE(GetParam().wentOn(Main()));
  EXPECT_TRUE(fs::is_empty(m_dir));
}

TEST_F(GrammarFileTest, TheCaptionFollowsTheFileAndItsChanges) {
  // With no grammar at all, the caption is just the program name, and a cancelled New leaves it
  // that way.
  EXPECT_EQ(Main().GetWindowText(), "Orvex");
  ChooseNew();
  Press(New(), IDC_NEW_CANCEL);
  EXPECT_EQ(Main().GetWindowText(), "Orvex");
  OpenThroughMenu(Example("substrings.grammar"));
  EXPECT_EQ(Main().GetWindowText(), "substrings.grammar " + kDash + " Orvex");
  // An Edit that changes nothing leaves it unmarked.
  {
    MessageBoxRecorder boxes;
    ChooseEdit();
    // OK with no change leaves the file unmarked.
    Press(Edit(), IDC_EDIT_OK);
  }
  EXPECT_EQ(Main().GetWindowText(), "substrings.grammar " + kDash + " Orvex");
  // A New grammar belongs to no file, from its OK on.
  MessageBoxRecorder boxes;
  ChooseNew();
  Press(New(), IDC_NEW_CANCEL);
  // The new grammar has no file: the path is cleared and the caption shows "*Untitled". Opening
  // the summary afterwards changes neither.
  EnterSmallGrammar();
  EXPECT_EQ(Main().GetWindowText(), "*Untitled " + kDash + " Orvex");
  ChooseSummaryInfo();
  EXPECT_EQ(Main().m_strPathName, "");
  EXPECT_EQ(Main().GetWindowText(), "*Untitled " + kDash + " Orvex");
}

// The command line's file, opened once the main window runs.
int RunWithStartFile(CMainDlg& dlg, const CString& path, const std::function<void(CMainDlg&)>& body) {
  // The start path is set before DoModal. The hook runs inside the modal loop and pumps events
  // until the window has emptied m_strOpenAtStart, which the second test shows happens even when
  // opening fails. Only then do the checks in body run, and the dialog ends with IDOK.
  dlg.m_bFirstInit = false;
  dlg.m_strOpenAtStart = path;
  ModalHookScope modal([&](CDialog& d) {
    CMainDlg& main = static_cast<CMainDlg&>(d);
    PumpEventsUntil([&] { return main.m_strOpenAtStart.empty(); });
    body(main);
    main.EndDialog(IDOK);
  });
  // Returns DoModal's result.
  return dlg.DoModal();
}

TEST(CommandLineFile, IsOpenedOnceTheWindowIsUp) {
  RegisterResourcesOnce();
  CMainDlg dlg;
  RunWithStartFile(dlg, Example("fifth-from-last.grammar"), [](CMainDlg& main) {
    // The fifth-from-last example has 11 productions, and the caption shows its file name.
    EXPECT_EQ(main.m_grammar.GetProductionCount(), 11);
    EXPECT_EQ(main.GetWindowText(), "fifth-from-last.grammar \xE2\x80\x94 Orvex");
    EXPECT_TRUE(main.m_dlgSummary.IsWindow());
  });
  // Handles the events still queued after the modal loop ends.
  PumpEvents();
}

TEST(CommandLineFile, ThatCannotBeOpenedIsRefusedAndOrvexStartsEmpty) {
  RegisterResourcesOnce();
  CMainDlg dlg;
  // Created before DoModal, so the failure box shown while starting up is recorded and can be
  // checked inside body.
  MessageBoxRecorder boxes;
  RunWithStartFile(dlg, "/nonexistent/x.grammar", [&](CMainDlg& main) {
    ASSERT_EQ(boxes.Count(), 1);
    EXPECT_EQ(boxes.Last().text.rfind("Orvex cannot open /nonexistent/x.grammar:\n", 0), 0u);
    EXPECT_EQ(boxes.Last().caption, "Open Grammar");
    // The refused start file leaves an empty grammar and a caption with no file name.
    EXPECT_EQ(main.m_grammar.GetProductionCount(), 0);
    EXPECT_EQ(main.GetWindowText(), "Orvex");
  });
  PumpEvents();
}

}  // namespace
}  // namespace grammar_dlg_test
