// The grammar record with its linearity, and everything needed to build,
// check and change one: include this header to get the whole grammar model.
// The record is defined in Grammar.cpp; BuildNfa and BuildDfa run in
// automata/construct/ (GrammarToNfa.cpp, GrammarToDfa.cpp), Derives and
// DeriveFrom in derivation/ (GrammarDerives.cpp), layers above this one.
#pragma once

#include <vector>

#include "grammar/GrammarBase.h"
#include "grammar/Production.h"
#include "grammar/ProductionParser.h"
#include "grammar/Types.h"

class CDfa;
class CNfa;

class CGrammar : public CGrammarBase {
 public:
  int m_nLinearity = LIN_NONE;  // LIN_NONE, LIN_RIGHT or LIN_LEFT

  CGrammar() = default;
  CGrammar(const CGrammar& other);
  CGrammar& operator=(const CGrammar& other);
  ~CGrammar() override = default;

  int GetVariableCount() const { return m_nVariables; }
  int GetTerminalCount() const { return m_nTerminals; }
  int GetProductionCount() const { return m_nProductions; }
  int GetLinearity() const { return m_nLinearity; }

  // Checks `text` and appends it as a production, fixing the grammar's
  // linearity with the first production that decides it.  On refusal returns
  // false with the reason, and the grammar is unchanged.  A grammar that
  // already holds MAX_PRODUCTIONS productions refuses every text with
  // "The grammar already holds 100 productions."
  bool AddProduction(const CString& text, CString& reason);
  // Removes the first production whose text equals `text` (blanks ignored).
  // The linearity stays as it is.
  bool DeleteProduction(const CString& text);
  // Removes the production at `index`, closing the gap; an index outside the
  // list is ignored.  The linearity stays as it is.
  void RemoveProductionAt(int index);
  // Removes every production of the grammar's linearity and undecides it.
  void ResetLinearity();

  // Fills a new, empty NFA with the automaton of this right-linear grammar.
  void BuildNfa(CNfa& nfa) const;
  // Fills a new, empty DFA with exactly what BuildNfa followed by ToDfa
  // gives (states, order, transitions, the truncation and its result), without
  // making the NFA's records.
  bool BuildDfa(CDfa& dfa) const;

  // Searches a derivation of `text` from the start variable.  On success
  // `depth` is the index of the last step and path[0 .. depth] the indexes of
  // the productions used: the first derivation in depth-first order, with
  // productions tried in grammar order.
  bool Derives(const CString& text, int& depth, std::vector<int>& path) const;
  // The same from `variable`; `depth` on entry is the index of the step to fill.
  bool DeriveFrom(const CString& rest, int& depth, std::vector<int>& path, char variable) const;
};
