// The grammar's constants and the two symbol tests, with the shared text
// string and root object (base/Types.h).
#pragma once

#include <cctype>

#include "base/Types.h"

constexpr int MAX_SYMBOLS = 100;      // room for variables, and for terminals
constexpr int MAX_PRODUCTIONS = 100;  // room for productions in one grammar
constexpr char EMPTY_SYMBOL = '@';    // the empty right side, or "no symbol"

// Linearity of a grammar, or class of one production.
constexpr int LIN_NONE = 0;   // grammar: not yet decided; production: not linear
constexpr int LIN_RIGHT = 1;  // right-linear: terminals, then one variable
constexpr int LIN_LEFT = 2;   // left-linear: one variable, then terminals
constexpr int LIN_BOTH = 3;   // production only: no variable on the right

// A variable is a capital letter A-Z, a terminal a small letter a-z.  The
// character goes to the C library as unsigned char, so bytes above 127 are
// safe and simply are neither.
inline bool IsVariableSymbol(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }
inline bool IsTerminalSymbol(char c) { return std::islower(static_cast<unsigned char>(c)) != 0; }
