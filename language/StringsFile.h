// Files of strings to run (orvex-cli run and the Multiple Run window read
// them alike), one string per line:
//
//   ab
//   @            the empty string
//   abb  accept  expected to be accepted (also "+")
//   ba	reject    expected to be rejected (also "-"), after a blank or a tab
//
// Blank lines are skipped; Windows line ends and a byte order mark are
// accepted.  A string is the line up to its first blank or tab; what follows
// must be one expectation word.  Refused, with the line: a NUL byte, bytes
// outside ASCII, control characters, a blank or tab followed by no word or
// by a word that is not an expectation, a line that starts with a blank, a
// string longer than MAX_RUN_STRING_LENGTH, more than MAX_RUN_STRINGS
// strings, and a file without any string.  A string may hold characters that
// are not terminals of any grammar: running it simply rejects it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "grammar/Types.h"

// The longest string of a strings file (a line of a megabyte is refused).
constexpr std::size_t MAX_RUN_STRING_LENGTH = 10000;
// The most strings one file may hold.
constexpr int MAX_RUN_STRINGS = 100000;
// The largest strings file read.
constexpr std::size_t MAX_STRINGS_FILE_BYTES = 16u * 1024 * 1024;

struct CRunString {
  CString m_strText;     // the string itself ("" for "@")
  CString m_strWritten;  // as the file writes it ("@" for the empty string)
  int m_nExpected = -1;  // 1 accept, 0 reject, -1 no expectation given
  int m_nLine = 0;       // its line in the file
};

// Reads the strings of `text`.  False with the first error's line (0: the
// whole file) and reason; `strings` is then empty.
bool ReadStringsText(const std::string& text, std::vector<CRunString>& strings, int& errorLine, CString& reason);
