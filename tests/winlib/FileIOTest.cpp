// Whole-file reading and writing, the file dialog's answers, and the overlay
// picture of a window.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "../support/FileDialogAnswer.h"
#include "TestDialogs.h"
#include "base/FileRead.h"
#include "winlib/FileIO.h"
#include "winlib/testing/Testing.h"

namespace {

// Test programs run side by side: every name carries the process id.
std::string TempPath(const std::string& name) {
  return testing::TempDir() + "/" + std::to_string(getpid()) + "_fileio_" + name;
}

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TEST(FileIOTest, WritesAndReadsBackEveryByte) {
  const std::string path = TempPath("bytes.txt");
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  CString reason;
  ASSERT_TRUE(WriteFileAtomically(path, bytes, reason)) << reason;
  std::string back;
  ASSERT_TRUE(ReadRegularFile(path, 1000, back, reason)) << reason;
  EXPECT_EQ(back, bytes);
  unlink(path.c_str());
}

TEST(FileIOTest, AFailedWriteLeavesNoFileAndSaysWhy) {
  // A folder that does not exist cannot take the temporary file.
  const std::string path = TempPath("missing-folder") + "/x.grammar";
  CString reason;
  EXPECT_FALSE(WriteFileAtomically(path, "text", reason));
  EXPECT_FALSE(reason.empty());
  // A folder in the way of the file is refused and left alone.
  const std::string folder = TempPath("a-folder");
  mkdir(folder.c_str(), 0700);
  EXPECT_FALSE(WriteFileAtomically(folder, "text", reason));
  EXPECT_EQ(reason, "It is a folder.");
  struct stat info {};
  ASSERT_EQ(stat(folder.c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  rmdir(folder.c_str());
}

TEST(FileIOTest, ReplacingAFileKeepsTheOldOneUntilTheNewOneIsWhole) {
  const std::string path = TempPath("replace.txt");
  CString reason;
  ASSERT_TRUE(WriteFileAtomically(path, "old", reason));
  ASSERT_TRUE(WriteFileAtomically(path, "new text", reason));
  EXPECT_EQ(Contents(path), "new text");
  unlink(path.c_str());
}

// Reading refuses what is not a regular file without blocking on it.
TEST(FileIOTest, ReadingRefusesWhatIsNotARegularFile) {
  const std::string fifo = TempPath("fifo");
  const std::string folder = TempPath("folder");
  const std::string big = TempPath("big");
  const std::string link = TempPath("link-to-fifo");
  unlink(fifo.c_str());
  unlink(link.c_str());
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  ASSERT_EQ(symlink(fifo.c_str(), link.c_str()), 0);
  mkdir(folder.c_str(), 0700);
  CString reason;
  ASSERT_TRUE(WriteFileAtomically(big, std::string(2000, 'x'), reason));
  const struct {
    std::string path;
    const char* reason;
  } cases[] = {
      {fifo, "It is not a regular file."},
      {link, "It is not a regular file."},
      {folder, "It is a folder, not a file."},
      {"/dev/zero", "It is not a regular file."},
      {big, "The file is too large (more than 1000 bytes)."},
      {TempPath("does-not-exist"), "No such file or directory"},
      {"", "No file name was given."},
  };
  for (const auto& c : cases) {
    std::string bytes = "left over";
    EXPECT_FALSE(ReadRegularFile(c.path, 1000, bytes, reason)) << c.path;
    EXPECT_EQ(reason, c.reason) << c.path;
    EXPECT_TRUE(bytes.empty()) << c.path;
    EXPECT_EQ(IsRegularFile(c.path), c.path == big) << c.path;
  }
  unlink(link.c_str());
  unlink(fifo.c_str());
  unlink(big.c_str());
  rmdir(folder.c_str());
}

TEST(FileDialogTest, TheHandlerAnswersAndASavedNameGetsTheDefaultExtension) {
  const struct {
    bool open;
    CString answer;
    int result;
    CString path;
    CString name;
    CString ext;
  } cases[] = {
      {false, "/tmp/work", IDOK, "/tmp/work.grammar", "work.grammar", "grammar"},
      {false, "/tmp/work.txt", IDOK, "/tmp/work.txt", "work.txt", "txt"},
      {false, "/tmp/.hidden", IDOK, "/tmp/.hidden.grammar", ".hidden.grammar", "grammar"},
      {true, "/tmp/work", IDOK, "/tmp/work", "work", ""},
      {true, "", IDCANCEL, "", "", ""},
  };
  for (const auto& c : cases) {
    FileDialogAnswer files({c.answer});
    CFileDialog dialog(c.open, "grammar", "untitled.grammar", "Grammars (*.grammar)|*.grammar||");
    EXPECT_EQ(dialog.DoModal(), c.result) << c.answer;
    EXPECT_EQ(dialog.GetPathName(), c.path);
    EXPECT_EQ(dialog.GetFileName(), c.name);
    EXPECT_EQ(dialog.GetFileExt(), c.ext);
    ASSERT_EQ(files.Count(), 1);
    EXPECT_EQ(files.Last().open, c.open);
    EXPECT_EQ(files.Last().initialName, "untitled.grammar");
  }
}

TEST(OverlayPictureTest, IsPaintedOverTheKeptPictureAndReplacedAlone) {
  testdlg::RegisterTemplates();
  testdlg::CPlainDlg dlg;
  ASSERT_TRUE(dlg.Create());
  {
    CPaintDC dc(&dlg);
    dc.Rectangle(0, 0, 10, 10);
  }
  CDC overlay;
  overlay.Ellipse(2, 2, 8, 8);
  dlg.SetOverlayPicture(overlay.GetOps());
  std::vector<CDrawOp> ops = RecordPaint(&dlg);
  ASSERT_EQ(ops.size(), 2u);
  EXPECT_EQ(ops[0].kind, CDrawOp::Rectangle);
  EXPECT_EQ(ops[1].kind, CDrawOp::Ellipse);
  dlg.SetOverlayPicture({});
  ops = RecordPaint(&dlg);
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].kind, CDrawOp::Rectangle);
  EXPECT_EQ(dlg.GetKeptPicture().size(), 1u);
  dlg.DestroyWindow();
}
