// Test support: a fresh temporary folder, made the current folder for the
// object's life; the previous current folder comes back and the temporary
// one is removed at the end.
//
//   TempCurrentFolder folder("orvex_splash");  // now in .../orvex_splash_<pid>
//   folder.Path()                              // its absolute path
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <string>

class TempCurrentFolder {
 public:
  explicit TempCurrentFolder(const std::string& name)
      : m_path(testing::TempDir() + "/" + name + "_" + std::to_string(getpid())) {
    char buf[PATH_MAX];
    EXPECT_NE(getcwd(buf, sizeof buf), nullptr);
    m_previous = buf;
    EXPECT_EQ(std::system(("rm -rf '" + m_path + "' && mkdir -p '" + m_path + "'").c_str()), 0);
    EXPECT_EQ(chdir(m_path.c_str()), 0);
  }
  ~TempCurrentFolder() {
    EXPECT_EQ(chdir(m_previous.c_str()), 0);
    EXPECT_EQ(std::system(("rm -rf '" + m_path + "'").c_str()), 0);
  }
  TempCurrentFolder(const TempCurrentFolder&) = delete;
  TempCurrentFolder& operator=(const TempCurrentFolder&) = delete;

  const std::string& Path() const { return m_path; }

 private:
  std::string m_path;
  std::string m_previous;
};
