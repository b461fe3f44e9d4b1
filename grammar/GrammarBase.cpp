// The symbol sets and the start variable of a grammar.
//
// Variables and terminals are kept in order of entry without duplicates, so
// each set holds at most 26 letters and the 100-entry arrays cannot fill; the
// append still checks the room, so a count written from outside cannot make
// it write past the array.
#include "grammar/GrammarBase.h"

namespace {

// Appends `c` to symbols[0 .. count) unless it is already there.
bool AddSymbol(char c, char* symbols, int& count) {
  for (int i = 0; i < count && i < MAX_SYMBOLS; ++i) {
    if (symbols[i] == c) {
      return true;  // a duplicate is not an error
    }
  }
  if (count < 0 || count >= MAX_SYMBOLS) {
    return false;
  }
  symbols[count++] = c;
  return true;
}

}  // namespace

bool CGrammarBase::AddVariable(char c) { return IsVariableSymbol(c) && AddSymbol(c, m_variables, m_nVariables); }

bool CGrammarBase::AddTerminal(char c) { return IsTerminalSymbol(c) && AddSymbol(c, m_terminals, m_nTerminals); }

bool CGrammarBase::SetStart(char c) {
  for (int i = 0; i < m_nVariables && i < MAX_SYMBOLS; ++i) {
    if (m_variables[i] == c) {
      m_chStart = c;
      return true;
    }
  }
  return false;
}
