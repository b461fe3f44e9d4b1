// The nondeterministic automaton built from a right-linear grammar.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "automata/Automaton.h"
#include "grammar/Types.h"

class CDfa;
struct CEntryPositions;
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

  // Keeps, beside the records, the positions of every table entry's two
  // states as the construction that stored the entries knew them (an empty
  // pointer drops them).  ToDfa reads the moves through them after a quick
  // check that the records still say the same (CIntegerNfa::FromPositions),
  // and reads the names otherwise.
  void KeepEntryPositions(std::shared_ptr<const CEntryPositions> positions) {
    m_entryPositions = std::move(positions);
  }

 private:
  // Shared by copies, whose records say the same until they are changed.
  std::shared_ptr<const CEntryPositions> m_entryPositions;
};
