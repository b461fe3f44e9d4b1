// Writing uses Qt's QSaveFile (temporary file, then rename).  Reading opens
// without blocking and checks the opened file itself, so a file swapped for
// a FIFO between the check and the open is still refused.
#include "winlib/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QSaveFile>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "winlib/WndImpl.h"

namespace {

CString ErrnoText(int error) { return CString(std::strerror(error)); }

// Closes a descriptor when it goes out of scope.
class CFdCloser {
 public:
  explicit CFdCloser(int fd) : m_fd(fd) {}
  ~CFdCloser() {
    if (m_fd >= 0) ::close(m_fd);
  }
  CFdCloser(const CFdCloser&) = delete;
  CFdCloser& operator=(const CFdCloser&) = delete;

 private:
  int m_fd;
};

}  // namespace

bool WriteFileAtomically(const CString& path, const std::string& bytes, CString& reason) {
  if (path.empty()) {
    reason = "No file name was given.";
    return false;
  }
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    reason = "It is a folder.";
    return false;
  }
  QSaveFile file(ToQString(path));
  if (!file.open(QIODevice::WriteOnly)) {
    reason = FromQString(file.errorString());
    return false;
  }
  std::size_t written = 0;
  while (written < bytes.size()) {
    const qint64 n = file.write(bytes.data() + written, static_cast<qint64>(bytes.size() - written));
    if (n <= 0) {
      reason = FromQString(file.errorString());
      file.cancelWriting();
      return false;
    }
    written += static_cast<std::size_t>(n);
  }
  if (!file.commit()) {
    reason = FromQString(file.errorString());
    return false;
  }
  return true;
}

bool IsRegularFile(const CString& path) {
  struct stat info {};
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool ReadRegularFile(const CString& path, std::size_t maxBytes, std::string& bytes, CString& reason) {
  bytes.clear();
  struct stat info {};
  if (path.empty() || ::stat(path.c_str(), &info) != 0) {
    reason = path.empty() ? CString("No file name was given.") : ErrnoText(errno);
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    reason = S_ISDIR(info.st_mode) ? "It is a folder, not a file." : "It is not a regular file.";
    return false;
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    reason = ErrnoText(errno);
    return false;
  }
  CFdCloser closer(fd);
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    reason = "It is not a regular file.";
    return false;
  }
  if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
    reason = "The file is too large (more than " + std::to_string(maxBytes) + " bytes).";
    return false;
  }
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      reason = ErrnoText(errno);
      bytes.clear();
      return false;
    }
    if (n == 0) break;
    if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
      reason = "The file is too large (more than " + std::to_string(maxBytes) + " bytes).";
      bytes.clear();
      return false;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return true;
}

CString LowerFileExtension(const CString& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  if (dot == CString::npos || (slash != CString::npos && dot < slash)) return CString();
  CString ext = path.substr(dot + 1);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}
