// The checks a production typed by the user passes before it may join a
// grammar: the symbol check, the syntax check of typed text and the linearity
// judgement, in this order.  The Add To Productions dialog shows the refusal
// of the first failed check; a grammar file is read through the same checks,
// so a line of a file is accepted exactly when the same text typed into the
// dialog would be.
#pragma once

#include <cstddef>

#include "grammar/Types.h"

// The longest production text the user can type (the dialog's field limit),
// which also bounds one production of a grammar file.
constexpr int MAX_PRODUCTION_TEXT = 256;

// Which check refused a text.
constexpr int ENTRY_ACCEPTED = 0;
constexpr int ENTRY_SYMBOL = 1;     // a character that is not one of the grammar's symbols
constexpr int ENTRY_SYNTAX = 2;     // CheckEnteredProduction refused it
constexpr int ENTRY_LINEARITY = 3;  // not linear, or against the grammar's linearity

struct CEntryVerdict {
  int m_nStage = ENTRY_ACCEPTED;             // the check that refused, or ENTRY_ACCEPTED
  CString m_strReason;                       // the refusal's message, word for word; empty when accepted
  std::size_t m_nUnknownAt = CString::npos;  // ENTRY_SYMBOL: the byte position of the character
  int m_nClass = LIN_NONE;                   // the production's class, once the syntax check passed

  bool Accepted() const { return m_nStage == ENTRY_ACCEPTED; }
};

// The grammar symbols and linearity a text is judged against.
struct CEntrySymbols {
  const char* m_variables = nullptr;
  int m_nVariables = 0;
  const char* m_terminals = nullptr;
  int m_nTerminals = 0;
  int m_nLinearity = LIN_NONE;
};

// The symbol check alone: the position of the first character that is
// neither a blank, '@', '-', '>' nor one of the symbols; npos when none is.
std::size_t FindUnknownSymbol(const CString& text, const CEntrySymbols& symbols);

// Runs the three checks on `text`.  An accepted text whose class is
// LIN_RIGHT or LIN_LEFT while the linearity is undecided will decide it.
CEntryVerdict JudgeEnteredProduction(const CString& text, const CEntrySymbols& symbols);
