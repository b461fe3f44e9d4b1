// Minimisation by table filling as a list of steps: the rounds of marked
// pairs, then one merge per class of equivalent states, into the names
// CDfa::Minimize gives, and for a DFA with missing moves the removal of the
// states equivalent to the trap state (steps/FillingSteps.cpp).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "automata/Dfa.h"
#include "grammar/Types.h"
#include "steps/StepRecord.h"

class CFillingSteps : public CStepRecord {
 public:
  enum Kind {
    STEP_ROUND,  // a round of marking; the last round marks nothing
    STEP_MERGE,  // one class of equivalent states merges
    STEP_TRIM,   // the states equivalent to the trap state are removed
  };
  struct Step {
    Kind kind = STEP_ROUND;
    int index = 0;  // the round's number, or the class's index in Classes()
  };
  // No state: the successor pair of a pair marked for no symbol.
  static constexpr int NO_STATE = -1;
  // The trap state's name in the table and the texts.
  static constexpr const char* kTrapName = "∅";

  // Runs table filling on the DFA (copied) and records its steps.
  static CFillingSteps Record(const CDfa& dfa);

  int Count() const override { return Rounds() + static_cast<int>(m_classes.size()) + (m_trapped.empty() ? 0 : 1); }
  Step GetStep(int i) const;
  // The rows of the table: the DFA's states, and for a DFA with a missing
  // move the trap state after them (position Trap()).
  int States() const { return m_nStates; }
  // The trap state's position, -1 when the DFA moves on every symbol from
  // every state (then the table has no trap row).
  int Trap() const { return m_nTrap; }
  // The name of the state at position p: the DFA's, or kTrapName.
  CString StateName(int p) const;
  bool IsFinal(int p) const;
  // Rounds recorded: round 0, and each further round up to the first that
  // marks nothing (that one included).
  int Rounds() const { return static_cast<int>(m_roundStart.size()) - 1; }
  const CDfa& Dfa() const { return m_dfa; }

  // The round in which the pair of state positions p and q (distinct, in
  // either order) was marked; -1 when it never is (the states are
  // equivalent) or the positions are no pair.
  int MarkedIn(int p, int q) const;
  // The symbol index that marked the pair in its round (rounds 1 on), and
  // the successor pair on that symbol, in the order (p's, q's); NO_STATE
  // for no pair.  -1 and (NO_STATE, NO_STATE) otherwise.
  int ReasonSymbol(int p, int q) const;
  std::pair<int, int> ReasonPair(int p, int q) const;
  // The pairs the round marks, each (lower, higher), in table order
  // (by higher position, then lower).
  std::vector<std::pair<int, int>> MarkedPairs(int round) const;

  // The classes of two or more equivalent states that merge, by position,
  // in order of their lowest position, each ascending: those of
  // CDfa::FindEquivalentStates but the trap's, merged in this order.
  const std::vector<std::vector<int>>& Classes() const { return m_classes; }
  // The DFA's states equivalent to the trap state, ascending: removed by
  // the last step (the start state stays).  Empty without a trap row.
  const std::vector<int>& Trapped() const { return m_trapped; }
  // The name the class's merged state gets: q1+q3+q5.
  CString MergedName(int klass) const;

  // "(q0, q3)", and why the pair is marked (or never is).
  CString PairText(int p, int q) const;
  CString ReasonText(int p, int q) const;
  // The panel's text for step i.
  CString Text(int i) const override;
  // `dfa` becomes the DFA after the first `count` steps (count clamped to
  // 0 .. Count()): the original, with the classes merged so far (and the
  // trap's class removed after the last step).  All steps give exactly what
  // CDfa::Minimize makes of the DFA.
  void Apply(int count, CDfa& dfa) const;

  CString BuiltText() const override;
  void BuiltAfter(int count, CAutomaton& built) const override;
  // A round's question: which pairs it marks, picked in the table.  Merges
  // ask none.
  CString Question(int i) const override;

 private:
  CDfa m_dfa;
  int m_nStates = 0;  // rows of the table, the trap's included
  int m_nTrap = -1;
  int m_nSymbols = 0;
  std::vector<int> m_successors;  // p * symbols + c -> the successor (the trap for a missing move)
  std::vector<char> m_final;      // per row: final
  // Per pair (triangular index, Index): the round that marked it, -1 for
  // none, and the symbol index that did (-1 in round 0).  Six bytes a pair:
  // 3 MB for 1000 states.
  std::vector<std::int32_t> m_round;
  std::vector<std::int16_t> m_symbol;
  std::vector<int> m_marked;      // pair indexes, round by round, each round ascending ...
  std::vector<int> m_roundStart;  // ... round r's at m_marked[m_roundStart[r] .. m_roundStart[r + 1])
  std::vector<std::vector<int>> m_classes;
  std::vector<int> m_trapped;

  // The triangular index of the pair of distinct positions p and q.
  static std::size_t Index(int p, int q) {
    const auto low = static_cast<std::size_t>(p < q ? p : q);
    const auto high = static_cast<std::size_t>(p < q ? q : p);
    return high * (high - 1) / 2 + low;
  }
  // The pair (lower, higher) of a triangular index.
  static std::pair<int, int> Unindex(std::size_t at);
  bool IsPair(int p, int q) const { return p != q && p >= 0 && q >= 0 && p < m_nStates && q < m_nStates; }
  // State p's row of m_successors: its successor on each symbol.
  const int* Row(int p) const {
    return m_successors.data() + static_cast<std::size_t>(p) * static_cast<std::size_t>(m_nSymbols);
  }
  int Successor(int p, int c) const {
    return m_successors[static_cast<std::size_t>(p) * static_cast<std::size_t>(m_nSymbols) +
                        static_cast<std::size_t>(c)];
  }
  // The symbol index on which the pair's successors were told apart before
  // round r, the lowest such; -1 when there is none.
  int ReasonBefore(int p, int q, int round) const;
};
