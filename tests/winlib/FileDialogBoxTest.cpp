// The real file dialog lists any folder without opening a file in it: not a
// pipe, not /proc/kmsg, not a file whose type only its contents would tell.
// A read of one of them could block the program for good, so the test is
// bounded by a watchdog that unblocks pipes and then ends the program with a
// message, rather than hanging the suite.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractFileIconProvider>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

#include "winlib/FileDialog.h"
#include "winlib/FileDialogBox.h"

namespace {

// Ends a blocked test: after `patience`, writers open and close the pipes
// (a blocked reader then sees their end); if the test is still stuck a
// little later, the program ends with a message.
class Watchdog {
 public:
  Watchdog(std::vector<std::string> pipes, std::chrono::seconds patience)
      : m_pipes(std::move(pipes)), m_thread([this, patience] { Watch(patience); }) {}
  ~Watchdog() {
    {
      std::lock_guard<std::mutex> lock(m_mutex);
      m_done = true;
    }
    m_wake.notify_all();
    m_thread.join();
  }
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  bool Fired() const { return m_fired; }

 private:
  void Watch(std::chrono::seconds patience) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_wake.wait_for(lock, patience, [this] { return m_done; })) return;
    m_fired = true;
    for (const std::string& pipe : m_pipes) {
      const int fd = open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) close(fd);
    }
    if (m_wake.wait_for(lock, std::chrono::seconds(10), [this] { return m_done; })) return;
    std::fprintf(stderr, "The file dialog blocked reading a file it lists.\n");
    std::_Exit(1);
  }

  std::vector<std::string> m_pipes;
  std::mutex m_mutex;
  std::condition_variable m_wake;
  bool m_done = false;
  std::atomic<bool> m_fired{false};
  std::thread m_thread;
};

// Lists `folder` in the dialog's own model, as typing its name would, and
// asks for every entry's icon and type.  False when the listing never came.
bool ListInDialog(QFileDialog& box, const QString& folder) {
  QFileSystemModel* model = box.findChild<QFileSystemModel*>();
  if (model == nullptr) return false;
  QEventLoop loop;
  bool loaded = false;
  QObject::connect(model, &QFileSystemModel::directoryLoaded, &loop, [&](const QString& path) {
    if (QDir(path) == QDir(folder)) {
      loaded = true;
      loop.quit();
    }
  });
  QTimer::singleShot(30000, &loop, &QEventLoop::quit);  // a guard, not a measure
  box.setDirectory(folder);
  if (!loaded) loop.exec();
  const QModelIndex parent = model->index(folder);
  for (int row = 0; row < model->rowCount(parent); ++row) {
    const QModelIndex entry = model->index(row, 0, parent);
    (void)model->data(entry, Qt::DecorationRole);
    (void)model->type(entry);
  }
  return loaded;
}

// The names of the files in the watched folder that were opened or read.
std::set<std::string> OpenedFiles(int watch) {
  std::set<std::string> names;
  alignas(inotify_event) char buffer[8192];
  while (true) {
    const ssize_t length = read(watch, buffer, sizeof buffer);
    if (length <= 0) break;
    for (ssize_t at = 0; at < length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if (event->len > 0 && (event->mask & IN_ISDIR) == 0) names.insert(event->name);
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  return names;
}

}  // namespace

TEST(FileDialogBoxTest, ListsPipesAndUnknownFilesWithoutOpeningThem) {
  const std::filesystem::path folder =
      std::filesystem::path(testing::TempDir()) / (std::to_string(getpid()) + "_dialog_folder");
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder / "inner");
  const std::string pipe = (folder / "pipe").string();
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // No extension: only its first bytes could tell that it is a PDF.
  std::ofstream(folder / "mystery") << "%PDF-1.4\n";
  std::ofstream(folder / "worked.grammar") << "variables: S\nstart: S\nS -> @\n";
  std::ofstream(folder / "picture.png") << "\x89PNG\r\n";

  const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, folder.c_str(), IN_OPEN | IN_ACCESS), 0);

  Watchdog watchdog({pipe}, std::chrono::seconds(30));
  for (const bool open : {true, false}) {
    CFileDialog dialog(open, "grammar", CString(), CString());
    const std::unique_ptr<QFileDialog> box = MakeFileDialogBox(dialog, nullptr);
    QAbstractFileIconProvider* icons = box->iconProvider();
    ASSERT_NE(icons, nullptr);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const QFileInfo info(QString::fromStdString(entry.path().string()));
      EXPECT_FALSE(icons->icon(info).isNull()) << entry.path();
      EXPECT_FALSE(icons->type(info).isEmpty()) << entry.path();
    }
    EXPECT_EQ(icons->type(QFileInfo(QString::fromStdString((folder / "inner").string()))), "Folder");
    EXPECT_EQ(icons->type(QFileInfo(QString::fromStdString(pipe))), "File");
    EXPECT_TRUE(ListInDialog(*box, QString::fromStdString(folder.string())));
  }
  EXPECT_FALSE(watchdog.Fired());
  EXPECT_EQ(OpenedFiles(watch), std::set<std::string>{});
  close(watch);
  std::filesystem::remove_all(folder);
}

// /proc holds files whose read blocks (kmsg, as root) or never ends; the
// dialog lists it and its entries' types at once.
TEST(FileDialogBoxTest, ListsProcWithoutBlocking) {
  Watchdog watchdog({}, std::chrono::seconds(30));
  CFileDialog dialog(true);
  const std::unique_ptr<QFileDialog> box = MakeFileDialogBox(dialog, nullptr);
  for (const char* file : {"/proc/kmsg", "/proc/self/stat", "/proc/self/mem", "/proc/self/pagemap"}) {
    EXPECT_FALSE(box->iconProvider()->type(QFileInfo(file)).isEmpty()) << file;
  }
  EXPECT_TRUE(ListInDialog(*box, "/proc"));
  EXPECT_TRUE(ListInDialog(*box, "/proc/self"));
  EXPECT_FALSE(watchdog.Fired());
}
