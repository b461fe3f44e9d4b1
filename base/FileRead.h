// Reading whole files safely, and naming them, for every layer: the model
// reads grammar and strings files itself, the window library its pictures.
//
// Reading takes regular files only: a folder, a FIFO or a device (or a link
// to one) is refused without being read, so it can never block the program.
#pragma once

#include <cstddef>
#include <string>

#include "base/Types.h"

// Reads the whole regular file `path` into `bytes`.  False, with `reason`,
// when it does not exist, cannot be read, is not a regular file, or is
// larger than `maxBytes`.
bool ReadRegularFile(const CString& path, std::size_t maxBytes, std::string& bytes, CString& reason);

// The last part of `path`: the file's name without its folders.
CString FileNameOf(const CString& path);

// The system's words for `error` (an errno value), such as "Permission
// denied", for the reasons the readers and writers of files give.
CString ErrnoText(int error);

// Closes a file descriptor when it goes out of scope (-1: nothing to close).
class CFdCloser {
 public:
  explicit CFdCloser(int fd) : m_fd(fd) {}
  ~CFdCloser();
  CFdCloser(const CFdCloser&) = delete;
  CFdCloser& operator=(const CFdCloser&) = delete;

 private:
  int m_fd;
};
