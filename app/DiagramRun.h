// A string run shown on an automaton window: what the window last drew (the
// automaton, made ready for runs, and where its layout put it), the run in
// progress and its step.  Every change hands the window a new overlay
// picture; the diagram underneath is never drawn again.
#pragma once

#include <memory>

#include "automata/StringRun.h"
#include "diagrams/DiagramGeometry.h"

class CWnd;

class CDiagramRun {
 public:
  explicit CDiagramRun(CWnd& window) : m_window(window) {}

  // Keeps the automaton the window has just drawn and its layout; a run in
  // progress ends.
  void Keep(std::shared_ptr<const CRunAutomaton> automaton, std::unique_ptr<CDiagramGeometry> geometry);
  // Forgets the kept automaton (the window is about to show another).
  void Forget();

  bool CanRun() const { return m_pAutomaton != nullptr && m_pGeometry != nullptr; }
  bool IsActive() const { return m_pRun != nullptr; }
  const CStringRun* GetRun() const { return m_pRun.get(); }
  int GetStep() const { return m_nStep; }

  // Starts a run of `input` at step 0; nothing without a kept automaton.
  void Start(const CString& input);
  void Step();      // one symbol on, up to the last step
  void Back();      // one symbol back, down to step 0
  void Restart();   // to step 0
  void RunToEnd();  // to the last step, with the verdict
  void End();       // no run; the overlay goes

 private:
  void GoTo(int step);
  void ShowOverlay();

  CWnd& m_window;
  std::shared_ptr<const CRunAutomaton> m_pAutomaton;
  std::unique_ptr<CDiagramGeometry> m_pGeometry;
  std::unique_ptr<CStringRun> m_pRun;
  int m_nStep = 0;
};
