// What the derivation search learnt, kept after the search for the derivations
// it found: for every (variable, string) pair it resolved, the first
// production of the pair's first derivation and the string the pair's
// variable hands on.  A derivation is therefore one entry per step, each
// linked to the entry of its rest, and a hundred thousand derivations that
// are mostly each other's rests share their steps.  The production texts are
// made only when someone asks for them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "grammar/Types.h"

class CDerivationStore {
 public:
  // One entry per (string, variable) pair: kUnknown, kFails, or a success
  // packed by Success().
  static constexpr std::int64_t kUnknown = -1;
  static constexpr std::int64_t kFails = -2;
  // A success by `production`, completing the string (rest -1) or handing
  // string `rest` on to the production's variable, in `steps` steps in all:
  // bits 0-7 the production, 8-31 the steps (saturating), 32-63 rest + 1.
  static std::int64_t Success(int production, std::int64_t rest, std::int64_t steps) {
    return production | std::min<std::int64_t>(steps, kMaxSteps) << 8 | (rest + 1) << 32;
  }
  static int ProductionOf(std::int64_t entry) { return static_cast<int>(entry & 0xff); }
  static std::int64_t RestOf(std::int64_t entry) { return (entry >> 32) - 1; }
  static std::int64_t StepsOf(std::int64_t entry) { return entry >> 8 & kMaxSteps; }
  static constexpr std::int64_t kMaxSteps = (std::int64_t{1} << 24) - 1;

  // m_entries[string * m_nVariables + variable]; variables by compact index.
  std::vector<std::int64_t> m_entries;
  int m_nVariables = 0;
  // Per production: its text (CProduction::GetText) and the compact index of
  // the variable it hands the rest on to (-1 when it has none).
  std::vector<CString> m_productionTexts;
  std::vector<int> m_nextVariable;

  std::int64_t& At(std::int64_t piece, int variable) {
    return m_entries[static_cast<std::size_t>(piece) * static_cast<std::size_t>(m_nVariables) +
                     static_cast<std::size_t>(variable)];
  }
  std::int64_t At(std::int64_t piece, int variable) const {
    return m_entries[static_cast<std::size_t>(piece) * static_cast<std::size_t>(m_nVariables) +
                     static_cast<std::size_t>(variable)];
  }

  // The productions of the derivation of `piece` from `variable`, which must
  // be a resolved success, appended to `path` in order.
  void AppendPath(std::int64_t piece, int variable, std::vector<int>& path) const;
  // Its number of steps.
  int CountSteps(std::int64_t piece, int variable) const;
};
