// The facts come from the language layer's report (language/FactsReport.h,
// the one orvex-cli facts prints); this file only words them.  The first
// strings are searched within the layer's budget: a language whose first
// strings lie beyond it shows those found, followed by the note.
#include "app/language/LanguageFactsDlg.h"

#include <string>

#include "app/res/LanguageTemplates.h"
#include "app/res/ResourceIds.h"
#include "base/ShownString.h"
#include "language/FactsReport.h"
#include "language/LanguageBuilder.h"

namespace {

const CCommandEntry<CLanguageFactsDlg> kCommands[] = {
    {IDC_FACTS_CLOSE, &CLanguageFactsDlg::OnCancel},
};

CString Plural(const CString& count, const char* one, const char* many) {
  return count + " " + (count == "1" ? one : many);
}

}  // namespace

bool DescribeLanguage(const CGrammar& grammar, CLanguageFactsText& facts, CString& reason) {
  CLanguageDfa dfa;
  if (!CLanguageBuilder::MinimalFromGrammar(grammar, dfa, reason)) return false;
  const CFactsReport report = ReportFacts(dfa);
  if (report.m_bEmpty) {
    facts.m_strKind = "The language is empty: the grammar derives no string.";
  } else if (report.m_bFinite) {
    facts.m_strKind = "The language is finite: " + Plural(report.m_count.ToString(), "string.", "strings.");
  } else {
    facts.m_strKind = "The language is infinite.";
  }
  facts.m_strStates = "Its minimal DFA has " + Plural(std::to_string(report.m_nMinimalStates), "state", "states") +
                      " (a dead state included, if any).";
  facts.m_strFirst.clear();
  for (std::size_t i = 0; i < report.m_first.size(); ++i) {
    facts.m_strFirst += (i == 0 ? "" : ", ") + ShownString(report.m_first[i]);
  }
  if (report.m_bMoreStrings) facts.m_strFirst += ", ...";
  const bool cut = !report.m_strFirstNote.empty();
  if (cut) facts.m_strFirst += (report.m_first.empty() ? "(" : " (") + report.m_strFirstNote + ")";
  if (report.m_first.empty() && !cut) facts.m_strFirst = "(none)";
  facts.m_counts.clear();
  for (const CBigCount& count : report.m_counts) facts.m_counts.push_back(count.ToString());
  return true;
}

CLanguageFactsDlg::CLanguageFactsDlg(CWnd* pParent) : CDialog(IDD_LANGUAGE_FACTS, pParent) {}

void CLanguageFactsDlg::Show(const CLanguageFactsText& facts, CWnd* owner) {
  if (IsWindow()) DestroyWindow();
  m_facts = facts;
  if (Create(owner)) ShowWindow(SW_SHOW);
}

void CLanguageFactsDlg::DoDataExchange(CDataExchange* pDX) { DDX_Control(pDX, IDC_FACTS_COUNTS, m_lstCounts); }

bool CLanguageFactsDlg::OnCommand(int id) { return DispatchCommand(this, kCommands, id) || CDialog::OnCommand(id); }

bool CLanguageFactsDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (CWnd* w = GetDlgItem(IDC_FACTS_KIND)) w->SetWindowText(m_facts.m_strKind);
  if (CWnd* w = GetDlgItem(IDC_FACTS_STATES)) w->SetWindowText(m_facts.m_strStates);
  if (CEdit* w = dynamic_cast<CEdit*>(GetDlgItem(IDC_FACTS_FIRST))) {
    w->SetWindowText(m_facts.m_strFirst);
    w->SetSel(0, 0);  // shows the first strings, not the end of the line
  }
  m_lstCounts.InsertColumn(0, "Length", LVCFMT_RIGHT, 60);
  m_lstCounts.InsertColumn(1, "Strings", LVCFMT_RIGHT, 250);
  m_lstCounts.SetTextSource([this](int row, int col) {
    return col == 0 ? std::to_string(row) : m_facts.m_counts[static_cast<std::size_t>(row)];
  });
  m_lstCounts.SetItemCount(static_cast<int>(m_facts.m_counts.size()));
  // The keyboard starts on Close: focus in the line of first strings would
  // select it all and show its end.
  if (CWnd* close = GetDlgItem(IDC_FACTS_CLOSE)) close->SetFocus();
  return false;
}
