// Helpers shared by the substring tests: grammars built through the model's
// own operations, and a replay of a derivation.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "grammar/Grammar.h"

// A grammar with the given productions; its variables and terminals are the
// letters the productions use (in order of appearance) and its start variable
// is the first production's left side.
inline CGrammar MakeGrammar(std::initializer_list<const char*> productions) {
  CGrammar grammar;
  for (const char* text : productions) {
    for (const char* c = text; *c != '\0'; ++c) {
      grammar.AddVariable(*c);
      grammar.AddTerminal(*c);
    }
  }
  if (productions.size() > 0) {
    grammar.SetStart(**productions.begin());
  }
  for (const char* text : productions) {
    CString reason;
    EXPECT_TRUE(grammar.AddProduction(text, reason)) << text << ": " << reason;
  }
  return grammar;
}

// Applies productions path[0 .. depth] to the start variable and returns the
// string they produce, or "<bad>" when a production does not rewrite the
// variable of the sentential form.
inline CString Replay(const CGrammar& grammar, int depth, const std::vector<int>& path) {
  CString form(1, grammar.GetStart());
  for (int k = 0; k <= depth; ++k) {
    const CProduction& p = grammar.m_productions[path.at(static_cast<std::size_t>(k))];
    const CString::size_type at = form.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    if (at == CString::npos || p.GetLeft() != form.substr(at, 1)) {
      return "<bad>";
    }
    form.replace(at, 1, p.GetRight() == "@" ? CString() : p.GetRight());
  }
  return form;
}

// The production texts of path[0 .. depth].
inline std::vector<CString> StepTexts(const CGrammar& grammar, int depth, const std::vector<int>& path) {
  std::vector<CString> texts;
  for (int k = 0; k <= depth; ++k) {
    texts.push_back(grammar.GetProduction(path.at(static_cast<std::size_t>(k))));
  }
  return texts;
}
