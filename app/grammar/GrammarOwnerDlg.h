// The common part of the New and Edit Regular Grammar dialogs: a grammar of
// their own, the four entry dialogs and the summary they open, and the
// pending-value protocol that carries what the entry dialogs accepted into
// the grammar.
//
// An entry dialog leaves an accepted value pending in a field of its own;
// nothing reaches the grammar until the user presses one of the owner's
// buttons, and each button first runs the commit steps it is responsible for:
//
//   button               variable  start  terminal  production
//   Add To Variables       yes
//   Add To Terminals                         yes
//   Determine/Set Start    yes      yes
//   Add To Productions     yes               yes        yes
//   OK                     yes      yes      yes        yes
//   Delete Production      yes      yes      yes        yes    (Edit only)
//
// The steps always run in the order of the columns.
#pragma once

#include "app/grammar/AddProductionDlg.h"
#include "app/grammar/AddTerminalDlg.h"
#include "app/grammar/AddVariableDlg.h"
#include "app/grammar/InputDlg.h"
#include "app/grammar/StartVariableDlg.h"
#include "app/grammar/SummaryDlg.h"
#include "grammar/Grammar.h"

class CMainDlg;

class CGrammarOwnerDlg : public CInputDlg {
 public:
  CSummaryDlg m_dlgSummary;              // the summary opened by OK
  CGrammar m_grammar;                    // the grammar being entered or edited
  CAddProductionDlg m_dlgAddProduction;  // "Add To Productions"
  CAddTerminalDlg m_dlgAddTerminal;      // "Add To Terminals"
  CStartVariableDlg m_dlgStartVariable;  // "Determine Start Variable"
  CAddVariableDlg m_dlgAddVariable;      // "Add To Variables"

  bool OnCommand(int id) override;

  // The four commit steps.
  void CommitPendingVariable();
  void ApplyStartSelection();
  void CommitPendingTerminal();
  void CommitPendingProduction();

  // The buttons both dialogs share: commit, then open the entry dialog.
  void OnAddVariables();
  void OnAddTerminals();
  void OnDetermineStart();
  void OnAddProductions();

  // Runs all four commit steps.
  void CommitAll();
  // The two checks of OK, with their messages: a start variable, then at
  // least one production.
  bool CheckFinished();
  // Opens the summary of the grammar over this dialog.
  void ShowSummary();
  // Sets the grammar's three counts to 0 (the start and linearity stay).
  void EmptyCounts();

 protected:
  // The ids of the buttons both dialogs have.
  struct Buttons {
    int addVariables;
    int addTerminals;
    int determineStart;
    int addProductions;
    int ok;
    int cancel;
  };
  CGrammarOwnerDlg(int templateId, const Buttons& buttons, CWnd* pParent);
  // The main window this dialog belongs to (null when it has none).
  CMainDlg* MainWindow() const;

 private:
  Buttons m_buttons;
};
