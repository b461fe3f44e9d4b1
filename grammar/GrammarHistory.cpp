// The undo history: two stacks of whole states.  A state is a full copy of
// the grammar (at most 100 productions), so a step costs a few kilobytes and
// a hundred of them well under a megabyte; copying one is far cheaper than
// the windows rebuilt after it, and whole copies cannot drift from the
// commands the way recorded differences could.  Invariant: the Undo list
// never holds more than m_nMaxSteps steps; the Redo list holds only steps
// that came from it, so never more either.
#include "grammar/GrammarHistory.h"

#include <algorithm>
#include <utility>

CGrammarHistory::CGrammarHistory(int maxSteps) : m_nMaxSteps(std::max(1, maxSteps)) {}

void CGrammarHistory::Record(const CString& name, const CGrammarSnapshot& before) {
  m_undo.push_back(CStep{name, before});
  while (static_cast<int>(m_undo.size()) > m_nMaxSteps) m_undo.pop_front();
  m_redo.clear();
}

CString CGrammarHistory::UndoName() const { return m_undo.empty() ? CString() : m_undo.back().m_strName; }

CString CGrammarHistory::RedoName() const { return m_redo.empty() ? CString() : m_redo.back().m_strName; }

CGrammarSnapshot CGrammarHistory::Undo(const CGrammarSnapshot& current) {
  CStep step = std::move(m_undo.back());
  m_undo.pop_back();
  m_redo.push_back(CStep{step.m_strName, current});
  return std::move(step.m_state);
}

CGrammarSnapshot CGrammarHistory::Redo(const CGrammarSnapshot& current) {
  CStep step = std::move(m_redo.back());
  m_redo.pop_back();
  m_undo.push_back(CStep{step.m_strName, current});
  return std::move(step.m_state);
}

void CGrammarHistory::NoteSaved(const CString& path, const CGrammar& grammar) {
  if (path.empty()) return;
  for (CStep& step : m_undo) {
    if (step.m_state.m_strPathName == path) step.m_state.m_grammarSaved = grammar;
  }
  for (CStep& step : m_redo) {
    if (step.m_state.m_strPathName == path) step.m_state.m_grammarSaved = grammar;
  }
}

void CGrammarHistory::Clear() {
  m_undo.clear();
  m_redo.clear();
}
