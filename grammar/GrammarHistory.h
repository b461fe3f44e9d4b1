// The undo history of the working grammar: a bounded list of earlier states,
// each under the name of the command that left it ("Open", "Edit"), and the
// list of states that Undo stepped back from, for Redo.
//
// A state is the grammar together with the file it belongs to, because Open
// and New change both: undoing an Open must give back the earlier file's
// name as well as its grammar, or Save would write the earlier grammar over
// the newer file.  Each state also keeps what its file held when last
// opened or saved, so that coming back to a state whose grammar is the
// saved one clears the unsaved mark; a later save of the same file is
// passed on to every kept state of that file (NoteSaved).
#pragma once

#include <deque>
#include <vector>

#include "grammar/Grammar.h"

// Undo keeps at least this many steps; older ones are dropped.
constexpr int MAX_UNDO_STEPS = 100;

struct CGrammarSnapshot {
  CGrammar m_grammar;
  CString m_strPathName;    // the file the grammar belongs to; empty: none
  CString m_strFileHeader;  // that file's opening comment lines
  CGrammar m_grammarSaved;  // what that file held as last opened or saved (empty: no file)
};

class CGrammarHistory {
 public:
  explicit CGrammarHistory(int maxSteps = MAX_UNDO_STEPS);

  // A command named `name` is about to replace the state `before`: it is
  // kept for Undo, the oldest step going when the list is full, and the
  // Redo list is emptied (it led away from `before`).
  void Record(const CString& name, const CGrammarSnapshot& before);

  bool CanUndo() const { return !m_undo.empty(); }
  bool CanRedo() const { return !m_redo.empty(); }
  // The name of the step Undo (Redo) would take back (do again); empty
  // when there is none.
  CString UndoName() const;
  CString RedoName() const;
  int UndoCount() const { return static_cast<int>(m_undo.size()); }
  int RedoCount() const { return static_cast<int>(m_redo.size()); }

  // Steps back: `current` goes to the Redo list under the step's name, and
  // the state to return to comes back.  Only when CanUndo().
  CGrammarSnapshot Undo(const CGrammarSnapshot& current);
  // Steps forward again: `current` goes back to the Undo list, and the state
  // that Undo left comes back.  Only when CanRedo().
  CGrammarSnapshot Redo(const CGrammarSnapshot& current);

  // The file `path` now holds `grammar`: every kept state of that file
  // learns it.
  void NoteSaved(const CString& path, const CGrammar& grammar);

  void Clear();

 private:
  struct CStep {
    CString m_strName;
    CGrammarSnapshot m_state;
  };
  int m_nMaxSteps;
  std::deque<CStep> m_undo;   // oldest first
  std::vector<CStep> m_redo;  // the step Redo takes next is last
};
