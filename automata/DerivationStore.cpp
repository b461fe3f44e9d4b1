// Following a derivation through the store: each entry names its production
// and the entry of its rest, so a walk costs one step per production.  Every
// non-completing step shortens the string, so a walk ends.
#include "automata/DerivationStore.h"

void CDerivationStore::AppendPath(std::int64_t piece, int variable, std::vector<int>& path) const {
  while (piece >= 0 && variable >= 0) {
    const std::int64_t entry = At(piece, variable);
    if (entry < 0) {
      return;
    }
    const int production = ProductionOf(entry);
    path.push_back(production);
    piece = RestOf(entry);
    variable = m_nextVariable[static_cast<std::size_t>(production)];
  }
}

int CDerivationStore::CountSteps(std::int64_t piece, int variable) const {
  int steps = 0;
  while (piece >= 0 && variable >= 0) {
    const std::int64_t entry = At(piece, variable);
    if (entry < 0) {
      break;
    }
    if (StepsOf(entry) < kMaxSteps) {
      return steps + static_cast<int>(StepsOf(entry));
    }
    ++steps;
    piece = RestOf(entry);
    variable = m_nextVariable[static_cast<std::size_t>(ProductionOf(entry))];
  }
  return steps;
}
