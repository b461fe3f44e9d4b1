// Grammars for the automata tests, built through the grammar's own
// operations, so every grammar here is one the dialogs could have made.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grammar/Grammar.h"

// Variables and terminals in order of entry; `start` '@' leaves the start
// variable unchosen.  A refused production fails the calling test.
inline CGrammar MakeGrammar(const std::string& variables, const std::string& terminals, char start,
                            const std::vector<std::string>& productions) {
  CGrammar grammar;
  for (char v : variables) {
    EXPECT_TRUE(grammar.AddVariable(v)) << v;
  }
  for (char t : terminals) {
    EXPECT_TRUE(grammar.AddTerminal(t)) << t;
  }
  if (start != EMPTY_SYMBOL) {
    EXPECT_TRUE(grammar.SetStart(start)) << start;
  }
  for (const std::string& text : productions) {
    CString reason;
    EXPECT_TRUE(grammar.AddProduction(text, reason)) << text << ": " << reason;
  }
  return grammar;
}
