// The judgement of a typed production, shared by the Add To Productions
// dialog and the grammar file reader.
//
// 1. The symbol check: every character other than a blank, '@', '-' or '>'
//    must be one of the given variables or terminals.  It runs first, so the
//    syntax check's "Unknon symbole [" is never the answer; a character
//    outside ASCII is named whole (all bytes of its UTF-8 form).
// 2. The syntax check of typed text (CheckEnteredProduction).
// 3. The linearity judgement: a production that fits no linearity is
//    refused, and so is one whose class contradicts a decided linearity;
//    a production of class LIN_BOTH fits every grammar.
//
// The messages keep the program's historical wording, misspellings and
// trailing blanks included.  Counts outside 0..MAX_SYMBOLS are clamped, so a
// caller's stale count can never read past the symbol arrays.  Cost: one pass
// over the text per check; the symbol check looks characters up in a table
// of the at most 2 * 100 symbols.
#include "grammar/ProductionEntry.h"

#include <algorithm>

#include "grammar/Production.h"
#include "grammar/ProductionParser.h"
#include "grammar/TypedCharacter.h"

namespace {

// Marks the first `count` entries of `symbols` in `known`.
void MarkSymbols(const char* symbols, int count, bool (&known)[256]) {
  if (symbols == nullptr) return;
  const int n = std::clamp(count, 0, MAX_SYMBOLS);
  for (int i = 0; i < n; ++i) known[static_cast<unsigned char>(symbols[i])] = true;
}

CEntryVerdict Refuse(int stage, const CString& reason) {
  CEntryVerdict verdict;
  verdict.m_nStage = stage;
  verdict.m_strReason = reason;
  return verdict;
}

}  // namespace

std::size_t FindUnknownSymbol(const CString& text, const CEntrySymbols& symbols) {
  bool known[256] = {};
  MarkSymbols(symbols.m_variables, symbols.m_nVariables, known);
  MarkSymbols(symbols.m_terminals, symbols.m_nTerminals, known);
  for (char c : {' ', EMPTY_SYMBOL, '-', '>'}) known[static_cast<unsigned char>(c)] = true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!known[static_cast<unsigned char>(text[i])]) return i;
  }
  return CString::npos;
}

CEntryVerdict JudgeEnteredProduction(const CString& text, const CEntrySymbols& symbols) {
  const std::size_t unknown = FindUnknownSymbol(text, symbols);
  if (unknown != CString::npos) {
    CEntryVerdict verdict = Refuse(ENTRY_SYMBOL, "Unknown identifier '" + TypedCharacterAt(text, unknown) + "'.");
    verdict.m_nUnknownAt = unknown;
    return verdict;
  }
  CString reason;
  if (!CheckEnteredProduction(text, reason)) {
    return Refuse(ENTRY_SYNTAX, reason);
  }
  CProduction production;
  production.SetFromText(text);
  const int cls = production.Classify();
  const CString trailing(8, ' ');
  if (cls == LIN_NONE) {
    return Refuse(ENTRY_LINEARITY, "This production is not linear." + trailing);
  }
  if (symbols.m_nLinearity != LIN_NONE && cls != symbols.m_nLinearity && cls != LIN_BOTH) {
    CEntryVerdict verdict = Refuse(ENTRY_LINEARITY, "Linearity of production does not mach with grammar's" + trailing);
    verdict.m_nClass = cls;
    return verdict;
  }
  CEntryVerdict verdict;
  verdict.m_nClass = cls;
  return verdict;
}
