// A DFA record is read the same way as an NFA, so a missing transition is
// an empty set, which the subset construction turns into the dead state.
#include "tests/reference/DfaRecordLanguage.h"

#include <string>

#include "automata/construct/IntegerNfa.h"

bool LanguageOfDfaRecord(const CDfa& record, CLanguageDfa& dfa, CString& reason, const CLanguageLimits& limits) {
  if (record.m_bTruncated) {
    reason = "The DFA was cut short at " + std::to_string(MAX_DFA_STATES) + " states and is not complete.";
    return false;
  }
  const CIntegerNfa form = CIntegerNfa::FromRecords(record);
  const std::vector<char> finals = form.Finals(record);
  const CString symbols(record.m_symbols.begin(), record.m_symbols.end());
  return CLanguageSubsets::Construct(form, finals, symbols, limits, dfa, reason);
}
