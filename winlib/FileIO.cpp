// Writing uses Qt's QSaveFile (temporary file, then rename).  Reading is
// plain POSIX and lives below the window library (base/FileRead.h).
#include "winlib/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QSaveFile>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "winlib/WndImpl.h"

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

CString LowerFileExtension(const CString& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  if (dot == CString::npos || (slash != CString::npos && dot < slash)) return CString();
  CString ext = path.substr(dot + 1);
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}
