// One more first string than are listed is searched for, so that "more
// strings" is known without counting an infinite language.
#include "language/FactsReport.h"

#include <cassert>

#include "language/LanguageFacts.h"

CFactsReport ReportFacts(const CLanguageDfa& minimal) {
  const CLanguageFacts facts(minimal);
  CFactsReport report;
  report.m_bEmpty = facts.IsEmpty();
  report.m_bFinite = facts.Count(report.m_count);
  report.m_nMinimalStates = minimal.m_nStates;
  if (facts.FirstStrings(FACTS_FIRST_STRINGS + 1, report.m_first, report.m_strFirstNote)) {
    report.m_strFirstNote.clear();
  }
  if (report.m_first.size() > static_cast<std::size_t>(FACTS_FIRST_STRINGS)) {
    report.m_first.resize(static_cast<std::size_t>(FACTS_FIRST_STRINGS));
    report.m_bMoreStrings = true;
  }
  report.m_counts = facts.CountsByLength(FACTS_LONGEST);
  assert(report.m_first.size() <= static_cast<std::size_t>(FACTS_FIRST_STRINGS));
  assert(report.m_counts.size() == static_cast<std::size_t>(FACTS_LONGEST) + 1);
  return report;
}
