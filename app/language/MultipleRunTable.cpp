// The rows, their cells and their CSV; the judging is the model's.
#include "app/language/MultipleRunTable.h"

#include <string>

#include "base/ShownString.h"

namespace {

// A CSV field: quoted when it holds a comma, a quote or a blank at an end.
CString CsvField(const CString& text) {
  // Returned as is unless it holds a comma or a quote, or starts or ends with a blank; the empty
  // string stays empty.
  if (text.find_first_of(",\"") == CString::npos && (text.empty() || (text.front() != ' ' && text.back() != ' '))) {
    return text;
  }
  CString quoted = "\"";
  // Each quote is doubled inside the quotes: a"b becomes "a""b", and " a" becomes " a" in quotes.
  for (const char c : text) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  return quoted + "\"";
}

const char kCheck[] = "\xE2\x9C\x93";  // ✓
const char kCross[] = "\xE2\x9C\x97";  // ✗

}  // namespace

void CMultipleRunTable::SetGrammar(const CGrammar& grammar) {
  // The old judge is replaced and every row is judged again, so Result, ✓/✗ and Steps follow the
  // grammar last set.
  m_judge = std::make_unique<CStringJudge>(grammar);
  for (CRow& row : m_rows) Judge(row);
}

void CMultipleRunTable::Judge(CRow& row) const {
  // Before any grammar is set, a default CJudgement decides the row.
  const CJudgement judgement = m_judge ? m_judge->Judge(row.m_strText) : CJudgement();
  row.m_bAccepted = judgement.m_bAccepted;
  row.m_nSteps = judgement.m_nSteps;
}

bool CMultipleRunTable::Add(const std::vector<CRunString>& strings, CString& reason) {
  // The limit is checked on the sum before any row is added, so a refused batch leaves the rows as
  // they were.
  if (m_rows.size() + strings.size() > static_cast<std::size_t>(MAX_RUN_STRINGS)) {
    reason = "The table holds at most " + std::to_string(MAX_RUN_STRINGS) + " strings.";
    return false;
  }
  m_rows.reserve(m_rows.size() + strings.size());
  for (const CRunString& s : strings) {
    CRow row;
    row.m_strText = s.m_strText;
    row.m_strWritten = ShownString(s.m_strText);
    row.m_nExpected = s.m_nExpected;
    Judge(row);
    m_rows.push_back(std::move(row));
  }
  return true;
}

CString CMultipleRunTable::GetText(int row, int column) const {
  if (row < 0 || row >= GetRowCount()) return CString();
  const CRow& r = GetRow(row);
  switch (column) {
    case COL_NUMBER: return std::to_string(row + 1);
    case COL_STRING: return r.m_strWritten;
    case COL_RESULT: return r.m_bAccepted ? "Accepted" : "Rejected";
    // Rows without an expectation (-1) leave both the Expected and the match cell empty.
    case COL_EXPECTED: return r.m_nExpected < 0 ? CString() : r.m_nExpected == 1 ? "Accepted" : "Rejected";
    case COL_MATCH: return r.m_nExpected < 0 ? CString() : (r.m_nExpected == 1) == r.m_bAccepted ? kCheck : kCross;
    case COL_STEPS: return std::to_string(r.m_nSteps);
    default: return CString();
  }
}

CString CMultipleRunTable::GetSummary() const {
  int expected = 0;
  int asExpected = 0;
  int accepted = 0;
  for (const CRow& r : m_rows) {
    accepted += r.m_bAccepted ? 1 : 0;
    if (r.m_nExpected < 0) continue;
    ++expected;
    asExpected += (r.m_nExpected == 1) == r.m_bAccepted ? 1 : 0;
  }
  const int total = GetRowCount();
  // Worked example: 20 rows, 15 with an expectation and 13 of those matching, give "13 of 15 as
  // expected (5 without an expectation)".
  if (total == 0) return "No strings yet: type one above, or load a file of strings.";
  if (expected == 0) {
    return std::to_string(total) + (total == 1 ? " string: " : " strings: ") + std::to_string(accepted) +
           " accepted, " + std::to_string(total - accepted) + " rejected";
  }
  CString text = std::to_string(asExpected) + " of " + std::to_string(expected) + " as expected";
  if (expected < total) text += " (" + std::to_string(total - expected) + " without an expectation)";
  return text;
}

CString CMultipleRunTable::ToCsv() const {
  CString csv = "No.,String,Result,Expected,As expected,Steps\n";
  for (int i = 0; i < GetRowCount(); ++i) {
    const CRow& r = GetRow(i);
    // Only the String field goes through CsvField; the others are fixed words or numbers. The
    // match column is written "yes" or "no" rather than the marks the list shows.
    csv += std::to_string(i + 1) + "," + CsvField(r.m_strWritten) + "," + GetText(i, COL_RESULT) + "," +
           GetText(i, COL_EXPECTED) + "," +
           (r.m_nExpected < 0                       ? ""
            : (r.m_nExpected == 1) == r.m_bAccepted ? "yes"
                                                    : "no") +
           "," + std::to_string(r.m_nSteps) + "\n";
  }
  return csv;
}
