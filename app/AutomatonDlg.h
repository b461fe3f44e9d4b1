// What the NFA and the DFA windows share: running a string on the automaton
// they show.  "Run String..." (Ctrl+R, or the right-click menu) runs the
// last accepted string, or opens String Acception when none has been
// accepted and runs the string once it is.  While a run is on, Right or
// Space steps, Left steps back, Home restarts, End runs to the end and Esc
// ends the run (never the window); the right-click menu offers the same.
#pragma once

#include <memory>

#include "app/DiagramRun.h"
#include "automata/RunAutomaton.h"
#include "winlib/Dialog.h"

class CAutomatonDlg : public CDialog {
 public:
  CAutomatonDlg(int templateId, CWnd* pParent);

  // Keeps the automaton just drawn into the window, for runs.
  void KeepForRuns(const CNfa& nfa);
  void KeepForRuns(const CDfa& dfa);

  CDiagramRun& GetDiagramRun() { return m_run; }

  // "Run String...": runs the last accepted string, or asks for one.
  void OnRunString();

  bool OnInitDialog() override;
  bool OnKeyDown(unsigned nChar, unsigned nModifiers) override;
  void OnContextMenu(CPoint point) override;
  bool OnCommand(int id) override;

 private:
  void Keep(std::shared_ptr<const CRunAutomaton> automaton);
  void OnRunStep() { m_run.Step(); }
  void OnRunBack() { m_run.Back(); }
  void OnRunRestart() { m_run.Restart(); }
  void OnRunToEnd() { m_run.RunToEnd(); }
  void OnRunClose() { m_run.End(); }

  CDiagramRun m_run{*this};
};
