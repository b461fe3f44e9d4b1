// Where the start-up picture is found, and that files which are not
// regular files are skipped without being opened.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <memory>
#include <mutex>
#include <thread>

#include "../support/MessageBoxRecorder.h"
#include "../support/TempCurrentFolder.h"
#include "app/main/MainDlg.h"
#include "app/main/StartupPicture.h"
#include "winlib/App.h"
#include "winlib/Gdi.h"

namespace {

// Ends the whole test program with a message if the guarded code has not
// finished in time: opening a FIFO for reading blocks forever, so a fault
// shows as this message instead of a hung test run.
class HangGuard {
 public:
  explicit HangGuard(const char* what, int seconds = 30)
      : m_thread([this, what, seconds] {
          std::unique_lock<std::mutex> lock(m_mutex);
          if (!m_done.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_finished; })) {
            std::fprintf(stderr, "HANG: %s did not finish within %d seconds\n", what, seconds);
            std::_Exit(1);
          }
        }) {}
  ~HangGuard() {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_finished = true;
    }
    m_done.notify_one();
    m_thread.join();
  }

 private:
  std::mutex m_mutex;
  std::condition_variable m_done;
  bool m_finished = false;
  std::thread m_thread;
};

// A temporary tree: the current folder cwd/, and an installed program in
// prefix/bin with its data folder prefix/share/orvex.
class StartupPictureTest : public testing::Test {
 protected:
  void SetUp() override {
    RegisterAppResources();
    m_folder = std::make_unique<TempCurrentFolder>("orvex_picture");
    ASSERT_EQ(system("mkdir -p cwd prefix/bin prefix/share/orvex"), 0);
    ASSERT_EQ(chdir("cwd"), 0);
  }
  void TearDown() override {
    m_folder.reset();
    PumpEvents();
  }

  std::string Bin() const { return m_folder->Path() + "/prefix/bin"; }
  std::string Data() const { return m_folder->Path() + "/prefix/share/orvex"; }

  // A picture `width` pixels wide and one high, 24 bits: its width tells
  // which file was loaded.
  static void WritePicture(const std::string& path, int width) {
    const int rowBytes = (width * 3 + 3) & ~3;
    const int size = 54 + rowBytes;
    auto le32 = [](std::string& s, int v) {
      for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    std::string bmp = "BM";
    le32(bmp, size);
    le32(bmp, 0);
    le32(bmp, 54);
    le32(bmp, 40);
    le32(bmp, width);
    le32(bmp, 1);
    bmp += std::string("\x01\x00\x18\x00", 4);  // one plane, 24 bits
    le32(bmp, 0);
    le32(bmp, rowBytes);
    for (int i = 0; i < 4; ++i) le32(bmp, 0);
    bmp += std::string(static_cast<std::size_t>(rowBytes), '\x7f');
    std::ofstream(path, std::ios::binary) << bmp;
  }

  int LoadedWidth() {
    CBitmap bitmap;
    HangGuard guard("loading the start-up picture");
    LoadStartupPicture(bitmap, StartupPictureCandidates(Bin()));
    return bitmap.IsLoaded() ? bitmap.GetWidth() : 0;
  }

  std::unique_ptr<TempCurrentFolder> m_folder;
};

}  // namespace

TEST_F(StartupPictureTest, CandidatesAreTheCurrentFolderTheDataFolderAndBesideTheProgram) {
  EXPECT_EQ(StartupPictureCandidates("/opt/o/bin"),
            (std::vector<CString>{"ORVEX.BMP", "/opt/o/bin/../share/orvex/ORVEX.BMP", "/opt/o/bin/ORVEX.BMP"}));
  EXPECT_EQ(StartupPictureCandidates(""), std::vector<CString>{"ORVEX.BMP"});
  // The program folder of this test program is the folder that holds it.
  const CString folder = GetProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(access((folder + "/test_app").c_str(), X_OK), 0) << folder;
}

TEST_F(StartupPictureTest, TheFirstPlaceThatHoldsAPictureWins) {
  struct Case {
    bool inCwd, inData, besideProgram;
    int expectedWidth;  // 3: current folder, 4: data folder, 5: beside the program, 0: none
  } cases[] = {
      {true, true, true, 3},   {false, true, true, 4},  {false, false, true, 5},
      {true, false, false, 3}, {false, true, false, 4}, {false, false, false, 0},
  };
  for (const Case& c : cases) {
    std::remove("ORVEX.BMP");
    std::remove((Data() + "/ORVEX.BMP").c_str());
    std::remove((Bin() + "/ORVEX.BMP").c_str());
    if (c.inCwd) WritePicture("ORVEX.BMP", 3);
    if (c.inData) WritePicture(Data() + "/ORVEX.BMP", 4);
    if (c.besideProgram) WritePicture(Bin() + "/ORVEX.BMP", 5);
    EXPECT_EQ(LoadedWidth(), c.expectedWidth) << c.inCwd << c.inData << c.besideProgram;
  }
}

// What stands in the current folder under the picture's name; each is
// skipped without blocking, and the installed picture is taken instead.
TEST_F(StartupPictureTest, WhatIsNotAReadablePictureIsSkippedSilently) {
  struct Bad {
    const char* what;
    std::function<void()> make;
  } bads[] = {
      {"a FIFO", [] { ASSERT_EQ(mkfifo("ORVEX.BMP", 0600), 0); }},
      {"a folder", [] { ASSERT_EQ(mkdir("ORVEX.BMP", 0700), 0); }},
      {"a link to a FIFO",
       [] {
         ASSERT_EQ(mkfifo("fifo", 0600), 0);
         ASSERT_EQ(symlink("fifo", "ORVEX.BMP"), 0);
       }},
      {"a link to a device", [] { ASSERT_EQ(symlink("/dev/zero", "ORVEX.BMP"), 0); }},
      {"a dangling link", [] { ASSERT_EQ(symlink("nowhere", "ORVEX.BMP"), 0); }},
      {"an empty file", [] { std::ofstream("ORVEX.BMP"); }},
      {"a text file", [] { std::ofstream("ORVEX.BMP") << "not a bitmap"; }},
      {"an unreadable file",
       [] {
         WritePicture("ORVEX.BMP", 3);
         ASSERT_EQ(chmod("ORVEX.BMP", 0), 0);
       }},
  };
  for (const Bad& bad : bads) {
    ASSERT_EQ(system("rm -rf ORVEX.BMP fifo"), 0);
    bad.make();
    std::remove((Data() + "/ORVEX.BMP").c_str());
    // As root an unreadable file is still read, and rightly taken.
    const bool readable = access("ORVEX.BMP", R_OK) == 0 && std::string(bad.what) == "an unreadable file";
    EXPECT_EQ(LoadedWidth(), readable ? 3 : 0) << bad.what << " alone";
    WritePicture(Data() + "/ORVEX.BMP", 4);
    EXPECT_EQ(LoadedWidth(), readable ? 3 : 4) << bad.what << " before the installed picture";
  }
}

TEST_F(StartupPictureTest, StartUpWithAFifoForThePictureFinishesSilently) {
  ASSERT_EQ(mkfifo("ORVEX.BMP", 0600), 0);
  MessageBoxRecorder boxes;
  HangGuard guard("start-up with ORVEX.BMP as a FIFO");
  CMainDlg dlg;
  ASSERT_TRUE(dlg.Create());
  EXPECT_TRUE(dlg.m_wndSplash.IsWindowVisible());
  EXPECT_FALSE(dlg.m_bmpBackground.IsLoaded());
  EXPECT_EQ(boxes.Count(), 0);
}
