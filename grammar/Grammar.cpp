// The production list of a grammar and its linearity.
//
// A grammar is kept consistently right-linear or left-linear: every stored
// production's class equals the grammar's linearity or fits both.  The
// linearity stays undecided while only "fits both" productions are stored;
// the first right- or left-linear production fixes it, and only
// ResetLinearity (or replacing the whole grammar) undecides it again.
// Deleting productions never changes it, even when none of its kind remain.
//
// The list is a fixed array of MAX_PRODUCTIONS entries in order of entry.
// AddProduction refuses a production once the array is full, before looking
// at the text, so a full grammar answers every text the same way and is left
// untouched; nothing ever writes past the array.  Removal closes the gap by
// moving later entries forward (O(n)); entries past the count are stale and
// never read.  Copies take only the entries in use.
#include "grammar/Grammar.h"

#include <algorithm>
#include <cassert>

namespace {

const char kFull[] = "The grammar already holds 100 productions.";
const char kNotLinear[] = "Production should be right linear or left linear";
const char kMismatch[] = "Linearity of production does not match with linearity of grammar";

// The production count clamped to the array, for loops over it.
int UsedCount(int count) { return std::clamp(count, 0, MAX_PRODUCTIONS); }

}  // namespace

CGrammar::CGrammar(const CGrammar& other) : CGrammarBase() { *this = other; }

CGrammar& CGrammar::operator=(const CGrammar& other) {
  if (this == &other) {
    return *this;
  }
  m_nVariables = other.m_nVariables;
  std::copy(std::begin(other.m_variables), std::end(other.m_variables), std::begin(m_variables));
  m_nTerminals = other.m_nTerminals;
  std::copy(std::begin(other.m_terminals), std::end(other.m_terminals), std::begin(m_terminals));
  m_chStart = other.m_chStart;
  m_nProductions = other.m_nProductions;
  const int used = UsedCount(other.m_nProductions);
  for (int i = 0; i < used; ++i) {
    m_productions[i] = other.m_productions[i];
  }
  m_nLinearity = other.m_nLinearity;
  return *this;
}

bool CGrammar::AddProduction(const CString& text, CString& reason) {
  const int used = UsedCount(m_nProductions);
  if (used >= MAX_PRODUCTIONS) {
    reason = kFull;
    return false;
  }
  if (!CheckProduction(text, reason)) {
    return false;
  }
  CProduction production;
  production.SetFromText(text);
  const int cls = production.Classify();
  int linearity = m_nLinearity;
  if (linearity == LIN_NONE) {
    if (cls == LIN_NONE) {
      reason = kNotLinear;
      return false;
    }
    if (cls == LIN_RIGHT || cls == LIN_LEFT) {
      linearity = cls;
    }
  }
  if (cls != linearity && cls != LIN_BOTH) {
    reason = kMismatch;
    return false;
  }
  // Only now, with the production accepted, does the grammar change.
  m_nLinearity = linearity;
  m_productions[used] = production;
  m_nProductions = used + 1;
  return true;
}

bool CGrammar::DeleteProduction(const CString& text) {
  const CString wanted = RemoveBlanks(text);
  const int used = UsedCount(m_nProductions);
  for (int i = 0; i < used; ++i) {
    if (m_productions[i].GetText() == wanted) {
      RemoveProductionAt(i);
      return true;
    }
  }
  return false;
}

void CGrammar::RemoveProductionAt(int index) {
  const int used = UsedCount(m_nProductions);
  if (index < 0 || index >= used) {
    return;  // no such production: nothing to remove
  }
  // Invariant: entries [index, i) already hold their successors.
  for (int i = index; i + 1 < used; ++i) {
    m_productions[i] = m_productions[i + 1];
  }
  m_nProductions = used - 1;
}

void CGrammar::ResetLinearity() {
  if (m_nLinearity == LIN_NONE) {
    return;
  }
  const int used = UsedCount(m_nProductions);
  // Invariant: entries [0, kept) are the productions seen so far that are
  // not of the grammar's linearity, in their original order.
  int kept = 0;
  for (int i = 0; i < used; ++i) {
    if (m_productions[i].Classify() != m_nLinearity) {
      if (kept != i) {
        m_productions[kept] = m_productions[i];
      }
      ++kept;
    }
  }
  assert(kept <= used);
  m_nProductions = kept;
  m_nLinearity = LIN_NONE;
}
