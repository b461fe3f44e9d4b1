// The main window's expression commands: Grammar > New from Expression,
// Show Expression, Convert to Right-Linear, Convert to Left-Linear and
// Reduce Grammar (the smallest right-linear grammar found).  Each is a thin layer over the expression
// and conversion layers.
//
// The commands that replace the working grammar follow New + OK and Open:
// - the new grammar is built first, so a refusal (an expression that does
//   not parse, a grammar that does not fit 26 variables and the production
//   limit) is told and changes nothing, and the unsaved-changes question is
//   only asked about a change that will happen;
// - a conversion that gives the grammar back as it is says so and changes
//   nothing (no question, no new title);
// - the result belongs to no file (Save asks for a name, so the grammar a
//   file holds is never overwritten by its conversion unasked), its summary
//   opens, the String dialog checks against its terminals, and the open
//   automaton windows are rebuilt for it.
#include <string>

#include "app/grammar/NewExpressionDlg.h"
#include "app/grammar/ShowExpressionDlg.h"
#include "app/main/MainDlg.h"
#include "conversion/ExpressionToGrammar.h"
#include "conversion/LinearityConversion.h"
#include "conversion/StateElimination.h"
#include "expression/ExpressionPrinter.h"
#include "grammar/GrammarFile.h"

namespace {

const char kInvalidOperation[] = "Invalid Operation";

// What the working grammar is called above its expression.
const char* KindOf(const CGrammar& grammar) {
  switch (grammar.m_nLinearity) {
    case LIN_RIGHT: return "right-linear grammar";
    case LIN_LEFT: return "left-linear grammar";
    default: return "grammar";  // no production with a variable has decided its kind
  }
}

// One conversion command: its caption, the conversion, and what it says
// when the grammar already is its own result.
struct CConversion {
  const char* caption;
  bool (*convert)(const CGrammar&, CGrammar&, CString&);
  const char* unchanged;
};

const CConversion kToRight = {"Convert to Right-Linear", ConvertToRightLinear,
                              "The grammar is right-linear already: nothing was changed."};
const CConversion kToLeft = {"Convert to Left-Linear", ConvertToLeftLinear,
                             "The grammar is left-linear already: nothing was changed."};
const CConversion kSmallest = {"Reduce Grammar", SmallestGrammar,
                               "Orvex found no smaller right-linear grammar of this language: nothing was changed."};

void RunConversion(CMainDlg& main, const CConversion& conversion) {
  if (!main.HaveGrammar(kInvalidOperation)) return;
  CGrammar result;
  CString reason;
  if (!conversion.convert(main.m_grammar, result, reason)) {
    main.MessageBox("Orvex cannot convert this grammar:\n" + reason + "\nNothing was changed.", conversion.caption,
                    MB_OK | MB_ICONERROR);
    return;
  }
  if (SameGrammar(result, main.m_grammar)) {
    main.MessageBox(conversion.unchanged, conversion.caption, MB_OK | MB_ICONINFORMATION);
    return;
  }
  if (!main.QuerySaveChanges()) return;
  main.AdoptGrammar(result, conversion.caption);
}

}  // namespace

void CMainDlg::AdoptGrammar(const CGrammar& grammar, const CString& name) {
  // A New grammar still pending is taken over first, so that undoing this
  // step gives it back.
  TakeOverNewGrammar();
  RecordGrammarStep(name);
  m_grammar = grammar;
  m_strPathName.clear();
  m_strFileHeader.clear();
  m_grammarSaved = CGrammar();
  m_dlgSummary.ShowGrammar(m_grammar, this);
  RefreshStringTerminals();
  UpdateTitle();
  RebuildAutomatonWindows();
}

void CMainDlg::OnNewFromExpression() {
  CNewExpressionDlg dlg(this);
  dlg.m_strExpression = m_strLastExpression;
  // Asked once the expression has given a grammar, while the dialog is still
  // open: Cancel keeps the dialog and what is typed in it.
  dlg.m_confirm = [this] { return QuerySaveChanges(); };
  const int result = dlg.DoModal();
  m_strLastExpression = dlg.m_strExpression;
  if (result != IDOK) return;
  AdoptGrammar(dlg.m_grammar, "New from Expression");
}

void CMainDlg::OnShowExpression() {
  if (!HaveGrammar(kInvalidOperation)) return;
  CExpression expression;
  CString reason;
  if (!GrammarToExpression(m_grammar, expression, reason)) {
    MessageBox("Orvex cannot write an expression for this grammar:\n" + reason, "Show Expression",
               MB_OK | MB_ICONERROR);
    return;
  }
  CShowExpressionDlg dlg(this);
  dlg.m_strKind = CString("An expression of the language of the ") + KindOf(m_grammar) + ":";
  dlg.m_strExpression = CExpressionPrinter().Print(expression);
  dlg.m_nWidth = expression.Width();
  dlg.DoModal();
}

void CMainDlg::OnConvertToRightLinear() { RunConversion(*this, kToRight); }

void CMainDlg::OnConvertToLeftLinear() { RunConversion(*this, kToLeft); }

void CMainDlg::OnSmallestGrammar() { RunConversion(*this, kSmallest); }
