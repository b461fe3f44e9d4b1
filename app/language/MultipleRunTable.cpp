// Judging a string is one walk over the DFA's dense table, stopping at the
// first state from which no final state is reachable (computed once per
// grammar by a backward search), so a table of 10,000 strings of 100
// symbols is judged in about a million look-ups.
#include "app/language/MultipleRunTable.h"

#include <string>

#include "language/LanguageBuilder.h"

namespace {

// Marks the states from which a final state can be reached: a backward
// search from the final states over the reversed moves.
std::vector<char> LiveStates(const CLanguageDfa& dfa) {
  const int n = dfa.m_nStates;
  const int k = dfa.Symbols();
  std::vector<std::vector<int>> into(static_cast<std::size_t>(n));
  for (int q = 0; q < n; ++q) {
    for (int c = 0; c < k; ++c) into[static_cast<std::size_t>(dfa.Next(q, c))].push_back(q);
  }
  std::vector<char> live(static_cast<std::size_t>(n), 0);
  std::vector<int> work;
  for (int q = 0; q < n; ++q) {
    if (dfa.IsFinal(q)) {
      live[static_cast<std::size_t>(q)] = 1;
      work.push_back(q);
    }
  }
  // Invariant: every state on `work` is marked live, and every state marked
  // live is on `work` or has had its predecessors marked.
  while (!work.empty()) {
    const int q = work.back();
    work.pop_back();
    for (const int p : into[static_cast<std::size_t>(q)]) {
      if (live[static_cast<std::size_t>(p)] == 0) {
        live[static_cast<std::size_t>(p)] = 1;
        work.push_back(p);
      }
    }
  }
  return live;
}

// A CSV field: quoted when it holds a comma, a quote or a blank at an end.
CString CsvField(const CString& text) {
  if (text.find_first_of(",\"") == CString::npos && (text.empty() || (text.front() != ' ' && text.back() != ' '))) {
    return text;
  }
  CString quoted = "\"";
  for (const char c : text) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  return quoted + "\"";
}

const char kCheck[] = "\xE2\x9C\x93";  // ✓
const char kCross[] = "\xE2\x9C\x97";  // ✗

}  // namespace

bool CMultipleRunTable::SetGrammar(const CGrammar& grammar, CString& reason) {
  CLanguageDfa dfa;
  if (!CLanguageBuilder::FromGrammar(grammar, dfa, reason)) return false;
  m_dfa = std::move(dfa);
  m_symbol.assign(256, -1);
  for (int c = 0; c < m_dfa.Symbols(); ++c) m_symbol[static_cast<unsigned char>(m_dfa.m_alphabet[c])] = c;
  m_live = LiveStates(m_dfa);
  for (CRow& row : m_rows) Judge(row);
  return true;
}

void CMultipleRunTable::Judge(CRow& row) const {
  row.m_bAccepted = false;
  row.m_nSteps = 0;
  if (m_dfa.m_nStates == 0) return;
  const int k = m_dfa.Symbols();
  int state = m_dfa.m_start;
  int steps = 0;
  for (const char ch : row.m_strText) {
    if (m_live[static_cast<std::size_t>(state)] == 0) break;
    const int symbol = m_symbol[static_cast<unsigned char>(ch)];
    if (symbol < 0) {
      state = -1;
      break;
    }
    state =
        m_dfa.m_next[static_cast<std::size_t>(state) * static_cast<std::size_t>(k) + static_cast<std::size_t>(symbol)];
    ++steps;
  }
  row.m_nSteps = steps;
  row.m_bAccepted = state >= 0 && steps == static_cast<int>(row.m_strText.size()) && m_dfa.IsFinal(state);
}

bool CMultipleRunTable::Add(const std::vector<CRunString>& strings, CString& reason) {
  if (m_rows.size() + strings.size() > static_cast<std::size_t>(MAX_RUN_STRINGS)) {
    reason = "The table holds at most " + std::to_string(MAX_RUN_STRINGS) + " strings.";
    return false;
  }
  m_rows.reserve(m_rows.size() + strings.size());
  for (const CRunString& s : strings) {
    CRow row;
    row.m_strText = s.m_strText;
    row.m_strWritten = s.m_strText.empty() ? CString("@") : s.m_strText;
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
    csv += std::to_string(i + 1) + "," + CsvField(r.m_strWritten) + "," + GetText(i, COL_RESULT) + "," +
           GetText(i, COL_EXPECTED) + "," +
           (r.m_nExpected < 0                       ? ""
            : (r.m_nExpected == 1) == r.m_bAccepted ? "yes"
                                                    : "no") +
           "," + std::to_string(r.m_nSteps) + "\n";
  }
  return csv;
}
