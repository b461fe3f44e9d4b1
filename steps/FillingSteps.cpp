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
// Where it departs from the textbook: a missing transition leads to the
// implicit dead state (non-final, looping on every symbol, never drawn or
// merged).  A state is told apart from it exactly when the state can reach a
// final state, which the recording knows from the start (a backward search
// from the final states); so a pair whose successors are such a state and
// no state is marked in round 1.  That keeps every round about the pairs
// the table shows.  Minimize itself finds its classes by partition
// refinement; the classes are the same (tests compare them), only the way
// to them is the one a student learns.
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
// successor table) are told apart: one missing and the other a live state,
// or two states that `told` says are told apart.  -1 when there is none.
template <typename Live, typename Told>
int LowestReason(const int* sp, const int* sq, int symbols, Live live, Told told) {
  for (int c = 0; c < symbols; ++c) {
    if (sp[c] == sq[c]) {
      continue;
    }
    if (sp[c] == CFillingSteps::NO_STATE || sq[c] == CFillingSteps::NO_STATE
            ? live(sp[c] == CFillingSteps::NO_STATE ? sq[c] : sp[c])
            : told(sp[c], sq[c])) {
      return c;
    }
  }
  return -1;
}

}  // namespace

CFillingSteps CFillingSteps::Record(const CDfa& dfa) {
  CFillingSteps steps;
  steps.m_dfa = dfa;
  const int n = std::clamp(dfa.m_nStates, 0, static_cast<int>(dfa.m_states.size()));
  const int symbols = std::clamp(dfa.m_nSymbols, 0, static_cast<int>(dfa.m_symbols.size()));
  steps.m_nStates = n;
  steps.m_nSymbols = symbols;
  steps.m_successors = dfa.SuccessorTable();
  const CPairLists lists(n, symbols, steps.m_successors);

  // The states that reach a final state, found backwards from the finals.
  std::vector<char> final(static_cast<std::size_t>(n), 0);
  for (int p = 0; p < n; ++p)
    final[static_cast<std::size_t>(p)] = dfa.m_states[static_cast<std::size_t>(p)].m_bFinal ? 1 : 0;
  steps.m_live = lists.ReachFinal(final);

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
      if (dfa.m_states[static_cast<std::size_t>(p)].m_bFinal != dfa.m_states[static_cast<std::size_t>(q)].m_bFinal) {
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
    return LowestReason(
        steps.Row(p), steps.Row(q), symbols, [&](int x) { return steps.IsLive(x); },
        [&](int x, int y) { return final[static_cast<std::size_t>(x)] != final[static_cast<std::size_t>(y)]; });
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
  // class is its lowest state and the unmarked states after it.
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
    if (members.size() > 1) {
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
  return LowestReason(
      Row(p), Row(q), m_nSymbols, [&](int x) { return IsLive(x); },
      [&](int x, int y) { return m_round[Index(x, y)] >= 0 && m_round[Index(x, y)] < round; });
}

CFillingSteps::Step CFillingSteps::GetStep(int i) const {
  Step step;
  if (i < Rounds()) {
    step.index = std::max(i, 0);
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
    name += (name.empty() ? "" : "+") + Name(p);
  }
  return name;
}

CString CFillingSteps::Name(int p) const {
  return p == NO_STATE ? CString("no state") : m_dfa.m_states[static_cast<std::size_t>(p)].m_strName;
}

CString CFillingSteps::PairText(int p, int q) const { return "(" + Name(p) + ", " + Name(q) + ")"; }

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
    const bool pFinal = m_dfa.m_states[static_cast<std::size_t>(p)].m_bFinal;
    return pair + " is marked in round 0: " + Name(pFinal ? p : q) + " is final and " + Name(pFinal ? q : p) +
           " is not";
  }
  const int c = ReasonSymbol(p, q);
  const auto [sp, sq] = ReasonPair(p, q);
  CString text = pair + " is marked in round " + std::to_string(round) + ": on " +
                 CString(1, m_dfa.m_symbols[static_cast<std::size_t>(c)]) + " they go to " + PairText(sp, sq);
  if (sp == NO_STATE || sq == NO_STATE) {
    return text + ", and " + Name(sp == NO_STATE ? sq : sp) + " can reach a final state, no state cannot";
  }
  return text + ", marked in round " + std::to_string(MarkedIn(sp, sq));
}

CString CFillingSteps::Text(int i) const {
  if (i < 0 || i >= Count()) {
    return "";
  }
  const Step step = GetStep(i);
  if (step.kind == STEP_MERGE) {
    const std::vector<int>& members = m_classes[static_cast<std::size_t>(step.index)];
    CString names;
    for (std::size_t k = 0; k < members.size(); ++k) {
      names += (k == 0 ? "" : k + 1 == members.size() ? " and " : ", ") + Name(members[k]);
    }
    return names + " are equivalent: merged into " + MergedName(step.index);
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
           (m_classes.empty() ? CString("no two states are equivalent")
                              : CString("the unmarked pairs are equivalent states"));
  }
  // At most this many pairs are spelled out; a round of thousands is
  // summed up.
  constexpr std::size_t kShown = 12;
  CString text = round + (step.index == 0 ? " marks final against non-final: "
                                          : " marks the pairs whose successors on some symbol are marked: ");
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
  const int merges = std::max(count - Rounds(), 0);
  if (merges > 0) {
    dfa.MergeClasses(std::vector<std::vector<int>>(m_classes.begin(), m_classes.begin() + merges));
  }
}
