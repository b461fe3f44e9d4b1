// A folder on a disk with no room left, for the tests of failed saves.
//
// Where the tests may mount (as root, which the build machines are), the
// folder is a 64 KB tmpfs and Fill() takes its last free byte, so a write
// fails as on a real full disk: "No space left on device".  Where mounting
// is refused, the folder is an ordinary one and Fill() sets the process's
// file size limit to nothing (RLIMIT_FSIZE, with SIGXFSZ ignored), so no
// file of this process or of the programs it starts can grow: a write
// fails with "File too large".  Either way the failure comes from the
// kernel, in the middle of a write, where a full disk makes it come.
#pragma once

#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class CFullDisk {
 public:
  CFullDisk() {
    char pattern[] = "/tmp/orvex-full-disk.XXXXXX";
    if (::mkdtemp(pattern) == nullptr) return;
    m_dir = pattern;
    m_bMounted = ::mount("tmpfs", m_dir.c_str(), "tmpfs", 0, "size=64k") == 0;
  }
  ~CFullDisk() {
    Empty();
    if (m_dir.empty()) return;
    if (m_bMounted) ::umount(m_dir.c_str());
    std::error_code ignored;
    std::filesystem::remove_all(m_dir, ignored);
  }
  CFullDisk(const CFullDisk&) = delete;
  CFullDisk& operator=(const CFullDisk&) = delete;

  const std::string& Dir() const { return m_dir; }
  std::string Path(const std::string& name) const { return m_dir + "/" + name; }
  bool Mounted() const { return m_bMounted; }
  // What a write says when it finds no room.
  std::string Reason() const { return m_bMounted ? "No space left on device" : "File too large"; }

  // Takes the room that is left; the files made before stay as they are.
  void Fill() {
    if (m_bFull) return;
    m_bFull = true;
    if (m_bMounted) {
      std::ofstream filler(Path("filler"), std::ios::binary);
      const std::string block(1024, 'f');
      while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
      }
      // The last partial block, byte by byte.
      filler.clear();
      while (filler.put('f') && filler.flush()) {
      }
      return;
    }
    m_oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &m_oldLimit);
    struct rlimit none = m_oldLimit;
    none.rlim_cur = 0;
    ::setrlimit(RLIMIT_FSIZE, &none);
  }

  // Gives the room back.
  void Empty() {
    if (!m_bFull) return;
    m_bFull = false;
    if (m_bMounted) {
      ::unlink(Path("filler").c_str());
      return;
    }
    ::setrlimit(RLIMIT_FSIZE, &m_oldLimit);
    std::signal(SIGXFSZ, m_oldSignal);
  }

  // The names in the folder other than the filler, in no order: what a
  // failed write left behind besides the files the test made.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_dir)) {
      const std::string name = entry.path().filename().string();
      if (name != "filler") names.push_back(name);
    }
    return names;
  }

 private:
  std::string m_dir;
  bool m_bMounted = false;
  bool m_bFull = false;
  struct rlimit m_oldLimit {};
  void (*m_oldSignal)(int) = SIG_DFL;
};
