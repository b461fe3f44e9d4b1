// The lines are built from the grammar at the moment the owner opens the
// summary and do not follow later changes:
//   "V={ " + the variables joined by " , " + " }"
//   "T={ " + the terminals joined by " , " + " }"   ("T={  }" with none)
//   "S= " + the start variable
// Its browser reads the production texts kept here at every paint, so the
// browser is closed whenever the summary is filled anew.
#include "app/grammar/SummaryDlg.h"

#include <algorithm>

#include "app/main/ChildWindows.h"
#include "app/res/GrammarTemplates.h"

namespace {

// "open" + the symbols joined by " , " + " }".
CString SymbolLine(const char* open, const char* symbols, int count) {
  CString line = open;
  for (int i = 0; i < count; ++i) {
    if (i > 0) {
      line += " , ";
    }
    line += symbols[i];
  }
  return line + " }";
}

}  // namespace

// The summary most recently shown.  The main window, the New dialog and the
// Edit dialog each own a summary; one of them on screen at a time keeps the
// student from finding two identical windows stacked on each other.
CSummaryDlg* CSummaryDlg::s_pShown = nullptr;

CSummaryDlg::CSummaryDlg(CWnd* pParent) : CDialog(IDD_SUMMARY, pParent) {}

CSummaryDlg::~CSummaryDlg() {
  if (s_pShown == this) {
    s_pShown = nullptr;
  }
}

void CSummaryDlg::Close() {
  if (m_dlgProductions.IsWindow()) {
    m_dlgProductions.DestroyWindow();  // it would show the old texts
  }
  if (IsWindow()) {
    DestroyWindow();
  }
}

void CSummaryDlg::Fill(const CGrammar& grammar) {
  m_strVariableLine = SymbolLine("V={ ", grammar.m_variables, std::clamp(grammar.GetVariableCount(), 0, MAX_SYMBOLS));
  m_strTerminalLine = SymbolLine("T={ ", grammar.m_terminals, std::clamp(grammar.GetTerminalCount(), 0, MAX_SYMBOLS));
  m_strStartLine = CString("S= ") + grammar.GetStart();
  m_nProductions = std::clamp(grammar.GetProductionCount(), 0, MAX_PRODUCTIONS);
  for (int i = 0; i < m_nProductions; ++i) {
    m_strProductions[i] = grammar.GetProduction(i);
  }
}

void CSummaryDlg::ShowGrammar(const CGrammar& grammar, CWnd* owner, CWnd* centreOn) {
  if (s_pShown != nullptr && s_pShown != this) {
    s_pShown->Close();
  }
  Close();
  s_pShown = this;
  Fill(grammar);
  if (!Create(owner)) {
    return;
  }
  if (centreOn != nullptr) {
    CenterWindow(centreOn);
  }
  ShowWindow(SW_SHOW);
}

bool CSummaryDlg::OnInitDialog() {
  CDialog::OnInitDialog();  // writes the three lines into their controls
  CenterWindow(GetParent());
  UpdateData(true);
  return true;
}

void CSummaryDlg::DoDataExchange(CDataExchange* pDX) {
  DDX_Text(pDX, IDC_SUMMARY_VARIABLES, m_strVariableLine);
  DDV_MaxChars(pDX, m_strVariableLine, MAX_VARIABLE_LINE);
  DDX_Text(pDX, IDC_SUMMARY_TERMINALS, m_strTerminalLine);
  DDV_MaxChars(pDX, m_strTerminalLine, MAX_TERMINAL_LINE);
  DDX_Text(pDX, IDC_SUMMARY_START, m_strStartLine);
  DDV_MaxChars(pDX, m_strStartLine, MAX_START_LINE);
}

bool CSummaryDlg::OnCommand(int id) {
  static const CCommandEntry<CSummaryDlg> kCommands[] = {
      {IDC_SUMMARY_PRODUCTIONS, &CSummaryDlg::OnProductions},
  };
  return DispatchCommand(this, kCommands, id) || CDialog::OnCommand(id);
}

void CSummaryDlg::OnProductions() { OpenDataWindow(m_dlgProductions, this); }
