// Reading a strings file: one pass over the lines, each checked byte by byte
// before it is split, so a refused file costs no more than reading it and
// nothing it holds can reach the run.  Lines are views of the text; only the
// strings kept are copied.
#include "language/StringsFile.h"

#include <string_view>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Checks one line's bytes; false with the reason.
bool CheckLineBytes(std::string_view line, CString& reason) {
  for (const char ch : line) {
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c == 0) {
      reason = "the line holds a NUL byte: this is not a text file.";
      return false;
    }
    if (c >= 0x80) {
      reason = "the line holds a character outside ASCII; strings are made of terminals a-z.";
      return false;
    }
    if ((c < 0x20 && c != '\t') || c == 0x7F) {
      reason = "the line holds a control character.";
      return false;
    }
  }
  return true;
}

// Splits a checked, non-blank line into its string and expectation.
bool SplitLine(std::string_view line, CRunString& entry, CString& reason) {
  std::size_t end = 0;
  while (end < line.size() && !IsBlank(line[end])) ++end;
  if (end == 0) {
    reason = "the line starts with a blank; write @ for the empty string.";
    return false;
  }
  std::string_view word = line.substr(end);
  while (!word.empty() && IsBlank(word.front())) word.remove_prefix(1);
  while (!word.empty() && IsBlank(word.back())) word.remove_suffix(1);
  const std::string_view text = line.substr(0, end);
  if (end < line.size()) {
    if (word.empty()) {
      reason = "the expectation is missing after the blank: accept, reject, + or -.";
      return false;
    }
    if (word == "accept" || word == "+") {
      entry.m_nExpected = 1;
    } else if (word == "reject" || word == "-") {
      entry.m_nExpected = 0;
    } else {
      reason = "'" + CString(word) + "' is no expectation: write accept, reject, + or -.";
      return false;
    }
  }
  if (text.size() > MAX_RUN_STRING_LENGTH) {
    reason = "the string is longer than " + std::to_string(MAX_RUN_STRING_LENGTH) + " characters.";
    return false;
  }
  entry.m_strWritten = CString(text);
  entry.m_strText = text == "@" ? CString() : CString(text);
  return true;
}

}  // namespace

bool ReadStringsText(const std::string& text, std::vector<CRunString>& strings, int& errorLine, CString& reason) {
  strings.clear();
  errorLine = 0;
  std::string_view rest(text);
  if (rest.substr(0, 3) == "\xEF\xBB\xBF") rest.remove_prefix(3);
  int lineNumber = 0;
  while (!rest.empty()) {
    const std::size_t newline = rest.find('\n');
    std::string_view line = rest.substr(0, newline);
    rest.remove_prefix(newline == std::string_view::npos ? rest.size() : newline + 1);
    ++lineNumber;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    CRunString entry;
    entry.m_nLine = lineNumber;
    if (!CheckLineBytes(line, reason)) {
      errorLine = lineNumber;
      strings.clear();
      return false;
    }
    bool blank = true;
    for (const char c : line) blank = blank && IsBlank(c);
    if (blank) continue;
    if (static_cast<int>(strings.size()) >= MAX_RUN_STRINGS) {
      errorLine = lineNumber;
      reason = "more than " + std::to_string(MAX_RUN_STRINGS) + " strings.";
      strings.clear();
      return false;
    }
    if (!SplitLine(line, entry, reason)) {
      errorLine = lineNumber;
      strings.clear();
      return false;
    }
    strings.push_back(std::move(entry));
  }
  if (strings.empty()) {
    reason = "there are no strings to run (write @ for the empty string).";
    return false;
  }
  return true;
}
