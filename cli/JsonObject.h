// The JSON text of orvex-cli's --json output: one object per result, on one
// line, its members in the order they were added.
//
// Strings are written as JSON strings that any reader takes back to the same
// characters: the quote and the backslash escaped, control characters (and
// DEL) as \n, \t, ... or \u00XX, and every character outside ASCII as \uXXXX
// (two of them, a surrogate pair, beyond U+FFFF), so the output is plain
// ASCII whatever the input holds.  A byte that starts no well-formed UTF-8
// character cannot be said in JSON and is written as U+FFFD, the
// replacement character.
#pragma once

#include <vector>

#include "grammar/Types.h"

// `text` as a quoted JSON string.
CString JsonString(const CString& text);

class CJsonObject {
 public:
  CJsonObject& Add(const CString& key, const CString& value);
  CJsonObject& Add(const CString& key, const char* value) { return Add(key, CString(value)); }
  CJsonObject& Add(const CString& key, bool value);
  CJsonObject& Add(const CString& key, int value);
  CJsonObject& AddNull(const CString& key);
  CJsonObject& Add(const CString& key, const std::vector<CString>& values);
  // A value already written as JSON (a number of any length, say).
  CJsonObject& AddRaw(const CString& key, const CString& json);
  // "true", "false" or "null" (for -1).
  CJsonObject& AddTriState(const CString& key, int value);

  // The object, such as {"string": "ab", "accepted": true}, without a line end.
  CString Text() const { return "{" + m_strMembers + "}"; }

 private:
  // Starts a member: the separator and the quoted key.
  void Key(const CString& key);

  CString m_strMembers;  // the members written so far, separated by ", "
};
