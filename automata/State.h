// One state of an automaton, NFA or DFA.
#pragma once

#include "grammar/Types.h"

class CState : public CObject {
 public:
  int m_y = 0;            // vertical centre of the state's circle; the drawing writes it
  int m_x = 0;            // horizontal centre of the state's circle; the drawing writes it
  bool m_bFinal = false;  // an accepting state
  CString m_strName;      // unique within its automaton; transitions refer to it

  CState() = default;
  ~CState() override = default;
  // Declared because the destructor is (else a move would copy): moving
  // hands over the names' buffers.
  CState(const CState&) = default;
  CState(CState&&) noexcept = default;
  CState& operator=(const CState&) = default;
  CState& operator=(CState&&) noexcept = default;
};
