// Plain POSIX: the file is opened without blocking and the opened file
// itself is checked, so a file swapped for a FIFO between the check and the
// open is still refused.
#include "base/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

CString ErrnoText(int error) { return CString(std::strerror(error)); }

CFdCloser::~CFdCloser() {
  if (m_fd >= 0) ::close(m_fd);
}

bool ReadRegularFile(const CString& path, std::size_t maxBytes, std::string& bytes, CString& reason) {
  bytes.clear();
  struct stat info {};
  // An empty path is refused before any system call, and stat follows links, so a link is judged
  // by what it points to.
  if (path.empty() || ::stat(path.c_str(), &info) != 0) {
    reason = path.empty() ? CString("No file name was given.") : ErrnoText(errno);
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    reason = S_ISDIR(info.st_mode) ? "It is a folder, not a file." : "It is not a regular file.";
    return false;
  }
  // O_NONBLOCK keeps the open from waiting on a FIFO swapped in after the stat, and the fstat
  // below then checks the file actually opened.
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
  // The size from fstat refuses a large file before any read, and the loop checks again because
  // the file can grow while it is read.
  if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
    reason = "The file is too large (more than " + std::to_string(maxBytes) + " bytes).";
    return false;
  }
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      // A read cut short by a signal is retried, and on any other failure bytes is cleared so that
      // no partial file is returned.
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

CString FileNameOf(const CString& path) {
  const std::size_t slash = path.rfind('/');
  // With no slash the whole path is the name, and "a/b.txt" gives "b.txt".
  return slash == CString::npos ? path : path.substr(slash + 1);
}
