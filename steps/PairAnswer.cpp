// Judging the pairs a student marks in one round of table filling.
//
// The answer is the set of pairs new in that round.  Every pair is checked
// first (two distinct states of the table), so a stray click gives a hint
// and no verdict.  A wrong pair is explained before a missing one: marked in
// an earlier round already, not markable yet (no successor pair is marked
// before this round), or never marked at all (equivalent states).  Cost:
// the round's pairs plus the answer's, sorted.
#include "steps/PairAnswer.h"

#include <algorithm>
#include <iterator>
#include <string>

CPairAnswer::Verdict CPairAnswer::Judge(const CFillingSteps& steps, int round, const std::vector<Pair>& marked) {
  Verdict verdict;
  if (round < 0 || round >= steps.Rounds()) {
    verdict.hint = "There is no round " + std::to_string(round) + " to answer.";
    return verdict;
  }
  std::vector<Pair> answer;
  answer.reserve(marked.size());
  for (const auto& [p, q] : marked) {
    if (p == q || p < 0 || q < 0 || p >= steps.States() || q >= steps.States()) {
      verdict.hint = "(" + std::to_string(p) + ", " + std::to_string(q) +
                     ") is no pair of the table: a pair holds two different states of the DFA.";
      return verdict;
    }
    answer.emplace_back(std::min(p, q), std::max(p, q));
  }
  // Table order: by higher position, then lower, as MarkedPairs gives them.
  const auto tableOrder = [](const Pair& a, const Pair& b) {
    return a.second != b.second ? a.second < b.second : a.first < b.first;
  };
  std::sort(answer.begin(), answer.end(), tableOrder);
  answer.erase(std::unique(answer.begin(), answer.end()), answer.end());
  const std::vector<Pair> expected = steps.MarkedPairs(round);
  std::set_difference(expected.begin(), expected.end(), answer.begin(), answer.end(),
                      std::back_inserter(verdict.missing), tableOrder);
  std::set_difference(answer.begin(), answer.end(), expected.begin(), expected.end(), std::back_inserter(verdict.wrong),
                      tableOrder);
  verdict.judged = true;
  verdict.right = verdict.missing.empty() && verdict.wrong.empty();
  if (!verdict.wrong.empty()) {
    const auto [p, q] = verdict.wrong.front();
    const int when = steps.MarkedIn(p, q);
    const CString pair = steps.PairText(p, q);
    if (when >= 0 && when < round) {
      verdict.hint = pair + " was marked in round " + std::to_string(when) + " already.";
    } else if (when > round) {
      // Round 0 marks by the final flags alone; later rounds by successors.
      const CString why = round > 0          ? CString("none of its successor pairs is marked in an earlier round")
                          : steps.IsFinal(p) ? CString("both states are final")
                                             : CString("neither state is final");
      verdict.hint = pair + " is not marked in round " + std::to_string(round) + ": " + why +
                     "; it is marked in round " + std::to_string(when) + ".";
    } else {
      verdict.hint = steps.ReasonText(p, q) + ".";
    }
  } else if (!verdict.missing.empty()) {
    const auto [p, q] = verdict.missing.front();
    verdict.hint = "Missing: " + steps.ReasonText(p, q) + ".";
  }
  return verdict;
}
