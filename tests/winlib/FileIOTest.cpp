// Whole-file reading and writing, the file dialog's answers, and the overlay
// picture of a window.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

#include "../support/FileDialogAnswer.h"
#include "../support/FullDisk.h"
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

// The longest name a folder takes can be written too: the temporary file
// beside it gets a shorter one.
TEST(FileIOTest, TheLongestNameCanBeWritten) {
  const std::string path = testing::TempDir() + "/" + std::to_string(getpid()) + std::string(240, 'n') + ".grammar";
  CString reason;
  ASSERT_TRUE(WriteFileAtomically(path, "old", reason)) << reason;
  ASSERT_TRUE(WriteFileAtomically(path, "new", reason)) << reason;
  EXPECT_EQ(Contents(path), "new");
  unlink(path.c_str());
}

// On a full disk every write fails and says why, whatever the size (a small
// file is written at once at the end, a large one on the way), and leaves
// the old file byte for byte and nothing else behind.
TEST(FileIOTest, AWriteOnAFullDiskFailsAndKeepsTheOldFile) {
  CFullDisk disk;
  ASSERT_FALSE(disk.Dir().empty()) << "no temporary folder could be made";
  const std::string oldBytes = "variables: S\nterminals: a\nstart: S\nS -> aS\nS -> a\n";
  CString reason;
  ASSERT_TRUE(WriteFileAtomically(disk.Path("old.grammar"), oldBytes, reason)) << reason;
  disk.Fill();
  const struct {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"old.grammar", "S -> b\n"},
      {"old.grammar", std::string(100000, 'x')},
      {"new.grammar", "S -> b\n"},
      {"new.grammar", std::string(100000, 'x')},
  };
  for (const auto& c : cases) {
    const std::string path = disk.Path(c.name);
    reason.clear();
    EXPECT_FALSE(WriteFileAtomically(path, c.bytes, reason)) << c.name << " " << c.bytes.size();
    EXPECT_EQ(reason, disk.Reason()) << c.name << " " << c.bytes.size();
    EXPECT_EQ(Contents(disk.Path("old.grammar")), oldBytes);
    EXPECT_EQ(disk.Names(), std::vector<std::string>{"old.grammar"}) << c.name << " " << c.bytes.size();
  }
  disk.Empty();
  EXPECT_TRUE(WriteFileAtomically(disk.Path("old.grammar"), "S -> b\n", reason)) << reason;
  EXPECT_EQ(Contents(disk.Path("old.grammar")), "S -> b\n");
}

// A device or a FIFO is written into as a stream and stays what it was; a
// link stays a link.
TEST(FileIOTest, ADeviceOrAFifoIsWrittenIntoNotReplaced) {
  const std::string node = TempPath("null-node");
  const std::string fifo = TempPath("fifo-out");
  const std::string target = TempPath("link-target");
  const std::string link = TempPath("link");
  unlink(node.c_str());
  unlink(fifo.c_str());
  unlink(link.c_str());
  CString reason;
  // Device nodes of the test's own, like /dev/null and /dev/full: the
  // system's must never be at stake, should the writer go wrong.
  const struct {
    unsigned minor;
    const char* reason;  // null: written
  } devices[] = {{3, nullptr}, {7, "No space left on device"}};
  for (const auto& d : devices) {
    if (mknod(node.c_str(), S_IFCHR | 0600, makedev(1, d.minor)) != 0) break;
    reason.clear();
    EXPECT_EQ(WriteFileAtomically(node, "S -> a\n", reason), d.reason == nullptr) << d.minor;
    EXPECT_EQ(reason, d.reason == nullptr ? "" : d.reason) << d.minor;
    struct stat info {};
    ASSERT_EQ(stat(node.c_str(), &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
    unlink(node.c_str());
  }

  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Nobody reads: refused at once rather than waited on.
  EXPECT_FALSE(WriteFileAtomically(fifo, "S -> a\n", reason));
  EXPECT_EQ(reason, "No program is reading from this FIFO.");
  std::string got;
  std::thread reader([&] { got = Contents(fifo); });
  // The reader opens the FIFO when it runs: wait until the write finds it.
  const std::string bytes(200000, 'z');
  bool written = false;
  for (int attempt = 0; attempt < 1000 && !written; ++attempt) {
    written = WriteFileAtomically(fifo, bytes, reason);
    if (!written) usleep(2000);
  }
  reader.join();
  EXPECT_TRUE(written) << reason;
  EXPECT_EQ(got, bytes);
  struct stat info {};
  ASSERT_EQ(stat(fifo.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  unlink(fifo.c_str());

  ASSERT_TRUE(WriteFileAtomically(target, "old", reason));
  ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
  ASSERT_TRUE(WriteFileAtomically(link, "new", reason)) << reason;
  ASSERT_EQ(lstat(link.c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  EXPECT_EQ(Contents(target), "new");
  unlink(link.c_str());
  unlink(target.c_str());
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
