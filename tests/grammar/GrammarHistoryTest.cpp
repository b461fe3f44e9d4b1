// The undo history on its own: order of steps, names, the bound, Redo
// emptied by a new step, and saves passed on to the kept states of a file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grammar/GrammarFile.h"
#include "grammar/GrammarHistory.h"

namespace {

// A state told apart by its grammar's one production "S->" + letters and
// its file.
CGrammarSnapshot State(const CString& letters, const CString& path = CString()) {
  // Builds a grammar with variable S, each letter as a terminal and start S, whose one production
  // is "S->" followed by the letters; repeated letters, as in "current", are fine because
  // AddTerminal accepts a duplicate without storing it twice.
  CGrammarSnapshot s;
  s.m_grammar.AddVariable('S');
  for (char c : letters) s.m_grammar.AddTerminal(c);
  s.m_grammar.SetStart('S');
  CString reason;
  // A refused production fails the calling test and prints the reason, so every state used below
  // is known to be well formed.
  EXPECT_TRUE(s.m_grammar.AddProduction("S->" + letters, reason)) << reason;
  s.m_strPathName = path;
  return s;
}

// Drops the three characters "S->" of the first production, so State("ab") gives back "ab"; this
// relies on the stored text holding no blanks.
CString Letters(const CGrammarSnapshot& s) { return s.m_grammar.GetProduction(0).substr(3); }

TEST(GrammarHistoryTest, UndoAndRedoWalkTheStepsInOrderWithTheirNames) {
  CGrammarHistory history;
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.UndoName(), "");
  history.Record("Open", State("a"));
  history.Record("Edit", State("ab"));
  // The working state is now "abc".
  EXPECT_EQ(history.UndoName(), "Edit");
  // Undo takes the working state and returns the newest recorded one, keeping the state passed in
  // for Redo, which is why the second Redo below gives back "abc".
  CGrammarSnapshot s = history.Undo(State("abc"));
  EXPECT_EQ(Letters(s), "ab");
  EXPECT_EQ(history.UndoName(), "Open");
  EXPECT_EQ(history.RedoName(), "Edit");
  s = history.Undo(s);
  EXPECT_EQ(Letters(s), "a");
  EXPECT_FALSE(history.CanUndo());
  // RedoName follows the last undone step: after undoing "Open" it names "Open", not "Edit".
  EXPECT_EQ(history.RedoName(), "Open");
  s = history.Redo(s);
  EXPECT_EQ(Letters(s), "ab");
  s = history.Redo(s);
  EXPECT_EQ(Letters(s), "abc");
  EXPECT_FALSE(history.CanRedo());
  // After both Redo calls the two steps are back on the undo list.
  EXPECT_EQ(history.UndoCount(), 2);
}

TEST(GrammarHistoryTest, ANewStepEmptiesRedo) {
  CGrammarHistory history;
  history.Record("Open", State("a"));
  const CGrammarSnapshot s = history.Undo(State("ab"));
  ASSERT_TRUE(history.CanRedo());
  history.Record("Edit", s);
  // Recording after an Undo drops the redo list, so the state "ab" handed to Undo can no longer be
  // reached.
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.UndoName(), "Edit");
}

TEST(GrammarHistoryTest, KeepsTheNewestStepsUpToItsBound) {
  for (int bound : {1, 3, MAX_UNDO_STEPS}) {
    CGrammarHistory history(bound);
    // Twenty steps beyond the bound, so the oldest twenty must be dropped; for bound 3, steps 0 to
    // 22 are made and only 20, 21 and 22 remain.
    const int made = bound + 20;
    CString letters;
    for (int i = 0; i < made; ++i) {
      // The letter wraps at 26 so it stays a lowercase terminal, and step i's production holds i +
      // 1 letters.
      letters += static_cast<char>('a' + i % 26);
      history.Record("Step " + std::to_string(i), State(letters));
    }
    EXPECT_EQ(history.UndoCount(), bound);
    CGrammarSnapshot s = State("current");
    for (int i = made - 1; i >= made - bound; --i) {
      ASSERT_TRUE(history.CanUndo());
      EXPECT_EQ(history.UndoName(), "Step " + std::to_string(i));
      s = history.Undo(s);
      EXPECT_EQ(static_cast<int>(Letters(s).size()), i + 1);
    }
    EXPECT_FALSE(history.CanUndo());
    // Each Undo put the state it was given on the redo list, so that list holds one state per
    // undone step.
    EXPECT_EQ(history.RedoCount(), bound);
  }
  EXPECT_GE(MAX_UNDO_STEPS, 100);
}

TEST(GrammarHistoryTest, ASaveReachesEveryKeptStateOfThatFileOnly) {
  CGrammarHistory history;
  history.Record("Open", State("a", "/x/one.grammar"));
  history.Record("Open", State("b", "/x/two.grammar"));
  history.Record("Edit", State("c", "/x/one.grammar"));
  const CGrammar saved = State("zz").m_grammar;
  history.NoteSaved("/x/one.grammar", saved);
  // Undo(d) gives the "c" state of one.grammar, Undo(c) the "b" state of two.grammar, and Undo(b)
  // the "a" state of one.grammar; only the one.grammar states carry the saved grammar.
  CGrammarSnapshot s = history.Undo(State("d", "/x/one.grammar"));
  EXPECT_TRUE(SameGrammar(s.m_grammarSaved, saved));
  s = history.Undo(s);
  EXPECT_EQ(s.m_strPathName, "/x/two.grammar");
  // A default snapshot's saved grammar has no productions, showing that NoteSaved left the
  // two.grammar state alone.
  EXPECT_EQ(s.m_grammarSaved.GetProductionCount(), 0);
  s = history.Undo(s);
  EXPECT_TRUE(SameGrammar(s.m_grammarSaved, saved));
  // The states Undo handed to Redo learn of saves too.
  history.NoteSaved("/x/two.grammar", saved);
  // Redo hands back the "b" state of two.grammar, which was already on the redo list when
  // NoteSaved was called.
  s = history.Redo(s);
  EXPECT_EQ(s.m_strPathName, "/x/two.grammar");
  EXPECT_TRUE(SameGrammar(s.m_grammarSaved, saved));
}

TEST(GrammarHistoryTest, ClearForgetsBothLists) {
  CGrammarHistory history;
  history.Record("Open", State("a"));
  history.Record("Edit", State("b"));
  history.Undo(State("c"));
  history.Clear();
  EXPECT_FALSE(history.CanUndo());
  EXPECT_FALSE(history.CanRedo());
}

}  // namespace
