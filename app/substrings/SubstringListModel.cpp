// Filtering keeps the shown entries as a sorted list of integers, so a run
// of 100,000 substrings costs 400 KB of indices and no copied texts.  A new
// filter that extends the old one (the user typed on) can only match fewer
// entries: an entry whose substring contains the longer text contains the
// shorter, and a number that begins with the longer digits begins with the
// shorter.  So only the entries shown so far are tested again; any other
// change tests the whole run.  Each test reads the entry's text once:
// O(entries x substring length) for a fresh filter.
#include "app/substrings/SubstringListModel.h"

#include <algorithm>
#include <cctype>
#include <string>

void CSubstringListModel::SetEntries(int count, TextOf text, StepsOf steps) {
  m_nEntries = std::max(0, count);
  m_textOf = std::move(text);
  m_stepsOf = std::move(steps);
  m_strFilter.clear();
  m_bNumberFilter = false;
  m_nShown.resize(static_cast<std::size_t>(m_nEntries));
  for (int e = 0; e < m_nEntries; ++e) m_nShown[static_cast<std::size_t>(e)] = e;
}

void CSubstringListModel::SetFilter(const CString& filter) {
  CString compact;
  for (char ch : filter) {
    if (ch != ' ' && ch != '\t') compact += ch;
  }
  const bool narrowing = !m_strFilter.empty() && compact.compare(0, m_strFilter.size(), m_strFilter) == 0;
  m_strFilter = compact;
  m_bNumberFilter = !compact.empty() && std::all_of(compact.begin(), compact.end(), [](char ch) {
    return std::isdigit(static_cast<unsigned char>(ch)) != 0;
  });
  std::vector<int> shown;
  if (narrowing) {
    for (int e : m_nShown) {
      if (Matches(e)) shown.push_back(e);
    }
  } else {
    for (int e = 0; e < m_nEntries; ++e) {
      if (Matches(e)) shown.push_back(e);
    }
  }
  m_nShown.swap(shown);
}

bool CSubstringListModel::Matches(int entry) const {
  if (m_strFilter.empty()) return true;
  if (m_bNumberFilter && std::to_string(entry + 1).compare(0, m_strFilter.size(), m_strFilter) == 0) return true;
  return m_textOf && m_textOf(entry).find(m_strFilter) != CString::npos;
}

int CSubstringListModel::GetEntry(int row) const {
  return row >= 0 && row < GetRowCount() ? m_nShown[static_cast<std::size_t>(row)] : -1;
}

int CSubstringListModel::FindRow(int entry) const {
  const auto it = std::lower_bound(m_nShown.begin(), m_nShown.end(), entry);
  return it != m_nShown.end() && *it == entry ? static_cast<int>(it - m_nShown.begin()) : -1;
}

CString CSubstringListModel::GetText(int row, int column) const {
  const int entry = GetEntry(row);
  if (entry < 0) return CString();
  switch (column) {
    case COL_NUMBER: return std::to_string(entry + 1);
    case COL_SUBSTRING: return m_textOf ? m_textOf(entry) : CString();
    case COL_LENGTH: {
      // "@" is how the empty string is shown; no substring holds '@'.
      const CString text = m_textOf ? m_textOf(entry) : CString();
      return std::to_string(text == CString(1, EMPTY_SYMBOL) ? 0 : text.size());
    }
    case COL_STEPS: return std::to_string(m_stepsOf ? m_stepsOf(entry) : 0);
    default: return CString();
  }
}
