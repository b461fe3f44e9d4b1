// Writing is plain POSIX, every step checked: a temporary file beside the
// target, written, synced and closed, then renamed over the target and the
// folder synced.  (Qt's QSaveFile was not enough: for a small file it
// writes only at commit(), and a full disk there went unreported.)  Reading
// is plain POSIX too and lives below the window library (base/FileRead.h).
#include "winlib/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "base/FileRead.h"

namespace {

// Writes all of `bytes` to `fd`; false with errno set on the first failure.
bool WriteAll(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const std::size_t chunk = std::min<std::size_t>(bytes.size() - done, std::size_t{1} << 30);
    const ssize_t n = ::write(fd, bytes.data() + done, chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) {
      errno = ENOSPC;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Ignores SIGPIPE while it lives, so a reader that goes away makes a write
// fail with EPIPE instead of ending the program.
class CNoPipeSignal {
 public:
  CNoPipeSignal() {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    m_bSaved = ::sigaction(SIGPIPE, &ignore, &m_previous) == 0;
  }
  ~CNoPipeSignal() {
    if (m_bSaved) ::sigaction(SIGPIPE, &m_previous, nullptr);
  }
  CNoPipeSignal(const CNoPipeSignal&) = delete;
  CNoPipeSignal& operator=(const CNoPipeSignal&) = delete;

 private:
  struct sigaction m_previous {};
  bool m_bSaved = false;
};

// A device or a FIFO is written into as a stream: replacing it by a file
// would break it for every other program.  A FIFO nobody reads is refused
// rather than waited on.
bool WriteStream(const CString& path, bool fifo, const std::string& bytes, CString& reason) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    reason = fifo && errno == ENXIO ? CString("No program is reading from this FIFO.") : ErrnoText(errno);
    return false;
  }
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) {
    reason = ErrnoText(errno);
    ::close(fd);
    return false;
  }
  CNoPipeSignal noSignal;
  const bool written = WriteAll(fd, bytes);
  const int error = errno;
  if (::close(fd) != 0 && written) {
    reason = ErrnoText(errno);
    return false;
  }
  if (!written) reason = ErrnoText(error);
  return written;
}

// A name for the temporary file beside `name`, different at each call; a
// long name is cut so that the temporary one stays a valid name.
CString TemporaryName(const CString& folder, const CString& name) {
  static unsigned counter = 0;
  return folder + "/." + name.substr(0, 100) + ".orvex-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
}

// Makes a new, empty temporary file beside `target` (in `folder`) and
// opens it for writing; -1 with `reason` when the folder cannot take one.
int OpenTemporary(const CString& target, CString& folder, CString& temp, CString& reason) {
  const std::size_t slash = target.rfind('/');
  folder = slash == CString::npos ? CString(".") : slash == 0 ? CString("/") : target.substr(0, slash);
  const CString name = slash == CString::npos ? target : target.substr(slash + 1);
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp = TemporaryName(folder, name);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) reason = ErrnoText(errno);
  return fd;
}

// Replaces the regular file `target` (or makes it): the bytes go to a new
// file in the same folder, which is flushed to the disk and only then
// renamed over the target.  Every step is checked; after the first
// failure the temporary file is removed and the target is untouched.
bool WriteReplacing(const CString& target, const struct stat* old, const std::string& bytes, CString& reason) {
  CString folder;
  CString temp;
  const int fd = OpenTemporary(target, folder, temp, reason);
  if (fd < 0) return false;
  bool open = true;
  const auto fail = [&](int error) {
    if (open) ::close(fd);
    ::unlink(temp.c_str());
    reason = ErrnoText(error);
    return false;
  };
  if (old != nullptr) {
    // The new file keeps the old one's permissions and, where allowed, owner.
    if (::fchmod(fd, old->st_mode & 07777) != 0) return fail(errno);
    if (::geteuid() == 0 && ::fchown(fd, old->st_uid, old->st_gid) != 0) return fail(errno);
  }
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) return fail(errno);
  const int closed = ::close(fd);
  open = false;
  if (closed != 0 || ::rename(temp.c_str(), target.c_str()) != 0) return fail(errno);
  // The rename itself is made lasting; some file systems cannot sync a
  // folder (EINVAL), which leaves nothing to do.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    const int synced = ::fsync(dir);
    const int error = errno;
    ::close(dir);
    if (synced != 0 && error != EINVAL) {
      reason = ErrnoText(error);
      return false;
    }
  }
  return true;
}

// How `path` is written: into it as a stream (a device or FIFO), or by
// replacing `target` (the file a link leads to, or `path` itself), whose
// `old` status is kept when `existed`.
struct CWritePlan {
  bool stream = false;
  bool fifo = false;
  CString target;
  bool existed = false;
  struct stat old {};
};

bool PlanWrite(const CString& path, CWritePlan& plan, CString& reason) {
  if (path.empty()) {
    reason = "No file name was given.";
    return false;
  }
  plan.target = path;
  if (::stat(path.c_str(), &plan.old) != 0) {
    if (errno == ENOENT) return true;
    reason = ErrnoText(errno);
    return false;
  }
  plan.existed = true;
  const mode_t mode = plan.old.st_mode;
  if (S_ISDIR(mode)) {
    reason = "It is a folder.";
    return false;
  }
  if (S_ISCHR(mode) || S_ISBLK(mode) || S_ISFIFO(mode)) {
    plan.stream = true;
    plan.fifo = S_ISFIFO(mode);
    return true;
  }
  if (!S_ISREG(mode)) {
    reason = "It is not a regular file.";
    return false;
  }
  // A link to a file is kept: its target is replaced.
  struct stat link {};
  if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (resolved == nullptr) {
      reason = ErrnoText(errno);
      return false;
    }
    plan.target = resolved;
    std::free(resolved);
  }
  return true;
}

}  // namespace

bool WriteFileAtomically(const CString& path, const std::string& bytes, CString& reason) {
  CWritePlan plan;
  if (!PlanWrite(path, plan, reason)) return false;
  if (plan.stream) return WriteStream(path, plan.fifo, bytes, reason);
  return WriteReplacing(plan.target, plan.existed ? &plan.old : nullptr, bytes, reason);
}

bool CanWriteFile(const CString& path, CString& reason) {
  CWritePlan plan;
  if (!PlanWrite(path, plan, reason)) return false;
  if (plan.stream) return true;
  CString folder;
  CString temp;
  const int fd = OpenTemporary(plan.target, folder, temp, reason);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(temp.c_str());
  return true;
}

bool IsRegularFile(const CString& path) {
  struct stat info {};
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

CString LowerFileExtension(const CString& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  if (dot == CString::npos || (slash != CString::npos && dot < slash)) return CString();
  CString ext = path.substr(dot + 1);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}
