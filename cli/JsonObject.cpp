// JSON strings and objects.  Escaping decodes UTF-8 by hand: the rules for a
// well-formed sequence (no overlong forms, no surrogates, nothing beyond
// U+10FFFF) decide whether bytes make one character or each is refused.
#include "cli/JsonObject.h"

#include <cstddef>
#include <cstdio>

namespace {

void AppendUnit(CString& out, unsigned unit) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "\\u%04x", unit & 0xFFFFu);
  out += buffer;
}

// Code points above U+FFFF become a surrogate pair: for U+1F600, cp - 0x10000 = 0xF600, giving
// 0xD800 + 0x3D = 0xD83D and 0xDC00 + 0x200 = 0xDE00.
void AppendCodePoint(CString& out, unsigned cp) {
  if (cp < 0x10000) {
    AppendUnit(out, cp);
    return;
  }
  cp -= 0x10000;
  AppendUnit(out, 0xD800 + (cp >> 10));
  AppendUnit(out, 0xDC00 + (cp & 0x3FF));
}

// The length of the well-formed UTF-8 sequence starting at text[i] (whose
// first byte is 0x80 or more) and its code point; 0 when none starts there.
std::size_t DecodeUtf8(const CString& text, std::size_t i, unsigned& cp) {
  const unsigned char b = static_cast<unsigned char>(text[i]);
  std::size_t len = 0;
  // Only the second byte's range depends on the lead byte; later bytes must lie in 0x80-0xBF. Lead
  // bytes 0xC0, 0xC1 and 0xF5 upward reach the final else and are refused, which rules out
  // overlong two-byte forms.
  unsigned char lo = 0x80, hi = 0xBF;
  if (b >= 0xC2 && b <= 0xDF) {
    len = 2;
    cp = b & 0x1Fu;
  } else if (b >= 0xE0 && b <= 0xEF) {
    len = 3;
    cp = b & 0x0Fu;
    // After 0xE0 the second byte must be at least 0xA0, refusing overlong three-byte forms below
    // U+0800.
    if (b == 0xE0) lo = 0xA0;
    if (b == 0xED) hi = 0x9F;  // no surrogates
  } else if (b >= 0xF0 && b <= 0xF4) {
    len = 4;
    cp = b & 0x07u;
    // After 0xF0 the second byte must be at least 0x90, refusing overlong four-byte forms below
    // U+10000.
    if (b == 0xF0) lo = 0x90;
    if (b == 0xF4) hi = 0x8F;  // nothing beyond U+10FFFF
  } else {
    return 0;
  }
  // A sequence cut short by the end of the text is refused instead of being read past the end.
  if (i + len > text.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    const unsigned char c = static_cast<unsigned char>(text[i + k]);
    if (k == 1 ? (c < lo || c > hi) : (c < 0x80 || c > 0xBF)) return 0;
    // Each continuation byte adds six bits: for C3 A9, cp starts at 0x03 and becomes (0x03 << 6) |
    // 0x29 = 0xE9.
    cp = (cp << 6) | (c & 0x3Fu);
  }
  return len;
}

}  // namespace

CString JsonString(const CString& text) {
  CString out;
  out.reserve(text.size() + 2);
  out += '"';
  std::size_t i = 0;
  while (i < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      unsigned cp = 0;
      const std::size_t len = DecodeUtf8(text, i, cp);
      // A refused byte becomes U+FFFD, and only that one byte is skipped, so the next byte gets
      // its own chance to start a character.
      AppendCodePoint(out, len == 0 ? 0xFFFDu : cp);
      i += len == 0 ? 1 : len;
      continue;
    }
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          AppendUnit(out, c);
        } else {
          out += static_cast<char>(c);
        }
    }
    ++i;
  }
  out += '"';
  return out;
}

// Every Add goes through Key first, which puts ", " before each member except the first.
void CJsonObject::Key(const CString& key) {
  if (!m_strMembers.empty()) m_strMembers += ", ";
  m_strMembers += JsonString(key);
  m_strMembers += ": ";
}

CJsonObject& CJsonObject::Add(const CString& key, const CString& value) {
  Key(key);
  m_strMembers += JsonString(value);
  return *this;
}

CJsonObject& CJsonObject::Add(const CString& key, bool value) {
  Key(key);
  m_strMembers += value ? "true" : "false";
  return *this;
}

CJsonObject& CJsonObject::Add(const CString& key, int value) {
  Key(key);
  m_strMembers += std::to_string(value);
  return *this;
}

CJsonObject& CJsonObject::AddNull(const CString& key) {
  Key(key);
  m_strMembers += "null";
  return *this;
}

CJsonObject& CJsonObject::Add(const CString& key, const std::vector<CString>& values) {
  Key(key);
  m_strMembers += '[';
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) m_strMembers += ", ";
    m_strMembers += JsonString(values[i]);
  }
  m_strMembers += ']';
  return *this;
}

CJsonObject& CJsonObject::AddRaw(const CString& key, const CString& json) {
  Key(key);
  m_strMembers += json;
  return *this;
}

// A negative value means unknown and writes null; any other nonzero value is true.
CJsonObject& CJsonObject::AddTriState(const CString& key, int value) {
  if (value < 0) return AddNull(key);
  return Add(key, value != 0);
}
