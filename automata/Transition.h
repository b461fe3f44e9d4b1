// One transition of an automaton: the state it leaves, its input symbol and
// the states it leads to.  Every transition the program creates has exactly
// one target; nondeterminism is several transitions with the same from-state
// and symbol.
#pragma once

#include <vector>

#include "grammar/Types.h"

class CTransition : public CObject {
 public:
  int m_nTargets = 0;                 // target names in use
  CString m_strFrom;                  // name of the state the transition leaves
  char m_chSymbol = '\0';             // the input symbol; meaningful after Set
  std::vector<CString> m_strTargets;  // the target names, m_nTargets of them

  CTransition() = default;
  ~CTransition() override = default;
  // Declared because the destructor is (else a move would copy): moving
  // hands over the names' buffers.
  CTransition(const CTransition&) = default;
  CTransition(CTransition&&) noexcept = default;
  CTransition& operator=(const CTransition&) = default;
  CTransition& operator=(CTransition&&) noexcept = default;

  // Sets the three parts; the first `count` names of `targets` are copied
  // (a negative count counts as 0).
  void Set(const CString& from, char symbol, int count, const CString* targets);

  CString GetFrom() const { return m_strFrom; }
  char GetSymbol() const { return m_chSymbol; }
  // The i-th target name; empty for an index out of range.
  CString GetTarget(int i) const;

  // Same from-name, symbol and target count, and every target name of this
  // transition occurs among those of `other` (repetitions are not counted).
  bool IsEqual(const CTransition& other) const;

  // True when this is exactly the one-target transition (from, symbol, {to}).
  bool IsSingle(const CString& from, char symbol, const CString& to) const;
};
