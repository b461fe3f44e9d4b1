// Running a string on an NFA or a DFA.
//
// The idea is the textbook simulation: keep the set of states the automaton
// can be in, and replace it on each symbol by the set of states its members
// move to.  A DFA is the special case whose sets never hold more than one
// state.  Orvex's automata have no empty moves (an empty right side makes a
// state final instead), so no closure is taken.  The input is accepted when
// the set after the last symbol holds a final state.
//
// Where this departs from the textbook: the run stops before a symbol that
// cannot be read, instead of going on with the empty set, so the student
// sees the last states that were reached and the symbol that failed.  The
// verdict is the same: an empty set never reaches a final state again.
//
// Every step's set is kept, so stepping back costs nothing.  Sets are kept
// as sorted positions; each step marks its members in a stamp array, so no
// step clears anything, and a large set is read off the marks in order
// instead of being sorted.
//
// Cost: per symbol O(m + min(s log s, states)) for a set of s states with m
// moves on that symbol; memory O(sum of the set sizes) <= (length + 1) x states.
#include "automata/run/StringRun.h"

#include <algorithm>
#include <cassert>
#include <functional>
#include <string>

namespace {

// Moves of `state` on the alphabet's symbol `t`: a run of the state's moves,
// which are ordered by symbol.
std::pair<const CRunMove*, const CRunMove*> MovesOn(const CRunAutomaton& automaton, int state, int t) {
  const CRunMove* begin = automaton.MovesBegin(state);
  const CRunMove* end = automaton.MovesEnd(state);
  begin = std::lower_bound(begin, end, t, [](const CRunMove& m, int symbol) { return m.m_nSymbol < symbol; });
  end = std::upper_bound(begin, end, t, [](int symbol, const CRunMove& m) { return symbol < m.m_nSymbol; });
  return {begin, end};
}

CString Quoted(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  if (u > 32 && u < 127) {
    return CString(1, c);
  }
  if (u == ' ') {
    return "the blank";
  }
  static const char kHex[] = "0123456789ABCDEF";
  return CString("the byte 0x") + kHex[u >> 4] + kHex[u & 15];
}

}  // namespace

CStringRun::CStringRun(std::shared_ptr<const CRunAutomaton> automaton, const CString& input)
    : m_pAutomaton(std::move(automaton)), m_strInput(input == "@" ? CString() : input) {
  if (m_pAutomaton == nullptr) {
    m_pAutomaton = std::make_shared<CRunAutomaton>();
  }
  const CRunAutomaton& a = *m_pAutomaton;
  const int start = a.GetStart();
  m_sets.push_back(start < 0 ? std::vector<int>() : std::vector<int>{start});
  if (start < 0) {
    m_outcome = Outcome::NoStartState;
    return;
  }

  std::vector<unsigned> stamp(static_cast<std::size_t>(a.GetStateCount()), 0);
  unsigned step = 0;
  // Invariant: m_sets holds steps 0 ... k, each non-empty and sorted, where
  // k symbols of the input have been read.
  for (char symbol : m_strInput) {
    const int t = a.FindSymbol(symbol);
    if (t < 0) {
      m_outcome = Outcome::UnknownSymbol;
      return;
    }
    ++step;
    std::vector<int> next;
    for (int state : m_sets.back()) {
      const auto moves = MovesOn(a, state, t);
      for (const CRunMove* m = moves.first; m != moves.second; ++m) {
        unsigned& mark = stamp[static_cast<std::size_t>(m->m_nTo)];
        if (mark != step) {
          mark = step;
          next.push_back(m->m_nTo);
        }
      }
    }
    if (next.empty()) {
      m_outcome = Outcome::NoMove;
      return;
    }
    // A large set is put in order by one pass over the marks, a small one
    // by sorting it.
    if (next.size() * 16 > stamp.size()) {
      std::size_t k = 0;
      for (std::size_t s = 0; s < stamp.size(); ++s) {
        if (stamp[s] == step) {
          next[k++] = static_cast<int>(s);
        }
      }
    } else {
      std::sort(next.begin(), next.end());
    }
    assert(std::adjacent_find(next.begin(), next.end(), std::greater_equal<int>()) == next.end());
    m_sets.push_back(std::move(next));
  }
  const std::vector<int>& last = m_sets.back();
  const bool final = std::any_of(last.begin(), last.end(), [&](int s) { return a.IsFinal(s); });
  m_outcome = final ? Outcome::EndedInFinal : Outcome::EndedNotFinal;
}

std::vector<CRunMove> CStringRun::GetMovesInto(int step) const {
  std::vector<CRunMove> moves;
  if (step <= 0 || step > GetLastStep()) {
    return moves;
  }
  const CRunAutomaton& a = *m_pAutomaton;
  const int t = a.FindSymbol(m_strInput[static_cast<std::size_t>(step - 1)]);
  // Every target of a move from set step - 1 is in set step, so no target
  // test is needed.
  for (int state : m_sets[static_cast<std::size_t>(step - 1)]) {
    const auto range = MovesOn(a, state, t);
    moves.insert(moves.end(), range.first, range.second);
  }
  return moves;
}

CString CStringRun::DescribeStates(int step, int limit) const {
  const std::vector<int>& set = GetStates(step);
  CString text;
  const int shown = std::min(static_cast<int>(set.size()), std::max(limit, 1));
  for (int k = 0; k < shown; ++k) {
    if (k > 0) {
      text += ", ";
    }
    text += m_pAutomaton->GetStateName(set[static_cast<std::size_t>(k)]);
  }
  if (shown < static_cast<int>(set.size())) {
    text += ", ... (" + std::to_string(set.size()) + " states)";
  }
  return text;
}

CString CStringRun::GetVerdictText() const {
  const int last = GetLastStep();
  const std::vector<int>& set = GetStates(last);
  const bool several = set.size() > 1;
  const CString states = CString(several ? "states " : "state ") + DescribeStates(last);
  switch (m_outcome) {
    case Outcome::EndedInFinal: {
      const auto final = std::find_if(set.begin(), set.end(), [&](int s) { return m_pAutomaton->IsFinal(s); });
      return "Accepted: ended in final state " + m_pAutomaton->GetStateName(*final) + ".";
    }
    case Outcome::EndedNotFinal:
      return "Rejected: ended in " + states + (several ? ", none of them final." : ", which is not final.");
    case Outcome::NoMove:
      return "Rejected: no transition on " + Quoted(m_strInput[static_cast<std::size_t>(last)]) + " from " + states +
             ".";
    case Outcome::UnknownSymbol:
      return "Rejected: " + Quoted(m_strInput[static_cast<std::size_t>(last)]) + " is not a symbol of this automaton.";
    case Outcome::NoStartState: break;
  }
  return "Rejected: the automaton has no start state.";
}
