// Recording minimisation by table filling, round by round.
//
// The textbook method as a student does it on paper: a triangular table of
// the pairs of states.  Round 0 marks every pair of a final and a non-final
// state.  Round r (r >= 1) marks every unmarked pair whose successors on
// some symbol form a pair marked in an earlier round; the lowest such
// symbol is the pair's reason.  The first round that marks nothing ends
// the filling: the unmarked pairs are the pairs of equivalent states, and
// each class of them merges into one state, in the order and under the
// names CDfa::Minimize uses (q1+q3+q5).
//
// Missing moves, as the textbook has them: the subset construction draws no
// trap state, so a DFA may lack a move; every missing move then goes to the
// trap state ∅ (non-final, looping on every symbol), which the table holds
// as its last row like any other state.  So (q2, ∅) is marked in the round
// its own reason allows, and a pair moving to it only after that: one rule
// for the rounds, the practice judge and the table.  The states that stay
// unmarked against ∅ can reach no final state; the last step removes them
// (CDfa::MergeAndTrim), as Minimize does.  A DFA with every move has no trap
// row, and its rounds and merges are the classic ones.  Minimize itself
// finds its classes by partition refinement; the classes are the same
// (tests compare them), only the way to them is the one a student learns.
//
// Rounds are not rescans of the whole table: round 1 scans it once; a pair
// can be marked in a later round r only because its successor pair was
// marked in round r - 1, so round r looks only at the pairs that move to
// those pairs (the inverted successor table, automata/minimize/
// PairTables.h).  Cost: O(n^2 x symbols) in all, like the table filling
// Minimize kept; memory six bytes per pair plus the marked pairs once.
// Texts are made only when asked for.
#include "steps/FillingSteps.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "automata/minimize/PairTables.h"

namespace {

// Sorts non-negative pair indexes.  A round can mark a large share of the
// table's pairs, so beyond a few hundred it is a radix sort, 11 bits a
// pass: linear where a comparison sort would dominate the recording.
void SortIndexes(std::vector<int>::iterator begin, std::vector<int>::iterator end) {
  const auto count = static_cast<std::size_t>(end - begin);
  if (count < 256) {
    std::sort(begin, end);
    return;
  }
  const int highest = *std::max_element(begin, end);
  std::vector<int> buffer(count);
  int* from = &*begin;
  int* to = buffer.data();
  constexpr int kBits = 11;
  constexpr int kBuckets = 1 << kBits;
  int passes = 0;
  for (int shift = 0; shift == 0 || (highest >> shift) != 0; shift += kBits, ++passes) {
    std::size_t starts[kBuckets + 1] = {};
    for (std::size_t k = 0; k < count; ++k) {
      ++starts[((from[k] >> shift) & (kBuckets - 1)) + 1];
    }
    for (int b = 0; b < kBuckets; ++b) {
      starts[b + 1] += starts[b];
    }
    // Invariant: keys already placed are in order of their lower digits.
    for (std::size_t k = 0; k < count; ++k) {
      to[starts[(from[k] >> shift) & (kBuckets - 1)]++] = from[k];
    }
    std::swap(from, to);
  }
  if (passes % 2 != 0) {
    std::copy(buffer.begin(), buffer.end(), begin);
  }
}

// The lowest symbol on which two states' successors (their rows of the
// successor table) are two states that `told` says are told apart.  -1
// when there is none.
template <typename Told>
int LowestReason(const int* sp, const int* sq, int symbols, Told told) {
  for (int c = 0; c < symbols; ++c) {
    if (sp[c] != sq[c] && told(sp[c], sq[c])) {
      return c;
    }
  }
  return -1;
}

}  // namespace

CFillingSteps CFillingSteps::Record(const CDfa& dfa) {
  CFillingSteps steps;
  steps.m_dfa = dfa;
  const int real = std::clamp(dfa.m_nStates, 0, static_cast<int>(dfa.m_states.size()));
  const int symbols = std::clamp(dfa.m_nSymbols, 0, static_cast<int>(dfa.m_symbols.size()));
  steps.m_nSymbols = symbols;
  steps.m_successors = dfa.SuccessorTable();
  // A missing move adds the trap row: it takes every missing move and
  // loops on every symbol.
  const bool partial =
      std::find(steps.m_successors.begin(), steps.m_successors.end(), NO_STATE) != steps.m_successors.end();
  const int n = real + (partial ? 1 : 0);
  steps.m_nStates = n;
  if (partial) {
    steps.m_nTrap = real;
    steps.m_successors.resize(static_cast<std::size_t>(n) * static_cast<std::size_t>(symbols), real);
    std::replace(steps.m_successors.begin(), steps.m_successors.end(), NO_STATE, real);
  }
  const CPairLists lists(n, symbols, steps.m_successors);
  steps.m_final.assign(static_cast<std::size_t>(n), 0);
  for (int p = 0; p < real; ++p)
    steps.m_final[static_cast<std::size_t>(p)] = dfa.m_states[static_cast<std::size_t>(p)].m_bFinal ? 1 : 0;
  const std::vector<char>& final = steps.m_final;

  const std::size_t pairs = n < 2 ? 0 : static_cast<std::size_t>(n) * static_cast<std::size_t>(n - 1) / 2;
  steps.m_round.assign(pairs, -1);
  steps.m_symbol.assign(pairs, -1);
  steps.m_roundStart.push_back(0);
  const auto mark = [&](int p, int q, int round, int symbol) {
    const std::size_t at = Index(p, q);
    steps.m_round[at] = round;
    steps.m_symbol[at] = static_cast<std::int16_t>(symbol);
    steps.m_marked.push_back(static_cast<int>(at));
  };
  const auto endRound = [&]() {
    // Rounds 0 and 1 scan the table in index order, so their pairs come
    // sorted; later rounds find theirs through the inverted table.
    const auto begin = steps.m_marked.begin() + steps.m_roundStart.back();
    if (!std::is_sorted(begin, steps.m_marked.end())) {
      SortIndexes(begin, steps.m_marked.end());
    }
    steps.m_roundStart.push_back(static_cast<int>(steps.m_marked.size()));
    return steps.m_roundStart.back() > steps.m_roundStart[steps.m_roundStart.size() - 2];
  };

  // Round 0, then round 1 over the whole table.
  for (int q = 1; q < n; ++q) {
    for (int p = 0; p < q; ++p) {
      if (final[static_cast<std::size_t>(p)] != final[static_cast<std::size_t>(q)]) {
        mark(p, q, 0, -1);
      }
    }
  }
  endRound();
  // ReasonBefore(p, q, 1) without reading the table: the pairs marked
  // before round 1 are exactly those of a final and a non-final state.
  // Round 1 asks this of every pair, and the flags stay in cache where the
  // table of rounds would not.
  const auto firstRoundReason = [&](int p, int q) {
    return LowestReason(steps.Row(p), steps.Row(q), symbols, [&](int x, int y) {
      return final[static_cast<std::size_t>(x)] != final[static_cast<std::size_t>(y)];
    });
  };
  for (int q = 1; q < n; ++q) {
    for (int p = 0; p < q; ++p) {
      if (steps.m_round[Index(p, q)] < 0) {
        const int symbol = firstRoundReason(p, q);
        if (symbol >= 0) {
          mark(p, q, 1, symbol);
        }
      }
    }
  }
  // Invariant: rounds 0 .. round - 1 are complete; the last of them marked
  // the pairs m_marked[m_roundStart[round - 1] ..].
  for (int round = 2; endRound(); ++round) {
    const int from = steps.m_roundStart[static_cast<std::size_t>(round) - 1];
    const int end = steps.m_roundStart.back();
    for (int k = from; k < end; ++k) {
      const auto [x, y] = Unindex(static_cast<std::size_t>(steps.m_marked[static_cast<std::size_t>(k)]));
      for (int c = 0; c < symbols; ++c) {
        for (const int* u = lists.Begin(c, x); u != lists.End(c, x); ++u) {
          for (const int* v = lists.Begin(c, y); v != lists.End(c, y); ++v) {
            if (*u != *v && steps.m_round[Index(*u, *v)] < 0) {
              mark(*u, *v, round, steps.ReasonBefore(*u, *v, round));
            }
          }
        }
      }
    }
  }

  // Unmarked pairs are equivalent, and equivalence is transitive: each
  // class is its lowest state and the unmarked states after it.  The
  // trap's class is not merged but removed.
  std::vector<char> placed(static_cast<std::size_t>(n), 0);
  for (int p = 0; p < n; ++p) {
    if (placed[static_cast<std::size_t>(p)] != 0) {
      continue;
    }
    std::vector<int> members{p};
    for (int q = p + 1; q < n; ++q) {
      if (placed[static_cast<std::size_t>(q)] == 0 && steps.m_round[Index(p, q)] < 0) {
        placed[static_cast<std::size_t>(q)] = 1;
        members.push_back(q);
      }
    }
    if (partial && members.back() == steps.m_nTrap) {
      members.pop_back();
      steps.m_trapped = std::move(members);
    } else if (members.size() > 1) {
      steps.m_classes.push_back(std::move(members));
    }
  }
  return steps;
}

std::pair<int, int> CFillingSteps::Unindex(std::size_t at) {
  // The higher position q is the largest with q (q - 1) / 2 <= at; the
  // square root gives it up to rounding, which the loops correct.
  auto q = static_cast<std::size_t>((1.0 + std::sqrt(1.0 + 8.0 * static_cast<double>(at))) / 2.0);
  while (q > 1 && q * (q - 1) / 2 > at) {
    --q;
  }
  while ((q + 1) * q / 2 <= at) {
    ++q;
  }
  return {static_cast<int>(at - q * (q - 1) / 2), static_cast<int>(q)};
}

int CFillingSteps::ReasonBefore(int p, int q, int round) const {
  return LowestReason(Row(p), Row(q), m_nSymbols,
                      [&](int x, int y) { return m_round[Index(x, y)] >= 0 && m_round[Index(x, y)] < round; });
}

CFillingSteps::Step CFillingSteps::GetStep(int i) const {
  Step step;
  if (i < Rounds()) {
    step.index = std::max(i, 0);
  } else if (!m_trapped.empty() && i >= Count() - 1) {
    step.kind = STEP_TRIM;
  } else {
    step.kind = STEP_MERGE;
    step.index = std::min(i - Rounds(), static_cast<int>(m_classes.size()) - 1);
  }
  return step;
}

int CFillingSteps::MarkedIn(int p, int q) const { return IsPair(p, q) ? m_round[Index(p, q)] : -1; }

int CFillingSteps::ReasonSymbol(int p, int q) const { return IsPair(p, q) ? m_symbol[Index(p, q)] : -1; }

std::pair<int, int> CFillingSteps::ReasonPair(int p, int q) const {
  const int c = ReasonSymbol(p, q);
  if (c < 0) {
    return {NO_STATE, NO_STATE};
  }
  return {Successor(p, c), Successor(q, c)};
}

std::vector<std::pair<int, int>> CFillingSteps::MarkedPairs(int round) const {
  std::vector<std::pair<int, int>> result;
  if (round < 0 || round >= Rounds()) {
    return result;
  }
  const int begin = m_roundStart[static_cast<std::size_t>(round)];
  const int end = m_roundStart[static_cast<std::size_t>(round) + 1];
  for (int k = begin; k < end; ++k) {
    result.push_back(Unindex(static_cast<std::size_t>(m_marked[static_cast<std::size_t>(k)])));
  }
  return result;
}

CString CFillingSteps::MergedName(int klass) const {
  CString name;
  if (klass < 0 || klass >= static_cast<int>(m_classes.size())) {
    return name;
  }
  for (const int p : m_classes[static_cast<std::size_t>(klass)]) {
    name += (name.empty() ? "" : "+") + StateName(p);
  }
  return name;
}

CString CFillingSteps::StateName(int p) const {
  if (p >= 0 && p == m_nTrap) return kTrapName;
  return p >= 0 && p < m_nStates ? m_dfa.m_states[static_cast<std::size_t>(p)].m_strName : CString("no state");
}

bool CFillingSteps::IsFinal(int p) const {
  return p >= 0 && p < m_nStates && m_final[static_cast<std::size_t>(p)] != 0;
}

CString CFillingSteps::PairText(int p, int q) const { return "(" + StateName(p) + ", " + StateName(q) + ")"; }

CString CFillingSteps::ReasonText(int p, int q) const {
  if (!IsPair(p, q)) {
    return "";
  }
  const int round = MarkedIn(p, q);
  const CString pair = PairText(p, q);
  if (round < 0) {
    return pair + " is never marked: on every symbol the two go to the same state or to an unmarked pair";
  }
  if (round == 0) {
    const bool pFinal = IsFinal(p);
    return pair + " is marked in round 0: " + StateName(pFinal ? p : q) + " is final and " + StateName(pFinal ? q : p) +
           " is not";
  }
  const int c = ReasonSymbol(p, q);
  const auto [sp, sq] = ReasonPair(p, q);
  return pair + " is marked in round " + std::to_string(round) + ": on " +
         CString(1, m_dfa.m_symbols[static_cast<std::size_t>(c)]) + " they go to " + PairText(sp, sq) +
         ", marked in round " + std::to_string(MarkedIn(sp, sq));
}

CString CFillingSteps::Text(int i) const {
  if (i < 0 || i >= Count()) {
    return "";
  }
  const Step step = GetStep(i);
  // "q1, q3 and q5".
  const auto list = [&](const std::vector<int>& members) {
    CString names;
    for (std::size_t k = 0; k < members.size(); ++k) {
      names += (k == 0 ? "" : k + 1 == members.size() ? " and " : ", ") + StateName(members[k]);
    }
    return names;
  };
  if (step.kind == STEP_MERGE) {
    return list(m_classes[static_cast<std::size_t>(step.index)]) + " are equivalent: merged into " +
           MergedName(step.index);
  }
  if (step.kind == STEP_TRIM) {
    std::vector<int> withTrap = m_trapped;
    withTrap.push_back(m_nTrap);
    std::vector<int> removed;
    bool startStays = false;
    for (const int p : m_trapped) {
      if (StateName(p) == m_dfa.m_strStart) {
        startStays = true;
      } else {
        removed.push_back(p);
      }
    }
    CString text = list(withTrap) + " are equivalent: no final state can be reached from them. ";
    if (!removed.empty()) {
      text += list(removed) + (removed.size() == 1 ? " is" : " are") + " removed with every move into " +
              (removed.size() == 1 ? "it" : "them") + ", as a missing move leads to " + kTrapName + " just the same";
    }
    if (startStays) {
      text += CString(removed.empty() ? "" : "; ") + "the start state " + m_dfa.m_strStart +
              " stays, without moves: the language is empty";
    }
    return text;
  }
  const std::vector<std::pair<int, int>> pairs = MarkedPairs(step.index);
  const CString round = "Round " + std::to_string(step.index);
  if (step.index == 0) {
    if (m_nStates < 2) {
      return round + ": fewer than two states, so no pairs to mark";
    }
    if (pairs.empty()) {
      return round + " marks nothing: no pair holds a final and a non-final state";
    }
  }
  if (pairs.empty()) {
    return round + " marks nothing: the table is complete; " +
           (m_classes.empty() && m_trapped.empty() ? CString("no two states are equivalent")
                                                   : CString("the unmarked pairs are equivalent states"));
  }
  // At most this many pairs are spelled out; a round of thousands is
  // summed up.
  constexpr std::size_t kShown = 12;
  CString text = round + (step.index == 0 ? " marks final against non-final: "
                                          : " marks the pairs whose successors on some symbol are marked: ");
  if (step.index == 0 && m_nTrap >= 0) {
    text = round + " marks final against non-final (" + kTrapName +
           ", the trap state every missing move leads to, is not final): ";
  }
  for (std::size_t k = 0; k < pairs.size() && k < kShown; ++k) {
    const auto [p, q] = pairs[k];
    text += (k == 0 ? "" : step.index == 0 ? ", " : "; ") + PairText(p, q);
    if (step.index > 0) {
      const auto [sp, sq] = ReasonPair(p, q);
      text +=
          " on " + CString(1, m_dfa.m_symbols[static_cast<std::size_t>(ReasonSymbol(p, q))]) + " → " + PairText(sp, sq);
    }
  }
  if (pairs.size() > kShown) {
    text += " and " + std::to_string(pairs.size() - kShown) + " more";
  }
  return text;
}

void CFillingSteps::Apply(int count, CDfa& dfa) const {
  count = std::clamp(count, 0, Count());
  dfa = m_dfa;
  const int merges = std::min(std::max(count - Rounds(), 0), static_cast<int>(m_classes.size()));
  const bool trim = !m_trapped.empty() && count == Count();
  if (merges > 0 || trim) {
    dfa.MergeAndTrim(std::vector<std::vector<int>>(m_classes.begin(), m_classes.begin() + merges),
                     trim ? m_trapped : std::vector<int>());
  }
}

CString CFillingSteps::BuiltText() const { return "the DFA before minimisation; Right or Space marks round 0."; }

void CFillingSteps::BuiltAfter(int count, CAutomaton& built) const { ApplyInto<CDfa>(*this, count, built); }

CString CFillingSteps::Question(int i) const {
  if (i < 0 || i >= Rounds()) return CString();
  return "Your turn: which pairs does round " + std::to_string(i) + " mark" +
         (i == 0 ? CString(" (final against non-final)") : CString(" (a successor pair marked before)")) +
         "?  Click them in the table, then press Enter (none: just Enter).";
}
