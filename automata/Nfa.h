// The nondeterministic automaton built from a right-linear grammar.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "automata/Automaton.h"
#include "grammar/Types.h"

class CDfa;
class CIntegerNfa;
class CWnd;

class CNfa : public CAutomaton {
 public:
  CNfa() = default;
  ~CNfa() override = default;
  CNfa(const CNfa&) = default;
  CNfa(CNfa&&) noexcept = default;
  CNfa& operator=(const CNfa&) = default;
  CNfa& operator=(CNfa&&) noexcept = default;

  // The states reached from a set on one symbol.  `set` holds the members
  // (the first `count` names); for each member in order, every state it
  // moves to on `symbol` is appended in position order, so a state reached
  // from two members is listed twice.  `set` and `count` are then replaced by
  // the result.  True when a reached state is final.
  bool Move(char symbol, int& count, std::vector<CString>& set) const;

  // The subset construction: fills the new, empty `dfa` with the
  // deterministic automaton of the sets reachable from the start state, in
  // breadth-first order of discovery, without a dead state.  Returns false,
  // and sets dfa.m_bTruncated, when it stopped because the DFA would need
  // more than MAX_DFA_STATES states (automata/Dfa.h); the DFA then holds the
  // first MAX_DFA_STATES states and the transitions found among them, and is
  // not the automaton of the grammar.
  bool ToDfa(CDfa& dfa) const;

  // Paints the automaton into the window (defined with the diagrams).
  void Draw(CWnd* pWnd);

  // Keeps the moves in integer form as the construction that filled these
  // records knew them (already fingerprinted against them), so that ToDfa
  // need not read the names again; an empty pointer drops it.  ToDfa uses
  // it only while the records keep the shape they had (CIntegerNfa::
  // Describes) and reads the records otherwise.
  void KeepIntegerForm(std::shared_ptr<const CIntegerNfa> form) { m_integerForm = std::move(form); }

 private:
  // Shared, not copied, by copies of the automaton (a copy's own arrays do
  // not match the fingerprint, so it reads its records).
  std::shared_ptr<const CIntegerNfa> m_integerForm;
};
