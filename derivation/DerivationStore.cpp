// Following a derivation through the store: each entry names its production,
// whose cut leads through the tail and head links to the entry of its rest,
// so a walk costs one step per production and one link per character cut.
// Every non-completing step shortens the string, so a walk ends.
#include "derivation/DerivationStore.h"

std::int64_t CDerivationStore::RestOf(std::int64_t piece, int production) const {
  const auto p = static_cast<std::size_t>(production);
  for (int front = m_cutFront[p]; front > 0 && piece >= 0; --front) {
    piece = m_tail[static_cast<std::size_t>(piece)];
  }
  for (int back = m_cutBack[p]; back > 0 && piece >= 0; --back) {
    piece = m_head[static_cast<std::size_t>(piece)];
  }
  return piece;
}

void CDerivationStore::AppendPath(std::int64_t piece, int variable, std::vector<int>& path) const {
  Walk(piece, variable, [&](std::int64_t, int, int production) {
    path.push_back(production);
    return true;
  });
}

int CDerivationStore::CountSteps(std::int64_t piece, int variable) const {
  int steps = 0;
  // A count below the saturation value is exact: the walk stops there.
  Walk(piece, variable, [&](std::int64_t at, int from, int) {
    if (StepsAt(at, from) < kMaxSteps) {
      steps += StepsAt(at, from);
      return false;
    }
    ++steps;
    return true;
  });
  return steps;
}
