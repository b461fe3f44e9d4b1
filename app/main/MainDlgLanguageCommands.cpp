// The main window's answers about languages: Grammar > Compare With... and
// Language Facts, String > Multiple Run..., and the two ways their windows
// show one string: its derivation tree from a given grammar, or its run on
// that grammar's DFA in the DFA window.  None of them changes the working
// grammar.
#include <memory>
#include <vector>

#include "app/main/MainDlg.h"
#include "base/ShownString.h"
#include "conversion/LinearityConversion.h"
#include "grammar/GrammarFile.h"
#include "winlib/Wnd.h"

bool CMainDlg::HaveGrammar(const char* caption) {
  TakeOverNewGrammar();
  if (m_grammar.GetStart() != EMPTY_SYMBOL) return true;
  MessageBox(kNoGrammarYet, caption, MB_OK | MB_ICONERROR);
  return false;
}

void CMainDlg::OnCompareWith() {
  if (!HaveGrammar("Compare With")) return;
  m_dlgCompare.Show(this);
}

void CMainDlg::OnLanguageFacts() {
  if (!HaveGrammar("Language Facts")) return;
  CLanguageFactsText facts;
  CString reason;
  bool described = false;
  {
    CWaitCursor wait;
    described = DescribeLanguage(m_grammar, facts, reason);
  }
  if (!described) {
    MessageBox("Orvex cannot tell the facts of this language: " + reason, "Language Facts", MB_OK | MB_ICONERROR);
    return;
  }
  m_dlgFacts.Show(facts, this);
}

void CMainDlg::OnMultipleRun() {
  if (!HaveGrammar("Multiple Run")) return;
  m_dlgMultipleRun.Show(m_grammar, this);
}

bool CMainDlg::ShowDerivationOf(const CGrammar& grammar, const CString& text) {
  const CString written = ShownString(text);
  int depth = 0;
  std::vector<int> path;
  if (!grammar.Derives(written, depth, path)) {
    MessageBox("The grammar derives no \"" + written + "\": there is no derivation tree to draw.", "Derivation Tree",
               MB_OK | MB_ICONERROR);
    return false;
  }
  std::vector<CString> steps;
  for (int k = 0; k <= depth && k < static_cast<int>(path.size()); ++k) steps.push_back(grammar.GetProduction(path[k]));
  CDerivationList derivations;
  derivations.push_back(CDerivationSteps(steps));
  auto run = std::make_shared<const CSubstringRunResult>(text, CTextList{written}, false, CTextList{written},
                                                         std::move(derivations));
  m_dlgDerivationTree.ShowWithLinearity(run, 0, this, grammar.GetLinearity());
  return true;
}

bool CMainDlg::RunOnDfaOf(const CGrammar& grammar, const CString& text) {
  TakeOverNewGrammar();
  if (grammar.m_nLinearity != LIN_LEFT && SameGrammar(grammar, m_grammar)) {
    if (!m_dlgDfa.IsWindow()) {
      OnDfaShow();  // says why when the DFA cannot be shown
      if (!m_dlgDfa.IsWindow()) return false;
    }
    return m_dlgDfa.RunInput(text);
  }
  CGrammar right = grammar;
  CString reason;
  if (grammar.m_nLinearity == LIN_LEFT && !ConvertToRightLinear(grammar, right, reason)) {
    MessageBox(reason, "Invalid Operation", MB_OK | MB_ICONERROR);
    return false;
  }
  if (!ShowDfaOfGrammar(right)) return false;
  return m_dlgDfa.RunInput(text);
}
