// A string run shown on an automaton window: what the window last drew (the
// automaton, made ready for runs, and where its layout put it), the run in
// progress and its step.  Every change hands the window a new overlay
// picture (the marks, in picture coordinates, for the part shown) and a new
// view panel (the input strip and the status lines, in client pixels, so
// they stay readable however the view is scrolled or zoomed); the diagram
// underneath is never drawn again.
#pragma once

#include <memory>

#include "automata/run/StringRun.h"
#include "diagrams/common/DiagramGeometry.h"

class CScrollDialog;

class CDiagramRun {
 public:
  explicit CDiagramRun(CScrollDialog& window) : m_window(window) {}

  // Keeps the automaton the window has just drawn and its layout; a run in
  // progress ends.
  void Keep(std::shared_ptr<const CRunAutomaton> automaton, std::unique_ptr<CDiagramGeometry> geometry);
  // Forgets the kept automaton (the window is about to show another).
  void Forget();
  // The window now shows the same automaton in another layout: the run
  // goes on, drawn where `geometry` puts the states.
  void SetGeometry(std::unique_ptr<CDiagramGeometry> geometry);
  // Draws the marks and the panel again for the part of the picture now
  // shown (after a scroll, a zoom or a resize); nothing without a run.
  void Refresh();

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
  // Scrolls the view to the current states when none of them is in sight.
  void FollowStates();
  void ShowOverlay();

  CScrollDialog& m_window;
  std::shared_ptr<const CRunAutomaton> m_pAutomaton;
  std::unique_ptr<CDiagramGeometry> m_pGeometry;
  std::unique_ptr<CStringRun> m_pRun;
  int m_nStep = 0;
  // Client pixels the panel's texts cover at the top and the bottom edge.
  int m_nPanelTop = 0;
  int m_nPanelBottom = 0;
};
