// One interface for the constructions recorded step by step (the
// grammar-to-NFA construction, the subset construction and table filling),
// so that the window playing one back holds a single record and asks it the
// same questions whatever it records.
#pragma once

#include <utility>

#include "automata/Automaton.h"
#include "grammar/Types.h"

class CStepRecord {
 public:
  CStepRecord() = default;
  virtual ~CStepRecord() = default;
  CStepRecord(const CStepRecord&) = default;
  CStepRecord(CStepRecord&&) noexcept = default;
  CStepRecord& operator=(const CStepRecord&) = default;
  CStepRecord& operator=(CStepRecord&&) noexcept = default;

  // The number of steps.
  virtual int Count() const = 0;
  // What exists before the first step, and how to take it: the panel's
  // text at position 0.
  virtual CString BuiltText() const = 0;
  // The text of step i (0 .. Count() - 1): what it did.
  virtual CString Text(int i) const = 0;
  // `built` becomes the automaton after the first `count` steps (clamped to
  // 0 .. Count()); after all of them the finished automaton.
  virtual void BuiltAfter(int count, CAutomaton& built) const = 0;
  // The practice question of the step at position i, the one to be taken
  // next, with how to answer it; empty when that step asks none.
  virtual CString Question(int i) const = 0;

 protected:
  // BuiltAfter for a record whose Apply(count, Built&) fills its own kind
  // of automaton.
  template <typename Built, typename Record>
  static void ApplyInto(const Record& record, int count, CAutomaton& built) {
    Built part;
    record.Apply(count, part);
    built = std::move(part);
  }
};
