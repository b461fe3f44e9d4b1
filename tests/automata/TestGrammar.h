// Grammars for the automata tests, built through the grammar's own
// operations, so every grammar here is one the dialogs could have made.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "automata/Nfa.h"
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

// A grammar and the text form expected of what is built from it.
struct GrammarCase {
  const char* title;
  const char* variables;
  const char* terminals;
  char start;
  std::vector<std::string> productions;
  const char* expected;
};

// The NFA of the case's grammar.
inline CNfa NfaOf(const GrammarCase& c) {
  CNfa nfa;
  MakeGrammar(c.variables, c.terminals, c.start, c.productions).BuildNfa(nfa);
  return nfa;
}
