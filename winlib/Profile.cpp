// The settings kept between runs, behind CWinApp's profile functions:
// QSettings in the INI format, on a file in the XDG config folder.
//
// The store is opened lazily and opened anew whenever the path worked out
// from the environment changes (tests point XDG_CONFIG_HOME at a folder of
// their own).  Before QSettings may read the file, it must be a regular file
// of at most 64 KiB: a FIFO or device under that name would block the
// program, and a huge file would slow its start.  Otherwise the file is not
// read and not written, and every setting has its default.  QSettings reads
// what it can of a damaged file and drops the rest when it writes again.
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSettings>
#include <QString>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

#include "winlib/App.h"
#include "winlib/WndImpl.h"

namespace {

constexpr off_t kMaxSettingsBytes = 64 * 1024;
// How long a change may wait in memory before the file is written.
constexpr int kFlushDelayMs = 2000;

// What the file was when the store read it: another run (or the user)
// changing it makes the store read it again.
struct CFileStamp {
  bool exists = false;
  ino_t inode = 0;
  off_t size = 0;
  long long modified = 0;  // nanoseconds
  bool operator==(const CFileStamp& o) const {
    return exists == o.exists && inode == o.inode && size == o.size && modified == o.modified;
  }
};

struct CProfileStore {
  CString path;
  CFileStamp stamp;
  std::unique_ptr<QSettings> settings;  // null: the file is left alone
  // Values written since the file was last written, by key: read before
  // the file's, written at the next flush.  They belong to `path`.
  std::map<QString, QString> pending;
  bool flushScheduled = false;  // a timer will flush them
};

CProfileStore& Store() {
  static CProfileStore store;
  return store;
}

// The file's stamp; false when it must not be read: not a regular file (a
// FIFO or device would block the reader), or too large.
bool Examine(const CString& path, CFileStamp& stamp) {
  stamp = CFileStamp{};
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return errno == ENOENT;  // written when first needed
  stamp.exists = true;
  stamp.inode = st.st_ino;
  stamp.size = st.st_size;
  stamp.modified = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  return S_ISREG(st.st_mode) && st.st_size <= kMaxSettingsBytes;
}

// Whether the folder holding `path`'s orvex folder still exists (the orvex
// folder itself is made when the file is first written).
bool ConfigFolderExists(const CString& path) {
  const std::size_t slash = path.rfind('/', path.rfind('/') - 1);
  struct stat st {};
  return slash != CString::npos && slash > 0 && ::stat(path.substr(0, slash).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Writes the store's pending changes to its file (when `write`) and
// forgets them; false when the file could not be written.
bool WritePending(CProfileStore& store, bool write) {
  if (store.pending.empty()) return true;
  bool ok = true;
  if (write && store.settings) {
    for (const auto& [key, value] : store.pending) store.settings->setValue(key, value);
    store.settings->sync();
    ok = store.settings->status() == QSettings::NoError;
    // The file is as this store left it: no need to read it again.
    Examine(store.path, store.stamp);
  }
  store.pending.clear();
  return ok;
}

// The store for the current path, read again when the file has changed
// since; null when the file must be left alone.  A file QSettings cannot
// parse is moved aside as orvex.conf.damaged (kept for whoever wants to
// look), and the settings start afresh: QSettings would otherwise never
// write over it, and nothing would be kept again.
QSettings* Settings() {
  CProfileStore& store = Store();
  const CString path = CWinApp::GetProfilePath();
  CFileStamp stamp;
  const bool usable = !path.empty() && Examine(path, stamp);
  if (path == store.path && stamp == store.stamp && (store.settings || !usable)) return store.settings.get();
  // The changes waiting for the file another path names (tests point the
  // environment elsewhere) go to it first, unless its config folder has
  // gone meanwhile; a change of the file itself keeps them for the new read.
  if (path != store.path) {
    WritePending(store, ConfigFolderExists(store.path));
    store.pending.clear();
  }
  store.path = path;
  store.stamp = stamp;
  store.settings.reset();
  if (!usable) return nullptr;
  store.settings = std::make_unique<QSettings>(ToQString(path), QSettings::IniFormat);
  if (store.settings->status() == QSettings::FormatError) {
    store.settings.reset();
    ::rename(path.c_str(), (path + ".damaged").c_str());
    Examine(path, store.stamp);
    store.settings = std::make_unique<QSettings>(ToQString(path), QSettings::IniFormat);
  }
  return store.settings.get();
}

QString Key(const CString& section, const CString& entry) { return ToQString(section) + '/' + ToQString(entry); }

}  // namespace

CString CWinApp::GetProfilePath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  CString folder;
  if (config != nullptr && config[0] == '/') {
    folder = config;
  } else {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] != '/') return CString();
    folder = CString(home) + "/.config";
  }
  return folder + "/orvex/orvex.conf";
}

CString CWinApp::GetProfileString(const CString& section, const CString& entry, const CString& def) {
  QSettings* settings = Settings();
  if (settings == nullptr) return def;
  const QString key = Key(section, entry);
  const auto pending = Store().pending.find(key);
  if (pending != Store().pending.end()) return FromQString(pending->second);
  const QVariant value = settings->value(key);
  return value.isValid() && value.canConvert<QString>() ? value.toString().toStdString() : def;
}

bool CWinApp::WriteProfileString(const CString& section, const CString& entry, const CString& value) {
  if (Settings() == nullptr) return false;
  CProfileStore& store = Store();
  store.pending[Key(section, entry)] = ToQString(value);
  QCoreApplication* app = QCoreApplication::instance();
  if (app == nullptr) return FlushProfile();  // no event loop to wait for
  if (!store.flushScheduled) {
    store.flushScheduled = true;
    QTimer::singleShot(kFlushDelayMs, app, [] { FlushProfile(); });
  }
  return true;
}

bool CWinApp::FlushProfile() {
  CProfileStore& store = Store();
  store.flushScheduled = false;
  if (store.pending.empty()) return true;
  // Read afresh when another run changed the file: its changes are kept
  // where these do not overwrite them.
  if (Settings() == nullptr) {
    store.pending.clear();
    return false;
  }
  return WritePending(store, true);
}

int CWinApp::GetProfileInt(const CString& section, const CString& entry, int def) {
  const CString text = GetProfileString(section, entry);
  bool ok = false;
  const int value = QString::fromStdString(text).trimmed().toInt(&ok);
  return ok ? value : def;
}

bool CWinApp::WriteProfileInt(const CString& section, const CString& entry, int value) {
  return WriteProfileString(section, entry, std::to_string(value));
}

bool CWinApp::ResetProfile() {
  CProfileStore& store = Store();
  store.pending.clear();
  store.settings.reset();
  store.path.clear();
  const CString path = GetProfilePath();
  CFileStamp stamp;
  if (path.empty() || !Examine(path, stamp)) return false;
  return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}
