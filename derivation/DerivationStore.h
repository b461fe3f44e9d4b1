// What the derivation search learnt, kept after the search for the derivations
// it found: for every (variable, string) pair it resolved, the first
// production of the pair's first derivation and the number of steps of that
// derivation.  The string the pair's variable hands on is not stored: it is
// the string less the characters the production cuts off its front or back,
// found by following the links from each string to its tail and head.  A
// derivation is therefore two bytes per step, each step leading to the entry
// of its rest, and a hundred thousand derivations that are mostly each
// other's rests share their steps.  The production texts are made only when
// someone asks for them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "grammar/Types.h"

class CDerivationStore {
 public:
  // One entry per (string, variable) pair, two bytes: the outcome in the
  // low 7 bits (kUnknown, kFails, or a success by production p, stored as
  // p + kFirstProduction) and, beside a success, the derivation's number of
  // steps in the upper 9.  A derivation in the substring run has at most 301
  // steps; a longer one saturates at kMaxSteps and is counted by walking.
  static constexpr std::uint8_t kUnknown = 0;
  static constexpr std::uint8_t kFails = 1;
  static constexpr int kFirstProduction = 2;
  static constexpr int kOutcomeBits = 7;
  static_assert(MAX_PRODUCTIONS + kFirstProduction <= 1 << kOutcomeBits, "a production index must fit an outcome");
  static constexpr int kMaxSteps = (1 << (16 - kOutcomeBits)) - 1;
  static std::uint8_t Success(int production) { return static_cast<std::uint8_t>(production + kFirstProduction); }
  static bool IsSuccess(std::uint8_t outcome) { return outcome >= kFirstProduction; }
  static int ProductionOf(std::uint8_t outcome) { return outcome - kFirstProduction; }
  // A link not looked up yet.
  static constexpr std::int64_t kNoLink = -2;

  // m_entries[string * m_nVariables + variable]; variables by compact index.
  std::vector<std::uint16_t> m_entries;
  int m_nVariables = 0;
  // Per string: the string one character shorter at the front (tail) and at
  // the back (head), or kNoLink.  Every string a success hands on is reached
  // from it through links the search has set.
  std::vector<std::int64_t> m_tail;
  std::vector<std::int64_t> m_head;
  // Per production: its text (CProduction::GetText), the compact index of
  // the variable it hands the rest on to (-1 when it has none: it completes
  // the string), and the characters it cuts off the front and the back of
  // the string when it hands on.
  std::vector<CString> m_productionTexts;
  std::vector<int> m_nextVariable;
  std::vector<int> m_cutFront;
  std::vector<int> m_cutBack;

  std::size_t Index(std::int64_t piece, int variable) const {
    return static_cast<std::size_t>(piece) * static_cast<std::size_t>(m_nVariables) +
           static_cast<std::size_t>(variable);
  }
  static std::uint8_t OutcomeOf(std::uint16_t entry) {
    return static_cast<std::uint8_t>(entry & ((1 << kOutcomeBits) - 1));
  }
  static int StepsOf(std::uint16_t entry) { return entry >> kOutcomeBits; }
  std::uint16_t EntryAt(std::int64_t piece, int variable) const { return m_entries[Index(piece, variable)]; }
  std::uint8_t OutcomeAt(std::int64_t piece, int variable) const { return OutcomeOf(EntryAt(piece, variable)); }
  int StepsAt(std::int64_t piece, int variable) const { return StepsOf(EntryAt(piece, variable)); }
  void SetFails(std::int64_t piece, int variable) { m_entries[Index(piece, variable)] = kFails; }
  void SetSuccess(std::int64_t piece, int variable, int production, int steps) {
    m_entries[Index(piece, variable)] =
        static_cast<std::uint16_t>(Success(production) | std::min(steps, kMaxSteps) << kOutcomeBits);
  }
  // The string a success of `production` on `piece` hands on; the links it
  // follows must be set.
  std::int64_t RestOf(std::int64_t piece, int production) const;

  // The productions of the derivation of `piece` from `variable`, which must
  // be a resolved success, appended to `path` in order.
  void AppendPath(std::int64_t piece, int variable, std::vector<int>& path) const;
  // Its number of steps.
  int CountSteps(std::int64_t piece, int variable) const;

 private:
  // Walks the derivation of `piece` from `variable`: visit(piece, variable,
  // production) for each step in order, while it returns true.
  template <typename Visit>
  void Walk(std::int64_t piece, int variable, Visit visit) const {
    // Invariant: (piece, variable) is the pair the walk has reached.
    while (piece >= 0 && variable >= 0) {
      const std::uint8_t outcome = OutcomeAt(piece, variable);
      if (!IsSuccess(outcome)) {
        return;
      }
      const int production = ProductionOf(outcome);
      if (!visit(piece, variable, production)) {
        return;
      }
      variable = m_nextVariable[static_cast<std::size_t>(production)];
      if (variable >= 0) {
        piece = RestOf(piece, production);
      }
    }
  }
};
