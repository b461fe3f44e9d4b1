// A regular grammar G=(V,T,S,P) without its linearity.
#pragma once

#include "grammar/Production.h"

class CGrammarBase : public CObject {
 public:
  int m_nVariables = 0;                        // variables in use
  char m_variables[MAX_SYMBOLS] = {};          // in order of entry, no duplicates
  int m_nTerminals = 0;                        // terminals in use
  char m_terminals[MAX_SYMBOLS] = {};          // in order of entry, no duplicates
  char m_chStart = EMPTY_SYMBOL;               // start variable; '@' while none chosen
  int m_nProductions = 0;                      // productions in use
  CProduction m_productions[MAX_PRODUCTIONS];  // entries from m_nProductions on are unused

  CGrammarBase() = default;
  ~CGrammarBase() override = default;

  // False for anything but a capital letter; true (and nothing added) for a
  // variable already present.
  bool AddVariable(char c);
  // The same for small letters and the terminals.
  bool AddTerminal(char c);
  // Sets the start variable when `c` is one of the variables.
  bool SetStart(char c);

  char GetStart() const { return m_chStart; }
  char GetVariable(int i) const { return m_variables[i]; }
  char GetTerminal(int i) const { return m_terminals[i]; }
  CString GetProduction(int i) const { return m_productions[i].GetText(); }
};
