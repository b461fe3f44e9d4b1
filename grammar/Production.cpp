// One production: splitting its text, its linearity class, and one backward
// step of the derivation search.
//
// Classify looks only at the shape of the two sides.  The first rule that
// applies decides: a left side that is not one character long is not linear;
// a right side starting with '@' is "fits both" when it is exactly "@" and not
// linear otherwise; a lone capital (a unit production) is not linear; a right
// side starting with a capital is left-linear when only small letters follow;
// anything else needs small letters strictly between its first and last
// character and is right-linear when it ends in a capital, "fits both"
// otherwise.  The first character of such a right side is deliberately not
// looked at: the dialog's symbol and syntax checks have already refused
// everything but letters and '@' there.  An empty right side cannot come
// from a checked text; it is simply not linear.
//
// Consume asks whether this production can produce the part of a string that
// the derivation search has not yet accounted for (the "rest").  It works on
// the right side's shape rather than on its class, so it is total over any
// production:
//   - an empty rest is produced only by "@";
//   - a right side equal to the rest produces all of it;
//   - a left-linear shape B w is matched from the back: w must be a suffix of
//     the rest, which is then cut to what B must still produce;
//   - otherwise (w B, or no variable) it is matched from the front, never
//     comparing the right side's last character: w must be a prefix of the
//     rest, which is then cut to what B must still produce.
// The variable to expand next is the last capital of the right side.  A rest
// may be of any length; the cut is a copy of a substring, so nothing is
// bounded by a buffer.  Each step costs O(|right side| + |rest|).  On refusal
// the rest and the completion flag are left as they were.
#include "grammar/Production.h"

#include <cassert>

#include "grammar/ProductionParser.h"

void CProduction::SetFromText(const CString& text) {
  const CString compact = RemoveBlanks(text);
  const CString::size_type dash = compact.find('-');
  if (dash == CString::npos) {
    // Not a production text at all: leave both sides empty.
    m_strLeft.clear();
    m_strRight.clear();
    return;
  }
  m_strLeft = compact.substr(0, dash);
  // The two characters of the arrow are skipped; a text that ends at or
  // inside the arrow leaves the right side empty.
  m_strRight = dash + 2 < compact.size() ? compact.substr(dash + 2) : CString();
}

int CProduction::Classify() const {
  const CString& right = m_strRight;
  if (m_strLeft.size() != 1 || right.empty()) {
    return LIN_NONE;
  }
  if (right[0] == EMPTY_SYMBOL) {
    return right.size() == 1 ? LIN_BOTH : LIN_NONE;
  }
  if (IsVariableSymbol(right[0])) {
    if (right.size() == 1) {
      return LIN_NONE;  // a unit production such as A->B
    }
    for (CString::size_type i = 1; i < right.size(); ++i) {
      if (!IsTerminalSymbol(right[i])) {
        return LIN_NONE;
      }
    }
    return LIN_LEFT;
  }
  const CString::size_type last = right.size() - 1;
  for (CString::size_type i = 1; i < last; ++i) {
    if (!IsTerminalSymbol(right[i])) {
      return LIN_NONE;
    }
  }
  return IsVariableSymbol(right[last]) ? LIN_RIGHT : LIN_BOTH;
}

bool CProduction::IsTerminating() const {
  for (char c : m_strRight) {
    if (IsVariableSymbol(c)) {
      return false;
    }
  }
  return true;
}

bool CProduction::Consume(CString& rest, bool& complete, char& variable) const {
  const CString& right = m_strRight;
  if (rest.empty()) {
    if (right.size() == 1 && right[0] == EMPTY_SYMBOL) {
      complete = true;
      return true;
    }
    return false;
  }
  if (right == rest) {
    complete = true;
    return true;
  }
  for (char c : right) {
    if (IsVariableSymbol(c)) {
      variable = c;
    }
  }
  if (right.empty()) {
    return false;  // nothing to produce a non-empty rest with
  }

  if (IsVariableSymbol(right[0])) {
    // Left-linear shape: pair the last characters, then the ones before.
    // Invariant: right[i+1..] equals rest[j+1..] (counting i, j from the
    // back until one side runs out or a pair differs).
    CString::size_type i = right.size();  // one past the next R position
    CString::size_type j = rest.size();   // one past the next rest position
    while (i > 0 && j > 0 && right[i - 1] == rest[j - 1]) {
      --i;
      --j;
    }
    // The whole right side matched: that only happens when the rest holds
    // the variable itself, which no terminal string does.
    if (i == 0 || !IsVariableSymbol(right[i - 1])) {
      return false;
    }
    rest.erase(j);  // keep the unmatched beginning (possibly nothing)
    complete = false;
    return true;
  }

  // Right-linear shape (or no variable): pair the first characters forwards,
  // never comparing the last character of the right side.
  // Invariant: right[0..i) equals rest[0..i).
  const CString::size_type last = right.size() - 1;
  CString::size_type i = 0;
  while (i < last && i < rest.size() && right[i] == rest[i]) {
    ++i;
  }
  assert(right.compare(0, i, rest, 0, i) == 0);
  if (!IsVariableSymbol(right[i])) {
    return false;
  }
  rest.erase(0, i);
  complete = false;
  return true;
}
