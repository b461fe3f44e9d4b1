// Test support: reading PDF files through poppler's command-line tools
// (poppler-utils, which scripts/setup.sh installs).  Qt's PDF writer
// compresses every stream and writes text as glyph numbers of an embedded
// font, so a state name cannot be found in the file's bytes; pdftotext
// reads the text back as a reader would see it.
//
//   CString text;
//   ASSERT_TRUE(ReadPdfText(path, text));     // the words on its pages
//   CPdfInfo info;
//   ASSERT_TRUE(ReadPdfInfo(path, info));     // pages and page size
//   CPixelImage page = RenderPdfPage(path, 36);  // page 1 at 36 dpi
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "winlib/testing/Testing.h"

struct CPdfInfo {
  int pages = 0;
  double width = 0, height = 0;  // the first page, in points (1/72 inch)
};

namespace pdf_tools_detail {

// The whole standard output of `command`; false when it failed.
inline bool RunCommand(const std::string& command, std::string& output) {
  output.clear();
  FILE* pipe = ::popen((command + " 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) return false;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  return ::pclose(pipe) == 0;
}

inline std::string Quoted(const std::string& path) {
  std::string quoted = "'";
  for (char c : path) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

inline bool HaveTool(const char* tool) {
  std::string ignored;
  if (RunCommand(std::string("command -v ") + tool, ignored)) return true;
  ADD_FAILURE() << tool << " is missing: install poppler-utils (scripts/setup.sh does)";
  return false;
}

}  // namespace pdf_tools_detail

// The text of every page, as pdftotext lays it out.
inline bool ReadPdfText(const CString& path, CString& text) {
  using namespace pdf_tools_detail;
  return HaveTool("pdftotext") && RunCommand("pdftotext -layout " + Quoted(path) + " -", text);
}

inline bool ReadPdfInfo(const CString& path, CPdfInfo& info) {
  using namespace pdf_tools_detail;
  std::string output;
  if (!HaveTool("pdfinfo") || !RunCommand("pdfinfo " + Quoted(path), output)) return false;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("Pages:", 0) == 0) info.pages = std::stoi(line.substr(6));
    if (line.rfind("Page size:", 0) == 0) {
      std::istringstream size(line.substr(10));
      std::string by;
      size >> info.width >> by >> info.height;
    }
  }
  return info.pages > 0;
}

// The first page as an image at `dpi` dots per inch; empty when it cannot
// be made.
inline CPixelImage RenderPdfPage(const CString& path, int dpi) {
  using namespace pdf_tools_detail;
  const std::string stem = ::testing::TempDir() + "/orvex-pdf-page-" + std::to_string(::getpid());
  std::string ignored;
  if (!HaveTool("pdftoppm") ||
      !RunCommand("pdftoppm -png -singlefile -r " + std::to_string(dpi) + " " + Quoted(path) + " " + Quoted(stem),
                  ignored)) {
    return CPixelImage{};
  }
  CPixelImage image = LoadImageFile(stem + ".png");
  std::remove((stem + ".png").c_str());
  return image;
}
