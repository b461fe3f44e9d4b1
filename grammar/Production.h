// One production of a regular grammar, such as A->aB or S->@.
#pragma once

#include "grammar/Types.h"

class CProduction : public CObject {
 public:
  CString m_strLeft;   // the left side; once in a grammar, exactly one variable
  CString m_strRight;  // the right side: "@" (empty string) or one or more letters

  CProduction() = default;
  ~CProduction() override = default;

  // Splits a production text into its sides: blanks are dropped, the left
  // side is what stands before the first '-', the right side what follows the
  // two characters of the arrow.  Safe on any text; odd texts give empty sides.
  void SetFromText(const CString& text);

  CString GetLeft() const { return m_strLeft; }
  CString GetRight() const { return m_strRight; }
  CString GetText() const { return m_strLeft + "->" + m_strRight; }

  // Linearity class LIN_NONE, LIN_RIGHT, LIN_LEFT or LIN_BOTH.
  int Classify() const;

  // True when the right side holds no capital letter (A->ab, A->@).
  bool IsTerminating() const;

  // One backward step of the derivation search over `rest` (the part of the
  // string not yet produced).  Returns true when this production produces all
  // of `rest` (then `complete` is true) or a prefix (right-linear) or suffix
  // (left-linear) of it (then `rest` is cut to what `variable` must produce).
  // On false, `rest` and `complete` are untouched (`variable` may already
  // hold the right side's last capital).  Rests may be of any length.
  bool Consume(CString& rest, bool& complete, char& variable) const;
};
